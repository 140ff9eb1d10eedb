#include "shell/TfrmIban.h"

#include "common/input_behaviours.h"
#include "core/checks.h"
#include "core/text.h"

#include <QLineEdit>

TfrmIban* frmIban = nullptr;

TfrmIban::TfrmIban(QWidget* parent)
    : CodeCheckDialog(parent, QStringLiteral("frmIban"), QStringLiteral(" Controllo IBAN"),
                      QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
                      QStringLiteral("txtIban"), 27) {
    txtIban = checkedBox();
    installRewrite(txtIban, Rewrite::TrimmedUpper);
}

void TfrmIban::btnControllaClick() {
    const QString iban = trimText(txtIban->text());
    if (iban.size() != 27) {
        refuse(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
        return;
    }
    conclude(IsValidIban(iban), QStringLiteral("L'IBAN digitato è VALIDO."),
             QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
}
