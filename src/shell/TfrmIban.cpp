#include "shell/TfrmIban.h"

#include "common/input_behaviours.h"
#include "core/checks.h"
#include "core/text.h"
#include "platform/messages.h"
#include "shell/fixed_dialog.h"

#include <QLineEdit>
#include <QPushButton>

TfrmIban* frmIban = nullptr;

TfrmIban::TfrmIban(QWidget* parent) : Dialog(parent) {
    setObjectName(QStringLiteral("frmIban"));
    const CheckDialogControls controls =
        buildCheckDialog(this, QStringLiteral(" Controllo IBAN"),
                         QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
                         QStringLiteral("txtIban"), 27);
    txtIban = controls.box;
    btnControlla = controls.btnControlla;
    btnChiudi = controls.btnChiudi;
    installRewrite(txtIban, Rewrite::TrimmedUpper);
    connect(btnControlla, &QPushButton::clicked, this, &TfrmIban::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmIban::btnChiudiClick);
}

void TfrmIban::FormShow() {
    txtIban->setFocus(Qt::OtherFocusReason);
}

void TfrmIban::btnControllaClick() {
    const QString iban = trimText(txtIban->text());
    if (iban.size() != 27) {
        platform::showWarning(
            QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
        txtIban->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (IsValidIban(iban))
        platform::showInformation(QStringLiteral("L'IBAN digitato è VALIDO."));
    else
        platform::showWarning(QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
    close();
}

void TfrmIban::btnChiudiClick() {
    close();
}
