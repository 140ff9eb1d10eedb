#pragma once
#include <QString>

// The plain checks behind the tax-code, VAT-number, credit-card and IBAN dialogs.

// The check character of an Italian tax code (codice fiscale), on a 16-character text already
// upper-cased. Only the check character is verified.
bool CheckTaxCode(const QString& text);

// The check digit of an Italian VAT number (partita IVA): 11 digits.
bool CheckVatNumber(const QString& text);

// The town of the VAT office that issued the number (its characters 8 to 10); empty when the code is
// not one of the offices.
QString VatOfficeName(const QString& vatNumber);
// The office of a three-digit office code ("096"); empty when unknown.
QString VatOfficeOfCode(const QString& code);
// How many office codes there are.
int VatOfficeCount();

// 0 when the digits among the first 20 characters fail the Luhn check, otherwise the first digit
// minus 2 (1 for 3, 2 for 4, 3 for 5, 4 for 6; other first digits give numbers outside 1 to 4).
int CardFamilyCode(const QString& text);

// The brand of a card whose number passed the check with that family code, by the trimmed number's
// first characters; empty when the number names no brand.
QString CardBrandName(int familyCode, const QString& trimmedNumber);

// Every letter A to Z replaced by its number 10 to 35; other characters unchanged.
QString IbanLettersToDigits(const QString& text);

// The remainder modulo 97 of the rearranged IBAN; 0 when it cannot be computed.
int IbanMod97(const QString& text);

// true when the text, without its blanks, leaves the remainder 1.
bool IsValidIban(const QString& text);
