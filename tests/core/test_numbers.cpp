/*
 * Checks how numbers with a decimal comma are read, rounded and written, mostly by tables. Qt Test
 * calls a slot ending in _data first, then runs the slot of the same name once for each row,
 * fetching the columns by name. Reading is tried on decoded text and on the same text as code-page
 * bytes, and both must agree; a random pass also compares it with std::from_chars. Halves round
 * up, towards positive infinity, and the rule shown on plain doubles returns in the texts of
 * amounts and whole numbers.
 */
#include "core/cp1252.h"
#include "core/numbers.h"

#include <QTest>
#include <charconv>
#include <limits>
#include <random>
#include <string>

// A slot and its _data slot are tied by name alone: rename both together, or QFETCH finds no
// columns to read.
class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    void roundDecimals_data();
    void roundDecimals();
    void parseNumber_data();
    void parseNumber();
    void parseNumberIsExact();
    void formatNumber_data();
    void formatNumber();
    void normalizeAmount_data();
    void normalizeAmount();
    void normalizeWholeNumber_data();
    void normalizeWholeNumber();
    void padAmountText_data();
    void padAmountText();
};

// Each value in a row must have exactly the type of its column, so the doubles are written 3.0 and
// not 3.
void NumbersTest::roundDecimals_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("expected");
    QTest::newRow("half up") << 2.5 << 0 << 3.0;
    // Halves go up, not away from zero: -2.5 lies between -3 and -2 and gives -2, while -2.6 is
    // nearer to -3.
    QTest::newRow("negative half goes up") << -2.5 << 0 << -2.0;
    QTest::newRow("negative beyond half") << -2.6 << 0 << -3.0;
    QTest::newRow("whole stays") << -3.0 << 0 << -3.0;
    QTest::newRow("binary 2.675") << 2.675 << 2 << 2.68;
    // The double nearest to 1.005 lies just below it, and times 100 it gives 100.49999999999999.
    // Adding 0.5 and cutting would give 1.00, so the rounding has to go by the decimal number
    // meant.
    QTest::newRow("binary 1.005") << 1.005 << 2 << 1.01;
    QTest::newRow("small half") << 0.00035 << 4 << 0.0004;
    QTest::newRow("four decimals") << 0.12345 << 4 << 0.1235;
    QTest::newRow("pi") << 3.14159 << 4 << 3.1416;
    QTest::newRow("below the last place") << 0.00001 << 4 << 0.0;
    QTest::newRow("negative to zero") << -0.00001 << 4 << 0.0;
    // At four decimals 9.99995 is 99999.5 units of the last place; the half goes up to 100000, and
    // the carry runs through to 10.
    QTest::newRow("carry") << 9.99995 << 4 << 10.0;
    // A negative count does not round to tens: with -1 taken as tens, 2.4 would become 0.
    QTest::newRow("n below zero counts as zero") << 2.4 << -1 << 2.0;
    QTest::newRow("large") << 123456789012.34567 << 2 << 123456789012.35;
    QTest::newRow("huge stays") << 1e300 << 4 << 1e300;
    // A count of decimals beyond any double's digits leaves the value as it is, without overflow.
    QTest::newRow("huge count of decimals") << 2.5 << std::numeric_limits<int>::max() << 2.5;
    QTest::newRow("huge count on the smallest double")
        << std::numeric_limits<double>::denorm_min() << 1000000 << std::numeric_limits<double>::denorm_min();
    QTest::newRow("many decimals") << 0.1 << 400 << 0.1;
    QTest::newRow("hugely negative count counts as zero") << 2.5 << std::numeric_limits<int>::min() << 3.0;
}

void NumbersTest::roundDecimals() {
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(double, expected);
    const double result = RoundDecimals(x, n);
    QCOMPARE(result, expected);
    // -0.0 equals 0.0 in a comparison, so the line above cannot tell them apart. The sign bit can:
    // a zero result must not carry a minus, as -0.00001 at four decimals might leave one.
    QVERIFY(!std::signbit(result) || result != 0);
}

// Invalid rows carry 0.0 only to fill the column; the test does not compare it.
void NumbersTest::parseNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "12" << true << 12.0;
    QTest::newRow("decimal") << "12,5" << true << 12.5;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    QTest::newRow("trailing comma") << "5," << true << 5.0;
    QTest::newRow("negative") << "-3,25" << true << -3.25;
    QTest::newRow("blanks around") << "  7 " << true << 7.0;
    QTest::newRow("empty") << "" << false << 0.0;
    // A comma may lack digits on one side, as in ",5" and "5,", but not on both.
    QTest::newRow("comma alone") << "," << false << 0.0;
    QTest::newRow("minus alone") << "-" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("point") << "1.5" << false << 0.0;
    QTest::newRow("exponent") << "1e5" << false << 0.0;
    QTest::newRow("plus sign") << "+1" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("blank inside") << "1 2" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    // 400 nines lie far beyond the largest double, about 1.8e308. The text is refused instead of
    // being read as infinity.
    QTest::newRow("overflow") << QString(400, QLatin1Char('9')) << false << 0.0;
    QTest::newRow("fifteen digits") << "1234567890123,45" << true << 1234567890123.45;
    // One digit more than the random test below ever makes. The value is under 2^53, so a double
    // holds it exactly.
    QTest::newRow("sixteen digits") << "1234567890123456" << true << 1234567890123456.0;
    QTest::newRow("many decimals") << "0,12345678901234567" << true << 0.12345678901234567;
    QTest::newRow("a tenth") << "0,1" << true << 0.1;
    QTest::newRow("tab around") << "\t3,5\n" << true << 3.5;
    QTest::newRow("accented letter") << QString::fromUtf8("3\u00e8") << false << 0.0;
}

void NumbersTest::parseNumber() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    // The leading :: is needed: inside the class the plain name means the test slot, which takes
    // no argument.
    const auto parsed = ::parseNumber(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(*parsed, value);
    // A stored field reads as its text does.
    const QByteArray stored = toCp1252(text);
    // Two refusals also compare equal, so the invalid rows check the reading of bytes as well.
    QCOMPARE(::parseNumber(QByteArrayView(stored)), parsed);
}

// The quick reading of short numbers gives the nearest double, as the general decimal reader does.
void NumbersTest::parseNumberIsExact() {
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        // One to fifteen digits. Read as a whole number these stay below 2^53, and powers of ten
        // up to 10^15 are exact doubles too, so a single division can give the nearest double.
        const int digits = 1 + int(random() % 15);
        std::string decimal;
        for (int d = 0; d < digits; ++d)
            decimal.push_back(char('0' + random() % 10));
        // The point may fall before the first digit or after the last: "123" can become ".123",
        // "1.23", "12.3" or "123.".
        const int point = int(random() % (digits + 1));
        std::string withPoint = decimal;
        withPoint.insert(withPoint.begin() + point, '.');
        double expected = 0;
        std::from_chars(withPoint.data(), withPoint.data() + withPoint.size(), expected);
        std::string withComma = withPoint;
        // Only the separator changes, at the same index, so both readers see the same digits.
        withComma[size_t(point)] = ',';
        const auto parsed = ::parseNumber(QByteArrayView(withComma.data(), qsizetype(withComma.size())));
        // Compared with == because QCOMPARE lets doubles differ by about one part in 10^12, which
        // would hide an error in the last bit. On failure the text read is shown.
        QVERIFY2(parsed && *parsed == expected, withComma.c_str());
    }
}

void NumbersTest::formatNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 12.0 << "12";
    QTest::newRow("decimal") << 12.5 << "12,5";
    // The sum is 0.30000000000000004 as a double; with all its digits written, the user would see
    // that tail.
    QTest::newRow("tenth plus fifth") << 0.1 + 0.2 << "0,3";
    QTest::newRow("no exponent, large") << 1e15 << "1000000000000000";
    QTest::newRow("no exponent, small") << 0.0001 << "0,0001";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("negative") << -2.75 << "-2,75";
    // Seven digits before the comma and eight after it: all fifteen must be kept.
    QTest::newRow("fifteen digits") << 1234567.12345678 << "1234567,12345678";
}

void NumbersTest::formatNumber() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(::formatNumber(value), text);
}

// Text that is not a number counts as zero. Amounts show at least two decimals and at most four,
// so "12" gains two zeros and "0,12345" is rounded to "0,1235".
void NumbersTest::normalizeAmount_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << ""
                           << "0,00";
    QTest::newRow("blank") << "   "
                           << "0,00";
    QTest::newRow("letters") << "abc"
                             << "0,00";
    QTest::newRow("two commas") << "1,2,3"
                                << "0,00";
    QTest::newRow("whole") << "12"
                           << "12,00";
    QTest::newRow("one decimal") << "12,5"
                                 << "12,50";
    QTest::newRow("five decimals") << "0,12345"
                                   << "0,1235";
    QTest::newRow("pi") << "3,14159"
                        << "3,1416";
    QTest::newRow("leading comma") << ",5"
                                   << "0,50";
    QTest::newRow("negative") << "-4,1"
                              << "-4,10";
    // The minus goes with the digits: the amount rounds to zero and must not show as "-0,00".
    QTest::newRow("rounds to zero") << "-0,00001"
                                    << "0,00";
}

void NumbersTest::normalizeAmount() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(NormalizeAmount(typed), shown);
}

// The same halves-up rule as in the rounding table: "2,5" gives 3 and "-2,5" gives -2. Unreadable
// text gives "0", without decimals.
void NumbersTest::normalizeWholeNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("below half") << "2,4"
                                << "2";
    QTest::newRow("half") << "2,5"
                          << "3";
    QTest::newRow("negative stays") << "-3"
                                    << "-3";
    QTest::newRow("negative half") << "-2,5"
                                   << "-2";
    QTest::newRow("empty") << ""
                           << "0";
    QTest::newRow("letters") << "abc"
                             << "0";
}

void NumbersTest::normalizeWholeNumber() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(NormalizeWholeNumber(typed), shown);
}

void NumbersTest::padAmountText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("padded");
    QTest::newRow("no comma") << "7"
                              << "7,00";
    // A comma alone is filled on both sides here, although parseNumber refuses it.
    QTest::newRow("comma alone") << ","
                                 << "0,00";
    QTest::newRow("leading comma") << ",25"
                                   << "0,25";
    QTest::newRow("trailing comma") << "3,"
                                    << "3,00";
    QTest::newRow("one decimal") << "3,5"
                                 << "3,50";
    QTest::newRow("two decimals") << "3,55"
                                  << "3,55";
}

void NumbersTest::padAmountText() {
    QFETCH(QString, text);
    QFETCH(QString, padded);
    QCOMPARE(PadAmountText(text), padded);
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(NumbersTest)
#include "test_numbers.moc"
