/*
 * Checks the rules behind the revenue chart without opening a window: monthly sums in whole euros,
 * the label and colour of each month, and the number of copies read from a typed answer. The
 * revenue tests build a Harness first, put a year file, nothing or a folder in its place, and then
 * read the year back through monthlyRevenue. The other tests need no files and compare fixed
 * tables with the results.
 */
#include "core/dates.h"
#include "records.h"
#include "sales/revenue_rules.h"
#include "sales/sale_record.h"
#include "support/harness.h"

#include <QDir>
#include <QTest>

using test_records::recordWith;

namespace {

// A bare name, without folder. It resolves inside the harness's folder, as the check through
// pathOf further down shows, so a Harness must exist before it is used.
const QString kYearFile = QStringLiteral("2026.ven");

Record sale(const QString& date, const QString& amount) {
    return recordWith(sales::kLayout, {{sales::DataRit, date}, {sales::Importo, amount}});
}

} // namespace

class RevenueRulesTest : public QObject {
    Q_OBJECT

private slots:
    void monthsAreSummedAndRoundedToWholeEuros() {
        Harness harness;
        // Rounding comes after adding: March has 10,40 + 10,20 = 20,60, giving 21, while rounding
        // each sale first would give 20. April's 10,50 goes up to 11 and May's 10,49 down to 10.
        // In June, abc and the empty amount count as zero, leaving 100. The 1000 amounts stand out
        // in any total they wrongly reach.
        std::vector<Record> records = {
            sale("05/03/2026", "10,40"),
            sale("20/03/2026", "10,20"),
            sale("01/04/2026", "10,50"),
            sale("30/05/2026", "10,49"),
            sale("01/01/2026", "2,5"),
            sale("02/01/2026", "-5"),
            sale("31/12/2026", "0,5"),
            sale("15/06/2026", "100"),
            sale("15/06/2026", "abc"),
            sale("16/06/2026", ""),
            // Another year inside this year's file.
            sale("15/06/2025", "1000"),
            sale("15/06/202", "1000"),
            // Dates with no month in its place.
            sale("15/13/2026", "1000"),
            sale("15/00/2026", "1000"),
            sale("5/6/2026", "1000"),
            sale("", "1000"),
        };
        // Ten sales of 0,15 make 1,50 exactly, which rounds up although their binary sum lies below.
        for (int i = 0; i < 10; ++i)
            records.push_back(sale("10/07/2026", "0,15"));
        // Ninety of 0,05 make 4,50: a plain running sum drifts below it even in 15 digits.
        for (int i = 0; i < 90; ++i)
            records.push_back(sale("10/08/2026", "0,05"));
        test_records::writeArchiveFile(kYearFile, records);
        // The blanks round the year are deliberate: they must not stop it from matching the dates
        // in the file.
        const auto revenue = sales::monthlyRevenue(kYearFile, QStringLiteral(" 2026 "));
        QVERIFY(!revenue.failed);
        // January: 2,5 - 5 = -2,5, which rounds up to -2.
        const std::array<double, 12> expected = {-2, 0, 21, 11, 10, 100, 2, 5, 0, 0, 0, 1};
        // QVERIFY2 is used so that a failure names the month, counted from 1, and shows the value
        // found.
        for (int month = 0; month < 12; ++month)
            QVERIFY2(
                revenue.totals[size_t(month)] == expected[size_t(month)],
                qPrintable(QStringLiteral("month %1: %2").arg(month + 1).arg(revenue.totals[size_t(month)])));
        QCOMPARE(sales::monthTotalText(21), QStringLiteral("21"));
        QCOMPARE(sales::monthTotalText(-2), QStringLiteral("-2"));
        QCOMPARE(sales::monthTotalText(0), QStringLiteral("0"));
    }

    void aMissingFileIsCreatedEmptyAndGivesTwelveZeros() {
        Harness harness;
        const auto revenue = sales::monthlyRevenue(kYearFile, QStringLiteral("2026"));
        QVERIFY(!revenue.failed);
        for (double total : revenue.totals)
            QCOMPARE(total, 0.0);
        // Asking for the revenue is enough to create the file, so reading a year has a lasting
        // effect on the folder.
        QVERIFY(QFileInfo::exists(harness.pathOf(kYearFile)));
        QCOMPARE(QFileInfo(harness.pathOf(kYearFile)).size(), 0);
    }

    // A folder stands where the file should be. The failed flag is what tells this case from a
    // year without sales, since the totals are twelve zeros in both.
    void anUnreadableFileFails() {
        Harness harness;
        QVERIFY(QDir(harness.folder()).mkdir(kYearFile));
        const auto revenue = sales::monthlyRevenue(kYearFile, QStringLiteral("2026"));
        QVERIFY(revenue.failed);
        for (double total : revenue.totals)
            QCOMPARE(total, 0.0);
    }

    void monthsHaveTheirLabelsAndColours() {
        const auto& points = sales::monthPoints();
        // In calendar order, January first; the loop matches colours and names by position.
        const QColor colours[12] = {{255, 0, 0},     {0, 0, 255},     {255, 228, 196}, {255, 0, 255},
                                    {192, 220, 192}, {255, 255, 0},   {0, 255, 0},     {192, 192, 192},
                                    {240, 251, 255}, {135, 206, 235}, {128, 0, 0},     {0, 128, 0}};
        for (int month = 0; month < 12; ++month) {
            QCOMPARE(points[size_t(month)].label, MonthNames()[month]);
            QCOMPARE(points[size_t(month)].color, colours[month]);
            QCOMPARE(points[size_t(month)].color.alpha(), 255);
        }
    }

    // An answer counts only if it consists entirely of the digits 0 to 9 and fits an int;
    // otherwise one copy is printed. A number above 99 is cut to 99 and zero stays zero. So
    // 2147483647 still fits and gives 99, while 2147483648, one more, no longer fits and gives 1.
    void copiesAskedFor_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("copies");
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("three") << "3" << 3;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("ninety-nine") << "99" << 99;
        QTest::newRow("a hundred") << "100" << 99;
        QTest::newRow("largest whole number") << "2147483647" << 99;
        QTest::newRow("beyond a whole number") << "2147483648" << 1;
        QTest::newRow("far beyond") << "99999999999999999999999" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("blanks") << "   " << 1;
        QTest::newRow("a letter after") << "2a" << 1;
        QTest::newRow("a blank before") << " 2" << 1;
        QTest::newRow("a blank after") << "2 " << 1;
        QTest::newRow("minus") << "-2" << 1;
        QTest::newRow("comma") << "2,5" << 1;
        // Arabic-Indic three: Unicode classes it as a digit, so a test such as QChar::isDigit
        // would let it through.
        QTest::newRow("another script's digit") << QString::fromUtf8("\u0663") << 1;
        // Code that stopped at the NUL as at the end of a C string would read 2 here; the whole
        // string has to be judged.
        QTest::newRow("a NUL inside") << QString(QStringLiteral("2") + QChar(0) + QStringLiteral("3")) << 1;
    }

    void copiesAskedFor() {
        QFETCH(QString, answer);
        QFETCH(int, copies);
        QCOMPARE(sales::copiesToPrint(answer), copies);
    }
};

QTEST_MAIN(RevenueRulesTest)
#include "test_revenue_rules.moc"
