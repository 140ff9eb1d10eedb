#include "shell/TfrmCodFisc.h"

#include "common/input_behaviours.h"
#include "core/checks.h"
#include "core/text.h"
#include "platform/messages.h"
#include "shell/fixed_dialog.h"

#include <QLineEdit>
#include <QPushButton>

TfrmCodFisc* frmCodFisc = nullptr;

TfrmCodFisc::TfrmCodFisc(QWidget* parent) : Dialog(parent) {
    setObjectName(QStringLiteral("frmCodFisc"));
    const CheckDialogControls controls =
        buildCheckDialog(this, QStringLiteral(" Controllo codice fiscale"),
                         QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                         QStringLiteral("txtCodFisc"), 16);
    txtCodFisc = controls.box;
    btnControlla = controls.btnControlla;
    btnChiudi = controls.btnChiudi;
    installRewrite(txtCodFisc, Rewrite::TrimmedUpper);
    connect(btnControlla, &QPushButton::clicked, this, &TfrmCodFisc::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmCodFisc::btnChiudiClick);
}

void TfrmCodFisc::FormShow() {
    txtCodFisc->setFocus(Qt::OtherFocusReason);
}

void TfrmCodFisc::btnControllaClick() {
    txtCodFisc->setText(upperAZ(txtCodFisc->text()));
    const QString code = txtCodFisc->text();
    if (code.size() != 16) {
        platform::showWarning(QStringLiteral(
            "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
        txtCodFisc->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (CheckTaxCode(code))
        platform::showInformation(QStringLiteral("Il codice fiscale digitato è VALIDO."));
    else
        platform::showWarning(QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
    close();
}

void TfrmCodFisc::btnChiudiClick() {
    close();
}
