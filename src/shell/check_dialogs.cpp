/*
 * Opens the modal check dialogs on behalf of the cards. The four public functions all end in
 * openCheck(), which differs from call to call only in the dialog's type and in the box to fill.
 * The tax-code entry first looks at the text and may pass it on to the VAT entry instead.
 */
#include "shell/check_dialogs.h"

#include "core/text.h"
#include "platform/modal.h"
#include "shell/TfrmCarta.h"
#include "shell/TfrmCodFisc.h"
#include "shell/TfrmIban.h"
#include "shell/TfrmPartitaIva.h"

#include <QLineEdit>
#include <memory>

namespace {

// The pointer to member says both which dialog to create and which box to fill: from
// &TfrmIban::txtIban the compiler deduces TfrmIban. For this the box must be declared in the
// dialog's own class, because a pointer to an inherited member has the base class as its type, and
// the template would then try to create that base.
template <typename CheckDialog>
void openCheck(QWidget* owner, QLineEdit* CheckDialog::*box, const QString& text) {
    // The unique_ptr deletes the dialog as soon as showModal() returns, instead of leaving it
    // among the owner's children until the owner goes. Deleting a child early is allowed in Qt, as
    // it takes itself off its parent's list.
    auto dialog = std::make_unique<CheckDialog>(owner);
    (dialog.get()->*box)->setText(trimText(text));
    platform::showModal(dialog.get());
}

} // namespace

void openTaxCodeCheck(QWidget* owner, const QString& code) {
    const QString trimmed = trimText(code);
    // Trimmed first, so that spaces around a number do not hide it: " 123 " counts as digits and
    // goes to the VAT dialog, while "12A" goes to the tax-code one. Emptiness is tested on its own
    // so that the choice for an empty code does not depend on how IsDigitsOnly() treats it.
    if (!trimmed.isEmpty() && IsDigitsOnly(trimmed))
        openVatCheck(owner, trimmed);
    else
        openCheck(owner, &TfrmCodFisc::txtCodFisc, trimmed);
}

void openVatCheck(QWidget* owner, const QString& number) {
    openCheck(owner, &TfrmPartitaIva::txtPartitaIva, number);
}

void openCardCheck(QWidget* owner, const QString& number) {
    openCheck(owner, &TfrmCarta::txtNumero, number);
}

void openIbanCheck(QWidget* owner, const QString& iban) {
    openCheck(owner, &TfrmIban::txtIban, iban);
}
