#include "shell/TfrmPartitaIva.h"

#include "common/input_behaviours.h"
#include "core/checks.h"
#include "core/text.h"

#include <QLineEdit>

TfrmPartitaIva* frmPartitaIva = nullptr;

TfrmPartitaIva::TfrmPartitaIva(QWidget* parent)
    : CodeCheckDialog(
          parent, QStringLiteral("frmPartitaIva"), QStringLiteral(" Controllo partita IVA"),
          QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
          QStringLiteral("txtPartitaIva"), 11) {
    txtPartitaIva = checkedBox();
    FilterDigitKeys(txtPartitaIva);
}

void TfrmPartitaIva::btnControllaClick() {
    txtPartitaIva->setText(upperAZ(txtPartitaIva->text()));
    const QString number = txtPartitaIva->text();
    if (number.size() != 11) {
        refuse(QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
        return;
    }
    conclude(CheckVatNumber(number),
             QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                            "E' stato rilasciato dall'Ufficio IVA del Comune di ") +
                 VatOfficeName(number) + QStringLiteral("."),

             QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                            "Non è quindi possibile fornire informazioni relative all'Ufficio "
                            "IVA che lo ha rilasciato."));
}
