/*
 * Checks the dialog that searches the article archive and imports the chosen article into a sale,
 * lowering its stock on request. init() registers a branch under the tag "registro" and gives the
 * dialog the same tag, so a successful import ends in the test's own list instead of a sales
 * window. The usual path is to write an archive, search, select a line and press one of the two
 * import buttons. The tests then compare messages, labels, the collected imports and the bytes of
 * the archive file, since a refused or failed import must leave them all as they were.
 */
#include "common/result_list.h"
#include "core/archive.h"
#include "core/tag_table.h"
#include "sales/TfrmImportaMagazzino.h"
#include "sales/article_import.h"
#include "sales/sale_lines.h"
#include "warehouse/article_record.h"

#include "file_size_limit.h"
#include "harness.h"
#include "records.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace warehouse;
using test_records::distinctRecord;
using test_records::writeArchiveFile;

namespace {

// The seed gives the price with tax its last digit, so seed 3 stores "12,3", and that price later
// shows which record was imported. Articles with the same code, stock and cost give equal list
// lines even when their seeds differ.
Record article(int seed, const QString& code, const QString& stock, const QString& cost) {
    return distinctRecord(kLayout, seed,
                          {{Codice, code},
                           {Descrizione, "Lampada"},
                           {Prezzo, "10,00"},
                           {Prezzo_con_Iva, QStringLiteral("12,%1").arg(seed)},
                           {Giacenza, stock},
                           {Costo, cost},
                           {Valore, "1,00"}});
}

// Cuts record n, counted from one, out of the file's bytes. Records lie end to end with no header,
// so record 3 starts two record lengths in. The cast makes the product a qsizetype.
Record archiveRecord(const QByteArray& bytes, int n) {
    return Record(kLayout, bytes.mid(qsizetype(n - 1) * kLayout.size(), kLayout.size()));
}

} // namespace

class ArticleImportTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void eachFilterLooksInItsOwnField();
    void clickShowsTheDesignatedArticle();
    void importLowersTheChosenOfTwoEqualLines();
    void importNeverTouchesARecordTheListDidNotShow();
    void refusedQuantities_data();
    void refusedQuantities();
    void importWithoutStockChangeWritesNothing();
    void noSelectionWarns();
    void archiveFailureDuringImportIsReported();
    void failedStockWriteLeavesTheDialogAsItWas();

private:
    void search();
    void selectLine(int row);
    std::unique_ptr<Harness> harness;
    std::unique_ptr<TfrmImportaMagazzino> dialog;
    // What the branch received, in order: the price with tax and the record number.
    QList<std::pair<QString, int>> imported;
};

void ArticleImportTest::init() {
    harness = std::make_unique<Harness>();
    imported.clear();
    // The import finds its receiver by tag. The lambda holds this test object, which outlives each
    // dialog made here.
    TfrmImportaMagazzino::pickBranches().add("registro", [this](const RecordView& record, int number) {
        imported.append({record.trimmed(Prezzo_con_Iva), number});
    });
    dialog = std::make_unique<TfrmImportaMagazzino>();
    // Must equal the tag registered above, or the import would not reach the test's branch.
    dialog->lblMemory->setText("registro");
    // Tests that set no quantity of their own therefore import one piece.
    dialog->txtQuant->setText("1");
    showForTest(dialog.get());
}

void ArticleImportTest::cleanup() {
    dialog.reset();
    // The branch table is reached through a static call and does not die with the dialog, so it is
    // emptied before the next init() registers the same tag again.
    TagTableBase::clearAll();
    harness.reset();
}

// Leaves the filters as the test set them; with none filled in, the whole archive is listed. A
// failed check here ends this helper, not the calling test.
void ArticleImportTest::search() {
    QTest::mouseClick(dialog->btnCerca, Qt::LeftButton);
    QVERIFY(dialog->panContainer->isVisible());
}

// Selects the row and then clicks the middle of it, so the dialog gets both the selection and the
// mouse event a user would cause. Rows count from zero, unlike record numbers.
void ArticleImportTest::selectLine(int row) {
    dialog->lstRecords->selectRow(row);
    const QRect rect = dialog->lstRecords->visualRect(dialog->lstRecords->model()->index(row, 0));
    QTest::mouseClick(dialog->lstRecords->viewport(), Qt::LeftButton, {}, rect.center());
}

// Each box in turn gets the text that record 1 holds in the matching field. Texts differ between
// fields and between records, so a box joined to the wrong field would find nothing.
void ArticleImportTest::eachFilterLooksInItsOwnField() {
    const std::pair<const char*, int> filters[] = {{"txtCodice", Codice},
                                                   {"txtTipologia", Tipologia},
                                                   {"txtMarca", Marca},
                                                   {"txtModello", Modello},
                                                   {"txtDescrizione", Descrizione},
                                                   {"txtAccessori", Accessori},
                                                   {"txtFornitore", Fornitore},
                                                   {"txtDocumento", Documento},
                                                   {"txtCollocazione", Collocazione},
                                                   {"txtNote", Note}};
    std::vector<Record> records;
    for (int i = 0; i < 3; ++i)
        records.push_back(distinctRecord(kLayout, i));
    writeArchiveFile(kArchiveName, records);
    for (const auto& [box, field] : filters) {
        // A new dialog for each filter, since text left in the previous box would narrow the next
        // search too.
        dialog = std::make_unique<TfrmImportaMagazzino>();
        showForTest(dialog.get());
        QLineEdit* own = dialog->findChild<QLineEdit*>(QString::fromLatin1(box));
        QVERIFY(own);
        // Lower case shows that the filters ignore case.
        own->setText(test_records::distinctText(kLayout, field, 1).toLower());
        QTest::mouseClick(dialog->btnCerca, Qt::LeftButton);
        QCOMPARE(dialog->lstRecords->count(), 1);
        QCOMPARE(dialog->lstRecords->lineText(0), sales::articleImportLine(records[1].view()));
        QCOMPARE(dialog->lblTrovate->text(), QStringLiteral("Il presente elenco contiene 1 schede."));
    }
}

void ArticleImportTest::clickShowsTheDesignatedArticle() {
    writeArchiveFile(kArchiveName, {article(1, "A1", "10", "2,50"), article(2, "B2", "4", "1")});
    search();
    QCOMPARE(dialog->lstRecords->count(), 2);
    selectLine(1);
    QCOMPARE(dialog->lblCodice->text(), QStringLiteral("B2"));
    QCOMPARE(dialog->lblGiacenza->text(), QStringLiteral("4"));
    QCOMPARE(dialog->lblPosizione->text(), QStringLiteral("2"));
    // The cost is shown as stored: "1" is not turned into "1,00".
    QCOMPARE(dialog->lblCosto->text(), QStringLiteral("1"));
}

// Two articles give the same line, so the text cannot tell which one was chosen. The dialog has to
// follow the record number behind the row.
void ArticleImportTest::importLowersTheChosenOfTwoEqualLines() {
    const Record other = article(1, "A0", "7", "1");
    const Record first = article(2, "A1", "10", "2,50");
    const Record second = article(3, "A1", "10", "2,50");
    writeArchiveFile(kArchiveName, {other, first, second});
    QCOMPARE(sales::articleImportLine(first.view()), sales::articleImportLine(second.view()));
    search();
    selectLine(1);
    // Row 1 is record 3, not record 2: of two equal lines the one stored later is listed first.
    // The next test shows the same, with record 2 on row 0.
    QCOMPARE(dialog->lblPosizione->text(), QStringLiteral("3"));
    dialog->txtQuant->setText("2");
    QTest::mouseClick(dialog->btnAggiorna, Qt::LeftButton);
    QVERIFY(harness->messages.isEmpty());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(imported.size(), 1);
    // The branch must get the chosen record itself: "12,3" comes from seed 3, and 3 is its place
    // in the file.
    QCOMPARE(imported.first(), std::make_pair(QStringLiteral("12,3"), 3));
    const QByteArray bytes = harness->fileBytes(kArchiveName);
    QCOMPARE(archiveRecord(bytes, 1).bytes(), other.bytes());
    QCOMPARE(archiveRecord(bytes, 2).bytes(), first.bytes());
    // Two pieces leave 10 - 2 = 8 in stock, and the value becomes 8 x 2,50 = 20,00. Comparing
    // whole records proves that no other field was changed.
    Record expected = second;
    expected.setText(Giacenza, "8");
    expected.setText(Valore, "20,00");
    QCOMPARE(archiveRecord(bytes, 3).bytes(), expected.bytes());
}

void ArticleImportTest::importNeverTouchesARecordTheListDidNotShow() {
    // The third article gives the same line but is left out by the type filter.
    Record first = article(1, "A1", "10", "2,50");
    Record second = article(2, "A1", "10", "2,50");
    Record unlisted = article(3, "A1", "10", "2,50");
    // The type replaces the seeded text so that one filter can match two articles and leave out
    // the third.
    first.setText(Tipologia, "Lampade");
    second.setText(Tipologia, "Lampade");
    unlisted.setText(Tipologia, "Sedie");
    writeArchiveFile(kArchiveName, {first, second, unlisted});
    dialog->txtTipologia->setText("Lampade");
    search();
    QCOMPARE(dialog->lstRecords->count(), 2);
    selectLine(0);
    QCOMPARE(dialog->lblPosizione->text(), QStringLiteral("2"));
    QTest::mouseClick(dialog->btnAggiorna, Qt::LeftButton);
    QVERIFY(harness->messages.isEmpty());
    QCOMPARE(imported, (QList<std::pair<QString, int>>{{QStringLiteral("12,2"), 2}}));
    const QByteArray bytes = harness->fileBytes(kArchiveName);
    QCOMPARE(archiveRecord(bytes, 1).bytes(), first.bytes());
    // The quantity is the 1 set by init(), so 10 becomes 9, while the records before and after
    // keep their bytes.
    QCOMPARE(archiveRecord(bytes, 2).trimmed(Giacenza), QStringLiteral("9"));
    QCOMPARE(archiveRecord(bytes, 3).bytes(), unlisted.bytes());
}

// Each row is a stock and a quantity that must be refused with the same warning, whether the
// quantity is unreadable, out of range or more than the stock.
void ArticleImportTest::refusedQuantities_data() {
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("quantity");
    QTest::newRow("no stock") << "0"
                              << "1";
    QTest::newRow("above stock") << "3"
                                 << "4";
    QTest::newRow("empty") << "3"
                           << "";
    QTest::newRow("zero") << "3"
                          << "0";
    // Stock would cover 1,5 pieces, so the refusal comes from the fraction: only whole pieces are
    // taken.
    QTest::newRow("comma") << "3"
                           << "1,5";
    QTest::newRow("negative") << "3"
                              << "-1";
    QTest::newRow("pasted text") << "3"
                                 << "due";
    // The stock is large enough here, so it is the length of the quantity that is refused.
    QTest::newRow("seven digits") << "99999999"
                                  << "1000000";
    // Quantity and stock are both acceptable, but with the cost of 2 the new value would be
    // 99999999999998 x 2 = 199999999999996, too long to store.
    QTest::newRow("value too long") << "99999999999999"
                                    << "1";
}

void ArticleImportTest::refusedQuantities() {
    QFETCH(QString, stock);
    QFETCH(QString, quantity);
    const Record only = article(1, "A1", stock, "2");
    writeArchiveFile(kArchiveName, {only});
    search();
    selectLine(0);
    dialog->txtQuant->setText(quantity);
    QTest::mouseClick(dialog->btnAggiorna, Qt::LeftButton);
    QCOMPARE(harness->onlyMessage().kind, platform::MessageKind::Warning);
    QCOMPARE(harness->onlyMessage().text, sales::kQuantityWarning);
    QVERIFY(dialog->isVisible());
    QVERIFY(imported.isEmpty());
    // The archive holds a single record, so the whole file must equal that record.
    QCOMPARE(harness->fileBytes(kArchiveName), only.bytes());
    // The line stays selected, so the user can correct the quantity and press the button again.
    QCOMPARE(dialog->lstRecords->selectedRow(), 0);
}

// This button skips the stock check as well as the write: 5 pieces of an article with none in
// stock are imported, and the file stays as it was.
void ArticleImportTest::importWithoutStockChangeWritesNothing() {
    const Record only = article(1, "A1", "0", "2");
    writeArchiveFile(kArchiveName, {only});
    search();
    selectLine(0);
    dialog->txtQuant->setText("5");
    QTest::mouseClick(dialog->btnNonAggiornare, Qt::LeftButton);
    QVERIFY(harness->messages.isEmpty());
    QCOMPARE(imported.size(), 1);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(harness->fileBytes(kArchiveName), only.bytes());
}

void ArticleImportTest::noSelectionWarns() {
    writeArchiveFile(kArchiveName, {article(1, "A1", "3", "2")});
    search();
    // Both calls are made so that neither a current row nor a highlighted one is left over from
    // the search.
    dialog->lstRecords->selectRow(-1);
    dialog->lstRecords->clearSelection();
    for (QPushButton* button : {dialog->btnAggiorna, dialog->btnNonAggiornare}) {
        // onlyMessage() is meant for a single message, so the first button's warning has to go
        // before the second is pressed.
        harness->clearMessages();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(harness->onlyMessage().text,
                 QStringLiteral("Attenzione: selezionare un articolo dall'elenco prima "
                                "di premere il pulsante di importazione."));
    }
    QVERIFY(dialog->isVisible());
}

void ArticleImportTest::archiveFailureDuringImportIsReported() {
    writeArchiveFile(kArchiveName, {article(1, "A1", "3", "2")});
    search();
    selectLine(0);
    // Putting a folder in the file's place makes opening the archive fail. This has to wait until
    // after the search, which still needs the real file.
    QVERIFY(QFile::remove(harness->pathOf(kArchiveName)));
    QVERIFY(QDir(harness->folder()).mkdir(kArchiveName));
    QTest::mouseClick(dialog->btnAggiorna, Qt::LeftButton);
    QCOMPARE(harness->onlyMessage().text, kArchiveErrorText);
    QVERIFY(dialog->isVisible());
    QVERIFY(imported.isEmpty());
    // A failed import keeps the dialog open with its line still selected and passes nothing to the
    // branch.
    QCOMPARE(dialog->lstRecords->selectedRow(), 0);
}

// The archive can be read here but not rewritten. The stock is written before the article is
// handed over, so a failed write must also stop the import.
void ArticleImportTest::failedStockWriteLeavesTheDialogAsItWas() {
    const Record stored = article(1, "A1", "10", "2,50");
    writeArchiveFile(kArchiveName, {stored});
    search();
    selectLine(0);
    // Taken before the click because the labels must not run ahead of the file: a successful
    // import of one piece would have made the stock 9.
    const QString shownStock = dialog->lblGiacenza->text();
    const QString shownValue = dialog->lblValore->text();
    {
        // The record lies past the limit: rewriting it fails.
        FileSizeLimit limit(1);
        // The limit is a local of this block, so it ends before the checks below.
        QTest::mouseClick(dialog->btnAggiorna, Qt::LeftButton);
    }
    QCOMPARE(harness->onlyMessage().text, kArchiveErrorText);
    QVERIFY(dialog->isVisible());
    QVERIFY(imported.isEmpty());
    QCOMPARE(dialog->lblGiacenza->text(), shownStock);
    QCOMPARE(dialog->lblValore->text(), shownValue);
    QCOMPARE(harness->fileBytes(kArchiveName), stored.bytes());
}

QTEST_MAIN(ArticleImportTest)
#include "test_article_import.moc"
