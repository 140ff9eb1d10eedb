#include "shell/TfrmCarta.h"

#include "common/input_behaviours.h"
#include "core/checks.h"
#include "core/text.h"
#include "platform/messages.h"

#include <QLineEdit>

TfrmCarta* frmCarta = nullptr;

TfrmCarta::TfrmCarta(QWidget* parent)
    : CodeCheckDialog(
          parent, QStringLiteral("frmCarta"), QStringLiteral(" Controllo carta di credito"),
          QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
          QStringLiteral("txtNumero"), 30) {
    txtNumero = checkedBox();
    FilterDigitKeys(txtNumero);
    installRewrite(txtNumero, Rewrite::TrimmedUpper);
}

void TfrmCarta::btnControllaClick() {
    const QString number = trimText(txtNumero->text());
    if (number.isEmpty()) {
        refuse(QStringLiteral("Attenzione: immettere il numero di carta di credito prima di "
                              "premere il pulsante di controllo."));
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
