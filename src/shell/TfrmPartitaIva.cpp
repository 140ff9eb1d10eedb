#include "shell/TfrmPartitaIva.h"

#include "common/input_behaviours.h"
#include "core/checks.h"
#include "core/text.h"
#include "platform/messages.h"
#include "shell/fixed_dialog.h"

#include <QLineEdit>
#include <QPushButton>

TfrmPartitaIva* frmPartitaIva = nullptr;

TfrmPartitaIva::TfrmPartitaIva(QWidget* parent) : Dialog(parent) {
    setObjectName(QStringLiteral("frmPartitaIva"));
    const CheckDialogControls controls = buildCheckDialog(
        this, QStringLiteral(" Controllo partita IVA"),
        QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
        QStringLiteral("txtPartitaIva"), 11);
    txtPartitaIva = controls.box;
    btnControlla = controls.btnControlla;
    btnChiudi = controls.btnChiudi;
    FilterDigitKeys(txtPartitaIva);
    connect(btnControlla, &QPushButton::clicked, this, &TfrmPartitaIva::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmPartitaIva::btnChiudiClick);
}

void TfrmPartitaIva::FormShow() {
    txtPartitaIva->setFocus(Qt::OtherFocusReason);
}

void TfrmPartitaIva::btnControllaClick() {
    txtPartitaIva->setText(upperAZ(txtPartitaIva->text()));
    const QString number = txtPartitaIva->text();
    if (number.size() != 11) {
        platform::showWarning(
            QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
        txtPartitaIva->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (CheckVatNumber(number))
        platform::showInformation(QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                                 "E' stato rilasciato dall'Ufficio IVA del Comune di ") +
                                  VatOfficeName(number) + QStringLiteral("."));
    else
        platform::showWarning(
            QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                           "Non è quindi possibile fornire informazioni relative all'Ufficio "
                           "IVA che lo ha rilasciato."));
    close();
}

void TfrmPartitaIva::btnChiudiClick() {
    close();
}
