/*
 * Runs small search, list and export windows over a temporary year file and checks what they show,
 * print, write and hand back. A typical test fills the file with writeRecords(), builds and shows
 * a window, drives it with simulated keys and clicks, then compares the widgets and what the
 * Harness recorded. The windows get the path by calling a lambda that reads g_yearFile, so init()
 * must have set it before one of them reads. Records picked in the search and list windows land in
 * g_picked, and the export window's open and help calls land in g_help. init() empties both lists,
 * so a test sees just its own entries.
 */
#include "common/data_grid.h"
#include "common/export_window.h"
#include "common/list_window.h"
#include "common/result_list.h"
#include "common/search_window.h"
#include "core/archive.h"
#include "core/list_line.h"
#include "support/harness.h"
#include "support/window_tables.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// Small windows on the three bases, over a year file given by full path as the sales and schedule
// windows give theirs (a card's lblFile).

namespace {

// The values serve as field numbers in kLayout, so their order has to follow kFields: Importo is 2
// and names the third entry, 12 characters wide.
enum Field { Data, Cliente, Importo, Flag };
constexpr FieldSpec kFields[] = {{"Data", 10}, {"Cliente", 30}, {"Importo", 12}, {"Flag", 2}};
constexpr RecordLayout kLayout{kFields};

// Date and customer take fixed widths and the amount goes in whole, which keeps the columns
// aligned. "Rossi" is filled up to 12 characters and followed by two blanks, so nine blanks stand
// between the name and "10,00" in the expected texts.
QString lineOf(const RecordView& record) {
    return ListLineMaker(record)
        .column(Data, 10)
        .text("  ")
        .column(Cliente, 12)
        .text("  ")
        .whole(Importo)
        .line();
}

Record makeRecord(const QString& data, const QString& cliente, const QString& importo, const QString& flag) {
    Record record(kLayout);
    record.setText(Data, data);
    record.setText(Cliente, cliente);
    record.setText(Importo, importo);
    record.setText(Flag, flag);
    return record;
}

// Deletes the old file first, so the first record given is number 1 even when a test calls this
// twice. The tests rely on that when they compare record numbers. The archive is closed before a
// window opens the same path.
void writeRecords(const QString& path, const std::vector<Record>& records) {
    QFile::remove(path);
    Archive archive(path, kLayout);
    for (const Record& record : records)
        archive.append(record);
    archive.close();
}

// Stands for the card whose lblFile names the open year.
QString g_yearFile;
// Pairs of trimmed amount and record number, added by the "registro" branch of the search window
// and by the load function of the list window.
QList<QPair<QString, int>> g_picked;

class TfrmTrovaProva : public SearchWindow {
    Q_OBJECT
public:
    // One table shared by all windows of this class, built on first use. The constructor passes
    // its address to the base, so a branch added in init() is there for windows built later in the
    // test.
    static TagTable<PickBranch>& pickBranches() {
        static TagTable<PickBranch> branches;
        return branches;
    }
    explicit TfrmTrovaProva(QWidget* parent = nullptr)
        : SearchWindow(parent, {.caption = QStringLiteral(" Trova prove"),
                                .archive = [] { return g_yearFile; },
                                .layout = &kLayout,
                                .line = &lineOf,
                                .countText = QStringLiteral("Il presente elenco contiene %1 schede."),
                                .designCountText = QStringLiteral("Il presente elenco contiene 0 schede."),
                                .printTitle = QStringLiteral("Riepilogo prove"),
                                .branches = &pickBranches(),
                                .fullWidthLast = 1}) {
        addFilters(this, kFilters);
    }
    // These pointers have no value until the constructor hands kFilters to addFilters(), which
    // reaches them through the member pointers in that table.
    QLineEdit* txtData;
    QLineEdit* txtCliente;
    QLineEdit* txtImporto;

private:
    // One row per filter: the member that holds the edit box, its object name, its caption and the
    // record field it searches. searchFiltersTable() holds the same rows written out again, so a
    // change here needs one there.
    static constexpr SearchFilterRow<TfrmTrovaProva> kFilters[] = {
        {&TfrmTrovaProva::txtData, "txtData", "Data (gg/mm/aaaa):", Data},
        {&TfrmTrovaProva::txtCliente, "txtCliente", "Cliente:", Cliente},
        {&TfrmTrovaProva::txtImporto, "txtImporto", "Importo:", Importo},
    };
};

// Lists the records flagged kFlagYes, with no filter page. Its load function is fixed in the
// constructor, where the search window looks up a branch by tag.
class TfrmListaProva : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmListaProva(QWidget* parent = nullptr)
        : ListWindow(parent, {.caption = QStringLiteral(" Lista prove"),
                              .archive = [] { return g_yearFile; },
                              .layout = &kLayout,
                              .keep =
                                  [](const RecordView& record) {
                                      // Tested before the flag is compared: throwing ends the
                                      // whole scan, while returning false would skip just this
                                      // record and go on to the next.
                                      if (record.trimmed(Flag) == QStringLiteral("??"))
                                          throw StopScan{};
                                      return record.flagIs(Flag, kFlagYes);
                                  },
                              .line = &lineOf,
                              .printTitle = QStringLiteral("Riepilogo lista prove"),
                              .load =
                                  [](const RecordView& record, int number) {
                                      // The number is the record's place in the archive counted
                                      // from 1, not its row in the list.
                                      g_picked.append({record.trimmed(Importo), number});
                                  }}) {}
};

// Works on the text alone: "10,50" becomes "1050", an amount without a comma stays as it is, and
// an empty one stays empty.
QString amountInCents(const RecordView& record) {
    return record.trimmed(Importo).remove(QLatin1Char(','));
}

// Each row gives the grid title and width first, and the title and width for the exported table
// last. The sources in braces are field numbers or a function; several are trimmed and joined with
// a blank in the order given, so {Cliente, Data} shows "Rossi 05/03/2026".
const ExportColumn kColumns[] = {
    {"Data", 100, false, {Data}, "Data vendita", 150},
    {"Cliente e data", 200, true, {Cliente, Data}, "Cliente", 250},
    {"Centesimi", 80, true, {&amountInCents}, "Centesimi", 90},
};

// Log of the export window's open and help calls in the order they came, told apart by the "open "
// prefix.
QStringList g_help;

// The keep test comes from the caller so that one class covers both cases: an empty one lets all
// records through, a real one selects. Opening the exported file and showing the help are replaced
// by functions that just write to g_help.
class TfrmExpProva : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpProva(RecordTest keep, QWidget* parent = nullptr)
        : ExportWindow(parent,
                       {.caption = QStringLiteral(" Esporta prove"),
                        .columns = kColumns,
                        .designRows = 10,
                        .fileName = QStringLiteral("Prove.xls"),
                        .sheetName = QStringLiteral("Prove"),
                        .helpTitle = QStringLiteral("Esportazione prove."),
                        .helpParagraphs = {QStringLiteral("Uno."), QStringLiteral("Due.")},
                        .archive = [] { return g_yearFile; },
                        .layout = &kLayout,
                        .keep = std::move(keep),
                        .open = [](const QString& path) { g_help.append(QStringLiteral("open ") + path); },
                        .help =
                            [](QWidget*, const QString& title, const QStringList& paragraphs) {
                                g_help.append(title + QLatin1Char('|') + paragraphs.join(QLatin1Char('|')));
                            }}) {}
};

// Item views receive mouse events on their viewport, and visualRect() gives viewport coordinates,
// so the click has to go there and not to the list itself. The window must already be shown, with
// the row in view, for the rectangle to be meaningful.
void doubleClickRow(ResultList* list, int row) {
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

// Qt Test calls init() before and cleanup() after each of the test slots, so no test depends on
// files or branches left by another.
class WindowBasesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void searchOverAYearFileByPath();
    void searchFiltersTable();
    void searchPicksByTagOnly();
    void searchFailureStaysOnTheFilterPage();
    void listShowsThePassingRecordsAndLoadsAmongThem();
    void exportFillsFromTheArchiveAndWritesTheTable();
    void exportSelectionNumbersItsRows();

private:
    // Owns the folder of the current test; resetting it deletes the folder with the year file
    // inside.
    std::unique_ptr<QTemporaryDir> m_years;
};

void WindowBasesTest::init() {
    m_years = std::make_unique<QTemporaryDir>();
    // This only composes the path. The file does not exist until a test or a window creates it,
    // which the first part of the export test needs.
    g_yearFile = QDir(m_years->path()).filePath(QStringLiteral("2026.ven"));
    g_picked.clear();
    g_help.clear();
    TfrmTrovaProva::pickBranches().add(QStringLiteral("registro"), [](const RecordView& record, int number) {
        g_picked.append({record.trimmed(Importo), number});
    });
}

// The branch table is static and outlives the test, so it has to be emptied here; otherwise the
// next init() would add "registro" to a table that still holds it.
void WindowBasesTest::cleanup() {
    TagTableBase::clearAll();
    m_years.reset();
}

void WindowBasesTest::searchOverAYearFileByPath() {
    Harness harness;
    writeRecords(g_yearFile, {makeRecord("05/03/2026", "Rossi", "10,00", kFlagNo),
                              makeRecord("03/05/2026", "Bianchi", "20,00", kFlagNo),
                              makeRecord("15/03/2026", "rossi", "30,00", kFlagYes)});
    TfrmTrovaProva window;
    // Before any search the label shows designCountText; the %1 text takes over once there is a
    // result.
    QCOMPARE(window.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 0 schede."));
    showForTest(&window);
    // The last filter takes a whole row.
    QVERIFY(window.txtImporto->width() > window.txtData->width());
    // "03/2026" is found inside "05/03/2026" and "15/03/2026" but not in "03/05/2026", so the
    // filter matches any part of the field. "ROSSI" finds both "Rossi" and "rossi", so case does
    // not matter.
    QTest::keyClicks(window.txtData, QStringLiteral("03/2026"));
    QTest::keyClicks(window.txtCliente, QStringLiteral("ROSSI"));
    QTest::mouseClick(window.btnCerca, Qt::LeftButton);
    QCOMPARE(window.lblConta->text(), QStringLiteral("2"));
    QCOMPARE(window.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 2 schede."));
    QCOMPARE(window.lstRecords->texts(),
             QStringList({"05/03/2026  Rossi         10,00", "15/03/2026  rossi         30,00"}));
    QVERIFY(window.panContainer->isVisible());
    QVERIFY(!window.panAvvio->isVisible());
    // Nothing was read from, or made in, the program's folder.
    QVERIFY(QDir(harness.folder()).entryList(QDir::Files).isEmpty());

    QTest::mouseClick(window.btnStampa, Qt::LeftButton);
    QCOMPARE(harness.printed.size(), 1);
    QCOMPARE(harness.printed[0].title, QStringLiteral("Riepilogo prove"));
    QVERIFY(harness.messages.isEmpty());
}

// The expected rows are written out instead of being taken from kFilters, so a changed name,
// caption or field makes the test fail.
void WindowBasesTest::searchFiltersTable() {
    Harness harness;
    const window_tables::ExpectedFilter expected[] = {
        {"txtData", "Data (gg/mm/aaaa):", Data},
        {"txtCliente", "Cliente:", Cliente},
        {"txtImporto", "Importo:", Importo},
    };
    window_tables::checkSearchFilters([] { return new TfrmTrovaProva(); }, g_yearFile, kLayout, expected);
}

// The text of lblMemory names the branch that receives the picked record. The window closes on the
// double click for all three tags, whether or not a branch is found.
void WindowBasesTest::searchPicksByTagOnly() {
    Harness harness;
    writeRecords(g_yearFile, {makeRecord("05/03/2026", "Rossi", "10,00", kFlagNo),
                              makeRecord("06/03/2026", "Verdi", "20,00", kFlagNo)});
    for (const QString& tag : {QStringLiteral(" registro "), QStringLiteral("Registro"), QString()}) {
        // init() runs once for the whole test, not for each tag, so the pick from the previous
        // pass has to be dropped here.
        g_picked.clear();
        TfrmTrovaProva window;
        window.lblMemory->setText(tag);
        showForTest(&window);
        QTest::mouseClick(window.btnCerca, Qt::LeftButton);
        QCOMPARE(window.lstRecords->count(), 2);
        // Row 1 is the second line, which belongs to record 2 with amount "20,00".
        doubleClickRow(window.lstRecords, 1);
        QVERIFY(!window.isVisible());
        // Tags are compared trimmed and case-sensitive; an unknown one writes nothing.
        if (tag.trimmed() == QStringLiteral("registro"))
            QCOMPARE(g_picked, (QList<QPair<QString, int>>{{"20,00", 2}}));
        else
            QVERIFY(g_picked.isEmpty());
    }
}

// The search cannot open its archive, so it must give one plain message, keep the filter page in
// front and leave the window open for another try.
void WindowBasesTest::searchFailureStaysOnTheFilterPage() {
    Harness harness;
    QVERIFY(QDir().mkpath(g_yearFile)); // a folder where the file should be
    TfrmTrovaProva window;
    showForTest(&window);
    QTest::mouseClick(window.btnCerca, Qt::LeftButton);
    const RecordedMessage message = harness.onlyMessage();
    QCOMPARE(message.kind, platform::MessageKind::Plain);
    QCOMPARE(message.text, kArchiveErrorText);
    QVERIFY(window.panAvvio->isVisible());
    QVERIFY(!window.panContainer->isVisible());
    QVERIFY(window.isVisible());
}

// Record 2 is dropped by its flag and record 5 stops the scan, so record 6 is not listed although
// its flag would pass. The remaining records 1, 3 and 4 appear sorted by line text, which puts
// record 3 first.
void WindowBasesTest::listShowsThePassingRecordsAndLoadsAmongThem() {
    Harness harness;
    writeRecords(g_yearFile, {makeRecord("05/03/2026", "Rossi", "10,00", kFlagYes),
                              makeRecord("05/03/2026", "Rossi", "10,00", kFlagNo),
                              makeRecord("01/01/2026", "Bianchi", "5,00", kFlagYes),
                              makeRecord("05/03/2026", "Rossi", "10,00", kFlagYes),
                              makeRecord("09/09/2026", "Neri", "1,00", QStringLiteral("??")),
                              makeRecord("02/02/2026", "Gialli", "2,00", kFlagYes)});
    {
        // The inner scope destroys this window before its year file is deleted and written again
        // below.
        TfrmListaProva window;
        QCOMPARE(window.windowTitle(), QStringLiteral(" Lista prove"));
        showForTest(&window);
        // The unreadable record ends the listing without a message.
        QCOMPARE(window.lstRecords->texts(),
                 QStringList({"01/01/2026  Bianchi       5,00", "05/03/2026  Rossi         10,00",
                              "05/03/2026  Rossi         10,00"}));
        QCOMPARE(QApplication::focusWidget(), window.txtTrova);
        QTest::mouseClick(window.btnStampa, Qt::LeftButton);
        QCOMPARE(harness.printed.size(), 1);
        QCOMPARE(harness.printed[0].title, QStringLiteral("Riepilogo lista prove"));
        // Equal lines: the later listed record loads, never the unlisted record 2.
        doubleClickRow(window.lstRecords, 1);
        QVERIFY(!window.isVisible());
        QCOMPARE(g_picked, (QList<QPair<QString, int>>{{"10,00", 4}}));
    }
    // An empty year: an empty list, find-next reports it.
    writeRecords(g_yearFile, {});
    TfrmListaProva window;
    showForTest(&window);
    QCOMPARE(window.lstRecords->count(), 0);
    QTest::mouseClick(window.btnTrova, Qt::LeftButton);
    QCOMPARE(harness.onlyMessage().text, kEmptyListText);
    // The count covers both windows, so it also shows that the scan stopped in the first one gave
    // no message.
    QVERIFY(harness.messages.size() == 1);
}

void WindowBasesTest::exportFillsFromTheArchiveAndWritesTheTable() {
    Harness harness;
    {
        // An empty year keeps the designed empty rows, and the file is now there.
        TfrmExpProva window({});
        showForTest(&window);
        QCOMPARE(window.grdRecords->rows(), 10);
        QVERIFY(QFileInfo::exists(g_yearFile));
    }
    // The blanks around " Rossi " check that fields are trimmed before they are joined, and the
    // empty amount checks that such a record still gets its row.
    writeRecords(g_yearFile, {makeRecord("05/03/2026", " Rossi ", "10,50", kFlagNo),
                              makeRecord("06/03/2026", "Verdi", "", kFlagYes)});
    TfrmExpProva window({});
    const window_tables::ExpectedColumn expected[] = {
        {"N.", 60, false}, {"Data", 100, false}, {"Cliente e data", 200, true}, {"Centesimi", 80, true}};
    showForTest(&window);
    QCOMPARE(window.grdRecords->rows(), 2);
    // Column 0 is the running number put in front of kColumns, so grid column 2 is the second
    // entry of that table and column 3 the third.
    QCOMPARE(window.grdRecords->cell(0, 2), QStringLiteral("Rossi 05/03/2026"));
    QCOMPARE(window.grdRecords->cell(0, 3), QStringLiteral("1050"));
    QCOMPARE(window.grdRecords->cell(1, 0), QStringLiteral("2"));
    window_tables::checkGridColumns(window.grdRecords, expected);
    // A failed check inside the helper returns from the helper alone, so this test has to ask and
    // stop by itself.
    if (QTest::currentTestFailed())
        return;

    // The answers must be queued before the click, because the export and its questions run to the
    // end inside mouseClick().
    harness.answers = {true, true};
    QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
    QVERIFY(harness.messages.isEmpty());
    const QByteArray file = harness.fileBytes(QStringLiteral("Prove.xls"));
    QVERIFY(file.contains("<x:Name>Prove</x:Name>"));
    QVERIFY(file.contains("<tr><td style=\"text-align: left; font-weight: bold;\" width=150>Data vendita</td>"
                          "<td style=\"text-align: left; font-weight: bold;\" width=250>Cliente</td>"
                          "<td style=\"text-align: left; font-weight: bold;\" width=90>Centesimi</td></tr>"));
    QVERIFY(file.contains("<tr><td style=\"text-align: left;\">05/03/2026</td><td style=\"text-align: "
                          "left;\">zq</td><td style=\"text-align: left;\">zq</td></tr>"));
    // Comparing the whole list shows that exporting opened the file once and did not call the
    // help. The path is handed over in double quotes.
    QCOMPARE(g_help,
             QStringList{QStringLiteral("open \"") + harness.pathOf(QStringLiteral("Prove.xls")) + "\""});

    // The "open" entry is still in g_help, so just the last entry is compared.
    QTest::mouseClick(window.cmdGuida, Qt::LeftButton);
    QCOMPARE(g_help.last(), QStringLiteral("Esportazione prove.|Uno.|Due."));
}

// Records 2 and 3 pass and are numbered 1 and 2 in the grid. Record 4 ends the filling, so record
// 5 is left out although its flag would pass.
void WindowBasesTest::exportSelectionNumbersItsRows() {
    Harness harness;
    writeRecords(g_yearFile, {makeRecord("01/03/2026", "Rossi", "1", kFlagNo),
                              makeRecord("02/03/2026", "Verdi", "2", kFlagYes),
                              makeRecord("03/03/2026", "Bianchi", "3", kFlagYes),
                              makeRecord("04/03/2026", "Neri", "4", QStringLiteral("??")),
                              makeRecord("05/03/2026", "Gialli", "5", kFlagYes)});
    auto keep = [](const RecordView& record) {
        if (record.trimmed(Flag) == QStringLiteral("??"))
            throw StopScan{};
        return record.flagIs(Flag, kFlagYes);
    };
    TfrmExpProva window(keep);
    showForTest(&window);
    // Running numbers among the rows shown; the unreadable record ends the filling there.
    QCOMPARE(window.grdRecords->rows(), 2);
    QCOMPARE(window.grdRecords->cell(0, 0), QStringLiteral("1"));
    QCOMPARE(window.grdRecords->cell(0, 1), QStringLiteral("02/03/2026"));
    QCOMPARE(window.grdRecords->cell(1, 0), QStringLiteral("2"));
    QCOMPARE(window.grdRecords->cell(1, 1), QStringLiteral("03/03/2026"));

    // A year where no record passes: no rows at all.
    GridModel grid(exportGridColumns(kColumns), 10);
    writeRecords(g_yearFile, {makeRecord("01/03/2026", "Rossi", "1", kFlagNo)});
    bool complete = false;
    // The result counts the records reached, not the rows made: one record was read and rejected,
    // giving 1 with an empty grid. The ten starting rows are gone, unlike with an archive that has
    // no records, where they stay.
    QCOMPARE(fillGridFromArchive(grid, g_yearFile, kLayout, kColumns, keep, &complete), 1);
    QCOMPARE(grid.rows(), 0);
    QVERIFY(complete);
    writeRecords(g_yearFile, {makeRecord("01/03/2026", "Rossi", "1", kFlagYes),
                              makeRecord("04/03/2026", "Neri", "4", QStringLiteral("??"))});
    // Record 1 gives a row and record 2 stops the scan. The stopping record is counted too, so the
    // result is 2 with one row, and complete turns false.
    QCOMPARE(fillGridFromArchive(grid, g_yearFile, kLayout, kColumns, keep, &complete), 2);
    QVERIFY(!complete);
    QCOMPARE(grid.rows(), 1);
    // Rows given by the window itself are numbered the same way.
    fillGridFromRows(grid, {{"a", "b", "c"}, {"d"}});
    // Two rows and not three: the new rows replace the one left by the previous fill. The number
    // takes column 0, so "c", the third value given, ends up in column 3.
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(grid.cell(1, 0), QStringLiteral("2"));
    QCOMPARE(grid.cell(1, 1), QStringLiteral("d"));
    QCOMPARE(grid.cell(0, 3), QStringLiteral("c"));
}

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(WindowBasesTest)
#include "test_window_bases.moc"
