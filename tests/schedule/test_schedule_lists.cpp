// The search, the three lists, the three views and the whole-year export, over year files.
#include "common/data_grid.h"
#include "common/list_window.h"
#include "common/result_list.h"
#include "core/archive.h"
#include "core/dates.h"
#include "harness.h"
#include "records.h"
#include "schedule/TfrmScadenzario.h"
#include "schedule/TfrmTrovaScadenzario.h"
#include "schedule/schedule_grids.h"
#include "schedule/schedule_lists.h"
#include "schedule/schedule_record.h"
#include "shell/TfrmGuida.h"
#include "spreadsheet_files.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace schedule;
using platform::MessageKind;

namespace {

// Pads with a zero on the left to a width of two: 5 gives "05" and 12 stays "12".
QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// One appointment in short form, expanded by recordOf. Tests fill it by position, and most members
// are strings, so changing their order would still compile and put values in the wrong fields.
struct Item {
    QDate date;
    QString time;
    QString reason;
    // From here on the members have defaults, so a test can stop after the reason and get an
    // unpaid item, not to be confirmed, with a warning of 0 days.
    QString customer = QStringLiteral("ROSSI MARIO");
    QString agent = QStringLiteral("Bianchi");
    QString toConfirm = kFlagNo;
    QString paid = kFlagNo;
    QString avviso = QStringLiteral("0");
};

// Writes the date and the time both whole and in parts, as the record keeps them. For 5 March 2026
// at "09:15" that gives "05", the third month name, "2026" and the full date, then "09", "15" and
// "09:15".
Record recordOf(const Item& item) {
    return test_records::recordWith(kLayout, {{Giorno, twoDigits(item.date.day())},
                                              {Mese, MonthNames().at(item.date.month() - 1)},
                                              {Anno, item.date.toString(QStringLiteral("yyyy"))},
                                              {Data, formatDate(item.date)},
                                              {OreApp, item.time.left(2)},
                                              {MinutiApp, item.time.right(2)},
                                              {Ora, item.time},
                                              {Avviso, item.avviso},
                                              {Pagatore, item.customer},
                                              {CodFisc, QStringLiteral("RSSMRA80A01H501U")},
                                              {Beneficiario, item.agent},
                                              {Dettagli, item.reason},
                                              {Costo, QStringLiteral("10,00")},
                                              {DaConfermare, item.toConfirm},
                                              {Effettuata, item.paid}});
}

// The file name has no folder. Tests create their Harness before calling this and then find the
// file under the same name through pathOf or fileBytes.
void writeYear(int year, const std::vector<Record>& records) {
    test_records::writeArchiveFile(QString::number(year) + QStringLiteral(".sca"), records);
}

void writeItems(int year, const std::vector<Item>& items) {
    std::vector<Record> records;
    for (const Item& i : items)
        records.push_back(recordOf(i));
    writeYear(year, records);
}

// visualRect gives viewport coordinates, so the double click is sent to the viewport and not to
// the list itself. The row has to be in view for its centre to fall inside.
void doubleClickRow(ResultList* list, int row) {
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Returns the first row whose line starts with the text, matching case, or -1 if there is none,
// which is not a valid row for doubleClickRow.
int rowOf(const ResultList* list, const QString& beginning) {
    for (int row = 0; row < list->count(); ++row)
        if (list->lineText(row).startsWith(beginning))
            return row;
    return -1;
}

// Reads one column from top to bottom as the grid shows it, so the result reflects the sorted
// order. Column 0 is the number, and the record's fields start at column 1.
QStringList gridColumn(const DataGrid* grid, int column) {
    QStringList cells;
    for (int row = 0; row < grid->rows(); ++row)
        cells.append(grid->cell(row, column).toString());
    return cells;
}

} // namespace

// Each test makes its Harness as a local, while the card comes from init and goes in cleanup. The
// card is therefore older than the Harness and outlives it. Windows given the card as parent are
// also deleted by their test.
class ScheduleListsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eachFilterLooksInItsOwnField();
    void searchRuleAndCount();
    void searchOfAMissingYearAndAFailure();
    void searchReturnLoadsTheLastEqualLine();
    void searchReturnNeedsItsTag();
    void listsTestTheirFlagExactly();
    void listLoadsTheChosenItemIntoTheCard();
    void listPrintsItsTitle();
    void dayViewSortsByTime();
    void monthViewAndItsExport();
    void imminentViewSkipsUnreadableRecords();
    void viewOfAYearWithoutFile();
    void yearExportByteForByte();
    void yearExportOfAnEmptyYear();
    void gridColumnsAndEditableSet();
    void gridWindowsHelp();

private:
    // The card open on `year`, as the lists and the search expect it.
    void openYear(int year) {
        // Does what a user does: types the year and presses Apri. It checks nothing, and the tests
        // also use it for years whose file is missing or cannot be read.
        frmScadenzario->txtAnno->setText(QString::number(year));
        QTest::mouseClick(frmScadenzario->btnApri, Qt::LeftButton);
    }
};

void ScheduleListsTest::init() {
    frmScadenzario = new TfrmScadenzario();
    frmScadenzario->setObjectName(QStringLiteral("frmScadenzario"));
    // As the program registers it at start-up.
    TfrmTrovaScadenzario::pickBranches().add(QStringLiteral("Scadenzario"), &loadIntoCard);
}

void ScheduleListsTest::cleanup() {
    // Drops the branch to loadIntoCard before the card goes, and lets init register it afresh for
    // the next test.
    TagTableBase::clearAll();
    delete frmScadenzario;
    frmScadenzario = nullptr;
}

void ScheduleListsTest::eachFilterLooksInItsOwnField() {
    Harness harness;
    const Field fields[] = {Data,   Ora,      Pagatore,     CodFisc,  NumTessera,
                            Carica, Anticipi, Beneficiario, Dettagli, Note};
    // Record i holds, in every field, the distinct text of seed i; each filter takes its own field's
    // text of seed 1, so only record 1 matches, and only through that field.
    std::vector<Record> records;
    for (int seed = 0; seed < 3; ++seed)
        records.push_back(test_records::distinctRecord(kLayout, seed));
    writeYear(2026, records);
    openYear(2026);
    // Pairs with fields by position: box i is tested against field i. Both arrays need the same
    // order and length, as the loop takes its limit from fields alone.
    const char* boxes[] = {"txtData",   "txtOra",      "txtPagatore",     "txtCodFisc",  "txtNumTessera",
                           "txtCarica", "txtAnticipi", "txtBeneficiario", "txtDettagli", "txtNote"};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        // Made anew on each pass, so only one box ever holds text.
        TfrmTrovaScadenzario search;
        search.findChild<QLineEdit*>(QString::fromLatin1(boxes[i]))
            ->setText(test_records::distinctText(kLayout, fields[i], 1).toLower());
        QTest::mouseClick(search.btnCerca, Qt::LeftButton);
        QCOMPARE(search.lstRecords->count(), 1);
        // Lines carry record numbers that count from 1, so the record of seed 1 is number 2.
        QCOMPARE(search.lstRecords->lineRecord(0), 2);
    }
}

// A record is found when each filled box occurs somewhere in its own field, whatever the case;
// boxes that are empty or hold only blanks are ignored.
void ScheduleListsTest::searchRuleAndCount() {
    Harness harness;
    writeItems(2026, {{QDate(2026, 3, 5), "09:15", "Rata", "ROSSI MARIO", "Bianchi Anna"},
                      {QDate(2026, 3, 5), "09:45", "Rata", "ROSSI MARIO", "Verdi"},
                      {QDate(2026, 4, 3), "10:00", "Visita", "De Rossi Anna", "bianchi"}});
    openYear(2026);
    // "03/" finds all three because it is the month in 05/03/2026 and the day in 03/04/2026, while
    // "/04/" fits only the last. "mario" with "anna" finds one: the third customer is an Anna too,
    // but the agent box does not look there.
    const struct {
        const char* data;
        const char* ora;
        const char* cliente;
        const char* agente;
        int found;
    } cases[] = {
        {"", "", "", "", 3},    {"03/", "", "", "", 3},          {"/04/", "", "", "", 1},
        {"", "09:", "", "", 2}, {"", "", "rossi", "bianchi", 2}, {"", "", "ROSSI", "verdi", 1},
        {"  ", "", "", "", 3},  {"", "", "mario", "anna", 1},
    };
    for (const auto& c : cases) {
        TfrmTrovaScadenzario search;
        showForTest(&search);
        QVERIFY(search.txtData->hasFocus());
        search.txtData->setText(QString::fromUtf8(c.data));
        search.txtOra->setText(QString::fromUtf8(c.ora));
        search.txtPagatore->setText(QString::fromUtf8(c.cliente));
        search.txtBeneficiario->setText(QString::fromUtf8(c.agente));
        QTest::mouseClick(search.btnCerca, Qt::LeftButton);
        QCOMPARE(search.lstRecords->count(), c.found);
        QCOMPARE(search.lblTrovate->text(),
                 QStringLiteral("Il presente elenco contiene %1 schede.").arg(c.found));
        QVERIFY(search.panContainer->isVisible());
        // The focus moves from the first filter to the box for searching within the results, which
        // the container panel shows.
        QVERIFY(search.txtTrova->hasFocus());
    }
}

// Two different cases: a year without a file gives an empty result and creates the file, while a
// year that cannot be read gives a message and stays on the start panel.
void ScheduleListsTest::searchOfAMissingYearAndAFailure() {
    Harness harness;
    openYear(2031);
    {
        TfrmTrovaScadenzario search;
        showForTest(&search);
        QTest::mouseClick(search.btnCerca, Qt::LeftButton);
        QCOMPARE(search.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 0 schede."));
        // Size 0 together with the existence check below means that an empty file was created.
        QCOMPARE(harness.fileBytes(QStringLiteral("2031.sca")).size(), 0);
        QVERIFY(QFile::exists(harness.pathOf(QStringLiteral("2031.sca"))));
        // Searching within an empty list is refused with a message; the year search before it gave
        // none, or onlyMessage would not hold.
        QTest::mouseClick(search.btnTrova, Qt::LeftButton);
        QCOMPARE(harness.onlyMessage().text,
                 QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    }
    // The next onlyMessage has to see just what the second half produces.
    harness.clearMessages();
    // A folder under the year's file name makes reading fail, as no file can be opened there.
    // Opening the year in the card stays silent; the one message comes by the time the search has
    // run.
    QVERIFY(QDir(harness.folder()).mkdir(QStringLiteral("2032.sca")));
    openYear(2032);
    TfrmTrovaScadenzario search;
    showForTest(&search);
    QTest::mouseClick(search.btnCerca, Qt::LeftButton);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Plain);
    QCOMPARE(harness.onlyMessage().text, kArchiveErrorText);
    QVERIFY(search.panAvvio->isVisible());
    QVERIFY(!search.panContainer->isVisible());
}

void ScheduleListsTest::searchReturnLoadsTheLastEqualLine() {
    Harness harness;
    // Records 1 and 3 give the same line; 2 does not; the double click loads record 3.
    std::vector<Record> records = {
        recordOf({QDate(2026, 3, 5), "09:15", "Rata lunga oltre i trentacinque caratteri A"}),
        recordOf({QDate(2026, 3, 6), "09:15", "Altro"}),
        recordOf({QDate(2026, 3, 5), "09:15", "Rata lunga oltre i trentacinque caratteri B"})};
    // The notes are not part of the line, so they show later which of the two equal records was
    // loaded.
    records[0].setText(Note, QStringLiteral("prima"));
    records[2].setText(Note, QStringLiteral("terza"));
    writeYear(2026, records);
    openYear(2026);
    // A child of the card: if a check fails and the test returns before the delete below, the
    // window is still destroyed with the card in cleanup.
    auto* search = new TfrmTrovaScadenzario(frmScadenzario);
    search->lblMemory->setText(QStringLiteral("Scadenzario"));
    showForTest(search);
    search->txtDettagli->setText(QStringLiteral("rata"));
    QTest::mouseClick(search->btnCerca, Qt::LeftButton);
    QCOMPARE(search->lstRecords->count(), 2);
    // The two reasons differ only in their 43rd character, which the line does not reach.
    QCOMPARE(search->lstRecords->lineText(0), search->lstRecords->lineText(1));
    doubleClickRow(search->lstRecords, 0);
    QVERIFY(!search->isVisible());
    // The click was on the first of the two equal lines, yet the position is that of the later
    // record, counted from 1.
    QCOMPARE(frmScadenzario->lblPosizione->text(), QStringLiteral("3"));
    QCOMPARE(frmScadenzario->txtNote->text(), QStringLiteral("terza"));
    QCOMPARE(frmScadenzario->txtGiorno->currentText(), QStringLiteral("05"));
    QCOMPARE(frmScadenzario->lblOra->text(), QStringLiteral("09:15"));
    // The card keeps the loaded record and its position after the search window is gone; the save
    // below relies on that.
    delete search;
    // Salva now overwrites record 3.
    frmScadenzario->txtNote->setText(QStringLiteral("cambiata"));
    QTest::mouseClick(frmScadenzario->cmdSalva, Qt::LeftButton);
    const QByteArray bytes = harness.fileBytes(QStringLiteral("2026.sca"));
    // A record takes 1368 bytes. Three of them mean that the save replaced one; an added record
    // would make the file 4 * 1368 bytes long.
    QCOMPARE(bytes.size(), 3 * 1368);
    // Record 3 starts after two whole records, at byte 2736. The first record, with the same line,
    // must keep its own note.
    QCOMPARE(Record(kLayout, bytes.mid(2 * 1368)).text(Note), QStringLiteral("cambiata"));
    QCOMPARE(Record(kLayout, bytes.left(1368)).text(Note), QStringLiteral("prima"));
}

// Tags are compared with their case, so this window finds no branch. The double click still closes
// it, but the card stays empty, with no position and no reason.
void ScheduleListsTest::searchReturnNeedsItsTag() {
    Harness harness;
    writeItems(2026, {{QDate(2026, 3, 5), "09:15", "Rata"}});
    openYear(2026);
    auto* search = new TfrmTrovaScadenzario(frmScadenzario);
    search->lblMemory->setText(QStringLiteral("scadenzario")); // small s: not the card's tag
    showForTest(search);
    QTest::mouseClick(search->btnCerca, Qt::LeftButton);
    doubleClickRow(search->lstRecords, 0);
    QVERIFY(!search->isVisible());
    QVERIFY(frmScadenzario->lblPosizione->text().isEmpty());
    QVERIFY(frmScadenzario->txtDettagli->text().isEmpty());
    delete search;
}

// The four items cover both flags. The last holds "si" and "SI", which equal neither flag value,
// so it appears in none of the three lists.
void ScheduleListsTest::listsTestTheirFlagExactly() {
    Harness harness;
    writeItems(2026, {{QDate(2026, 3, 1), "09:00", "a confermare", "C1", "A", kFlagYes, kFlagNo},
                      {QDate(2026, 3, 2), "09:00", "b pagato", "C2", "A", kFlagNo, kFlagYes},
                      {QDate(2026, 3, 3), "09:00", "c da pagare", "C3", "A", kFlagNo, kFlagNo},
                      {QDate(2026, 3, 4), "09:00", "d strano", "C4", "A", "si", "SI"}});
    openYear(2026);
    // Gets the reasons back from the lines: the reason comes first, and 12 characters are just
    // enough for "a confermare". Shorter ones bring padding along, which trimmed removes.
    auto reasons = [](ListWindow& list) {
        QStringList r;
        for (const QString& line : list.lstRecords->texts())
            r.append(line.left(12).trimmed());
        return r;
    };
    TfrmDaConfermare toConfirm;
    showForTest(&toConfirm);
    QCOMPARE(reasons(toConfirm), QStringList({"a confermare"}));
    QCOMPARE(toConfirm.windowTitle(), QStringLiteral(" Riepilogo appuntamenti da confermare"));
    // Despite its name, this window lists what is still to be paid. It looks only at the paid
    // flag, so the item awaiting confirmation is listed here as well.
    TfrmConfermati toPay;
    showForTest(&toPay);
    QCOMPARE(reasons(toPay), QStringList({"a confermare", "c da pagare"}));
    QCOMPARE(toPay.windowTitle(), QStringLiteral(" Riepilogo pagamenti da effettuare"));
    // The counterpart: this class lists the items whose paid flag is yes.
    TfrmNonConfermati paid;
    showForTest(&paid);
    QCOMPARE(reasons(paid), QStringList({"b pagato"}));
    QCOMPARE(paid.windowTitle(), QStringLiteral(" Riepilogo pagamenti effettuati"));
    // Pins the whole layout of a line: the reason is padded to 35 characters, customer and agent
    // to 24 each, and the amount comes last with its euro sign.
    QCOMPARE(paid.lstRecords->lineText(0),
             QStringLiteral("b pagato").leftJustified(35) +
                 "  Data: 02/03/2026  Ora: 09:00  Cliente: " + QStringLiteral("C2").leftJustified(24) +
                 "  Agente:  " + QStringLiteral("A").leftJustified(24) + QStringLiteral("  € 10,00"));
}

void ScheduleListsTest::listLoadsTheChosenItemIntoTheCard() {
    Harness harness;
    // Only a listed record loads: the later, paid record with the same line is not the one chosen.
    Item unpaid{QDate(2026, 3, 1), "09:00", "Rata"};
    // The twin is third in the file and differs only in being paid, so it gives the same line but
    // is left out of this list.
    Item paidTwin = unpaid;
    paidTwin.paid = kFlagYes;
    Item other{QDate(2026, 3, 2), "10:00", "Affitto"};
    writeItems(2026, {unpaid, other, paidTwin});
    openYear(2026);
    auto* list = new TfrmConfermati(frmScadenzario);
    showForTest(list);
    QCOMPARE(list->lstRecords->count(), 2);
    // Lines sorted as text, case of a to z ignored.
    QVERIFY(list->lstRecords->lineText(0).startsWith(QStringLiteral("Affitto")));
    // The row is looked up by its text because sorting puts "Affitto" above "Rata", the reverse of
    // the file order.
    doubleClickRow(list->lstRecords, rowOf(list->lstRecords, QStringLiteral("Rata")));
    QVERIFY(!list->isVisible());
    // Position 1 is the unpaid item. Matching the line against the whole file, with the last equal
    // one winning, would give 3.
    QCOMPARE(frmScadenzario->lblPosizione->text(), QStringLiteral("1"));
    QVERIFY(!frmScadenzario->chkEffettuata->isChecked());
    delete list;
}

void ScheduleListsTest::listPrintsItsTitle() {
    Harness harness;
    writeItems(2026, {{QDate(2026, 3, 1), "09:00", "Rata", "C1", "A", kFlagYes}});
    openYear(2026);
    TfrmDaConfermare list;
    showForTest(&list);
    QTest::mouseClick(list.btnStampa, Qt::LeftButton);
    QCOMPARE(harness.printed.size(), 1);
    const auto& page = harness.printed.front().pages.front();
    QVERIFY(!page.items.empty());
    bool titled = false;
    for (const auto& item : page.items)
        titled = titled || item.text == QStringLiteral("Riepilogo appuntamenti da confermare");
    QVERIFY(titled);
    // The confirmation and payment lists print without the report's author.
    QCOMPARE(harness.printed.front().author, QString());
}

void ScheduleListsTest::dayViewSortsByTime() {
    Harness harness;
    writeItems(2017, {{QDate(2017, 3, 5), "14:00", "tre"},
                      {QDate(2017, 3, 6), "08:00", "altro giorno"},
                      {QDate(2017, 3, 5), "09:30", "uno"},
                      {QDate(2017, 3, 5), "11:15", "due"}});
    // The view takes its day, and with it the year file, from the card's calendar; no year is
    // opened in the card here.
    frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2017, 3, 5));
    TfrmExpGiornaliere view;
    showForTest(&view);
    QCOMPARE(gridColumn(view.grdRecords, 2), QStringList({"09:30", "11:15", "14:00"}));
    // Numbers are given in file order among the items of that day, before sorting: "tre" gets 1,
    // "uno" 2 and "due" 3. Sorted by time, they read 2, 3, 1. The item of 6 March uses up no
    // number.
    QCOMPARE(gridColumn(view.grdRecords, 0), QStringList({"2", "3", "1"}));
    // The last column is the key of month, day, hour and minutes: 5 March at 09:30 gives 03050930.
    QCOMPARE(gridColumn(view.grdRecords, 20), QStringList({"03050930", "03051115", "03051400"}));
    QCOMPARE(view.windowTitle(), QStringLiteral(" Scadenze del giorno"));
}

void ScheduleListsTest::monthViewAndItsExport() {
    Harness harness;
    writeItems(2017, {{QDate(2017, 3, 20), "08:00", "marzo tardi"},
                      {QDate(2017, 4, 1), "08:00", "aprile"},
                      {QDate(2017, 3, 2), "08:00", "marzo presto"}});
    // Only the month and year of the selected day count: no item falls on the 28th, and both March
    // items are listed.
    frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2017, 3, 28));
    TfrmExpMensili view;
    showForTest(&view);
    QCOMPARE(gridColumn(view.grdRecords, 13), QStringList({"marzo presto", "marzo tardi"}));
    // An edited amount goes into the export; the file is not changed.
    const QByteArray yearBytes = harness.fileBytes(QStringLiteral("2017.sca"));
    // Column 15 is the amount. The text has characters with a meaning in markup, so the export has
    // to escape them.
    view.grdRecords->grid()->setData(view.grdRecords->grid()->index(0, 15), QStringLiteral("a < b & c"));
    QTest::mouseClick(view.cmdEsporta, Qt::LeftButton);
    // The export asks twice, and with no answers set here both steps go ahead: the sheet is
    // written and then opened.
    QCOMPARE(harness.questions.size(), 2);
    QCOMPARE(harness.fileBytes(QStringLiteral("2017.sca")), yearBytes);

    QList<test_sheets::HeaderCell> header;
    for (const SheetColumn& c : exportSheetColumns(monthViewColumns()))
        header.append({c.width, c.title.toLatin1()});
    QCOMPARE(header.size(), 20);
    QList<test_sheets::Row> rows;
    for (int r = 0; r < 2; ++r) {
        test_sheets::Row row;
        // Starts at 1 because the number column is not exported; grid column c therefore becomes
        // sheet column c - 1.
        for (int c = 1; c <= 20; ++c)
            row.append(view.grdRecords->cell(r, c).toString().toLatin1());
        rows.append(row);
    }
    // The edited cell at grid column 15 is sheet column 14, and the expected text is given already
    // escaped.
    rows[0][14] = "a &lt; b &amp; c";
    QCOMPARE(harness.fileBytes(QStringLiteral("Scadenze_Mensili.xls")),
             test_sheets::expectedSpreadsheet("Scadenze del mese", header, rows));
    QCOMPARE(harness.opened.size(), 1);
}

// An item is shown from its warning days before the date up to the date itself. Items whose
// warning is not a number are left out without stopping the view.
void ScheduleListsTest::imminentViewSkipsUnreadableRecords() {
    Harness harness;
    const QDate today = QDate::currentDate();
    Item bad{today, "07:00", "illeggibile"};
    bad.avviso = QStringLiteral("x");
    Item later{today, "10:00", "alle dieci"};
    later.avviso = QStringLiteral("3");
    Item past{today.addDays(-1), "09:00", "ieri"};
    past.avviso = QStringLiteral("5");
    // Three days ahead with a warning of two days, so it is not due for showing yet.
    Item early{today.addDays(3), "09:00", "troppo presto"};
    early.avviso = QStringLiteral("2");
    // Keeps the default warning of 0, which still covers an item dated today.
    Item now{today, "08:00", "alle otto"};
    writeItems(today.year(), {bad, later, past, early, now});
    TfrmExpImminenti view;
    showForTest(&view);
    QCOMPARE(gridColumn(view.grdRecords, 13), QStringList({"alle otto", "alle dieci"}));
    // The number follows the order in the file among the items shown, so "alle dieci" has 1 and
    // "alle otto" 2. Skipped items leave no gap.
    QCOMPARE(gridColumn(view.grdRecords, 0), QStringList({"2", "1"}));
}

void ScheduleListsTest::viewOfAYearWithoutFile() {
    Harness harness;
    frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2019, 6, 1));
    TfrmExpGiornaliere view;
    showForTest(&view);
    // A view with nothing to show keeps ten blank rows, and the export below writes those ten rows
    // as well. Showing it also creates the missing year file.
    QCOMPARE(view.grdRecords->rows(), 10);
    QVERIFY(QFile::exists(harness.pathOf(QStringLiteral("2019.sca"))));
    QTest::mouseClick(view.cmdEsporta, Qt::LeftButton);
    QList<test_sheets::HeaderCell> header;
    for (const SheetColumn& c : exportSheetColumns(viewColumns()))
        header.append({c.width, c.title.toLatin1()});
    QCOMPARE(harness.fileBytes(QStringLiteral("Scadenze_Giornaliere.xls")),
             test_sheets::expectedSpreadsheet("Scadenze del giorno", header, test_sheets::emptyRows(10, 20)));
}

void ScheduleListsTest::yearExportByteForByte() {
    Harness harness;
    std::vector<Record> records;
    for (int seed = 0; seed < 3; ++seed)
        records.push_back(test_records::distinctRecord(kLayout, seed));
    writeYear(2026, records);
    openYear(2026);
    TfrmExpScadenzario exportWindow;
    showForTest(&exportWindow);
    QCOMPARE(exportWindow.grdRecords->rows(), 3);
    // The whole-year window keeps the records in file order, so numbers and positions agree.
    QCOMPARE(gridColumn(exportWindow.grdRecords, 0), QStringList({"1", "2", "3"}));
    // An edit in the payment method, then No to the first question: nothing written.
    exportWindow.grdRecords->grid()->setData(exportWindow.grdRecords->grid()->index(1, 14),
                                             QStringLiteral("Bonifico"));
    // One answer is enough, as a No to the first question ends the export before the second is
    // asked.
    harness.answers = {false};
    QTest::mouseClick(exportWindow.cmdEsporta, Qt::LeftButton);
    QVERIFY(!QFile::exists(harness.pathOf(QStringLiteral("Scadenzario_e_Appuntamenti.xls"))));
    // Yes to the first question writes the sheet, No to the second leaves it unopened.
    harness.answers = {true, false};
    QTest::mouseClick(exportWindow.cmdEsporta, Qt::LeftButton);
    QVERIFY(harness.opened.isEmpty());

    // The fields in sheet order, matching the header below by position. Names and titles do not
    // always agree: NumTessera goes under "Zona di appartenenza" and Officina under the payment
    // method.
    const Field order[] = {Data,     Ora,      Pagatore,     CodFisc,    NumTessera,   Carica,   TelCel,
                           Recapito, Anticipi, Complessivo,  Rateazione, Beneficiario, Dettagli, Officina,
                           Costo,    Contatto, DaConfermare, Effettuata, Note};
    QList<test_sheets::Row> rows;
    for (int seed = 0; seed < 3; ++seed) {
        test_sheets::Row row;
        for (Field f : order)
            row.append(test_records::distinctText(kLayout, f, seed).toLatin1());
        rows.append(row);
    }
    // The edit was made in grid row 1, column 14. Without the number column that is entry 13, in
    // the second record.
    rows[1][13] = "Bonifico";
    // Written out in full and not taken from the column table, so a changed title or width shows
    // up here. The titles are Latin-1 bytes: \xe0 is the accented a, and the blank after it ends
    // the escape.
    const QList<test_sheets::HeaderCell> header = {
        {150, "Data scadenza"},
        {150, "Ora appuntamento"},
        {250, "Cognome e nome cliente"},
        {200, "Codice fiscale"},
        {250, "Zona di appartenenza"},
        {250, "Questioni in sospeso"},
        {200, "Tel. cellulare"},
        {200, "Recapito preferenziale"},
        {250, "Operatore telefonico"},
        {250, "Luogo appuntamento"},
        {200, "Durata prevista"},
        {250, "Agente incaricato"},
        {300, "Causale scadenza"},
        {300, "Modalit\xe0 di pagamento"},
        {200, "Importo in euro"},
        {250, "Estremi ricevuta"},
        {250, "Appuntamento da confermare"},
        {250, "Pagamento effettuato"},
        {300, "Note"},
    };
    QCOMPARE(harness.fileBytes(QStringLiteral("Scadenzario_e_Appuntamenti.xls")),
             test_sheets::expectedSpreadsheet("Scadenzario e Appuntamenti", header, rows));
}

void ScheduleListsTest::yearExportOfAnEmptyYear() {
    Harness harness;
    openYear(2030);
    TfrmExpScadenzario exportWindow;
    showForTest(&exportWindow);
    // Ten blank rows stand in for the missing records, while the year file is created with no
    // bytes in it.
    QCOMPARE(exportWindow.grdRecords->rows(), 10);
    QCOMPARE(harness.fileBytes(QStringLiteral("2030.sca")).size(), 0);
    QVERIFY(QFile::exists(harness.pathOf(QStringLiteral("2030.sca"))));
}

void ScheduleListsTest::gridColumnsAndEditableSet() {
    const QStringList editable = {"Modalità di pagamento",      "Importo in euro",      "Estremi ricevuta",
                                  "Appuntamento da confermare", "Pagamento effettuato", "Codice univoco"};
    // The order matters to the checks below, which go by index: 0 is the whole year with 20
    // columns, 1 and 2 are the views with 21, and only the month view has the narrower column 7.
    const std::span<const ExportColumn> tables[] = {yearColumns(), viewColumns(), monthViewColumns()};
    for (std::size_t t = 0; t < std::size(tables); ++t) {
        const std::vector<GridColumn> columns = exportGridColumns(tables[t]);
        QCOMPARE(int(columns.size()), t == 0 ? 20 : 21);
        QCOMPARE(columns[0].title, QStringLiteral("N."));
        QVERIFY(!columns[0].editable);
        QCOMPARE(columns[7].title, QStringLiteral("Tel. cellulare"));
        QCOMPARE(columns[7].width, t == 2 ? 180 : 200);
        // Checks both directions: a column is editable exactly when its title is in the list.
        // Column 0 was tested on its own above.
        for (std::size_t c = 1; c < columns.size(); ++c)
            QCOMPARE(columns[c].editable, editable.contains(columns[c].title));
        if (t > 0)
            QCOMPARE(columns[20].title, QStringLiteral("Codice univoco"));
    }
    // The whole-year export shows and exports every field but the day, month, year, hour, minutes and
    // warning days; the views add the key.
    const Field order[] = {Data,     Ora,      Pagatore,     CodFisc,    NumTessera,   Carica,   TelCel,
                           Recapito, Anticipi, Complessivo,  Rateazione, Beneficiario, Dettagli, Officina,
                           Costo,    Contatto, DaConfermare, Effettuata, Note};
    // The key needs a readable date and time, so those parts replace the seed text. Mese keeps its
    // seed text; the month 03 stands in Data.
    const Record record = test_records::distinctRecord(kLayout, 3,
                                                       {{Data, QStringLiteral("05/03/2026")},
                                                        {Giorno, QStringLiteral("05")},
                                                        {OreApp, QStringLiteral("09")},
                                                        {MinutiApp, QStringLiteral("30")}});
    // This table has no number column, so entry c is field c of the order, one less than its
    // column in the grid. That puts the key at entry 19 and not 20.
    for (std::size_t c = 0; c < std::size(order); ++c)
        QCOMPARE(viewColumns()[c].cell.text(record.view()), record.trimmed(order[c]));
    QCOMPARE(viewColumns()[19].cell.text(record.view()), QStringLiteral("03050930"));
}

void ScheduleListsTest::gridWindowsHelp() {
    Harness harness;
    openYear(2026);
    QStringList titles;
    // One driver for each of the four help dialogs opened below. They hold titles by reference,
    // which is valid because it lives until the end of the test.
    for (int i = 0; i < 4; ++i)
        harness.dialogDrivers.push_back([&titles](QDialog* dialog) {
            auto* help = qobject_cast<TfrmGuida*>(dialog);
            QVERIFY(help);
            titles.append(help->lblTitolo->text());
        });
    TfrmExpImminenti imminent;
    TfrmExpGiornaliere day;
    TfrmExpMensili month;
    TfrmExpScadenzario year;
    for (ExportWindow* window : std::initializer_list<ExportWindow*>{&imminent, &day, &month, &year})
        QTest::mouseClick(window->cmdGuida, Qt::LeftButton);
    // The titles come in the order of the clicks. The day and month views share one title.
    QCOMPARE(titles, QStringList({"Visualizzazione scadenze o appuntamenti.",
                                  "Visualizzazione scadenze e appuntamenti.",
                                  "Visualizzazione scadenze e appuntamenti.",
                                  "Esportazione Scadenzario e appuntamenti in Microsoft Excel."}));
}

QTEST_MAIN(ScheduleListsTest)
#include "test_schedule_lists.moc"
