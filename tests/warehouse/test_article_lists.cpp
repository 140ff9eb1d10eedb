/*
 * Drives the warehouse article windows (search, low stock, export) through real widget events and
 * checks what reaches the screen, the printer, the article card and the disk. Each test makes a
 * Harness first, writes an archive where it needs records, then shows a window and clicks. The
 * harness supplies the folder, holds the scripted answers and collects messages, printed documents
 * and opened addresses. The card is the global frmMagazzino, created before each test and deleted
 * after it, and the picker reaches it through branches registered by tag.
 */
#include "common/result_list.h"
#include "common/spreadsheet_export.h"
#include "core/archive.h"
#include "support/file_size_limit.h"
#include "support/harness.h"
#include "support/records.h"
#include "support/spreadsheet_files.h"
#include "support/window_tables.h"
#include "warehouse/TfrmExpMagazzino.h"
#include "warehouse/TfrmMagazzino.h"
#include "warehouse/TfrmSottoscorta.h"
#include "warehouse/TfrmTrovaMagazzino.h"
#include "warehouse/article_lines.h"
#include "warehouse/article_record.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace warehouse;
using platform::MessageKind;

namespace {

// Builds a record from the values the tests vary and derives the rest from the code: "K1" gives
// model "M-K1" and Onde "scade K1". Tipologia is not set here, so tests can use it to tell apart
// records that otherwise look the same.
Record article(const QString& code, const QString& brand, const QString& stock, const QString& threshold,
               const QString& note = QString()) {
    return test_records::recordWith(kLayout, {{Codice, code},
                                              {Marca, brand},
                                              {Modello, QStringLiteral("M-") + code},
                                              {Costo, QStringLiteral("1,00")},
                                              {Giacenza, stock},
                                              {Sottoscorta, threshold},
                                              {Note, note},
                                              {Onde, QStringLiteral("scade ") + code}});
}

// The list must already be shown, because the click point comes from the row's laid-out rectangle.
// The event goes to the viewport, since that is the widget which receives mouse input in a Qt item
// view.
void doubleClickRow(ResultList* list, int row) {
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Reads the codes back in display order. The code takes the first 30 characters of a line, padded
// with blanks, so cutting there and trimming yields the code alone.
QStringList codesListed(ResultList* list) {
    QStringList codes;
    for (int row = 0; row < list->count(); ++row)
        codes << list->lineText(row).left(30).trimmed();
    return codes;
}

// The picker targets, as program/ registers them.
void registerCardBranch() {
    // The lambda reads frmMagazzino when a record is picked, not when the branch is added, so it
    // reaches the card that exists at that moment. Tests that want the picker to fill the card
    // must call this themselves.
    TfrmTrovaMagazzino::pickBranches().add(
        QStringLiteral("magazzino"),
        [](const RecordView& record, int number) { frmMagazzino->loadCard(record, number); });
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init and cleanup around each
// one. A new test has to be declared among these slots, or it is compiled but never run.
class ArticleListsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void searchFilters();
    void searchLinesCountAndOrder();
    void searchIgnoresOnlyAtoZCase();
    void searchFailureInPlainBox();
    void pickerLoadsTheLastEqualLine();
    void pickerTags();
    void lowStockList();
    void lowStockLoadsCardAndPrints();
    void exportColumns();
    void exportBytes();
    void exportEmptyArchive();
    void exportFailsOnFullDevice();
};

// Gives each test an empty card, so a text found in it later can only come from that test's own
// pick.
void ArticleListsTest::init() {
    frmMagazzino = new TfrmMagazzino();
    frmMagazzino->setObjectName(QStringLiteral("frmMagazzino"));
}

void ArticleListsTest::cleanup() {
    // The tables outlive a single test while a branch may hold a reference to a local variable, as
    // in pickerTags, so they are emptied before the next test can pick through them.
    TagTableBase::clearAll();
    delete frmMagazzino;
    // Leaves no dangling global between this test and the next init.
    frmMagazzino = nullptr;
}

// Pairs each filter box with its label and with the record field it must search. A box wired to
// the wrong field would still look right on screen, which is why the field is part of the table.
void ArticleListsTest::searchFilters() {
    Harness harness;
    const window_tables::ExpectedFilter expected[] = {
        {"txtCodice", "Codice articolo:", Codice},
        {"txtTipologia", "Tipologia:", Tipologia},
        {"txtMarca", "Marca:", Marca},
        {"txtModello", "Modello:", Modello},
        {"txtDescrizione", "Descrizione:", Descrizione},
        {"txtAccessori", "Accessori:", Accessori},
        {"txtFornitore", "Fornitore:", Fornitore},
        {"txtDocumento", "Estremi documento di acquisto:", Documento},
        {"txtCollocazione", "Collocazione in magazzino:", Collocazione},
        {"txtNote", "Note:", Note},
    };
    // The helper receives a factory rather than a window, so it can create the search window
    // itself. The archive name and layout let it work on records of the right shape.
    window_tables::checkSearchFilters([] { return new TfrmTrovaMagazzino(); }, kArchiveName, kLayout,
                                      expected);
}

// Follows the search from a folder without an archive to a sorted list, then to combined filters,
// find-next and printing. Each stage uses a new window, so no filter text or result is carried
// over from the stage before.
void ArticleListsTest::searchLinesCountAndOrder() {
    Harness harness;
    TfrmTrovaMagazzino window;
    QCOMPARE(window.windowTitle(), QStringLiteral(" Trova articoli in magazzino"));
    QCOMPARE(window.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 0 schede."));
    showForTest(&window);
    QTest::mouseClick(window.btnCerca, Qt::LeftButton);
    QCOMPARE(window.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 0 schede."));
    // The test has written no archive by this point, yet the file is there after the search:
    // searching with no archive counts as an empty result, not as an error.
    QVERIFY(QFile::exists(harness.pathOf(kArchiveName)));

    // The file order is Z9, a1, B2 and a plain character sort would give B2, Z9, a1. The expected
    // a1, B2, Z9 therefore differs from both and proves that case is ignored in sorting.
    test_records::writeArchiveFile(kArchiveName,
                                   {article("Z9", "ROSSI", "1", "0"), article("a1", "Bianchi", "2", "0"),
                                    article("B2", "rossini", "3", "0", "nota")});
    TfrmTrovaMagazzino all;
    showForTest(&all);
    QTest::mouseClick(all.btnCerca, Qt::LeftButton);
    QVERIFY(all.panContainer->isVisible());
    QCOMPARE(all.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 3 schede."));
    // Sorted by the whole line, a to z counting as A to Z: by code, not by file order.
    QCOMPARE(codesListed(all.lstRecords), (QStringList{"a1", "B2", "Z9"}));
    // Ties the window to articleSearchLine: the row must be exactly what that function returns, so
    // the column rules need testing only there.
    QCOMPARE(all.lstRecords->lineText(1),
             articleSearchLine(article("B2", "rossini", "3", "0", "nota").view()));

    // Two filters: both must match.
    TfrmTrovaMagazzino two;
    showForTest(&two);
    // "ross" matches both ROSSI and rossini, and "NOT" matches only the note "nota" of B2. One
    // record is left only if the filters are joined by "and", and typing in the other case shows
    // that both ignore it.
    QTest::keyClicks(two.txtMarca, QStringLiteral("ross"));
    QTest::keyClicks(two.txtNote, QStringLiteral("NOT"));
    QTest::mouseClick(two.btnCerca, Qt::LeftButton);
    QCOMPARE(codesListed(two.lstRecords), QStringList{"B2"});
    // The label keeps the plural "schede" for a single record; the wording is fixed and only the
    // number changes.
    QCOMPARE(two.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 1 schede."));

    // Find-next and print.
    two.txtTrova->setText(QStringLiteral("b2"));
    // The lower-case "b2" has to find the line that starts with "B2", so find-next ignores case as
    // well.
    QTest::mouseClick(two.btnTrova, Qt::LeftButton);
    QCOMPARE(two.lstRecords->currentIndex().row(), 0);
    QTest::mouseClick(two.btnStampa, Qt::LeftButton);
    QCOMPARE(harness.printed.size(), 1);
    // The title is looked up by item name on the first printed page, so the check does not depend
    // on where the title is placed.
    QVERIFY(harness.printed.front().pages.front().find(QStringLiteral("txtTitolo"))->text ==
            QStringLiteral("Riepilogo articoli in magazzino"));
}

// Case is folded for the letters A to Z only. "PERCHÉ" and "perché" still differ in their last
// letter, so the filter "perché" finds E2 and leaves E1 out. Full Unicode folding would list both.
void ArticleListsTest::searchIgnoresOnlyAtoZCase() {
    Harness harness;
    test_records::writeArchiveFile(kArchiveName,
                                   {article("E1", "PERCHÉ", "1", "0"), article("E2", "perché", "1", "0")});
    TfrmTrovaMagazzino window;
    showForTest(&window);
    window.txtMarca->setText(QStringLiteral("perché"));
    QTest::mouseClick(window.btnCerca, Qt::LeftButton);
    QCOMPARE(codesListed(window.lstRecords), QStringList{"E2"});
}

void ArticleListsTest::searchFailureInPlainBox() {
    Harness harness;
    // A folder that bears the archive's name makes the file impossible to open, which produces a
    // read failure without changing permissions.
    QVERIFY(QDir(harness.folder()).mkdir(kArchiveName));
    TfrmTrovaMagazzino window;
    showForTest(&window);
    QTest::mouseClick(window.btnCerca, Qt::LeftButton);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Plain);
    QCOMPARE(harness.onlyMessage().text, kArchiveErrorText);
    // After a failure the window stays on its starting panel instead of showing an empty list that
    // could be taken for a search without matches.
    QVERIFY(window.panAvvio->isVisible());
}

// A list row carries only text, so equal lines cannot be told apart by it. The rule fixed here is
// that the last record with that line wins, even when the first of the equal rows is clicked.
void ArticleListsTest::pickerLoadsTheLastEqualLine() {
    Harness harness;
    registerCardBranch();
    // Records 2 and 4 give the same line; they differ in a field the line does not show.
    Record second = article("D", "ACME", "4", "1");
    Record fourth = article("D", "ACME", "4", "1");
    second.setText(Tipologia, QStringLiteral("seconda"));
    fourth.setText(Tipologia, QStringLiteral("quarta"));
    test_records::writeArchiveFile(
        kArchiveName, {article("C", "X", "1", "0"), second, article("E", "Y", "1", "0"), fourth});
    TfrmTrovaMagazzino window;
    // The text of lblMemory is the tag that selects which registered branch receives the picked
    // record.
    window.lblMemory->setText(QStringLiteral("magazzino"));
    showForTest(&window);
    QTest::keyClicks(window.txtCodice, QStringLiteral("D"));
    QTest::mouseClick(window.btnCerca, Qt::LeftButton);
    QCOMPARE(window.lstRecords->count(), 2);
    doubleClickRow(window.lstRecords, 0);
    // The number is the record's position in the whole archive, counted from 1. The match is
    // second in the result list but fourth in the file, and the card must show 4.
    QCOMPARE(frmMagazzino->lblPosizione->text(), QStringLiteral("4"));
    QCOMPARE(frmMagazzino->txtTipologia->text(), QStringLiteral("quarta"));
    QCOMPARE(frmMagazzino->memOnde->text(), QStringLiteral("scade D"));
    // Picking a record also closes the picker.
    QVERIFY(!window.isVisible());
}

// Blanks around a tag are ignored but its case is not: " riepilogo " reaches its branch, while
// "Magazzino" does not reach "magazzino". A tag without a branch loads nothing, yet the window
// still closes.
void ArticleListsTest::pickerTags() {
    Harness harness;
    registerCardBranch();
    QString seen;
    // The branch writes to a local variable of this test, so it must not be called once the test
    // has returned.
    TfrmTrovaMagazzino::pickBranches().add(
        QStringLiteral("riepilogo"),
        [&seen](const RecordView& record, int) { seen = record.trimmed(Codice); });
    test_records::writeArchiveFile(kArchiveName, {article("K1", "X", "1", "0")});
    for (const char* tag : {" riepilogo ", "Magazzino", "altro"}) {
        TfrmTrovaMagazzino window;
        window.lblMemory->setText(QString::fromLatin1(tag));
        showForTest(&window);
        QTest::mouseClick(window.btnCerca, Qt::LeftButton);
        doubleClickRow(window.lstRecords, 0);
        QVERIFY(!window.isVisible());
    }
    // Only the first turn of the loop can set this value, since the other two tags do not name
    // this branch.
    QCOMPARE(seen, QStringLiteral("K1"));
    // Neither the capitalised nor the unknown tag reached the card.
    QCOMPARE(frmMagazzino->txtCodice->text(), QString());
}

// An article is listed when its stock is at or below its threshold, compared as numbers. S55 (5
// against 5) is in and S65 (6 against 5) is out. S109 and S910 catch a comparison of texts, which
// would put "10" before "9" and so swap the two results.
void ArticleListsTest::lowStockList() {
    Harness harness;
    test_records::writeArchiveFile(kArchiveName,
                                   {article("S00", "a", "0", "0"), article("S55", "b", "5", "5"),
                                    article("S65", "c", "6", "5"), article("Sneg", "d", "-3", "0"),
                                    article("S109", "e", "10", "9"), article("Sbad", "f", "x", "5"),
                                    article("S910", "g", "9", "10")});
    TfrmSottoscorta list;
    QCOMPARE(list.windowTitle(), QStringLiteral(" Materiali in esaurimento"));
    showForTest(&list);
    // The unreadable stock is skipped and the list goes on after it.
    QCOMPARE(codesListed(list.lstRecords), (QStringList{"S00", "S55", "S910", "Sneg"}));
    // A stock that is not a number is passed over silently, without a message to the user.
    QVERIFY(harness.messages.isEmpty());
}

// Two records share one line because the threshold is not part of it. With stock 9, the threshold
// 9 puts the first on the list and the threshold 1 keeps the second off. Choosing the last equal
// line of the whole archive would load the wrong record.
void ArticleListsTest::lowStockLoadsCardAndPrints() {
    Harness harness;
    Record unlisted = article("L", "Z", "9", "1");
    Record listed = article("L", "Z", "9", "1");
    listed.setText(Sottoscorta, QStringLiteral("9"));
    listed.setText(Tipologia, QStringLiteral("elencato"));
    unlisted.setText(Tipologia, QStringLiteral("non elencato"));
    // The later record gives the same line but is not listed: the listed one loads.
    test_records::writeArchiveFile(kArchiveName, {listed, unlisted});
    TfrmSottoscorta list;
    showForTest(&list);
    QCOMPARE(list.lstRecords->count(), 1);
    QTest::mouseClick(list.btnStampa, Qt::LeftButton);
    QCOMPARE(harness.printed.size(), 1);
    QCOMPARE(harness.printed.front().pages.front().find(QStringLiteral("txtTitolo"))->text,
             QStringLiteral("Materiali in esaurimento"));
    // No branch is registered and no tag is set in this test, so the low stock window loads the
    // card directly.
    doubleClickRow(list.lstRecords, 0);
    QCOMPARE(frmMagazzino->lblPosizione->text(), QStringLiteral("1"));
    QCOMPARE(frmMagazzino->txtTipologia->text(), QStringLiteral("elencato"));
    QVERIFY(!list.isVisible());
}

// Fixes the order, headings and widths of the grid. The leading "N." column has no counterpart in
// the exported file, so a field's grid column is one higher than its position in an exported row.
void ArticleListsTest::exportColumns() {
    Harness harness;
    test_records::writeArchiveFile(kArchiveName, {test_records::distinctRecord(kLayout)});
    TfrmExpMagazzino window;
    QCOMPARE(window.windowTitle(), QStringLiteral(" Esporta archivio prodotti e servizi in Microsoft Excel"));
    showForTest(&window);
    const window_tables::ExpectedColumn expected[] = {
        {"N.", 60, false},
        {"Codice articolo", 150, false},
        {"Tipologia", 150, false},
        {"Marca", 150, false},
        {"Modello", 150, false},
        {"Descrizione", 350, false},
        {"Accessori", 350, true},
        {"Fornitore", 200, false},
        {"Recapito preferenziale", 250, false},
        {"Data acquisto", 100, false},
        {"Estremi documento di acquisto", 350, false},
        {"Modalità ordine merce", 250, false},
        {"Giacenza", 100, false},
        {"Costo", 100, false},
        {"Valore", 100, false},
        {"Prezzo senza IVA", 100, false},
        {"Perc. IVA", 100, false},
        {"Prezzo con IVA", 100, false},
        {"Collocazione in magazzino", 300, false},
        {"Altezza", 200, true},
        {"Larghezza", 200, true},
        {"Lunghezza", 200, true},
        {"Scadenza", 200, true},
        {"Note", 350, false},
    };
    window_tables::checkGridColumns(window.grdRecords, expected);
}

// Compares the exported file byte for byte with one built here from the same records. The archive
// bytes are read beforehand to prove that exporting, even after an edit in the grid, leaves the
// archive as it was.
void ArticleListsTest::exportBytes() {
    Harness harness;
    // This note holds the characters that HTML requires to be escaped and one accented letter, so
    // escaping and encoding are both exercised in a single cell.
    const Record first = test_records::distinctRecord(kLayout, 1, {{Note, QStringLiteral("a<b & c>d è")}});
    const Record second = test_records::distinctRecord(kLayout, 2);
    test_records::writeArchiveFile(kArchiveName, {first, second});
    const QByteArray archiveBefore = harness.fileBytes(kArchiveName);
    TfrmExpMagazzino window;
    showForTest(&window);
    QCOMPARE(window.grdRecords->grid()->rowCount(), 2);
    // An edit in the grid reaches the file, not the archive.
    window.grdRecords->grid()->setData(window.grdRecords->grid()->index(1, 6),
                                       QStringLiteral("nuovi accessori"));
    // The first answer confirms the export and the second agrees to open the result. They are
    // given before the click because the questions come up while it is being handled.
    harness.answers = {true, true};
    QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);

    // Lists the fields in column order, which is not record order: Descrizione comes before
    // Accessori here but after it in the layout. Consumo, Aderenza, Rumore and Onde appear under
    // the headings Altezza, Larghezza, Lunghezza and Scadenza.
    const int fields[] = {
        Codice,         Tipologia,    Marca,   Modello,  Descrizione, Accessori, Fornitore, Recapiti,
        Data,           Documento,    Ordine,  Giacenza, Costo,       Valore,    Prezzo,    PercIva,
        Prezzo_con_Iva, Collocazione, Consumo, Aderenza, Rumore,      Onde,      Note};
    // Widths and some headings differ from those of the grid, for example "Estremi documento
    // acquisto" without "di". The two tables must be kept separately. The accented letter is
    // written as its single Latin-1 byte, because the file is compared as bytes.
    const QList<test_sheets::HeaderCell> header = {{250, "Codice articolo"},
                                                   {250, "Tipologia"},
                                                   {250, "Marca"},
                                                   {250, "Modello"},
                                                   {400, "Descrizione"},
                                                   {400, "Accessori"},
                                                   {250, "Fornitore"},
                                                   {250, "Recapito preferenziale"},
                                                   {200, "Data acquisto"},
                                                   {350, "Estremi documento acquisto"},
                                                   {350, "Modalit\xE0 ordine merce"},
                                                   {200, "Giacenza"},
                                                   {200, "Costo"},
                                                   {200, "Valore"},
                                                   {200, "Prezzo senza IVA"},
                                                   {150, "Perc. IVA"},
                                                   {200, "Prezzo con IVA"},
                                                   {350, "Collocazione in magazzino"},
                                                   {200, "Altezza"},
                                                   {200, "Larghezza"},
                                                   {200, "Lunghezza"},
                                                   {200, "Scadenza"},
                                                   {400, "Note"}};
    QList<test_sheets::Row> rows;
    for (const Record* record : {&first, &second}) {
        test_sheets::Row row;
        for (int field : fields)
            row << record->trimmed(field).toLatin1();
        rows << row;
    }
    // Index 22 is the last of the 23 fields, the note. The escaped text replaces the raw one, and
    // è is the one byte E8.
    rows[0][22] = "a&lt;b &amp; c&gt;d \xE8";
    // Grid column 6 of the second row becomes index 5 here, because the "N." column is not
    // exported.
    rows[1][5] = "nuovi accessori";
    QCOMPARE(harness.fileBytes(kExportFileName), test_sheets::expectedSpreadsheet("Magazzino", header, rows));
    QCOMPARE(harness.fileBytes(kArchiveName), archiveBefore);
    QCOMPARE(harness.opened, QList<QUrl>{QUrl::fromLocalFile(harness.pathOf(kExportFileName))});
}

// With no records the grid still offers ten blank rows, and these are exported too. That gives 11
// table rows with the heading and 10 x 23 = 230 empty cells.
void ArticleListsTest::exportEmptyArchive() {
    Harness harness;
    TfrmExpMagazzino window;
    showForTest(&window);
    QCOMPARE(window.grdRecords->grid()->rowCount(), 10);
    // The export is confirmed but opening is refused, so the file must exist while nothing is
    // opened.
    harness.answers = {true, false};
    QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
    const QByteArray bytes = harness.fileBytes(kExportFileName);
    QCOMPARE(bytes.count("<tr>"), 11);
    QCOMPARE(bytes.count("<td style=\"text-align: left;\"></td>"), 10 * 23);
    QVERIFY(!bytes.contains("Sottoscorta"));
    QVERIFY(harness.opened.isEmpty());
}

// A write that breaks off halfway must end in the failure text, with the archive unchanged and the
// window still open on its rows so that the user can try again.
void ArticleListsTest::exportFailsOnFullDevice() {
    Harness harness;
    test_records::writeArchiveFile(
        kArchiveName, {test_records::distinctRecord(kLayout, 1), test_records::distinctRecord(kLayout, 2)});
    const QByteArray archiveBefore = harness.fileBytes(kArchiveName);
    TfrmExpMagazzino window;
    showForTest(&window);
    harness.answers = {true, true};
    {
        // Room for the start of the file only: the export must not claim success.
        FileSizeLimit limit(1000);
        QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
    }
    // A second answer was ready, but only the export question was asked. The offer to open the
    // file must not follow a failed write.
    QCOMPARE(harness.questions, QStringList{kExportQuestionText});
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Plain);
    QCOMPARE(harness.onlyMessage().text, kExportFailureText);
    QVERIFY(harness.opened.isEmpty());
    QCOMPARE(harness.fileBytes(kArchiveName), archiveBefore);
    QCOMPARE(window.grdRecords->grid()->rowCount(), 2);
    QVERIFY(window.isVisible());
}

// Starts a full QApplication, which widgets need. The moc file has to be included afterwards
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ArticleListsTest)
#include "test_article_lists.moc"
