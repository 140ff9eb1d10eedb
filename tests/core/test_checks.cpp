/*
 * Checks the functions for tax codes, VAT numbers, payment cards and IBANs against tables of
 * inputs and expected results. A slot ending in _data declares the columns and fills the rows, and
 * Qt Test then runs the slot of the same name without the suffix once for each row. That slot
 * fetches its values by column name, so names and types must agree between the two.
 * vatOfficeTable() and ibanLetters() have no table and compare directly.
 */
#include "core/checks.h"

#include <QTest>

class ChecksTest : public QObject {
    Q_OBJECT
private slots:
    void taxCodes_data();
    void taxCodes();
    void vatNumbers_data();
    void vatNumbers();
    void vatOfficeTable();
    void cardFamilies_data();
    void cardFamilies();
    void cardBrands_data();
    void cardBrands();
    void ibanLetters();
    void ibanRemainders_data();
    void ibanRemainders();
    void ibanValidity_data();
    void ibanValidity();
};

// The 16th character is a check letter worked out from the first 15. The row names say which rule
// a code breaks, so a failure points at the rule.
void ChecksTest::taxCodes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::newRow("valid") << "RSSMRA85T10A562S" << true;
    QTest::newRow("valid, other") << "MRTMTT25D09F205Z" << true;
    QTest::newRow("wrong check letter") << "RSSMRA85T10A562T" << false;
    QTest::newRow("lower case is not upper-cased here") << "rssmra85t10a562s" << false;
    // With the blank or the accented letter worth 0, "E" would be the right check letter.
    QTest::newRow("blank among the first 15") << "RSSMRA85 10A562E" << false;
    QTest::newRow("accented letter among the first 15") << QStringLiteral("RSSMRA85È10A562E") << false;
    // Characters between "9" and "A" are accepted and add 0. In the valid code the "T" here, in an
    // odd position, is worth 14; without it the check value falls from 18 (S) to 4 (E).
    QTest::newRow("character between 9 and A, odd position") << "RSSMRA85:10A562E" << true;
    // "S" in an even position is worth 18, so putting "@", worth 0, in its place takes the check
    // value from 18 (S) to 0 (A).
    QTest::newRow("character between 9 and A, even position") << "R@SMRA85T10A562A" << true;
    QTest::newRow("15 characters") << "RSSMRA85T10A562" << false;
    QTest::newRow("17 characters") << "RSSMRA85T10A562SS" << false;
    QTest::newRow("empty") << "" << false;
}

void ChecksTest::taxCodes() {
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(CheckTaxCode(code), valid);
}

// The last digit checks the first ten. For 0074311015 the digits in odd places add up to 12 and
// the doubled ones in even places to 11 (5 doubled is 10, counted as 1), so 23 needs a 7 to reach
// 30.
void ChecksTest::vatNumbers_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("office");
    QTest::newRow("Milano 1") << "00743110157" << true << "Milano 1";
    QTest::newRow("wrong check digit") << "00743110158" << false << "Milano 1";
    QTest::newRow("Monza") << "12345670967" << true << "Monza (Milano 2)";
    QTest::newRow("120") << "12345671205" << true << "Bologna 2";
    QTest::newRow("121") << "12345671213" << true << "Napoli 2";
    // A number can be valid without a known office: the code 150 has no entry, so the name is
    // empty while the check still passes.
    QTest::newRow("unknown office") << "12345671502" << true << "";
    // The sum is already 0, so the check digit must come out as 0 and not as 10.
    QTest::newRow("sum a multiple of 10") << "00000000000" << true << "";
    // The office is read from characters 8 to 10 whether or not the number is valid, so these
    // malformed numbers still give 096, Monza.
    QTest::newRow("10 digits") << "1234567096" << false << "Monza (Milano 2)";
    QTest::newRow("12 digits") << "123456709670" << false << "Monza (Milano 2)";
    QTest::newRow("letter") << "1234567096A" << false << "Monza (Milano 2)";
    QTest::newRow("blank") << "1234567096 " << false << "Monza (Milano 2)";
}

void ChecksTest::vatNumbers() {
    QFETCH(QString, number);
    QFETCH(bool, valid);
    QFETCH(QString, office);
    QCOMPARE(CheckVatNumber(number), valid);
    QCOMPARE(VatOfficeName(number), office);
}

// Asks for all codes from 000 to 999, filled up to three digits, and counts those that give a
// name; the total must equal VatOfficeCount(). Codes need their leading zeros, so "96" finds
// nothing where "096" would.
void ChecksTest::vatOfficeTable() {
    QCOMPARE(VatOfficeCount(), 104);
    int known = 0;
    for (int code = 0; code <= 999; ++code)
        if (!VatOfficeOfCode(QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'))).isEmpty())
            ++known;
    QCOMPARE(known, 104);
    QCOMPARE(VatOfficeOfCode("001"), QStringLiteral("Torino"));
    QCOMPARE(VatOfficeOfCode("040"), QStringLiteral("Forlì"));
    QCOMPARE(VatOfficeOfCode("066"), QStringLiteral("Aquila"));
    QCOMPARE(VatOfficeOfCode("097"), QStringLiteral("Prato (Firenze 2)"));
    QCOMPARE(VatOfficeOfCode("099"), QStringLiteral("Chiavari (Genova 2)"));
    QCOMPARE(VatOfficeOfCode("102"), QStringLiteral("Napoli 2"));
    QCOMPARE(VatOfficeOfCode("103"), QString());
    QCOMPARE(VatOfficeOfCode("000"), QString());
    QCOMPARE(VatOfficeOfCode("96"), QString());
}

// For a number that passes the Luhn check the result is the first digit minus 2: a leading 4 gives
// 2, a leading 9 gives 7, a leading 0 gives -2. A failed check gives 0.
void ChecksTest::cardFamilies_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("family");
    QTest::newRow("Visa") << "4111111111111111" << 2;
    QTest::newRow("Visa, last digit changed") << "4111111111111112" << 0;
    QTest::newRow("MasterCard") << "5555555555554444" << 3;
    QTest::newRow("Discover") << "6011111111111117" << 4;
    QTest::newRow("American Express") << "378282246310005" << 1;
    QTest::newRow("Diners") << "30569309025904" << 1;
    QTest::newRow("JCB") << "3530111333300000" << 1;
    // This number passes the check, but 2 minus 2 is also 0, so the result cannot be told from a
    // failure.
    QTest::newRow("Luhn-valid, first digit 2") << "2223003122003222" << 0;
    QTest::newRow("Luhn-valid, first digit 7") << "7000000000000005" << 5;
    QTest::newRow("Luhn-valid, first digit 8") << "8000000000000003" << 6;
    QTest::newRow("Luhn-valid, first digit 9") << "9000000000000001" << 7;
    QTest::newRow("Luhn-valid, first digit 0") << "0000000000000000" << -2;
    QTest::newRow("Luhn-valid, first digit 1") << "1000000000000008" << -1;
    QTest::newRow("blanks and hyphens ignored") << "4111 1111-1111 1111" << 2;
    // Only the first 20 characters count: all 16 digits, then four blanks, then a digit that would
    // break the check.
    QTest::newRow("digits after 20 characters ignored") << "4111111111111111    7" << 2;
    // The first 19 characters hold a valid number, 15 digits, three blanks and a 1. The 7 in 20th
    // place still counts and makes the sum 34, which is no multiple of 10.
    QTest::newRow("digit at 20th character counts") << "411111111111111   17" << 0;
    QTest::newRow("no digit") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    // A lone 0 has the sum 0 and passes; a lone 5 does not.
    QTest::newRow("single digit 0") << "0" << -2;
    QTest::newRow("single digit 5") << "5" << 0;
}

void ChecksTest::cardFamilies() {
    QFETCH(QString, number);
    QFETCH(int, family);
    QCOMPARE(CardFamilyCode(number), family);
}

// Family 1 covers several brands, so the second character decides: 0, 6 and 8, then 4 and 7, then
// 1, 3 and 5. The name does not depend on the Luhn check: "36" adds up to 12 and still gets one.
void ChecksTest::cardBrands_data() {
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("brand");
    const QString diners = QStringLiteral("Diner's Club / Carte Blanche");
    QTest::newRow("30") << 1 << "30569309025904" << diners;
    QTest::newRow("36") << 1 << "36" << diners;
    QTest::newRow("38") << 1 << "38" << diners;
    QTest::newRow("34") << 1 << "34"
                        << "American Express";
    QTest::newRow("37") << 1 << "37"
                        << "American Express";
    QTest::newRow("31") << 1 << "31"
                        << "JCB";
    QTest::newRow("33") << 1 << "33"
                        << "JCB";
    QTest::newRow("35") << 1 << "35"
                        << "JCB";
    QTest::newRow("32 names none") << 1 << "3200000000000002"
                                   << "";
    QTest::newRow("39 names none") << 1 << "3900000000000005"
                                   << "";
    QTest::newRow("3 and a blank names none") << 1 << "3 7"
                                              << "";
    QTest::newRow("Visa") << 2 << "4111111111111111"
                          << "Visa";
    QTest::newRow("MasterCard") << 3 << "5555555555554444"
                                << "MasterCard";
    QTest::newRow("Discover") << 4 << "6011111111111117"
                              << "Discover";
    QTest::newRow("failed") << 0 << "4111111111111112"
                            << "";
    QTest::newRow("first digit 7") << 5 << "7000000000000005"
                                   << "";
}

void ChecksTest::cardBrands() {
    QFETCH(int, family);
    QFETCH(QString, number);
    QFETCH(QString, brand);
    QCOMPARE(CardBrandName(family, number), brand);
}

// A capital letter becomes its place in the alphabet plus 9, so A is 10 and Z is 35, and I, T and
// X give 18, 29 and 33. Other characters, small letters included, pass through unchanged.
void ChecksTest::ibanLetters() {
    QCOMPARE(IbanLettersToDigits("IT60X"), QStringLiteral("18296033"));
    QCOMPARE(IbanLettersToDigits("AZ"), QStringLiteral("1035"));
    QCOMPARE(IbanLettersToDigits("a-9 "), QStringLiteral("a-9 "));
}

// The first four characters go to the end, letters become digits, and the remainder by 97 is
// taken; a correct IBAN gives 1. Text that cannot be used gives 0, which can therefore not pass
// for correct.
void ChecksTest::ibanRemainders_data() {
    QTest::addColumn<QString>("iban");
    QTest::addColumn<int>("remainder");
    QTest::newRow("correct") << "IT60X0542811101000000123456" << 1;
    QTest::newRow("lower case") << "it60x0542811101000000123456" << 1;
    QTest::newRow("IBAN prefix removed") << "IBANIT60X0542811101000000123456" << 1;
    // After the move, "IT60" follows the changed digit as the six digits 182960. One more there
    // adds 1000000, which leaves 27 by 97, so 1 becomes 28.
    QTest::newRow("last digit changed") << "IT60X0542811101000000123457" << 28;
    QTest::newRow("hyphen") << "IT60X0542811101000000-23456" << 0;
    // A sign or a "$" could open the first piece of nine characters.
    QTest::newRow("minus opening a piece") << "IT60-0542811101000000123456" << 0;
    QTest::newRow("plus opening a piece") << "IT60+0542811101000000123456" << 0;
    QTest::newRow("dollar opening a piece") << "IT60$0542811101000000123456" << 0;
    QTest::newRow("blank") << "IT60X0542811101000000 23456" << 0;
    QTest::newRow("empty") << "" << 0;
    // Nothing is left once the four characters are moved, so the number is just 182960 and the
    // remainder is 18.
    QTest::newRow("short") << "IT60" << 182960 % 97;
}

void ChecksTest::ibanRemainders() {
    QFETCH(QString, iban);
    QFETCH(int, remainder);
    QCOMPARE(IbanMod97(iban), remainder);
}

// Blanks between groups are accepted here, although IbanMod97() gives 0 for a text with a blank;
// hyphens are refused by both.
void ChecksTest::ibanValidity_data() {
    QTest::addColumn<QString>("iban");
    QTest::addColumn<bool>("valid");
    QTest::newRow("correct") << "IT60X0542811101000000123456" << true;
    QTest::newRow("in groups") << "IT60 X054 2811 1010 0000 0123 456" << true;
    QTest::newRow("lower case") << "it60x0542811101000000123456" << true;
    QTest::newRow("hyphen") << "IT60X0542811101000000-23456" << false;
    QTest::newRow("wrong") << "IT60X0542811101000000123457" << false;
}

void ChecksTest::ibanValidity() {
    QFETCH(QString, iban);
    QFETCH(bool, valid);
    QCOMPARE(IsValidIban(iban), valid);
}

// The functions under test work on strings alone, so no application object is created.
QTEST_APPLESS_MAIN(ChecksTest)
#include "test_checks.moc"
