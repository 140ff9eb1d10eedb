#include "shell/TfrmCarta.h"

#include "common/input_behaviours.h"
#include "core/checks.h"
#include "core/text.h"
#include "platform/messages.h"
#include "shell/fixed_dialog.h"

#include <QLineEdit>
#include <QPushButton>

TfrmCarta* frmCarta = nullptr;

TfrmCarta::TfrmCarta(QWidget* parent) : Dialog(parent) {
    setObjectName(QStringLiteral("frmCarta"));
    const CheckDialogControls controls = buildCheckDialog(
        this, QStringLiteral(" Controllo carta di credito"),
        QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
        QStringLiteral("txtNumero"), 30);
    txtNumero = controls.box;
    btnControlla = controls.btnControlla;
    btnChiudi = controls.btnChiudi;
    FilterDigitKeys(txtNumero);
    installRewrite(txtNumero, Rewrite::TrimmedUpper);
    connect(btnControlla, &QPushButton::clicked, this, &TfrmCarta::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmCarta::btnChiudiClick);
}

void TfrmCarta::FormShow() {
    txtNumero->setFocus(Qt::OtherFocusReason);
}

void TfrmCarta::btnControllaClick() {
    const QString number = trimText(txtNumero->text());
    if (number.isEmpty()) {
        platform::showWarning(QStringLiteral("Attenzione: immettere il numero di carta di credito prima di "
                                             "premere il pulsante di controllo."));
        txtNumero->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int family = CardFamilyCode(txtNumero->text());
    if (family < 1 || family > 4) {
        platform::showWarning(QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                             "Non è quindi possibile fornire informazioni relative al tipo "
                                             "di carta di credito."));
    } else {
        // A number starting with 3 but no known second digit names no brand and gets no message.
        const QString brand = CardBrandName(family, number);
        if (!brand.isEmpty())
            platform::showInformation(
                QStringLiteral("Il numero di carta di credito ") + number +
                QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + brand +
                QStringLiteral("."));
    }
    close();
}

void TfrmCarta::btnChiudiClick() {
    close();
}
