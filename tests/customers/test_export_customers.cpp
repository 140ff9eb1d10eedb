/*
 * Drives the customer export window with simulated mouse and key events and compares what it
 * shows, asks and writes with values built here. A test puts records in the archive where it needs
 * them, opens the window, queues answers for the questions to come and clicks the export command.
 * The queue must be filled before the click, because the questions are asked while the click is
 * being handled. The helpers at the top hold both the stored texts and the sheet cells expected
 * from them, so a change to one side needs the matching change on the other.
 */
#include "core/archive.h"
#include "customers/TfrmExpClienti.h"
#include "customers/customer_record.h"
#include "support/harness.h"
#include "support/records.h"
#include "support/spreadsheet_files.h"
#include "support/window_tables.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace customers;

namespace {

// Titles and widths of the 25 exported columns, in Windows-1252.
const QList<test_sheets::HeaderCell> kSheetHeader = {
    {250, "Cognome e nome"},
    {200, "Data di nascita"},
    {250, "Comune di nascita"},
    {250, "Recapito preferenziale"},
    {300, "Indirizzo di residenza"},
    {250, "Comune di residenza"},
    {250, "Modalit\xe0 di pagamento"},
    {250, "Tel. casa"},
    {250, "Tel. ufficio"},
    {250, "Tel. cellulare"},
    {250, "Fax"},
    {250, "E-mail"},
    {250, "Codice fiscale"},
    {250, "Partita IVA"},
    {300, "Carta di credito n."},
    {150, "Scadenza"},
    {300, "IBAN"},
    {280, "Estremi documento"},
    {250, "Occupazione"},
    {250, "Stato civile"},
    {280, "Titoli e qualifiche"},
    {300, "Prodotti e servizi di interesse"},
    {250, "Zona di appartenenza"},
    {300, "Questioni in sospeso"},
    {300, "Note"},
};

// Every expected sheet shares the title and header, so a test supplies only its rows, each with
// one cell per entry of kSheetHeader.
QByteArray expectedFile(const QList<QList<QByteArray>>& rows) {
    return test_sheets::expectedSpreadsheet("Riepilogo Clienti", kSheetHeader, rows);
}

// The 25 must equal the number of entries in kSheetHeader; a test then overwrites by index just
// the cells it expects to be filled.
QList<QByteArray> emptyRow() {
    return QList<QByteArray>(25);
}

// Fields are set in list order, so when a field appears twice the later text wins;
// writeTwoCustomers relies on this. Each call appends one record, which makes the order of calls
// the order of the grid rows.
void appendCustomer(const QList<QPair<Field, QString>>& fields) {
    Record record(kLayout);
    for (const auto& [field, text] : fields)
        record.setText(field, text);
    test_records::appendToArchive(kArchiveName, kLayout, {record});
}

// Two customers: one with every exported field, one with a town of birth and no province.
void writeTwoCustomers() {
    QList<QPair<Field, QString>> full;
    // Each field gets a text made from its own number, such as "f3" for field 3, so a value that
    // lands in the wrong column shows up in the comparison.
    for (int field = 0; field < FieldCount; ++field)
        full.append({Field(field), QStringLiteral("f%1").arg(field)});
    // The surrounding blanks are there to be lost: grid and sheet are both expected to give "Rossi
    // Mario".
    full.append({Cliente, QStringLiteral("  Rossi Mario  ")});
    // A letter outside ASCII, which the sheet must hold as the single Windows-1252 byte 0xEC.
    full.append({ComuneNasc, QStringLiteral("Forlì")});
    // Characters with a meaning in markup: the grid shows them as they are, the sheet has to
    // escape them.
    full.append({Note, QStringLiteral("a < b & c")});
    appendCustomer(full);
    appendCustomer({{Cliente, QStringLiteral("Bianchi Anna")}, {ComuneNasc, QStringLiteral("Roma")}});
}

// The expected sheet cells of the first customer: the generated texts in column order, then the
// cells where joining, trimming, encoding or escaping changes the stored text.
QList<QByteArray> fullRowCells() {
    QList<QByteArray> cells;
    // This is the column order of the sheet, which differs from the numeric order of the fields.
    // Fields that are only joined into another cell have no entry of their own.
    const int fields[] = {Cliente,  DataNasc,   ComuneNasc, Recapito,  IndirizzoRes, ComuneRes, Estremi,
                          TelCasa,  TelUff,     TelCel,     Fax,       Email,        CodFisc,   PartitaIva,
                          Carta,    ScadeCarta, Iban,       Documento, Occupazione,  Civile,    Titoli,
                          Prodotti, Zona,       Questioni,  Note};
    for (int field : fields)
        cells.append("f" + QByteArray::number(field));
    cells[0] = "Rossi Mario";
    // The town of birth followed by field 3. The blank after \xec also ends the hex escape, which
    // would otherwise take in any hex digit that followed it.
    cells[2] = "Forl\xec f3";
    // Two fields share this cell, and the one with the higher number comes first.
    cells[5] = "f8 f7";
    cells[24] = "a &lt; b &amp; c";
    return cells;
}

QList<QByteArray> secondRowCells() {
    QList<QByteArray> cells = emptyRow();
    cells[0] = "Bianchi Anna";
    cells[2] = "Roma";
    return cells;
}

// The check that the window is still visible makes this unfit for the exit command. A failed
// QVERIFY here returns only from this helper, and the calling test runs on.
void clickCommand(TfrmExpClienti& window, QToolButton* command) {
    QTest::mouseClick(command, Qt::LeftButton);
    QVERIFY(window.isVisible());
}

// Types as a user does, each key to the widget that has the focus then; letters outside ASCII come
// as key events that carry their text.
void typeText(const QString& text) {
    // The focus is looked up again for each character because the first key may open a cell
    // editor, which then has to receive the rest.
    for (const QChar c : text) {
        QWidget* widget = QApplication::focusWidget();
        QVERIFY(widget);
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Starts editing a cell as a user does: a double click on it.
QLineEdit* openCellEditor(TfrmExpClienti& window, int row, int column) {
    // Returns the open editor, or null when the cell refuses editing, which is how the read-only
    // test uses it.
    DataGrid* grid = window.grdRecords;
    const QModelIndex index = grid->model()->index(row, column);
    // Columns far to the right start outside the viewport, so the cell must be scrolled in before
    // its rectangle gives a point that can be clicked.
    grid->scrollTo(index);
    const QPoint centre = grid->visualRect(index).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // Item views parent their editors to the viewport; the check keeps a line edit elsewhere in
    // the window from passing for a cell editor.
    return editor && editor->parent() == grid->viewport() ? editor : nullptr;
}

} // namespace

// Each test builds its own Harness before any window, so the windows are destroyed first and no
// test depends on the archive or answers of another.
class ExportCustomersTest : public QObject {
    Q_OBJECT
private slots:
    void windowAsDesigned();
    void gridShowsTheArchive();
    void exportWritesTheGridByteForByte();
    void emptyArchiveExportsTenEmptyRows();
    void archiveFailureLeavesTheDesignedGrid();
    void editedNoteIsExportedAsEdited();
    void readOnlyColumnsRefuseEditing();
    void noKeepsTheOldFileAndFailureGivesTheMessage();
    void hintsFollowThePointer();
    void gridColumnsAndEditableSet();
};

void ExportCustomersTest::windowAsDesigned() {
    Harness harness;
    TfrmExpClienti window;
    QCOMPARE(window.windowTitle(), QStringLiteral(" Esporta archivio clienti in Microsoft Excel"));
    QCOMPARE(window.size(), QSize(862, 560));
    QCOMPARE(window.panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    for (const char* name : {"grdRecords", "cmdEsporta", "cmdGuida", "cmdEsci", "panInfo"})
        QVERIFY2(window.findChild<QWidget*>(QString::fromLatin1(name)), name);
    // The window has not been shown yet, so these are the sizes the constructor alone gives: ten
    // rows, and 26 columns because the running number precedes the 25 exported ones.
    const GridModel& grid = *window.grdRecords->grid();
    QCOMPARE(grid.rowCount(), 10);
    QCOMPARE(grid.columnCount(), 26);
    QCOMPARE(grid.headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
    QCOMPARE(grid.headerData(3, Qt::Horizontal).toString(),
             QStringLiteral("Comune / Stato estero di nascita"));
    QCOMPARE(window.grdRecords->columnWidth(25), 350);
    QCOMPARE(TfrmExpClienti::helpParagraphs().size(), 3);

    showForTest(&window);
    QString helpTitle;
    // The driver must be in place before the click that opens the help dialog. It copies the title
    // into a local, since the comparison comes after the click has been handled.
    harness.dialogDrivers.push_back([&helpTitle](QDialog* help) {
        helpTitle = help->findChild<QLabel*>(QStringLiteral("lblTitolo"))->text();
    });
    clickCommand(window, window.cmdGuida);
    QCOMPARE(harness.dialogsShown, QStringList{QStringLiteral("TfrmGuida")});
    QCOMPARE(helpTitle, QStringLiteral("Esportazione archivio clienti in Microsoft Excel."));
    // Clicked directly and not through clickCommand, because here the window is expected to close.
    QTest::mouseClick(window.cmdEsci, Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

void ExportCustomersTest::gridShowsTheArchive() {
    Harness harness;
    writeTwoCustomers();
    TfrmExpClienti window;
    showForTest(&window);
    const DataGrid& grid = *window.grdRecords;
    // The ten designed rows give way to exactly one row per record.
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(grid.cell(0, 0), QStringLiteral("1"));
    QCOMPARE(grid.cell(1, 0), QStringLiteral("2"));
    QCOMPARE(grid.cell(0, 1), QStringLiteral("Rossi Mario"));
    QCOMPARE(grid.cell(0, 3), QStringLiteral("Forlì f3"));
    // No province: the town and one blank.
    QCOMPARE(grid.cell(1, 3), QStringLiteral("Roma "));
    // With neither part of the town of residence stored, the joining blank remains in the grid;
    // the expected sheet has an empty cell there, so the export trims it.
    QCOMPARE(grid.cell(1, 6), QStringLiteral(" "));
    QCOMPARE(grid.cell(0, 25), QStringLiteral("a < b & c"));
}

void ExportCustomersTest::exportWritesTheGridByteForByte() {
    Harness harness;
    writeTwoCustomers();
    TfrmExpClienti window;
    showForTest(&window);
    // The first answer agrees to the export, the second to opening the finished file.
    harness.answers = {true, true};
    clickCommand(window, window.cmdEsporta);
    QVERIFY(harness.messages.isEmpty());
    QCOMPARE(harness.questions.size(), 2);
    const QByteArray file = harness.fileBytes(QStringLiteral("Clienti.xls"));
    QCOMPARE(file, expectedFile({fullRowCells(), secondRowCells()}));
    // The whole sheet is a single line, so a line break anywhere, even one inside a cell text,
    // would be a change of format.
    QVERIFY(!file.contains('\r') && !file.contains('\n'));
    QCOMPARE(harness.opened, QList<QUrl>{QUrl::fromLocalFile(harness.pathOf(QStringLiteral("Clienti.xls")))});
}

void ExportCustomersTest::emptyArchiveExportsTenEmptyRows() {
    Harness harness;
    TfrmExpClienti window;
    showForTest(&window);
    // The first access leaves an empty archive behind.
    QVERIFY(QFile::exists(harness.pathOf(kArchiveName)));
    // The archive file is created with no bytes in it, not even a header.
    QCOMPARE(harness.fileBytes(kArchiveName).size(), 0);
    QCOMPARE(window.grdRecords->rows(), 10);
    harness.answers = {true, false};
    clickCommand(window, window.cmdEsporta);
    // With no records the ten designed rows stay, and they are exported as ten rows of empty cells
    // instead of being left out.
    QCOMPARE(harness.fileBytes(QStringLiteral("Clienti.xls")),
             expectedFile(QList<QList<QByteArray>>(10, emptyRow())));
    QVERIFY(harness.opened.isEmpty());
}

void ExportCustomersTest::archiveFailureLeavesTheDesignedGrid() {
    Harness harness;
    // A folder with the archive's name stands where the file should be, so the archive cannot be
    // opened as a file.
    QVERIFY(QDir(harness.folder()).mkdir(kArchiveName));
    TfrmExpClienti window;
    showForTest(&window);
    // The failure is silent: the user gets no message and sees the same blank grid as for an empty
    // archive.
    QVERIFY(harness.messages.isEmpty());
    QCOMPARE(window.grdRecords->rows(), 10);
    QCOMPARE(window.grdRecords->cell(0, 1), QString());
}

void ExportCustomersTest::editedNoteIsExportedAsEdited() {
    Harness harness;
    writeTwoCustomers();
    {
        TfrmExpClienti window;
        showForTest(&window);
        QLineEdit* editor = openCellEditor(window, 0, 25);
        QVERIFY(editor);
        // The selection makes the typed text replace the stored note; without it the two could be
        // mixed.
        editor->selectAll();
        typeText(QStringLiteral("  nota è nuova "));
        QTest::keyClick(editor, Qt::Key_Return);
        // The grid keeps the outer blanks exactly as typed. The export drops them, so the expected
        // cell below is "nota \xe8 nuova" without blanks at either end.
        QCOMPARE(window.grdRecords->cell(0, 25), QStringLiteral("  nota è nuova "));

        // An editor still open when the command is clicked: what it shows is exported.
        editor = openCellEditor(window, 1, 24);
        QVERIFY(editor);
        typeText(QStringLiteral("in corso"));
        // No Return was sent to the second editor, so the click on the command has to bring its
        // text into the export.
        harness.answers = {true, false};
        clickCommand(window, window.cmdEsporta);
        QList<QByteArray> first = fullRowCells();
        first[24] = "nota \xe8 nuova";
        QList<QByteArray> second = secondRowCells();
        // Sheet cell 23 belongs to grid column 24, because the running number in grid column 0 is
        // not exported.
        second[23] = "in corso";
        QCOMPARE(harness.fileBytes(QStringLiteral("Clienti.xls")), expectedFile({first, second}));
    }
    // The archive is not changed: the next opening shows the stored note again.
    TfrmExpClienti again;
    showForTest(&again);
    QCOMPARE(again.grdRecords->cell(0, 25), QStringLiteral("a < b & c"));
}

void ExportCustomersTest::readOnlyColumnsRefuseEditing() {
    Harness harness;
    writeTwoCustomers();
    TfrmExpClienti window;
    showForTest(&window);
    QVERIFY(!openCellEditor(window, 0, 1));
    // Typing must not open an editor on a read-only cell either; the keys go to whichever widget
    // has the focus after the double click.
    typeText(QStringLiteral("xyz"));
    QCOMPARE(window.grdRecords->cell(0, 1), QStringLiteral("Rossi Mario"));

    // Typing on a selected editable cell starts editing it, as in a spreadsheet.
    const QModelIndex partitaIva = window.grdRecords->model()->index(1, 14);
    window.grdRecords->setCurrentIndex(partitaIva);
    // The leading zero must survive, which shows that the cell holds text and not a number.
    typeText(QStringLiteral("0123"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window.grdRecords->cell(1, 14), QStringLiteral("0123"));
}

void ExportCustomersTest::noKeepsTheOldFileAndFailureGivesTheMessage() {
    Harness harness;
    writeTwoCustomers();
    harness.writeFile(QStringLiteral("Clienti.xls"), "old export");
    TfrmExpClienti window;
    showForTest(&window);
    // A refusal ends the command at once: one question, no second one, and the old file keeps its
    // bytes.
    harness.answers = {false};
    clickCommand(window, window.cmdEsporta);
    QCOMPARE(harness.questions, QStringList{kExportQuestionText});
    QCOMPARE(harness.fileBytes(QStringLiteral("Clienti.xls")), QByteArray("old export"));

    QVERIFY(QFile::remove(harness.pathOf(QStringLiteral("Clienti.xls"))));
    // A folder under the name of the export makes writing fail, once the old file has been removed
    // to free the name.
    QVERIFY(QDir(harness.folder()).mkdir(QStringLiteral("Clienti.xls")));
    // This also empties the recorded questions; otherwise the list compared below would hold the
    // one from the refused export too.
    harness.clearMessages();
    // The second answer is left unused, because a failed export must not go on to offer the file
    // for opening.
    harness.answers = {true, true};
    clickCommand(window, window.cmdEsporta);
    QCOMPARE(harness.questions, QStringList{kExportQuestionText});
    QCOMPARE(harness.onlyMessage().kind, platform::MessageKind::Plain);
    QCOMPARE(harness.onlyMessage().text, kExportFailureText);
    QVERIFY(harness.opened.isEmpty());
}

void ExportCustomersTest::hintsFollowThePointer() {
    Harness harness;
    TfrmExpClienti window;
    showForTest(&window);
    const QList<QPair<QToolButton*, QString>> hints = {
        {window.cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")},
        {window.cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {window.cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro.")},
    };
    for (const auto& [command, hint] : hints) {
        QTest::mouseMove(command);
        // The hint changes only when the move event has been delivered, so the comparison is
        // retried while events are processed.
        QTRY_COMPARE(window.panInfo->text(), hint);
        // Leaving for a free spot must blank the panel, so a hint left over from one command
        // cannot satisfy the check for the next.
        QTest::mouseMove(&window, QPoint(5, window.height() - 60));
        QTRY_COMPARE(window.panInfo->text(), QString());
    }
}

// The macro needs only the class declaration, so a test body may follow it; the moc include has to
// come after the class.
QTEST_MAIN(ExportCustomersTest)
// Every grid column's header, width and whether the user may edit it.
void ExportCustomersTest::gridColumnsAndEditableSet() {
    Harness harness;
    writeTwoCustomers();
    TfrmExpClienti window;
    showForTest(&window);
    const window_tables::ExpectedColumn expected[] = {
        {"N.", 60, false},
        {"Cognome e nome", 250, false},
        {"Data di nascita", 120, false},
        {"Comune / Stato estero di nascita", 250, false},
        {"Recapito preferenziale", 200, false},
        {"Indirizzo di residenza", 250, false},
        {"Comune di residenza", 250, true},
        {"Modalità di pagamento", 250, false},
        {"Tel. casa", 200, false},
        {"Tel. ufficio", 200, false},
        {"Tel. cellulare", 200, false},
        {"Fax", 200, false},
        {"E-mail", 250, false},
        {"Codice fiscale", 150, false},
        {"Partita IVA", 150, true},
        {"Carta di credito n.", 250, false},
        {"Scadenza", 160, true},
        {"IBAN", 250, true},
        {"Estremi documento", 280, true},
        {"Occupazione", 250, true},
        {"Stato civile", 250, false},
        {"Titoli e qualifiche", 280, true},
        {"Prodotti e servizi di interesse", 300, false},
        {"Zona di appartenenza", 250, false},
        {"Questioni in sospeso", 300, true},
        {"Note", 350, true},
    };
    window_tables::checkGridColumns(window.grdRecords, expected);
    // A failed check inside the helper returns only from the helper, so the test has to stop
    // itself before exporting a grid in an unknown state.
    if (QTest::currentTestFailed())
        return;
    // What was typed is exported; the archive keeps its texts.
    harness.answers = {true, false};
    clickCommand(window, window.cmdEsporta);
    const QByteArray file = harness.fileBytes(QStringLiteral("Clienti.xls"));
    // The texts typed by the column check end in "zq". Nine columns are marked editable above, so
    // nine cells must end that way; a read-only column that took the text would make it ten.
    QCOMPARE(file.count("zq</td>"), 9);
    QVERIFY(file.contains("<td style=\"text-align: left;\">Rossi Mario</td>"));
}

#include "test_export_customers.moc"
