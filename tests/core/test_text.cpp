/*
 * Checks the basic text routines on small examples: trimming, casing, cutting, digit tests, list
 * order, code-page conversion and date checks. The shared rule is that only plain ASCII counts: A
 * to Z change case, 0 to 9 are digits, and codes up to 32 are blanks, whatever Unicode says of
 * other characters. Tables feed the cutting, digit and date tests; the others compare directly.
 */
#include "core/cp1252.h"
#include "core/dates.h"
#include "core/text.h"

#include <QTest>

class TextTest : public QObject {
    Q_OBJECT
private slots:
    void trimmingRemovesOnlyLowCodes();
    void casingChangesOnlyAToZ();
    void charRoutines_data();
    void charRoutines();
    void digitsOnly_data();
    void digitsOnly();
    void listOrderFoldsOnlyAToZ();
    void cp1252RoundTrip();
    void validDates_data();
    void validDates();
};

void TextTest::trimmingRemovesOnlyLowCodes() {
    // Code 1 at the end goes as well, and so does the blank before it: trimming goes on until a
    // character above 32.
    QCOMPARE(trimText(QStringLiteral(" \t\r\n rossi \x01")), QStringLiteral("rossi"));
    // U+00A0 is a character of the text, not a blank.
    QCOMPARE(trimText(QStringLiteral("\u00a0x\u00a0")), QStringLiteral("\u00a0x\u00a0"));
    // Text of blanks alone becomes empty. QString's comparison treats null and empty as equal, so
    // this does not fix which of them comes back.
    QCOMPARE(trimText(QStringLiteral("   ")), QString());
    QCOMPARE(trimText(QStringLiteral("a b")), QStringLiteral("a b"));
}

void TextTest::casingChangesOnlyAToZ() {
    // The accented letters keep their case on purpose; QString::toUpper would change them too.
    QCOMPARE(upperAZ(QStringLiteral("perché àbc z")), QStringLiteral("PERCHé àBC Z"));
    QCOMPARE(lowerAZ(QStringLiteral("PERCHÉ ÀBC Z")), QStringLiteral("perchÉ Àbc z"));
}

// The routines already run here, while the rows are built; the test slot only compares two
// strings.
void TextTest::charRoutines_data() {
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected");
    const QString abc = QStringLiteral("abc");
    QTest::newRow("left 2") << LeftChars(abc, 2) << "ab";
    QTest::newRow("left past end") << LeftChars(abc, 5) << "abc";
    QTest::newRow("left 0") << LeftChars(abc, 0) << "";
    QTest::newRow("right 2") << RightChars(abc, 2) << "bc";
    QTest::newRow("right past length") << RightChars(abc, 5) << "abc";
    QTest::newRow("right of empty") << RightChars(QString(), 2) << "";
    QTest::newRow("mid") << MidChars(abc, 2, 1) << "b";
    // Positions count from 1. A start of 0 is raised to 1 and the count stays whole, giving "ab"
    // and not just "a".
    QTest::newRow("mid start below 1") << MidChars(abc, 0, 2) << "ab";
    QTest::newRow("mid start past end") << MidChars(abc, 4, 2) << "";
    QTest::newRow("mid count cut") << MidChars(abc, 2, 10) << "bc";
    QTest::newRow("pad") << padOrCut(abc, 5) << "abc  ";
    QTest::newRow("cut") << padOrCut(abc, 2) << "ab";
}

void TextTest::charRoutines() {
    QFETCH(QString, result);
    QFETCH(QString, expected);
    QCOMPARE(result, expected);
}

void TextTest::digitsOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("digits") << "0123456789" << true;
    // Empty text passes, so a caller that needs at least one digit must check for that itself.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("letter") << "12a" << false;
    QTest::newRow("blank") << "1 2" << false;
    QTest::newRow("minus") << "-1" << false;
    // The length 5 is given because the text holds a NUL. Only "12" is judged; the letters after
    // the NUL do not count.
    QTest::newRow("stops at NUL") << QString::fromUtf16(u"12\0ab", 5) << true;
    QTest::newRow("arabic digit") << QStringLiteral("1\u0661") << false;
}

void TextTest::digitsOnly() {
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(IsDigitsOnly(text), expected);
}

void TextTest::listOrderFoldsOnlyAToZ() {
    QVERIFY(listOrderLess(QStringLiteral("abc"), QStringLiteral("ABD")));
    // This and the next check go together: texts that differ only in case come before each other
    // in neither direction, as a sort needs for equal items.
    QVERIFY(!listOrderLess(QStringLiteral("ABC"), QStringLiteral("abc")));
    QVERIFY(!listOrderLess(QStringLiteral("abc"), QStringLiteral("ABC")));
    // "_" (0x5F) lies after "Z" but before "a": with a to z counted as A to Z it sorts after letters.
    QVERIFY(listOrderLess(QStringLiteral("z"), QStringLiteral("_")));
    QVERIFY(listOrderLess(QStringLiteral("ab"), QStringLiteral("abc")));
    // Beyond A to Z the character codes decide: "Z" is 0x5A and "à" is 0xE0.
    QVERIFY(listOrderLess(QStringLiteral("Z"), QStringLiteral("à")));
}

void TextTest::cp1252RoundTrip() {
    QCOMPARE(toCp1252(QStringLiteral("è")), QByteArray("\xE8"));
    QCOMPARE(toCp1252(QStringLiteral("€ Sì")), QByteArray("\x80 S\xEC"));
    // U+0142 is one UTF-16 unit and the emoji two, yet each becomes a single mark, and the "x"
    // after them is kept.
    QCOMPARE(toCp1252(QStringLiteral("\u0142\U0001F600x")), QByteArray("??x"));
    // Byte 0x81 has no character in the code page and decodes to the control character U+0081, so
    // that it can be written back unchanged.
    QCOMPARE(fromCp1252(QByteArray("\x80\x9F\xE8\x81")), QStringLiteral("€\u0178è\u0081"));
    QString all;
    for (int b = 0; b < 256; ++b)
        all += fromCp1252(QByteArray(1, char(b)));
    QByteArray bytes = toCp1252(all);
    QCOMPARE(bytes.size(), 256);
    // All 256 bytes must survive decoding and encoding, or a record read and saved again would
    // change.
    for (int b = 0; b < 256; ++b)
        QCOMPARE(static_cast<unsigned char>(bytes[b]), static_cast<unsigned char>(b));
    QVERIFY(fitsCp1252(QStringLiteral("àèìòù €")));
    QVERIFY(!fitsCp1252(QStringLiteral("\u0142")));
}

void TextTest::validDates_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("full") << "31/12/2026" << true;
    // Day and month may have one digit, but the year needs four, as the row with "26" shows.
    QTest::newRow("short day and month") << "1/2/2026" << true;
    QTest::newRow("blanks around") << "  05/06/2026 " << true;
    // 2024 is a leap year and 2026 is not, so the same day and month pass here and fail in the
    // next row.
    QTest::newRow("leap day") << "29/02/2024" << true;
    QTest::newRow("no 29 February") << "29/02/2026" << false;
    QTest::newRow("31 February") << "31/02/2026" << false;
    QTest::newRow("month 13") << "01/13/2026" << false;
    QTest::newRow("two-digit year") << "01/01/26" << false;
    QTest::newRow("dashes") << "01-01-2026" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank inside") << "01/ 1/2026" << false;
    // Only ASCII digits count: a NUL, or a digit of another script, is no digit of a date.
    QTest::newRow("NUL inside the year") << QString::fromUtf16(u"5/1/50\0"
                                                               "1",
                                                               8)
                                         << false;
    // The 9 counts the NUL; without a length the text would end at it. The slash after \0 also
    // ends the escape, while a digit there, as in the row above, would be taken into it unless the
    // literal is split.
    QTest::newRow("NUL inside the day") << QString::fromUtf16(u"5\0/1/2050", 9) << false;
    QTest::newRow("arabic digit") << QStringLiteral("\u0661/1/2026") << false;
    // These are the digits 2026 in their wide forms, which QChar::isDigit would accept.
    QTest::newRow("fullwidth digits") << QStringLiteral("1/1/\uff12\uff10\uff12\uff16") << false;
}

void TextTest::validDates() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(IsValidDate(text), valid);
}

QTEST_GUILESS_MAIN(TextTest)
#include "test_text.moc"
