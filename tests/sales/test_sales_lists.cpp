/*
 * Drives the yearly, monthly and daily sales lists and the register export with simulated clicks,
 * then checks grid cells, exported bytes, dialogs and messages. Qt Test runs init() before each
 * test and cleanup() after it, so every case gets its own harness and an open year 2026. A test
 * that needs sales writes them to the shared path before it shows a window, and queues its answers
 * in the harness before it clicks export. Expected spreadsheets are built from the same records
 * through header() and rowOf().
 */
#include "core/archive.h"
#include "core/tag_table.h"
#include "sales/TfrmExpRegistro.h"
#include "sales/TfrmRegistro.h"
#include "sales/TfrmRiepAnnualeReg.h"
#include "sales/TfrmRiepGiornalieroReg.h"
#include "sales/TfrmRiepMensileReg.h"
#include "sales/sale_record.h"
#include "sales/sales_grid.h"
#include "shell/TfrmGuida.h"

#include "harness.h"
#include "records.h"
#include "spreadsheet_files.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace sales;
using test_records::distinctRecord;
using test_records::recordWith;
using test_records::writeArchiveFile;

namespace {

// Fields in the order of the grid and spreadsheet columns. The grid has a running number in column
// 0, so grid column c shows kColumnFields[c - 1]: column 15 is Note, index 14. The order must also
// match header().
const Field kColumnFields[] = {DataRit,  OraRit,    Codice,  Tipologia, Descrizione, Importo,
                               Consegna, Pagamento, Cliente, CodFisc,   Zona,        Recapito,
                               TelCel,   Email,     Note,    Operatore};

// The literals are Latin-1 bytes, \xe0 being the accented a, to agree with the toLatin1() cells of
// rowOf(). Typing the accented letter directly in a UTF-8 source would give two bytes and break
// the byte comparison.
QList<test_sheets::HeaderCell> header() {
    return {{150, "Data vendita"},
            {150, "Ora vendita"},
            {200, "Codice articolo"},
            {250, "Tipologia"},
            {300, "Descrizione"},
            {200, "Importo in euro"},
            {250, "Modalit\xe0 di consegna"},
            {250, "Modalit\xe0 di pagamento"},
            {250, "Cognome e nome cliente"},
            {200, "Codice fiscale"},
            {250, "Zona di appartenenza"},
            {200, "Recapito preferenziale"},
            {200, "Tel. cellulare"},
            {250, "Indirizzo e-mail"},
            {300, "Note"},
            {250, "Operatore o agente"}};
}

// Gives the trimmed values without escaping markup. A test whose record holds <, > or & must
// replace that cell with its escaped form itself.
test_sheets::Row rowOf(const Record& sale) {
    test_sheets::Row row;
    for (Field f : kColumnFields)
        row << sale.trimmed(f).toLatin1();
    return row;
}

// Returns the in-place editor of a cell, or null when the double click opens none. An editor
// counts only if the focused widget is a line edit whose parent is the viewport, so a line edit
// focused elsewhere is not mistaken for it.
QLineEdit* openCellEditor(DataGrid* grid, int row, int column) {
    const QModelIndex index = grid->model()->index(row, column);
    // visualRect() is in viewport coordinates, so the cell has to be scrolled into view before its
    // centre can be clicked.
    grid->scrollTo(index);
    const QPoint centre = grid->visualRect(index).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return editor && editor->parent() == grid->viewport() ? editor : nullptr;
}

} // namespace

class SalesListsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void yearlyListShowsTheCardsYearInFileOrder();
    void registerExportByteForByteWithAnEditedNote();
    void missingFileExportsTenEmptyRows();
    void dailyListAsksForTheDay();
    void monthlyListIgnoresCaseOfTheMonth();
    void emptyFileKeepsThePanel();
    void inaccessibleYearFileStopsSilently();
    void helpOfEachWindow();

private:
    std::unique_ptr<Harness> harness;
    QString path;
};

// The year is opened before any test has written the file, so a test can still choose what stands
// at path: an archive, nothing, or a folder.
void SalesListsTest::init() {
    harness = std::make_unique<Harness>();
    path = harness->pathOf("2026.ven");
    frmRegistro = new TfrmRegistro;
    frmRegistro->openYear("2026", path);
}

// Runs after a failed test too. The global pointer is cleared so that it doesn't dangle until the
// next init(), and the harness goes last, after the window created under it.
void SalesListsTest::cleanup() {
    TagTableBase::clearAll();
    delete frmRegistro;
    frmRegistro = nullptr;
    harness.reset();
}

// The 2025 record sits between the two matching ones, so the test proves both the filter on the
// year and the kept file order.
void SalesListsTest::yearlyListShowsTheCardsYearInFileOrder() {
    const Record a = distinctRecord(kLayout, 1, {{AnnoRit, "2026"}});
    const Record other = distinctRecord(kLayout, 2, {{AnnoRit, "2025"}});
    const Record b = distinctRecord(kLayout, 3, {{AnnoRit, "2026"}});
    writeArchiveFile(path, {a, other, b});
    TfrmRiepAnnualeReg list;
    QCOMPARE(list.windowTitle(), QStringLiteral(" Riepilogo annuale vendite"));
    showForTest(&list);
    QCOMPARE(list.grdRecords->rows(), 2);
    QCOMPARE(list.grdRecords->cell(0, 0).toString(), QStringLiteral("1"));
    // The number counts listed rows, not file positions: b is third in the file but is shown as 2.
    QCOMPARE(list.grdRecords->cell(1, 0).toString(), QStringLiteral("2"));
    for (int c = 1; c <= 16; ++c) {
        QCOMPARE(list.grdRecords->cell(0, c).toString(), a.trimmed(kColumnFields[c - 1]));
        QCOMPARE(list.grdRecords->cell(1, c).toString(), b.trimmed(kColumnFields[c - 1]));
    }
    harness->answers = {true, false};
    QTest::mouseClick(list.cmdEsporta, Qt::LeftButton);
    QCOMPARE(harness->fileBytes("Vendite_Annuali.xls"),
             test_sheets::expectedSpreadsheet("Vendite Annuali", header(), {rowOf(a), rowOf(b)}));
}

void SalesListsTest::registerExportByteForByteWithAnEditedNote() {
    // The description contains markup characters so that the export has to escape them.
    const Record a = distinctRecord(kLayout, 1, {{AnnoRit, "2026"}, {Descrizione, "Kit <A&B>"}});
    writeArchiveFile(path, {a});
    // Kept to prove below that editing a cell changes the export but not the year file.
    const QByteArray before = harness->fileBytes("2026.ven");
    TfrmExpRegistro exporter;
    QCOMPARE(exporter.windowTitle(), QStringLiteral(" Esportazione Registro vendite in Microsoft Excel"));
    showForTest(&exporter);
    QLineEdit* editor = openCellEditor(exporter.grdRecords, 0, 15);
    QVERIFY(editor);
    // Selecting the old note first makes the typed text replace it instead of adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, "Nota nuova");
    QTest::keyClick(editor, Qt::Key_Return);
    // A column where typing is not allowed keeps its text.
    QVERIFY(!openCellEditor(exporter.grdRecords, 0, 9));
    harness->answers = {true, true};
    QTest::mouseClick(exporter.cmdEsporta, Qt::LeftButton);
    test_sheets::Row row = rowOf(a);
    // Row indexes leave out the number column: 4 is Descrizione and 14 is Note, which was grid
    // column 15 above.
    row[4] = "Kit &lt;A&amp;B&gt;";
    row[14] = "Nota nuova";
    QCOMPARE(harness->fileBytes("Registro_Vendite.xls"),
             test_sheets::expectedSpreadsheet("Registro Vendite", header(), {row}));
    // With a second true answer the exported file is also opened, and the harness records its URL.
    QCOMPARE(harness->opened, QList<QUrl>{QUrl::fromLocalFile(harness->pathOf("Registro_Vendite.xls"))});
    QCOMPARE(harness->fileBytes("2026.ven"), before);
}

// No archive is written here, yet the file exists once the window is shown. The ten blank rows of
// the grid are exported as they stand, 16 empty cells each.
void SalesListsTest::missingFileExportsTenEmptyRows() {
    TfrmExpRegistro exporter;
    showForTest(&exporter);
    QVERIFY(QFile::exists(path));
    QCOMPARE(exporter.grdRecords->rows(), 10);
    harness->answers = {true, false};
    QTest::mouseClick(exporter.cmdEsporta, Qt::LeftButton);
    QCOMPARE(harness->fileBytes("Registro_Vendite.xls"),
             test_sheets::expectedSpreadsheet("Registro Vendite", header(), test_sheets::emptyRows(10, 16)));
}

// Covers a day without sales, then a day with one. The last record shares day and month with the
// first but not the year, so a filter that skipped the year would list two rows.
void SalesListsTest::dailyListAsksForTheDay() {
    const Record fifth =
        recordWith(kLayout, {{GiornoRit, "05"}, {MeseRit, "Marzo"}, {AnnoRit, "2026"}, {Note, "a"}});
    const Record sixth = recordWith(kLayout, {{GiornoRit, "06"}, {MeseRit, "Marzo"}, {AnnoRit, "2026"}});
    const Record lastYear = recordWith(kLayout, {{GiornoRit, "05"}, {MeseRit, "Marzo"}, {AnnoRit, "2025"}});
    writeArchiveFile(path, {fifth, sixth, lastYear});
    TfrmRiepGiornalieroReg list;
    list.lblAnno->setText("2026");
    showForTest(&list);
    QVERIFY(list.panAnno->isVisible());
    QCOMPARE(list.cboSelezione->currentText(), QStringLiteral("GENNAIO"));
    QCOMPARE(list.cboGiorno->currentText(), QStringLiteral("01"));
    // Before a day is chosen the grid holds ten rows; a search without matches then leaves none,
    // and its export has a header alone.
    QCOMPARE(list.grdRecords->rows(), 10);
    // No sale on the first of January: an empty grid, uncovered.
    QTest::mouseClick(list.btnVisualizza, Qt::LeftButton);
    QVERIFY(!list.panAnno->isVisible());
    QCOMPARE(list.grdRecords->rows(), 0);
    harness->answers = {true, false};
    QTest::mouseClick(list.cmdEsporta, Qt::LeftButton);
    QCOMPARE(harness->fileBytes("Vendite_Giornaliere.xls"),
             test_sheets::expectedSpreadsheet("Vendite Giornaliere", header(), {}));

    TfrmRiepGiornalieroReg again;
    showForTest(&again);
    // Indexes start at zero: with GENNAIO first, 2 selects March, and with 01 first, 4 selects day
    // 05. The stored month is "Marzo", so its case must not matter.
    again.cboSelezione->setCurrentIndex(2);
    again.cboGiorno->setCurrentIndex(4);
    QTest::mouseClick(again.btnVisualizza, Qt::LeftButton);
    QCOMPARE(again.grdRecords->rows(), 1);
    QCOMPARE(again.grdRecords->cell(0, 15).toString(), QStringLiteral("a"));
}

// The stored months differ from the chosen MARZO in case and, for the first record, in surrounding
// spaces. The notes 1 and 3 tell which records were listed.
void SalesListsTest::monthlyListIgnoresCaseOfTheMonth() {
    writeArchiveFile(path, {recordWith(kLayout, {{MeseRit, " marzo "}, {AnnoRit, "2026"}, {Note, "1"}}),
                            recordWith(kLayout, {{MeseRit, "Aprile"}, {AnnoRit, "2026"}, {Note, "2"}}),
                            recordWith(kLayout, {{MeseRit, "MARZO"}, {AnnoRit, "2026"}, {Note, "3"}})});
    TfrmRiepMensileReg list;
    QCOMPARE(list.windowTitle(), QStringLiteral(" Riepilogo mensile vendite"));
    showForTest(&list);
    // The monthly window has no day box, so this pointer is null and must not be used.
    QVERIFY(!list.cboGiorno);
    list.cboSelezione->setCurrentText("MARZO");
    QTest::mouseClick(list.btnVisualizza, Qt::LeftButton);
    QCOMPARE(list.grdRecords->rows(), 2);
    QCOMPARE(list.grdRecords->cell(0, 15).toString(), QStringLiteral("1"));
    QCOMPARE(list.grdRecords->cell(1, 15).toString(), QStringLiteral("3"));
    harness->answers = {true, false};
    QTest::mouseClick(list.cmdEsporta, Qt::LeftButton);
    QVERIFY(QFile::exists(harness->pathOf("Vendite_Mensili.xls")));
}

// Unlike a search that finds nothing among existing sales, which hides the panel and empties the
// grid, a search in an empty file leaves the panel and the ten rows in place without a message.
void SalesListsTest::emptyFileKeepsThePanel() {
    TfrmRiepMensileReg list;
    showForTest(&list);
    QTest::mouseClick(list.btnVisualizza, Qt::LeftButton);
    QVERIFY(list.panAnno->isVisible());
    QCOMPARE(list.grdRecords->rows(), 10);
    QVERIFY(QFile::exists(path));
    QVERIFY(harness->messages.isEmpty());
    // The panel's own pictures close and help.
    QTest::mouseClick(list.icoGuida, Qt::LeftButton);
    QCOMPARE(harness->dialogsShown, QStringList{"TfrmGuida"});
    QTest::mouseClick(list.icoEsci, Qt::LeftButton);
    QVERIFY(!list.isVisible());
}

void SalesListsTest::inaccessibleYearFileStopsSilently() {
    // A folder where the year file should be: nothing is listed, nothing said, nothing created over it.
    QVERIFY(QDir(harness->folder()).mkdir("2026.ven"));
    TfrmRiepAnnualeReg yearly;
    showForTest(&yearly);
    TfrmExpRegistro exporter;
    showForTest(&exporter);
    TfrmRiepGiornalieroReg daily;
    showForTest(&daily);
    QTest::mouseClick(daily.btnVisualizza, Qt::LeftButton);
    TfrmRiepMensileReg monthly;
    showForTest(&monthly);
    QTest::mouseClick(monthly.btnVisualizza, Qt::LeftButton);
    QVERIFY(harness->messages.isEmpty());
    QVERIFY(daily.panAnno->isVisible());
    QVERIFY(monthly.panAnno->isVisible());
    // Column 1, the sale date, stands for the whole row; column 0 is skipped because it is the
    // number column.
    for (ExportWindow* list : std::initializer_list<ExportWindow*>{&yearly, &exporter, &daily, &monthly})
        for (int row = 0; row < list->grdRecords->rows(); ++row)
            QVERIFY(list->grdRecords->cell(row, 1).toString().isEmpty());
    QVERIFY(QFileInfo(path).isDir());
}

// The titles are paired with the windows by index, so both lists must keep the same order. The
// windows are never shown; the help handler is called directly.
void SalesListsTest::helpOfEachWindow() {
    const QStringList titles = {"Riepilogo vendite.", "Riepilogo vendite.", "Riepilogo vendite.",
                                "Esportazione Registro vendite in Microsoft Excel."};
    std::vector<std::unique_ptr<ExportWindow>> windows;
    windows.push_back(std::make_unique<TfrmRiepGiornalieroReg>());
    windows.push_back(std::make_unique<TfrmRiepMensileReg>());
    windows.push_back(std::make_unique<TfrmRiepAnnualeReg>());
    windows.push_back(std::make_unique<TfrmExpRegistro>());
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const QString title = titles[int(i)];
        // The driver is queued before the click that opens the dialog. A failed QVERIFY inside it
        // leaves just the lambda, though Qt Test still records the failure.
        harness->dialogDrivers.push_back([title](QDialog* dialog) {
            auto* help = qobject_cast<TfrmGuida*>(dialog);
            QVERIFY(help);
            QCOMPARE(help->lblTitolo->text(), title);
        });
        windows[i]->cmdGuidaClick();
    }
    // Without this count, a help window that never opened would go unnoticed, since its checks
    // live in a driver that would not have run.
    QCOMPARE(harness->dialogsShown.size(), 4);
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the definition.
QTEST_MAIN(SalesListsTest)
#include "test_sales_lists.moc"
