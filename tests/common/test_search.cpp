/*
 * Runs searches over small archives on disk and over lists held in memory, and checks which lines
 * come back, in which order and with which record numbers. Scanning turns records into ListLine
 * values, a text made by nameLine plus the number of its record; sorting, picking and find-next
 * then work on such lines or numbers. A Harness supplies the program's folder and collects
 * messages, so a test that uses a bare archive name creates one first. Sorting, comparing and
 * decoding are checked against slow, plain versions of the same rule on generated data.
 */
#include "common/result_list.h"
#include "core/archive.h"
#include "core/cp1252.h"
#include "core/list_line.h"
#include "core/search.h"
#include "core/text.h"
#include "support/harness.h"
#include "support/records.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The values are positions in kFields, so both must keep the same order: Citta is 1 and picks the
// field of width 20.
enum Field { Nome, Citta, Note };
constexpr FieldSpec kFields[] = {{"Nome", 30}, {"Citta", 20}, {"Note", 60}};
constexpr RecordLayout kLayout{kFields};
const QString kFile = QStringLiteral("Prova.pro");

Record makeRecord(const QString& nome, const QString& citta, const QString& note = QString()) {
    return test_records::recordWith(kLayout, {{Nome, nome}, {Citta, citta}, {Note, note}});
}

// The harness is not read here. Asking for it makes the caller have one, because kFile is a bare
// name and is looked up in the harness folder.
void writeArchive(const Harness&, const std::vector<Record>& records) {
    test_records::writeArchiveFile(kFile, records);
}

// Makes the line text that scans list and the picker compares. "rossi" is padded to 12 characters,
// then come " | " and the whole Citta, which gives eight blanks before the bar. A longer Nome is
// cut at 12, so different records can share one line.
QString nameLine(const RecordView& record) {
    return ListLineMaker(record).column(Nome, 12).text(" | ").whole(Citta).line();
}

QStringList textsOf(const std::vector<ListLine>& lines) {
    QStringList texts;
    for (const ListLine& line : lines)
        texts.append(line.text);
    return texts;
}

QList<int> recordsOf(const std::vector<ListLine>& lines) {
    QList<int> records;
    for (const ListLine& line : lines)
        records.append(line.record);
    return records;
}

// The list order written the plain way, to check the quick one against.
bool plainListOrderLess(const QString& a, const QString& b) {
    // Folds a to z alone: 'b' (98) counts as 66, the same as 'B'. 'é' and '{' keep their values,
    // so '{' (123) sorts after 'z', which counts as 90.
    auto fold = [](QChar c) { return c >= u'a' && c <= u'z' ? c.unicode() - 32 : c.unicode(); };
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (fold(a[i]) != fold(b[i]))
            return fold(a[i]) < fold(b[i]);
    // With no difference in the shared part, the shorter text comes first. Texts of the same
    // length are then equal and neither is less, as std::stable_sort needs in order to keep their
    // order.
    return a.size() < b.size();
}

QString randomText(QRandomGenerator& random, int maxLength) {
    // Few letters, so that lines share long beginnings and differ in case only.
    static const QString alphabet = QStringLiteral("aAbB é€ z{");
    QString text;
    // bounded() leaves out its upper limit, so the length runs from 0 to maxLength inclusive and
    // an empty text can come out.
    const int length = random.bounded(maxLength + 1);
    for (int i = 0; i < length; ++i)
        text += alphabet.at(random.bounded(int(alphabet.size())));
    return text;
}

} // namespace

// Tests that touch archives or messages build their own Harness, so none relies on files left by
// another. Qt Test runs a slot ending in _data first, then calls the slot of the same name once
// per row added there.
class SearchTest : public QObject {
    Q_OBJECT
private slots:
    void searchRule_data();
    void searchRule();
    void scanListsInOrderWithRecordNumbers();
    void emptyAndFailingArchives();
    void longListsSortStablyInListOrder();
    void listOrderMatchesThePlainRule();
    void decodingKeepsEveryByte();
    void lineMakerTrimsPadsAndCuts();
    void pickerLoadsTheLastListedEqualLine();
    void pickerLoadsNothingOnFailureOrNoMatch();
    void archivesByFullPathOrByName();
    void stopScanKeepsTheLinesBeforeIt();
    void findNextRows_data();
    void findNextRows();
    void findNextInTheList();
};

// In the rows below, filled is how many filters hold more than blanks, and listed is whether the
// record passes all of those.
void SearchTest::searchRule_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("citta");
    QTest::addColumn<QString>("nomeFilter");
    QTest::addColumn<QString>("cittaFilter");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("filled");

    QTest::newRow("no filter lists all") << "ROSSI MARIO"
                                         << "Roma"
                                         << ""
                                         << "" << true << 0;
    QTest::newRow("case of A-Z ignored") << "ROSSI MARIO"
                                         << "Roma"
                                         << "rossi"
                                         << "" << true << 1;
    QTest::newRow("inside a word") << "De Rossi Anna"
                                   << "Roma"
                                   << "rOSSI"
                                   << "" << true << 1;
    QTest::newRow("two filters, both found") << "Rossi Mario"
                                             << "Roma"
                                             << "rossi"
                                             << "roma" << true << 2;
    QTest::newRow("two filters, one missing") << "Rossi Mario"
                                              << "Milano"
                                              << "rossi"
                                              << "roma" << false << 2;
    // Both words occur in Nome, but "roma" is asked of Citta, which holds Milano. Searching the
    // record as one text would list it wrongly.
    QTest::newRow("each filter its own field") << "Roma Rossi"
                                               << "Milano"
                                               << "rossi"
                                               << "roma" << false << 2;
    // Roma does not contain three blanks, so a blank filter that was really applied would refuse
    // this record.
    QTest::newRow("blank filter counts for nothing") << "Rossi"
                                                     << "Roma"
                                                     << "rossi"
                                                     << "   " << true << 1;
    // "Ro ma" does contain the blank filter. If that hit were counted, one hit would equal the one
    // filled filter and the record would be listed although "rossi" was not found.
    QTest::newRow("blank filter cannot stand in for a failed one") << "Bianchi"
                                                                   << "Ro ma"
                                                                   << "rossi"
                                                                   << " " << false << 1;
    QTest::newRow("leading blank compared as typed") << "De Rossi"
                                                     << ""
                                                     << " rossi"
                                                     << "" << true << 1;
    // The blanks before Rossi are trimmed from the field before comparing, so the blank typed in
    // the filter finds nothing to match. In the row above, the blank inside "De Rossi" survives
    // trimming and does match.
    QTest::newRow("leading blank: field is trimmed") << "  Rossi Mario"
                                                     << ""
                                                     << " rossi"
                                                     << "" << false << 1;
    QTest::newRow("trailing blank: field is trimmed") << "Rossi  "
                                                      << ""
                                                      << "rossi "
                                                      << "" << false << 1;
    QTest::newRow("accented capital does not fold") << "Perché"
                                                    << ""
                                                    << "PERCHÉ"
                                                    << "" << false << 1;
    QTest::newRow("accented letter as typed") << "PERCHé"
                                              << ""
                                              << "perché"
                                              << "" << true << 1;
    // Fields are matched in their stored bytes: characters of the upper half of the code page.
    QTest::newRow("euro and curly quote") << QString::fromUtf8("Prezzo \u201c10 \u20ac\u201d") << ""
                                          << QString::fromUtf8("10 \u20ac\u201d") << "" << true << 1;
    QTest::newRow("Z and z fold, [ does not") << "ZETA["
                                              << ""
                                              << "zeta["
                                              << "" << true << 1;
    QTest::newRow("a letter the code page lacks") << "Lodz"
                                                  << "" << QString::fromUtf8("\u0142odz") << "" << false << 1;
    // Neither letter exists in the code page, and converting both sides would turn each into "?".
    // Comparing the converted bytes alone would then report a match.
    QTest::newRow("stored as ? it is still no match")
        << QString::fromUtf8("\u0141odz") << "" << QString::fromUtf8("\u0142odz") << "" << false << 1;
}

void SearchTest::searchRule() {
    QFETCH(QString, nome);
    QFETCH(QString, citta);
    QFETCH(QString, nomeFilter);
    QFETCH(QString, cittaFilter);
    QFETCH(bool, listed);
    QFETCH(int, filled);
    // Stored as written (a card trims; other writers may not).
    Record record(kLayout);
    record.setText(Nome, nome);
    record.setText(Citta, citta);
    // Both filters are always handed over, blank or not, so leaving out the blank ones is the work
    // of the rule and not of its caller.
    const SearchRule rule({{Nome, nomeFilter}, {Citta, cittaFilter}});
    QCOMPARE(rule.filledCount(), filled);
    QCOMPARE(rule.matches(record.view()), listed);
}

void SearchTest::scanListsInOrderWithRecordNumbers() {
    Harness harness;
    writeArchive(harness,
                 {makeRecord("rossi", "Roma"), makeRecord("Bianchi", "Roma"), makeRecord("ROSSI", "Roma"),
                  makeRecord("De Rossi", "Milano"), makeRecord("rossi", "Roma")});
    // A trailing piece shorter than a record is no record.
    QFile file(harness.pathOf(kFile));
    QVERIFY(file.open(QIODevice::Append));
    file.write(QByteArray(10, 'x'));
    // Closed before the scan, so that the ten extra bytes are in the file and no longer in the
    // buffer of QFile.
    file.close();

    const ListScan all = searchArchive(kFile, kLayout, SearchRule({}), &nameLine);
    QVERIFY(!all.failed);
    // a-z count as A-Z, so rossi and ROSSI are equal lines and keep file order.
    QCOMPARE(textsOf(all.lines),
             QStringList({"Bianchi      | Roma", "De Rossi     | Milano", "rossi        | Roma",
                          "ROSSI        | Roma", "rossi        | Roma"}));
    // Record numbers start at 1 and follow the file, not the list. Bianchi was written second and
    // is listed first, so the numbers begin with 2.
    QCOMPARE(recordsOf(all.lines), QList<int>({2, 4, 1, 3, 5}));

    const ListScan two =
        searchArchive(kFile, kLayout, SearchRule({{Nome, "rossi"}, {Citta, "ROMA"}}), &nameLine);
    // Record 4, "De Rossi" in Milano, passes the Nome filter and drops out on Citta.
    QCOMPARE(recordsOf(two.lines), QList<int>({1, 3, 5}));

    // scanArchive takes a function as its test where searchArchive takes a rule. The comparison in
    // this one is exact, so "milano" would not pass.
    const ListScan flagged = scanArchive(
        kFile, kLayout, [](const RecordView& r) { return r.trimmed(Citta) == "Milano"; }, &nameLine);
    QCOMPARE(recordsOf(flagged.lines), QList<int>({4}));
}

void SearchTest::emptyAndFailingArchives() {
    Harness harness;
    const ListScan empty = searchArchive(kFile, kLayout, SearchRule({}), &nameLine);
    // The archive does not exist yet. Opening it for the first time counts as an empty list, not
    // as a failure.
    QVERIFY(!empty.failed);
    QVERIFY(empty.lines.empty());
    // The first access leaves an empty archive behind.
    QVERIFY(QFile::exists(harness.pathOf(kFile)));
    QCOMPARE(harness.fileBytes(kFile).size(), 0);

    // A folder with the archive's name cannot be opened as a file, which forces the failure on
    // demand.
    QVERIFY(QDir(harness.folder()).mkdir(QStringLiteral("Cartella.pro")));
    const ListScan failed = searchArchive(QStringLiteral("Cartella.pro"), kLayout, SearchRule({}), &nameLine);
    QVERIFY(failed.failed);
    QVERIFY(failed.lines.empty());
}

void SearchTest::longListsSortStablyInListOrder() {
    // Long enough to be sorted in runs on several threads.
    QRandomGenerator random(11);
    std::vector<ListLine> lines;
    for (int i = 0; i < 60000; ++i) {
        // Long shared beginnings beyond the sort key, and many equal lines.
        const QString prefix =
            QStringLiteral("ROSSI MARIO                       Tel. ").left(random.bounded(40));
        // The number i + 1 records the original place of the line, which the stability check below
        // relies on.
        lines.push_back({prefix + randomText(random, 3), i + 1});
    }
    // Copied before sorting, because sortListLines works in place and both sorts must start from
    // the same order.
    std::vector<ListLine> expected = lines;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const ListLine& a, const ListLine& b) { return plainListOrderLess(a.text, b.text); });
    sortListLines(lines);
    QCOMPARE(textsOf(lines), textsOf(expected));
    // Lines with identical text can be swapped without the texts showing it; their record numbers
    // reveal it.
    QCOMPARE(recordsOf(lines), recordsOf(expected));
}

void SearchTest::listOrderMatchesThePlainRule() {
    // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
    QRandomGenerator random(5);
    for (int i = 0; i < 20000; ++i) {
        // The shared beginning of up to 9 characters moves the first difference away from the
        // start. With tails of up to 6, either text may be empty, or one may be the beginning of
        // the other.
        const QString common = randomText(random, 9);
        const QString a = common + randomText(random, 6);
        const QString b = common + randomText(random, 6);
        if (listOrderLess(a, b) != plainListOrderLess(a, b))
            QFAIL(qPrintable(QStringLiteral("order of \"%1\" and \"%2\"").arg(a, b)));
    }
}

void SearchTest::decodingKeepsEveryByte() {
    // ASCII runs long enough for the quick path, broken by high bytes at every position.
    QByteArray bytes;
    QString expected;
    for (int i = 0; i < 256; ++i) {
        // Eleven ASCII letters go before each of the 256 byte values, which makes 3072 bytes. The
        // expected text decodes each of those values alone, so the long conversion is checked
        // against the single-byte one.
        bytes += "abcdefghijk";
        expected += QStringLiteral("abcdefghijk");
        bytes += char(i);
        expected += fromCp1252(QByteArray(1, char(i)));
    }
    QCOMPARE(fromCp1252(bytes), expected);
    // Fixed characters anchor the table: the comparison above would also pass if the long and the
    // single conversion were wrong in the same way.
    QCOMPARE(fromCp1252(QByteArray("\x80\x9f\xe8", 3)), QStringLiteral("\u20ac\u0178\u00e8"));
    // Going back must restore all 256 values, so even bytes to which the code page assigns no
    // character need a distinct one when decoded.
    QCOMPARE(toCp1252(expected), bytes);
}

void SearchTest::lineMakerTrimsPadsAndCuts() {
    Record record(kLayout);
    // Trimmed of blanks and tabs first, then cut to 10 characters: "Nicolò De ", whose last blank
    // stays. The two blanks of text() follow, which is why three stand before Forlì in the result.
    record.setText(Nome, QStringLiteral(" \tNicolò De Sanctis Maria\t "));
    record.setText(Citta, QStringLiteral("  Forlì "));
    // A null text still takes up its column: the three blanks after the euro sign.
    record.setText(Note, QString());
    const QString line = ListLineMaker(record.view())
                             .column(Nome, 10)
                             .text("  ")
                             .column(Citta, 8)
                             .text(QStringLiteral("€"))
                             .column(Note, 3)
                             .column(QStringLiteral("12,50"), 7)
                             .whole(Citta)
                             .line();
    QCOMPARE(line, QStringLiteral("Nicolò De   Forlì   €   12,50  Forlì"));
}

// Records 1 and 2 give the same line and differ in Note alone, so the Note that gets loaded tells
// which of the two was picked.
void SearchTest::pickerLoadsTheLastListedEqualLine() {
    Harness harness;
    writeArchive(harness, {makeRecord("Verdi", "Roma", "primo"), makeRecord("Verdi", "Roma", "secondo"),
                           makeRecord("Bianchi", "Roma", "terzo"), makeRecord("Verdi", "Milano", "quarto")});
    const ListScan scan = searchArchive(kFile, kLayout, SearchRule({}), &nameLine);
    QSet<int> listed;
    for (const ListLine& line : scan.lines)
        listed.insert(line.record);

    // After the search a record with the same line is added: it was not listed and never loads.
    Archive archive(kFile, kLayout);
    // Becomes record 5, with the same line as 1 and 2. Without the set of listed numbers it would
    // be the last match and would load instead of 2.
    archive.append(makeRecord("Verdi", "Roma", "aggiunto"));
    // Closed before the picker opens the same file to read it.
    archive.close();

    QStringList loaded;
    QList<int> numbers;
    auto load = [&](const RecordView& record, int number) {
        loaded.append(record.trimmed(Note));
        numbers.append(number);
    };
    // The chosen line is compared trimmed.
    QVERIFY(returnPickedRecord(kFile, kLayout, listed, &nameLine, QStringLiteral("  Verdi        | Roma  "),
                               load));
    QCOMPARE(loaded, QStringList({"secondo"}));
    // Records 1, 2 and 5 match the line; 5 was not listed, so 2 is the last. load runs once, not
    // for each match.
    QCOMPARE(numbers, QList<int>({2}));

    // Only the listed records count.
    loaded.clear();
    QVERIFY(
        returnPickedRecord(kFile, kLayout, {1, 3}, &nameLine, QStringLiteral("Verdi        | Roma"), load));
    QCOMPARE(loaded, QStringList({"primo"}));
}

void SearchTest::pickerLoadsNothingOnFailureOrNoMatch() {
    Harness harness;
    writeArchive(harness, {makeRecord("Verdi", "Roma")});
    int loads = 0;
    auto load = [&](const RecordView&, int) { ++loads; };
    // Case counts in the comparison of lines.
    QVERIFY(!returnPickedRecord(kFile, kLayout, {1}, &nameLine, QStringLiteral("VERDI        | Roma"), load));
    QVERIFY(QDir(harness.folder()).mkdir(QStringLiteral("Cartella.pro")));
    QVERIFY(!returnPickedRecord(QStringLiteral("Cartella.pro"), kLayout, {1}, &nameLine,
                                QStringLiteral("Verdi        | Roma"), load));
    // Covers both calls above: false came back each time and load was not called.
    QCOMPARE(loads, 0);
}

// A year file named by a window's lblFile is a full path; a bare name lies in the program's folder.
void SearchTest::archivesByFullPathOrByName() {
    Harness harness;
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString yearFile = QDir(elsewhere.path()).filePath(QStringLiteral("2026.ven"));
    // A full path comes back unchanged, while a bare name gets the folder put in front. folder()
    // therefore has to end with a separator.
    QCOMPARE(archivePath(yearFile), yearFile);
    QCOMPARE(archivePath(kFile), harness.folder() + kFile);

    // A missing file is created empty where the path says, and nothing appears in the program's folder.
    ListScan scan = scanArchive(
        yearFile, kLayout, [](const RecordView&) { return true; }, &nameLine);
    QVERIFY(!scan.failed);
    QVERIFY(scan.lines.empty());
    QVERIFY(QFileInfo::exists(yearFile));
    QCOMPARE(QFileInfo(yearFile).size(), 0);
    QVERIFY(!QFileInfo::exists(harness.pathOf(QStringLiteral("2026.ven"))));

    {
        Archive archive(yearFile, kLayout);
        archive.append(makeRecord("Verdi", "Roma", "anno"));
        archive.append(makeRecord("Bianchi", "Roma", "anno"));
        // Closed so that the scan and the picker below read both records from the file.
        archive.close();
    }
    // The same name in the program's folder is another archive.
    writeArchive(harness, {makeRecord("Rossi", "Milano")});

    scan = searchArchive(yearFile, kLayout, SearchRule({{Citta, QStringLiteral("rom")}}), &nameLine);
    // "rom" is found in both records; Bianchi sorts before Verdi, hence 2 before 1.
    QCOMPARE(recordsOf(scan.lines), QList<int>({2, 1}));
    QString loaded;
    // lines[1] is the Verdi line, record 1. Picking has to open the same full path as the scan
    // did.
    QVERIFY(returnPickedRecord(yearFile, kLayout, {1, 2}, &nameLine, scan.lines[1].text,
                               [&](const RecordView& record, int) { loaded = record.trimmed(Nome); }));
    QCOMPARE(loaded, QStringLiteral("Verdi"));
    QCOMPARE(textsOf(searchArchive(kFile, kLayout, SearchRule({}), &nameLine).lines),
             QStringList({"Rossi        | Milano"}));

    // An empty name (no year open) is a failed access, not the program's folder.
    QVERIFY(searchArchive(QString(), kLayout, SearchRule({}), &nameLine).failed);
    // Opening the archive directly throws, while the search turns the same failure into the failed
    // flag of its result.
    QVERIFY_THROWS_EXCEPTION(ArchiveError, Archive(QString(), kLayout));
}

// A list whose test meets a record it cannot read ends there: no failure, the lines before it stay.
void SearchTest::stopScanKeepsTheLinesBeforeIt() {
    Harness harness;
    // The third Citta is not a number. Gialli comes after it and would pass the test, so its
    // absence from the result shows that the scan ended instead of skipping one record.
    writeArchive(harness, {makeRecord("Verdi", "1"), makeRecord("Bianchi", "2"), makeRecord("Neri", "x"),
                           makeRecord("Gialli", "3")});
    const ListScan scan = scanArchive(
        kFile, kLayout,
        [](const RecordView& record) {
            bool ok = false;
            // The number itself is not used; only ok matters, and it turns false for "x".
            record.trimmed(Citta).toInt(&ok);
            if (!ok)
                throw StopScan{};
            return true;
        },
        &nameLine);
    QVERIFY(scan.stopped);
    QVERIFY(!scan.failed);
    // The two lines read before the stop are still sorted: Bianchi (2), then Verdi (1).
    QCOMPARE(recordsOf(scan.lines), QList<int>({2, 1}));
}

// selected is the row where the search stands, and sameKey says whether the key repeats the
// previous one. A new key starts at row 0; a repeated one starts after selected and wraps round.
void SearchTest::findNextRows_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("sameKey");
    QTest::addColumn<int>("expected"); // -1: none

    // Lines: 0 "Rossi", 1 "Bianchi", 2 "De Rossi", 3 "Verdi".
    QTest::newRow("new key tests the first line at once") << 2 << "rossi" << false << 0;
    QTest::newRow("new key found further down") << 0 << "verdi" << false << 3;
    QTest::newRow("same key goes on after the selected line") << 0 << "rossi" << true << 2;
    QTest::newRow("same key wraps to the first line") << 2 << "rossi" << true << 0;
    // Starting at row 2, the search passes 3 and 0 and comes back to row 1, so the selected line
    // is tested last and not left out.
    QTest::newRow("only the selected line matches") << 1 << "bianchi" << true << 1;
    QTest::newRow("no match") << 1 << "neri" << false << -1;
    // An empty text is contained in any line, so without its own case this key would stop at the
    // first row.
    QTest::newRow("empty key matches nothing") << 0 << "" << false << -1;
    // Only "De Rossi" has a blank before the word; a trimmed key would give row 0.
    QTest::newRow("key is not trimmed") << 0 << " rossi" << false << 2;
    // Row 3 reads "VERDI É", and the capital is not taken for "é".
    QTest::newRow("accented capital does not fold") << 0 << "é" << false << -1;
}

void SearchTest::findNextRows() {
    QFETCH(int, selected);
    QFETCH(QString, key);
    QFETCH(bool, sameKey);
    QFETCH(int, expected);
    const std::vector<ListLine> lines = {{"Rossi", 1}, {"Bianchi", 2}, {"De Rossi", 3}, {"VERDI É", 4}};
    QCOMPARE(findNextRow(lines, selected, key, sameKey).value_or(-1), expected);
}

void SearchTest::findNextInTheList() {
    Harness harness;
    // The last key belongs to the window: it is passed with each search, and forgetFindKey takes
    // it too.
    QWidget window;
    ResultList list(&window);
    QCOMPARE(list.objectName(), QStringLiteral("lstRecords"));
    QCOMPARE(list.font().pointSize(), 12);

    FindNextInList(&window, &list, QStringLiteral("rossi"));
    QCOMPARE(harness.onlyMessage().text, kEmptyListText);
    QCOMPARE(harness.onlyMessage().kind, platform::MessageKind::Plain);
    // Cleared so that the check near the end proves the searches in between gave no message, not
    // even the one that finds nothing.
    harness.clearMessages();

    list.setLines({{"Bianchi", 7}, {"De Rossi", 8}, {"ROSSI", 9}, {"Verdi", 10}});
    // Filling the list selects nothing, so the first search has no row to continue from.
    QCOMPARE(list.selectedRow(), -1);
    // The same key twice moves on and wraps.
    FindNextInList(&window, &list, QStringLiteral("Rossi"));
    QCOMPARE(list.selectedRow(), 1);
    FindNextInList(&window, &list, QStringLiteral("Rossi"));
    QCOMPARE(list.selectedRow(), 2);
    FindNextInList(&window, &list, QStringLiteral("Rossi"));
    // From row 2 the search tries Verdi, then Bianchi after wrapping, and stops at De Rossi.
    QCOMPARE(list.selectedRow(), 1);
    QCOMPARE(list.selectedText().value_or(QString()), QStringLiteral("De Rossi"));
    // Not found: the selection stays.
    FindNextInList(&window, &list, QStringLiteral("neri"));
    QCOMPARE(list.selectedRow(), 1);
    // A key matching only the selected line keeps it.
    list.selectRow(3);
    FindNextInList(&window, &list, QStringLiteral("verdi"));
    QCOMPARE(list.selectedRow(), 3);
    FindNextInList(&window, &list, QStringLiteral("verdi"));
    QCOMPARE(list.selectedRow(), 3);
    // Forgotten, the same text starts again at the first line.
    list.selectRow(2);
    forgetFindKey(&window);
    FindNextInList(&window, &list, QStringLiteral("verdi"));
    QCOMPARE(list.selectedRow(), 3);
    list.selectRow(2);
    FindNextInList(&window, &list, QStringLiteral("rossi"));
    // "rossi" differs from the last key, "verdi", so the search starts at the top: Bianchi fails
    // and row 1 matches.
    QCOMPARE(list.selectedRow(), 1);
    QVERIFY(harness.messages.isEmpty());

    // Items are wide, so long lines scroll sideways.
    QCOMPARE(list.sizeHintForIndex(list.model()->index(0, 0)).width(), ResultList::kItemWidth);
    // These are the record numbers given to setLines, not rows; they are what returnPickedRecord
    // takes as its listed set.
    QCOMPARE(list.listedRecords(), QSet<int>({7, 8, 9, 10}));
    QCOMPARE(list.texts(), QStringList({"Bianchi", "De Rossi", "ROSSI", "Verdi"}));
    list.clearLines();
    // With the lines gone there is no selection, so the result is empty rather than an empty text.
    QVERIFY(!list.selectedText());
}

// Creates the QApplication that the widgets in the last test need.
QTEST_MAIN(SearchTest)
#include "test_search.moc"
