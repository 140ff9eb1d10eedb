#pragma once
#include <QString>

class QWidget;

// How the cards open the check dialogs: each call creates the dialog with the card as owner, writes
// the trimmed text into its box, shows it modally and deletes it. Nothing comes back.

// A code made only of digits is a VAT number and goes to the VAT dialog whole; anything else (an
// empty code included) goes to the tax-code dialog.
void openTaxCodeCheck(QWidget* owner, const QString& code);
void openVatCheck(QWidget* owner, const QString& number);
void openCardCheck(QWidget* owner, const QString& number);
void openIbanCheck(QWidget* owner, const QString& iban);
