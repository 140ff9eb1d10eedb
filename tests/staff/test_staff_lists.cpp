/*
 * Drives the staff form's renewal list and the export window with simulated mouse and key events,
 * then checks widgets, files, messages and printed pages. Each test starts by building a Harness,
 * which supplies the folder for the files, scripted answers to questions and a record of what was
 * shown. Code that must act inside a dialog is pushed to dialogDrivers before the click that opens
 * it, and it has finished by the time that click returns. The renewal tests share the global form
 * that init creates and cleanup deletes, while the export tests open windows of their own.
 * Expected export files are built from the same records as the archive and compared as bytes.
 */
#include "common/data_grid.h"
#include "common/result_list.h"
#include "common/spreadsheet_export.h"
#include "core/dates.h"
#include "staff/TfrmDaRinnovare.h"
#include "staff/TfrmExpIstruttori.h"
#include "staff/TfrmIstruttori.h"
#include "staff/staff_lines.h"
#include "staff/staff_record.h"
#include "support/harness.h"
#include "support/records.h"
#include "support/spreadsheet_files.h"

#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace staff;

namespace {

// Dates are counted from the day of the run, so the due checks don't go stale. A negative count
// gives a date in the past.
QString daysFromToday(int days) {
    return formatDate(QDate::currentDate().addDays(days));
}

// Expiry and warning days are passed as text, so a test can also store values that can't be read,
// such as "31/02/2017" or "x". codFisc doesn't show in the list line, which makes it usable as a
// hidden mark to tell which record was loaded.
Record contract(const QString& surname, const QString& expiry, const QString& warningDays,
                const QString& codFisc = QString()) {
    return test_records::recordWith(kLayout, {{Cognome, surname},
                                              {Nome, QStringLiteral("N")},
                                              {Scadenza, expiry},
                                              {Preavviso, warningDays},
                                              {CodFisc, codFisc}});
}

// visualRect answers in viewport coordinates and item views receive their mouse events on the
// viewport, so the click goes there and not to the list itself.
void doubleClickRow(ResultList* list, int row) {
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// The cells of a record as the export writes them, Windows-1252 and entities written out.
QList<QByteArray> exportedCells(const Record& record) {
    // The order must match kHeader from its second column on, because cells are paired with titles
    // by position alone. Some field names differ from their title: Familiari goes under the
    // availability column, Prodotti under the assigned equipment and Codice under "Mansione".
    const Field fields[] = {CodFisc,   DataNasc, ComuneNasc,   Iva,       Indirizzo, ComuneRes,
                            Recapito,  TelCasa,  TelCel,       Email,     Categoria, Qualifiche,
                            Familiari, Iban,     Intestatario, Pagamento, Prodotti,  TipoDoc,
                            NumDoc,    EnteRil,  DataRil,      DataSca,   Codice,    Note};
    // With an empty Nome this leaves a trailing space after the surname. toLatin1 converts
    // characters but escapes nothing, so a test with < or & in a cell puts in the escaped bytes
    // itself.
    QList<QByteArray> cells{(record.trimmed(Cognome) + QLatin1Char(' ') + record.trimmed(Nome)).toLatin1()};
    for (Field field : fields)
        cells.append(record.trimmed(field).toLatin1());
    return cells;
}

// Width and title of the 25 exported columns. The grid has one more in front, "N.", so grid column
// n is cell n - 1 here, and some widths differ from the grid's. The accented letter is the single
// byte \xe0; a hex escape swallows any hex digits that follow it, and here a space or the end of
// the string stops it.
const QList<test_sheets::HeaderCell> kHeader = {
    {250, "Cognome e nome"},
    {200, "Codice fiscale"},
    {200, "Data di nascita"},
    {250, "Comune / Stato estero di nascita"},
    {200, "Partita IVA"},
    {250, "Indirizzo di residenza"},
    {250, "Comune di residenza"},
    {250, "Recapito preferenziale"},
    {200, "Tel. casa"},
    {200, "Tel. cellulare"},
    {250, "E-mail"},
    {250, "Categoria"},
    {250, "Qualifica principale"},
    {300, "Giorni e orari disponibilit\xe0"},
    {300, "IBAN"},
    {250, "Intestatario C/C"},
    {250, "Modalit\xe0 di pagamento"},
    {300, "Equipaggiamento assegnato"},
    {250, "Tipo documento"},
    {250, "Numero documento"},
    {250, "Ente rilascio"},
    {200, "Data rilascio"},
    {200, "Data scadenza"},
    {250, "Mansione"},
    {300, "Note"},
};

QByteArray expectedFile(const QList<test_sheets::Row>& rows) {
    return test_sheets::expectedSpreadsheet("Personale Interno", kHeader, rows);
}

} // namespace

// Qt Test runs the private slots as tests in the order declared, except init and cleanup, which it
// calls around each of them.
class StaffListsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void renewalListFollowsTheRule();
    void renewalListLoadsTheLaterOfEqualLines();
    void newCardSavedWithItsDefaultsIsDueAtOnce();
    void renewalListFindPrintAndEmptyArchive();
    void exportGridColumns();
    void exportWritesTheGridByteForByte();
    void exportEditedCellsAndEmptyArchive();
    void exportFailureAndHelp();
};

// Runs before the test body, so the form already exists when the test builds its Harness.
void StaffListsTest::init() {
    frmIstruttori = new TfrmIstruttori();
    frmIstruttori->setObjectName(QStringLiteral("frmIstruttori"));
}

// Runs after the test body has returned, and so after its Harness is gone, even when a check
// failed. Clearing the pointer keeps the global from dangling until the next init.
void StaffListsTest::cleanup() {
    delete frmIstruttori;
    frmIstruttori = nullptr;
}

// A contract is listed once its expiry minus the warning days is today or earlier. C expires in 30
// days with 30 days' warning, so it is due today; D with 29 and H with 1000 - 999 both fall on
// tomorrow and stay out.
void StaffListsTest::renewalListFollowsTheRule() {
    Harness harness;
    test_records::writeArchiveFile(kArchiveName,
                                   {
                                       contract("A oggi", daysFromToday(0), "0"),
                                       contract("B domani", daysFromToday(1), "0"),
                                       contract("C preavviso oggi", daysFromToday(30), "30"),
                                       contract("D preavviso domani", daysFromToday(30), "29"),
                                       // Unreadable records are left out and the list goes on after them.
                                       contract("E data errata", QStringLiteral("31/02/2017"), "0"),
                                       contract("F senza preavviso", daysFromToday(-5), ""),
                                       contract("G scaduto", QStringLiteral("15/01/2015"), "999"),
                                       contract("H lontano", daysFromToday(1000), "999"),
                                   });
    // A failed QVERIFY or QCOMPARE in here returns from the lambda only, and the test body goes on
    // after the click with the failure recorded.
    harness.dialogDrivers.push_back([&](QDialog* dialog) {
        auto* list = qobject_cast<TfrmDaRinnovare*>(dialog);
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral(" Riepilogo contratti in scadenza o scaduti"));
        // Only the text before the first space is kept, so "A oggi" is compared as "A".
        QStringList surnames;
        for (const QString& line : list->lstRecords->texts())
            surnames << line.section(QLatin1Char(' '), 0, 0);
        QCOMPARE(surnames, QStringList({"A", "C", "G"}));
        QCOMPARE(QApplication::focusWidget(), list->txtTrova);
        QTest::mouseClick(list->btnChiudi, Qt::LeftButton);
        QVERIFY(!list->isVisible());
    });
    QTest::mouseClick(frmIstruttori->cmdScaduti, Qt::LeftButton);
    QCOMPARE(harness.dialogsShown, QStringList{QStringLiteral("TfrmDaRinnovare")});
    // Closing the list without choosing a line loads no record into the form.
    QCOMPARE(frmIstruttori->lblPosizione->text(), QString());
    QVERIFY(harness.messages.isEmpty());
}

void StaffListsTest::renewalListLoadsTheLaterOfEqualLines() {
    Harness harness;
    // The same line (surname, name, contact, expiry, amounts, type), different elsewhere.
    const Record first = contract("Rossi", daysFromToday(-1), "0", "PRIMO");
    // The warning "x" can't be read as a number, so this record is not listed although its line
    // would be the same.
    const Record notDue = contract("Rossi", daysFromToday(-1), "x", "NONLISTATO");
    const Record second = contract("Rossi", daysFromToday(-1), "10", "SECONDO");
    QCOMPARE(renewalLine(first.view()), renewalLine(second.view()));
    // notDue comes last on purpose: a search for the last record with a matching line would load
    // position 3 instead of 2.
    test_records::writeArchiveFile(kArchiveName, {first, second, notDue});
    harness.dialogDrivers.push_back([&](QDialog* dialog) {
        auto* list = static_cast<TfrmDaRinnovare*>(dialog);
        QCOMPARE(list->lstRecords->count(), 2);
        // The first row is clicked, yet the second record is expected. The two lines are
        // identical, so the row doesn't tell the records apart.
        doubleClickRow(list->lstRecords, 0);
        QVERIFY(!list->isVisible());
    });
    QTest::mouseClick(frmIstruttori->cmdScaduti, Qt::LeftButton);
    // The third record has the same line but was not listed: the later listed one loads.
    QCOMPARE(frmIstruttori->txtCodFisc->text(), QStringLiteral("SECONDO"));
    QCOMPARE(frmIstruttori->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(frmIstruttori->txtPreavviso->text(), QStringLiteral("10"));
}

// Only surname and name are typed, so expiry and warning days keep the form's defaults. The expiry
// shown must be today's date, and the warning must be readable, since a blank one would keep the
// card off the list.
void StaffListsTest::newCardSavedWithItsDefaultsIsDueAtOnce() {
    Harness harness;
    showForTest(frmIstruttori);
    QTest::keyClicks(frmIstruttori->txtCognome, QStringLiteral("Neri"));
    QTest::keyClicks(frmIstruttori->txtNome, QStringLiteral("Ada"));
    QTest::mouseClick(frmIstruttori->cmdSalva, Qt::LeftButton);
    QCOMPARE(frmIstruttori->lblPosizione->text(), QStringLiteral("1"));
    QStringList lines;
    harness.dialogDrivers.push_back([&](QDialog* dialog) {
        lines = static_cast<TfrmDaRinnovare*>(dialog)->lstRecords->texts();
        QTest::mouseClick(static_cast<TfrmDaRinnovare*>(dialog)->btnChiudi, Qt::LeftButton);
    });
    QTest::mouseClick(frmIstruttori->cmdScaduti, Qt::LeftButton);
    // This check returns on a mismatch, so front() below is never called on an empty list.
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.front().startsWith(QStringLiteral("Neri Ada ")));
    QVERIFY(lines.front().contains(QStringLiteral("Scad. ") + daysFromToday(0)));
}

// Opens the list three times: with no archive, with two due contracts, and with an archive that
// can't be opened as a file.
void StaffListsTest::renewalListFindPrintAndEmptyArchive() {
    Harness harness;
    harness.dialogDrivers.push_back([&](QDialog* dialog) {
        auto* list = static_cast<TfrmDaRinnovare*>(dialog);
        QCOMPARE(list->lstRecords->count(), 0);
        QTest::mouseClick(list->btnTrova, Qt::LeftButton);
        QCOMPARE(harness.onlyMessage().text, kEmptyListText);
        // There is no row whose rectangle could be used, so a fixed point is clicked. The dialog
        // still closes, and the form stays without a position.
        QTest::mouseDClick(list->lstRecords->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(!list->isVisible());
    });
    QTest::mouseClick(frmIstruttori->cmdScaduti, Qt::LeftButton);
    // Opening the list with no archive leaves an empty one behind.
    QVERIFY(QFile::exists(harness.pathOf(kArchiveName)));
    QCOMPARE(harness.fileBytes(kArchiveName).size(), 0);
    QCOMPARE(frmIstruttori->lblPosizione->text(), QString());

    test_records::writeArchiveFile(
        kArchiveName, {contract("Bianchi", daysFromToday(0), "0"), contract("Verdi", daysFromToday(0), "0")});
    // The empty-list message from the first round would otherwise make the later isEmpty check
    // fail.
    harness.clearMessages();
    harness.dialogDrivers.push_back([&](QDialog* dialog) {
        auto* list = static_cast<TfrmDaRinnovare*>(dialog);
        // Typed in capitals to show that the search finds "Verdi" regardless of case.
        QTest::keyClicks(list->txtTrova, QStringLiteral("VERDI"));
        // Return only moves the focus to the button; the search itself starts with the click
        // below.
        QTest::keyClick(list->txtTrova, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), list->btnTrova);
        QTest::mouseClick(list->btnTrova, Qt::LeftButton);
        QCOMPARE(list->lstRecords->selectedRow(), 1);
        QTest::mouseClick(list->btnStampa, Qt::LeftButton);
        QCOMPARE(harness.printed.size(), 1);
        const platform::ReportPage& page = harness.printed[0].pages[0];
        QCOMPARE(page.find(QStringLiteral("txtTitolo"))->text,
                 QStringLiteral("Riepilogo contratti in scadenza o scaduti"));
        QCOMPARE(page.find(QStringLiteral("txtRiepilogo"))->text.split(QLatin1Char('\n')),
                 list->lstRecords->texts());
    });
    QTest::mouseClick(frmIstruttori->cmdScaduti, Qt::LeftButton);
    QVERIFY(harness.messages.isEmpty());

    // A failed access gives an empty list and no message.
    QVERIFY(QFile::remove(harness.pathOf(kArchiveName)));
    // A folder bearing the archive's name makes opening it as a file fail. The file has to be
    // removed first, or mkdir would fail.
    QVERIFY(QDir(harness.folder()).mkdir(kArchiveName));
    harness.dialogDrivers.push_back(
        [](QDialog* dialog) { QCOMPARE(static_cast<TfrmDaRinnovare*>(dialog)->lstRecords->count(), 0); });
    QTest::mouseClick(frmIstruttori->cmdScaduti, Qt::LeftButton);
    QVERIFY(harness.messages.isEmpty());
}

// No archive is written here, so the grid shows its 10 blank rows. Editable flags are read from
// row 0 alone.
void StaffListsTest::exportGridColumns() {
    Harness harness;
    TfrmExpIstruttori window;
    QCOMPARE(window.windowTitle(), QStringLiteral(" Esporta archivio operatori e agenti in Microsoft Excel"));
    QCOMPARE(window.panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    const struct {
        const char* title;
        int width;
        bool editable;
    } columns[] = {
        {"N.", 60, false},
        {"Cognome e nome", 250, false},
        {"Codice fiscale", 150, false},
        {"Data di nascita", 120, false},
        {"Comune / Stato estero di nascita", 250, false},
        {"Partita IVA", 150, true},
        {"Indirizzo di residenza", 250, false},
        {"Comune di residenza", 250, true},
        {"Recapito preferenziale", 200, false},
        {"Tel. casa", 200, true},
        {"Tel. cellulare", 200, false},
        {"E-mail", 250, false},
        {"Categoria", 250, false},
        {"Qualifica principale", 250, false},
        {"Giorni e orari disponibilità", 300, false},
        {"IBAN", 250, true},
        {"Intestatario C/C", 250, false},
        {"Modalità di pagamento", 250, false},
        {"Equipaggiamento assegnato", 300, false},
        {"Tipo documento", 250, true},
        {"Numero documento", 200, true},
        {"Ente rilascio", 250, true},
        {"Data rilascio", 200, true},
        {"Data scadenza", 200, false},
        {"Mansione", 250, true},
        {"Note", 300, true},
    };
    const GridModel& grid = *window.grdRecords->grid();
    QCOMPARE(grid.columnCount(), 26);
    QCOMPARE(grid.rowCount(), 10);
    for (int c = 0; c < 26; ++c) {
        // These titles are UTF-8 literals, unlike the single-byte ones in kHeader, hence fromUtf8.
        QCOMPARE(grid.headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(columns[c].title));
        QCOMPARE(window.grdRecords->columnWidth(c), columns[c].width);
        QCOMPARE(bool(grid.flags(grid.index(0, c)) & Qt::ItemIsEditable), columns[c].editable);
    }
}

void StaffListsTest::exportWritesTheGridByteForByte() {
    Harness harness;
    const Record first = test_records::distinctRecord(kLayout, 1, {{Note, QStringLiteral("a < b & c")}});
    const Record second = test_records::recordWith(
        kLayout, {{Cognome, QStringLiteral("  Neri ")}, {ComuneNasc, QStringLiteral("Roma")}});
    test_records::writeArchiveFile(kArchiveName, {first, second});
    TfrmExpIstruttori window;
    showForTest(&window);
    const DataGrid& grid = *window.grdRecords;
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(grid.cell(0, 0), QStringLiteral("1"));
    QCOMPARE(grid.cell(1, 0), QStringLiteral("2"));
    // The grid keeps the space between surname and empty name, while the file must hold "Neri"
    // without it; secondCells[0] is replaced below for that reason.
    QCOMPARE(grid.cell(1, 1), QStringLiteral("Neri "));
    QCOMPARE(grid.cell(0, 25), QStringLiteral("a < b & c"));

    // The first answer agrees to the export, the second to opening the finished file. With a
    // second answer of false nothing is opened, as the next test shows.
    harness.answers = {true, true};
    QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
    QCOMPARE(harness.questions, QStringList({kExportQuestionText, kExportDoneQuestionText}));
    QList<QByteArray> firstCells = exportedCells(first);
    // Index 24 is the note, shown in grid column 25.
    firstCells[24] = "a &lt; b &amp; c";
    QList<QByteArray> secondCells = exportedCells(second);
    secondCells[0] = "Neri";
    QCOMPARE(harness.fileBytes(kExportFileName), expectedFile({firstCells, secondCells}));
    QCOMPARE(harness.opened,
             QList<QUrl>{QUrl::fromLocalFile(harness.pathOf(QStringLiteral("Personale_Interno.xls")))});
    QVERIFY(harness.messages.isEmpty());
}

void StaffListsTest::exportEditedCellsAndEmptyArchive() {
    Harness harness;
    const Record person = test_records::distinctRecord(kLayout, 3);
    test_records::writeArchiveFile(kArchiveName, {person});
    {
        TfrmExpIstruttori window;
        showForTest(&window);
        // A corrected IBAN goes into the file, the archive keeps the old one.
        QVERIFY(window.grdRecords->grid()->setData(window.grdRecords->grid()->index(0, 15),
                                                   QStringLiteral("IT60X0542811101000000123456")));
        // Read-only cells refuse.
        QVERIFY(
            !window.grdRecords->grid()->setData(window.grdRecords->grid()->index(0, 2), QStringLiteral("x")));
        harness.answers = {true, false};
        QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
        QList<QByteArray> cells = exportedCells(person);
        // Grid column 15, edited above, is cell 14 in the file, which has no "N." column.
        cells[14] = "IT60X0542811101000000123456";
        QCOMPARE(harness.fileBytes(kExportFileName), expectedFile({cells}));
        QVERIFY(harness.opened.isEmpty());
    }
    // The archive holds a single record, so its bytes can be read as one Record directly.
    QCOMPARE(Record(kLayout, harness.fileBytes(kArchiveName)).text(Iban), person.text(Iban));

    // An empty archive: 10 empty rows of 25 cells; No first leaves the old file alone.
    QVERIFY(QFile::remove(harness.pathOf(kArchiveName)));
    // Known content makes it visible whether the refused export touched the file.
    harness.writeFile(kExportFileName, "vecchio");
    TfrmExpIstruttori empty;
    showForTest(&empty);
    QCOMPARE(empty.grdRecords->rows(), 10);
    harness.answers = {false};
    QTest::mouseClick(empty.cmdEsporta, Qt::LeftButton);
    QCOMPARE(harness.fileBytes(kExportFileName), QByteArray("vecchio"));
    harness.answers = {true, false};
    QTest::mouseClick(empty.cmdEsporta, Qt::LeftButton);
    QCOMPARE(harness.fileBytes(kExportFileName),
             expectedFile(QList<test_sheets::Row>(10, test_sheets::Row(25))));
}

void StaffListsTest::exportFailureAndHelp() {
    Harness harness;
    // A folder in the place of the export file makes writing it fail.
    QVERIFY(QDir(harness.folder()).mkdir(kExportFileName));
    TfrmExpIstruttori window;
    showForTest(&window);
    // Two answers are ready but only one question may be asked: after a failure the offer to open
    // the file must not appear.
    harness.answers = {true, true};
    QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
    QCOMPARE(harness.questions, QStringList{kExportQuestionText});
    QCOMPARE(harness.onlyMessage().kind, platform::MessageKind::Plain);
    QCOMPARE(harness.onlyMessage().text, kExportFailureText);
    QVERIFY(window.isVisible());

    QString title;
    QString text;
    // The texts are copied out while the help dialog is up and compared after the click has
    // returned.
    harness.dialogDrivers.push_back([&](QDialog* dialog) {
        title = dialog->findChild<QLabel*>(QStringLiteral("lblTitolo"))->text();
        text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtGuida"))->toPlainText();
    });
    QTest::mouseClick(window.cmdGuida, Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Esportazione archivio operatori e agenti in Microsoft Excel."));
    // Two blank lines, so the help text falls into three blocks.
    QCOMPARE(text.count(QStringLiteral("\n\n")), 2);
    QTest::mouseClick(window.cmdEsci, Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

// Supplies main with the application object that widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(StaffListsTest)
#include "test_staff_lists.moc"
