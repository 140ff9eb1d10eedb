#include "shell/TfrmCodFisc.h"

#include "common/input_behaviours.h"
#include "core/checks.h"
#include "core/text.h"

#include <QLineEdit>

TfrmCodFisc* frmCodFisc = nullptr;

TfrmCodFisc::TfrmCodFisc(QWidget* parent)
    : CodeCheckDialog(parent, QStringLiteral("frmCodFisc"), QStringLiteral(" Controllo codice fiscale"),
                      QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                      QStringLiteral("txtCodFisc"), 16) {
    txtCodFisc = checkedBox();
    installRewrite(txtCodFisc, Rewrite::TrimmedUpper);
}

void TfrmCodFisc::btnControllaClick() {
    txtCodFisc->setText(upperAZ(txtCodFisc->text()));
    const QString code = txtCodFisc->text();
    if (code.size() != 16) {
        refuse(QStringLiteral(
            "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
        return;
    }
    conclude(CheckTaxCode(code), QStringLiteral("Il codice fiscale digitato è VALIDO."),
             QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
}
