/*
 * Checks the rules behind the profit statement: validating the request, laying out a sale as a
 * line, choosing and totalling the sales of a period, and composing the printed text. No window is
 * involved; the tests call the functions directly. Those that read sales make a harness of their
 * own, write a year file into its folder and pass that file's name with the filters and dates. The
 * amounts are mostly chosen so that the total alone reveals which sales were counted.
 */
#include "core/archive.h"
#include "core/dates.h"
#include "core/text.h"
#include "records.h"
#include "sales/profit_rules.h"
#include "sales/sale_record.h"
#include "support/harness.h"

#include <QDir>
#include <QTest>

using platform::MessageKind;
using sales::ProfitBox;
using sales::ProfitRequest;
using test_records::recordWith;

namespace {

const QString kYearFile = QStringLiteral("2026.ven");

// Builds a sale from what a test cares about; the date and the amount are enough for most. The tax
// code comes before the article here, the same order in which the statement takes its filters.
Record sale(const QString& date, const QString& amount,
            const QString& taxCode = QStringLiteral("RSSMRA80A01H501Z"),
            const QString& article = QStringLiteral("ART-1"),
            const QString& customer = QStringLiteral("Rossi Mario")) {
    return recordWith(sales::kLayout, {{sales::DataRit, date},
                                       {sales::OraRit, QStringLiteral("09:30")},
                                       {sales::Codice, article},
                                       {sales::Importo, amount},
                                       {sales::Cliente, customer},
                                       {sales::CodFisc, taxCode},
                                       {sales::Recapito, QStringLiteral("333 1234567")}});
}

// Day first, as dates are written in the archive, while QDate takes the year first.
QDate day(int d, int m, int y = 2026) {
    return QDate(y, m, d);
}

// The date part of each line, in list order.
QStringList dates(const sales::ProfitStatement& statement) {
    QStringList out;
    // The prefix "Data: " takes 6 characters and the date column the next 10. Trimming removes the
    // padding after a short date such as 5/3/2026.
    for (const ListLine& line : statement.lines)
        out << line.text.mid(6, 10).trimmed();
    return out;
}

} // namespace

class ProfitRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the five boxes and the refusal expected for them; an empty message means that
    // the request is accepted. The rows with several faults fix the order of the checks, since
    // only the first fault may be reported.
    void requestChecksInTheirOrder_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("startDay");
        QTest::addColumn<QString>("startMonth");
        QTest::addColumn<QString>("endDay");
        QTest::addColumn<QString>("endMonth");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("focus");
        const QString year = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
        // Kinds and boxes are stored as plain int columns, so the test casts the actual values to
        // int before comparing them.
        const int warning = int(MessageKind::Warning);
        const int plain = int(MessageKind::Plain);
        // The other boxes are empty as well, yet only the year is named: it is checked first.
        QTest::newRow("three digits") << "202"
                                      << ""
                                      << ""
                                      << ""
                                      << "" << year << warning << int(ProfitBox::Anno);
        // The year is not trimmed: " 2026" has five characters and is refused, although days and
        // months may have blanks around them. The other boxes are valid, so nothing else can cause
        // the refusal.
        QTest::newRow("five characters") << " 2026"
                                         << "01"
                                         << "Gennaio"
                                         << "31"
                                         << "Gennaio" << year << warning << int(ProfitBox::Anno);
        // The right length is not enough; all four characters must be digits.
        QTest::newRow("a letter") << "20a6"
                                  << "01"
                                  << "Gennaio"
                                  << "31"
                                  << "Gennaio" << year << warning << int(ProfitBox::Anno);
        // A lone blank counts as empty. The three boxes after it are empty too, so this shows that
        // the start day comes before them.
        QTest::newRow("no start day")
            << "2026"
            << " "
            << ""
            << ""
            << ""
            << "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."
            << warning << int(ProfitBox::GiornoInizio);
        QTest::newRow("no start month")
            << "2026"
            << "01"
            << ""
            << ""
            << ""
            << "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."
            << warning << int(ProfitBox::MeseInizio);
        // The end month is given, so the missing day is the only fault.
        QTest::newRow("no end day")
            << "2026"
            << "01"
            << "Marzo"
            << ""
            << "Aprile"
            << "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."
            << warning << int(ProfitBox::GiornoFine);
        QTest::newRow("no end month")
            << "2026"
            << "01"
            << "Marzo"
            << "05"
            << " "
            << "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."
            << warning << int(ProfitBox::MeseFine);
        // Once the boxes are filled, the start date is put together and checked before the end
        // date. The message is then of the plain kind and quotes the date as built.
        QTest::newRow("31 April") << "2026"
                                  << "31"
                                  << "Aprile"
                                  << "05"
                                  << "Maggio"
                                  << "Attenzione: la data 31/04/2026 di inizio intervallo non "
                                     "esiste.\n\r\n\rPer poter visualizzare il "
                                     "riepilogo è necessario indicare una data valida."
                                  << plain << int(ProfitBox::GiornoInizio);
        // 2027 is not a leap year, so its February has 28 days. The start, 01/02/2027, is valid,
        // which puts the focus on the end day.
        QTest::newRow("29 February of a common year") << "2027"
                                                      << "01"
                                                      << "Febbraio"
                                                      << "29"
                                                      << "febbraio"
                                                      << "Attenzione: la data 29/02/2027 di fine intervallo "
                                                         "non esiste.\n\r\n\rPer poter visualizzare il "
                                                         "riepilogo è necessario indicare una data valida."
                                                      << plain << int(ProfitBox::GiornoFine);
        // As dates, 02/03 comes before 10/02 although its text sorts after.
        QTest::newRow("end before start")
            << "2026"
            << "10"
            << "Marzo"
            << "02"
            << "Marzo"
            << "Attenzione: la data di fine intervallo (02/03/2026) non può essere anteriore a quella di "
               "inizio "
               "intervallo (10/03/2026).\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un "
               "intervallo di tempo valido."
            << plain << int(ProfitBox::None);
        // The texts would mislead here: "10/02/2026" sorts after "02/03/2026", so comparing them
        // as strings would accept this interval. No box gets the focus, because each date is valid
        // by itself.
        QTest::newRow("end a month before")
            << "2026"
            << "02"
            << "Marzo"
            << "10"
            << "Febbraio"
            << "Attenzione: la data di fine intervallo (10/02/2026) non può essere "
               "anteriore a quella di inizio intervallo (02/03/2026).\n\r\n\rPer "
               "poter visualizzare il riepilogo è necessario indicare un "
               "intervallo di tempo valido."
            << plain << int(ProfitBox::None);
        // Start and end may be the same day. The two zeros only fill the columns; they are not
        // read when the message is empty.
        QTest::newRow("one day") << "2026"
                                 << "05"
                                 << "Marzo"
                                 << "05"
                                 << "Marzo"
                                 << "" << 0 << 0;
        // 2028 is divisible by 4 and is not a century year, so this day exists.
        QTest::newRow("29 February of a leap year") << "2028"
                                                    << "29"
                                                    << "Febbraio"
                                                    << "31"
                                                    << "Dicembre"
                                                    << "" << 0 << 0;
        // Blanks around days and months are dropped, and the case of month names does not matter.
        QTest::newRow("month names in any case, with blanks") << "2026"
                                                              << " 01 "
                                                              << " GENNAIO "
                                                              << "31"
                                                              << "dicembre"
                                                              << "" << 0 << 0;
    }

    void requestChecksInTheirOrder() {
        QFETCH(QString, year);
        QFETCH(QString, startDay);
        QFETCH(QString, startMonth);
        QFETCH(QString, endDay);
        QFETCH(QString, endMonth);
        QFETCH(QString, message);
        QFETCH(int, kind);
        QFETCH(int, focus);
        const auto check = sales::checkProfitRequest({year, startDay, startMonth, endDay, endMonth});
        // An accepted request carries two valid dates and no refusal. The early return keeps the
        // lines below from reading a refusal that is not there.
        if (message.isEmpty()) {
            QVERIFY(!check.refusal);
            QVERIFY(IsValidDate(check.startDate) && IsValidDate(check.endDate));
            return;
        }
        QVERIFY(check.refusal);
        QCOMPARE(check.refusal->text, message);
        QCOMPARE(int(check.refusal->kind), kind);
        QCOMPARE(int(check.refusal->focus), focus);
    }

    // The month name becomes a two-digit number and the parts are joined as day, month, year, so
    // "05", "Marzo", "2026" gives 05/03/2026.
    void theDatesAreBuiltAsTheLabelsShowThem() {
        const auto accepted = sales::checkProfitRequest({"2026", "05", "Marzo", "31", "DICEMBRE"});
        QCOMPARE(accepted.startDate, QStringLiteral("05/03/2026"));
        QCOMPARE(accepted.endDate, QStringLiteral("31/12/2026"));
        // A start that does not exist is still shown; the end is not built.
        const auto refused = sales::checkProfitRequest({"2026", "30", "Febbraio", "31", "Dicembre"});
        QCOMPARE(refused.startDate, QStringLiteral("30/02/2026"));
        // The checks stop at the first bad date, so the end date stays empty even though 31
        // December is valid.
        QCOMPARE(refused.endDate, QString());
    }

    void theLineHasItsColumns() {
        const Record record =
            recordWith(sales::kLayout, {{sales::DataRit, QStringLiteral("05/03/2026")},
                                        {sales::OraRit, QStringLiteral("09:07")},
                                        {sales::Codice, QStringLiteral("CODICE-ARTICOLO-LUNGO-OLTRE")},
                                        {sales::Importo, QStringLiteral("12,50")},
                                        {sales::Cliente, QStringLiteral("Bianchi Anna Maria Teresa Lucia")},
                                        {sales::CodFisc, QStringLiteral("BNCNNA80A41H501X")},
                                        {sales::Recapito, QStringLiteral("Via Roma 1, Milano")},
                                        {sales::Note, QStringLiteral("not shown")}});
        // Fields are cut or padded to their columns. The article code stops after 20 characters at
        // "CODICE-ARTICOLO-LUNG", the customer after 25 at "Bianchi Anna Maria Teresa", and
        // "12,50" gets 7 blanks to fill its 12. The note does not appear at all.
        QCOMPARE(
            sales::profitLine(record.view()),
            QStringLiteral("Data: 05/03/2026  Ora: 09:07  Cod. art. CODICE-ARTICOLO-LUNG  € 12,50       "
                           "  Cliente: Bianchi Anna Maria Teresa  CF: BNCNNA80A41H501X  Tel. Via Roma 1, "
                           "Milano"));
        // Every field in its own place: a record with a distinct text in each.
        const Record distinct = test_records::distinctRecord(sales::kLayout);
        const QString line = sales::profitLine(distinct.view());
        // The three arrays run in parallel: entry i holds a field, the width of its column and the
        // text in front of it, in the order of the line.
        const int fields[] = {sales::DataRit, sales::OraRit,  sales::Codice,  sales::Importo,
                              sales::Cliente, sales::CodFisc, sales::Recapito};
        const int widths[] = {10, 5, 20, 12, 25, 16, 250};
        const char* before[] = {"Data: ",      "  Ora: ", "  Cod. art. ", "  € ",
                                "  Cliente: ", "  CF: ",  "  Tel. "};
        // Walks along the line column by column. The date starts at 6 and fills up to 16, the next
        // prefix takes 7 characters, and so the time starts at 23.
        qsizetype at = 0;
        for (int i = 0; i < 7; ++i) {
            // Decoded from UTF-8 so that the euro sign counts as one character; its three bytes
            // would shift every later position.
            const QString prefix = QString::fromUtf8(before[i]);
            QCOMPARE(line.mid(at, prefix.size()), prefix);
            at += prefix.size();
            // Longer texts are expected cut to the column. Padding after a shorter one is checked
            // through the place of the next prefix.
            const QString value = distinct.trimmed(fields[i]).left(widths[i]);
            QCOMPARE(line.mid(at, value.size()), value);
            // The last field is not padded, so it ends where its own text ends.
            at += i < 6 ? widths[i] : value.size();
        }
        // Nothing may follow the last field.
        QCOMPARE(at, line.size());
    }

    void theRangeIsInclusiveAndComparedAsDates() {
        // Made before the year file is written, since the file belongs in this harness's folder.
        // It goes away at the end of the test.
        Harness harness;
        test_records::writeArchiveFile(kYearFile, {
                                                      sale("15/01/2026", "1,00"),
                                                      sale("01/02/2026", "2,00"),
                                                      sale("14/02/2026", "3,00"),
                                                      sale("28/02/2026", "4,00"),
                                                      sale("01/03/2026", "5,00"),
                                                      sale("14/02/2025", "6,00"),
                                                  });
        // Both ends of the interval count: the sales of 1 and 28 February are listed, and 2 + 3 +
        // 4 gives 9,00. The sale of 14/02/2025 lies in the same file but is left out, so the year
        // is compared too.
        const auto february = sales::buildProfitStatement(kYearFile, "", "", day(1, 2), day(28, 2));
        QCOMPARE(dates(february), QStringList({"01/02/2026", "14/02/2026", "28/02/2026"}));
        QCOMPARE(february.total, QStringLiteral("9,00"));
        const auto oneDay = sales::buildProfitStatement(kYearFile, "", "", day(14, 2), day(14, 2));
        QCOMPARE(dates(oneDay), QStringList({"14/02/2026"}));
        // The line keeps the sale's place in the file, counted from one: this is the only line of
        // the statement but the third record.
        QCOMPARE(oneDay.lines.front().record, 3);
        const auto none = sales::buildProfitStatement(kYearFile, "", "", day(2, 3), day(31, 12));
        QVERIFY(none.lines.empty());
        QCOMPARE(none.total, QStringLiteral("0,00"));
        // A period without sales is a normal result and must not be taken for a failed read.
        QVERIFY(!none.failed);
    }

    // The order follows the text of the line, which starts with the day, so 01/02 comes before
    // 02/01. In calendar order the sale of 1 February would come last.
    void linesComeByDayOfTheMonthFirst() {
        Harness harness;
        test_records::writeArchiveFile(kYearFile, {sale("02/01/2026", "1"), sale("01/02/2026", "1"),
                                                   sale("10/01/2026", "1"), sale("01/01/2026", "1")});
        const auto all = sales::buildProfitStatement(kYearFile, "", "", day(1, 1), day(31, 12));
        QCOMPARE(dates(all), QStringList({"01/01/2026", "01/02/2026", "02/01/2026", "10/01/2026"}));
    }

    // The amounts 1, 2, 4 and 8 give a different total for each possible set of sales: 5,00 can
    // only be the first and the third.
    void filtersMatchInsideTheirOwnFields() {
        Harness harness;
        test_records::writeArchiveFile(kYearFile,
                                       {
                                           sale("01/03/2026", "1", "RSSMRA80A01H501Z", "PNEU-205"),
                                           sale("02/03/2026", "2", "BNCNNA80A41H501X", "PNEU-205"),
                                           sale("03/03/2026", "4", "RSSMRA80A01H501Z", "CERCHIO 16"),
                                           // The filters' texts, each in the other's field only.
                                           sale("04/03/2026", "8", "PNEU", "RSSMRA"),
                                       });
        struct Case {
            const char* taxCode;
            const char* article;
            QStringList dates;
            const char* total;
        };
        // Filters match part of a field in any case, and when both are given a sale must satisfy
        // both. A filter of blanks only is treated as no filter. The fourth sale holds the
        // searched texts in swapped fields, so it appears only when nothing is filtered.
        const Case cases[] = {
            {"", "", {"01/03/2026", "02/03/2026", "03/03/2026", "04/03/2026"}, "15,00"},
            {"rssmra", "", {"01/03/2026", "03/03/2026"}, "5,00"},
            {"RssMra", "pneu", {"01/03/2026"}, "1,00"},
            {"", "pneu-2", {"01/03/2026", "02/03/2026"}, "3,00"},
            {"   ", "pneu-2", {"01/03/2026", "02/03/2026"}, "3,00"},
            {"", "   ", {"01/03/2026", "02/03/2026", "03/03/2026", "04/03/2026"}, "15,00"},
            // Compared as typed: a leading blank must stand in the field too.
            {"", " 16", {"03/03/2026"}, "4,00"},
            {"", " 205", {}, "0,00"},
            {"XYZ", "", {}, "0,00"},
        };
        for (const Case& c : cases) {
            const auto statement =
                sales::buildProfitStatement(kYearFile, c.taxCode, c.article, day(1, 1), day(31, 12));
            // Dates and total are checked apart, and the two failure messages name the case by its
            // tax code and by its article filter.
            QVERIFY2(dates(statement) == c.dates, c.taxCode);
            QVERIFY2(statement.total == QString::fromLatin1(c.total), c.article);
        }
        QCOMPARE(sales::profitFiltersInUse("", ""), 0);
        // Blank filters are not counted, in line with the statement, which ignores them.
        QCOMPARE(sales::profitFiltersInUse("  ", "x"), 1);
        QCOMPARE(sales::profitFiltersInUse("a", " b "), 2);
    }

    // Each tax code marks a group of sales, so one file serves all the cases and the filter picks
    // the group to be added up.
    void totalsAddTheAmounts() {
        Harness harness;
        test_records::writeArchiveFile(
            kYearFile,
            {sale("01/03/2026", "12,50"), sale("02/03/2026", "7,5"), sale("03/03/2026", "10,40", "OTHER"),
             sale("04/03/2026", "10,20", "OTHER"), sale("05/03/2026", "0,12345", "FOURTH"),
             sale("06/03/2026", "-3", "MINUS"), sale("07/03/2026", "abc", "BAD"),
             sale("08/03/2026", "", "BAD"), sale("09/03/2026", "1,5", "BAD")});
        struct Case {
            const char* taxCode;
            const char* total;
            int lines;
        };
        // Totals show at least two decimals: 12,50 + 7,5 gives "20,00". Further decimals are kept
        // but rounded to four, so 0,12345 becomes "0,1235". Negative amounts are subtracted.
        const Case cases[] = {
            {"RSSMRA", "20,00", 2},
            {"OTHER", "20,60", 2},
            {"FOURTH", "0,1235", 1},
            {"MINUS", "-3,00", 1},
            // Unreadable amounts count nothing; the sales are still listed.
            {"BAD", "1,50", 3},
        };
        for (const Case& c : cases) {
            const auto statement =
                sales::buildProfitStatement(kYearFile, c.taxCode, "", day(1, 1), day(31, 12));
            QVERIFY2(statement.total == QString::fromLatin1(c.total), c.taxCode);
            QVERIFY2(int(statement.lines.size()) == c.lines, c.taxCode);
        }
    }

    void aSaleWithoutAReadableDateIsInNoPeriod() {
        Harness harness;
        // The amounts are powers of two again, so the total tells which dates were accepted.
        test_records::writeArchiveFile(kYearFile, {sale("01/03/2026", "1"), sale("31/02/2026", "2"),
                                                   sale("", "4"), sale("marzo", "8"), sale("5/3/2026", "16"),
                                                   sale("02/03/2026", "32")});
        const auto all = sales::buildProfitStatement(kYearFile, "", "", day(1, 1), day(31, 12));
        // Day and month may lack their leading zero. Such a date is read correctly but sorts by
        // its text, so "5/3/2026" comes after "02/03/2026".
        QCOMPARE(dates(all), QStringList({"01/03/2026", "02/03/2026", "5/3/2026"}));
        // 1 + 16 + 32 = 49. The 31 February, the empty date and the word add nothing, although the
        // interval covers the whole year.
        QCOMPARE(all.total, QStringLiteral("49,00"));
    }

    // Asking for a year that has no file yet gives an empty statement and leaves a file of zero
    // bytes behind.
    void aMissingYearFileIsCreatedEmpty() {
        Harness harness;
        const auto statement = sales::buildProfitStatement(kYearFile, "", "", day(1, 1), day(31, 12));
        QVERIFY(statement.lines.empty());
        QCOMPARE(statement.total, QStringLiteral("0,00"));
        QVERIFY(QFileInfo::exists(harness.pathOf(kYearFile)));
        QCOMPARE(QFileInfo(harness.pathOf(kYearFile)).size(), 0);
        // An existing file is never emptied.
        test_records::writeArchiveFile(kYearFile, {sale("01/03/2026", "1")});
        // The same call on a file with one sale must read it and leave its size at exactly one
        // record.
        QCOMPARE(sales::buildProfitStatement(kYearFile, "", "", day(1, 1), day(31, 12)).lines.size(),
                 size_t(1));
        QCOMPARE(harness.fileBytes(kYearFile).size(), sales::kLayout.size());
    }

    void anUnreadableFileGivesAnEmptyStatement() {
        Harness harness;
        // A folder with the file's name can be neither opened nor created as a file, which forces
        // the read to fail.
        QVERIFY(QDir(harness.folder()).mkdir(kYearFile));
        const auto statement = sales::buildProfitStatement(kYearFile, "", "", day(1, 1), day(31, 12));
        // This flag is what sets a failed read apart from a period without sales, since the lines
        // and the total look the same in both.
        QVERIFY(statement.failed);
        QVERIFY(statement.lines.empty());
        QCOMPARE(statement.total, QStringLiteral("0,00"));
    }

    void thePrintedStatement() {
        // Blanks around the tax code are dropped before it goes into the title.
        QCOMPARE(sales::profitPrintTitle(QStringLiteral(" RSSMRA ")),
                 QStringLiteral("Riepilogo profitti   -   C.F. cliente:  RSSMRA"));
        // The dashes pass through unchanged, with their inner blanks.
        QCOMPARE(sales::profitPrintTitle(QStringLiteral("- - -")),
                 QStringLiteral("Riepilogo profitti   -   C.F. cliente:  - - -"));
        // Each date is trimmed before it is set between the fixed words, so stray blanks do not
        // widen the gaps.
        const QString interval =
            sales::profitInterval(QStringLiteral(" 01/03/2026"), QStringLiteral("31/03/2026 "));
        QCOMPARE(interval, QStringLiteral("Dal   01/03/2026   al   31/03/2026"));
        // The statement's lines come first and unchanged, followed by a row of dashes, the
        // interval and the total. The total is passed in as finished text and only gets its label
        // and the euro sign.
        QCOMPARE(sales::profitPrintBody({QStringLiteral("a"), QStringLiteral("b")}, interval,
                                        QStringLiteral("20,00")),
                 QStringList({"a", "b", "- - - - - - - - - - - - - - - -",
                              "INTERVALLO SELEZIONATO:    Dal   01/03/2026   al   31/03/2026",
                              QStringLiteral("TOTALE PROFITTI:           € 20,00")}));
    }
};

QTEST_MAIN(ProfitRulesTest)
#include "test_profit_rules.moc"
