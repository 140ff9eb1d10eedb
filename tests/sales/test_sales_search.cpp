/*
 * Drives the sale search window with simulated keys and clicks and checks what reaches its list,
 * its labels and the sale card. For each test, init builds a fresh harness and card, opens the
 * year 2026 on a path in the harness folder and registers the "registro" branch; openSearch then
 * makes a window carrying the same tag. Tests that need records write them to that path before
 * pressing btnCerca, and a double click on a result goes through the branch to loadSale on the
 * card.
 */
#include "common/result_list.h"
#include "core/archive.h"
#include "core/tag_table.h"
#include "sales/TfrmRegistro.h"
#include "sales/TfrmTrovaRegistro.h"
#include "sales/sale_lines.h"
#include "sales/sale_record.h"

#include "harness.h"
#include "records.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace sales;
using test_records::distinctRecord;
using test_records::distinctText;
using test_records::writeArchiveFile;

class SalesSearchTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void eachFilterLooksInItsOwnField();
    void filtersInEnterOrder();
    void doubleClickLoadsTheLaterOfEqualLines();
    void missingFileIsCreatedEmpty();
    void failedSearchShowsThePlainBox();

private:
    std::unique_ptr<TfrmTrovaRegistro> openSearch();
    // Created first in init and released last in cleanup, so the card lives wholly inside it.
    std::unique_ptr<Harness> harness;
    QString path;
};

void SalesSearchTest::init() {
    harness = std::make_unique<Harness>();
    path = harness->pathOf("2026.ven");
    frmRegistro = new TfrmRegistro;
    frmRegistro->openYear("2026", path);
    // The lambda captures nothing and reads the global frmRegistro when a line is picked, so it
    // must be valid at that moment. The key has to equal the text openSearch puts into lblMemory.
    TfrmTrovaRegistro::pickBranches().add(
        "registro", [](const RecordView& sale, int number) { frmRegistro->loadSale(sale, number); });
}

void SalesSearchTest::cleanup() {
    // The branch is dropped before the card it would load into; init adds it again for the next
    // test.
    TagTableBase::clearAll();
    delete frmRegistro;
    frmRegistro = nullptr;
    harness.reset();
}

std::unique_ptr<TfrmTrovaRegistro> SalesSearchTest::openSearch() {
    auto search = std::make_unique<TfrmTrovaRegistro>();
    search->lblMemory->setText("registro");
    showForTest(search.get());
    return search;
}

void SalesSearchTest::eachFilterLooksInItsOwnField() {
    const std::pair<const char*, int> filters[] = {{"txtDataRit", DataRit},
                                                   {"txtMeseRit", MeseRit},
                                                   {"txtCodice", Codice},
                                                   {"txtTipologia", Tipologia},
                                                   {"txtDescrizione", Descrizione},
                                                   {"txtOperatore", Operatore},
                                                   {"txtCliente", Cliente},
                                                   {"txtCodFisc", CodFisc},
                                                   {"txtZona", Zona},
                                                   {"txtNote", Note}};
    std::vector<Record> records;
    for (int i = 0; i < 3; ++i)
        records.push_back(distinctRecord(kLayout, i));
    writeArchiveFile(path, records);
    for (const auto& [name, field] : filters) {
        // A new window for each filter, so the text of the previous pass cannot narrow the next
        // search.
        auto search = openSearch();
        auto* box = search->findChild<QLineEdit*>(QString::fromLatin1(name));
        QVERIFY(box);
        // Seed 2 is the third record written, and lowering the text means the match has to ignore
        // case.
        box->setText(distinctText(kLayout, field, 2).toLower());
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        QCOMPARE(search->lstRecords->count(), 1);
        QCOMPARE(search->lstRecords->lineText(0), saleSearchLine(records[2].view()));
        QCOMPARE(search->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 1 schede."));
        QCOMPARE(search->lblConta->text(), QStringLiteral("1"));
    }
}

// Enter walks the ten boxes in a ring: the last entry of the chain is txtDataRit again, the box
// that has the focus at the start.
void SalesSearchTest::filtersInEnterOrder() {
    auto search = openSearch();
    QCOMPARE(QApplication::focusWidget(), search->txtDataRit);
    QWidget* const chain[] = {search->txtMeseRit,     search->txtCodice,    search->txtTipologia,
                              search->txtDescrizione, search->txtOperatore, search->txtCliente,
                              search->txtCodFisc,     search->txtZona,      search->txtNote,
                              search->txtDataRit};
    for (QWidget* next : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void SalesSearchTest::doubleClickLoadsTheLaterOfEqualLines() {
    // Two sales built here differ only in the note, which the search line does not show, so their
    // lines are equal and the note tells which one was loaded.
    const auto sale = [](const QString& note) {
        return test_records::recordWith(kLayout, {{DataRit, "05/03/2026"},
                                                  {OraRit, "09:07"},
                                                  {Codice, "ART-1"},
                                                  {Cliente, "Rossi Mario Giovanni Battista Francesco"},
                                                  {CodFisc, "RSSMRA80A01H501U"},
                                                  {Recapito, "Ufficio"},
                                                  {Note, note}});
    };
    writeArchiveFile(
        path, {sale("prima"), test_records::recordWith(kLayout, {{Cliente, "Altro"}}), sale("seconda")});
    auto search = openSearch();
    search->txtMeseRit->setText("   ");
    QTest::mouseClick(search->btnCerca, Qt::LeftButton);
    // Three records are listed and yet this label reads 0, so it does not count results. With one
    // box filled it reads 1, and a box holding only blanks leaves it at 0 and filters nothing.
    QCOMPARE(search->lblConta->text(), QStringLiteral("0"));
    QCOMPARE(search->lstRecords->count(), 3);
    // Sorted: "Data:      " (empty date) first.
    const int row = search->lstRecords->lineText(0).contains("Rossi") ? 0 : 1;
    // Row 1 is the first of the two equal lines when "Altro" sorts to the top. The click lands on
    // the earlier line, and the record loaded is still the later one.
    search->lstRecords->selectRow(row);
    const QRect rect = search->lstRecords->visualRect(search->lstRecords->model()->index(row, 0));
    QTest::mouseDClick(search->lstRecords->viewport(), Qt::LeftButton, {}, rect.center());
    QVERIFY(!search->isVisible());
    QCOMPARE(frmRegistro->txtNote->text(), QStringLiteral("seconda"));
    // Positions count from 1: "seconda" is the third record in the file, after "prima" and
    // "Altro".
    QCOMPARE(frmRegistro->lblPosizione->text(), QStringLiteral("3"));
    QCOMPARE(frmRegistro->lblFile->text(), path);
}

void SalesSearchTest::missingFileIsCreatedEmpty() {
    auto search = openSearch();
    QTest::mouseClick(search->btnCerca, Qt::LeftButton);
    QCOMPARE(search->lstRecords->count(), 0);
    QCOMPARE(search->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    QVERIFY(QFile::exists(path));
    QVERIFY(harness->messages.isEmpty());
}

void SalesSearchTest::failedSearchShowsThePlainBox() {
    // A folder with the archive's name makes the search fail, since it cannot be read as a file.
    QVERIFY(QDir(harness->folder()).mkdir("2026.ven"));
    auto search = openSearch();
    QTest::mouseClick(search->btnCerca, Qt::LeftButton);
    QCOMPARE(harness->onlyMessage().kind, platform::MessageKind::Plain);
    QCOMPARE(harness->onlyMessage().text, kArchiveErrorText);
    QVERIFY(search->panAvvio->isVisible());
}

QTEST_MAIN(SalesSearchTest)
#include "test_sales_search.moc"
