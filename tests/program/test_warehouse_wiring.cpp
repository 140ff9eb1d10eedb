/*
 * Checks that the warehouse windows are created hidden and that the article card is properly
 * joined to the start window and to its own dialogs. A test opens the card, queues a driver in the
 * harness for the dialog to come, and clicks the card's button; the driver picks a row or fills a
 * box, and the test then reads the card to see what arrived. Tests that need articles write the
 * archive before the card is shown. The windows and the harness are made anew for each test.
 */
#include "common/result_list.h"
#include "core/archive.h"
#include "program/startup.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmPassword.h"
#include "support/harness.h"
#include "support/records.h"
#include "warehouse/TfrmDatiPneumatici.h"
#include "warehouse/TfrmExpMagazzino.h"
#include "warehouse/TfrmGiacenza.h"
#include "warehouse/TfrmMagazzino.h"
#include "warehouse/TfrmSottoscorta.h"
#include "warehouse/TfrmTrovaMagazzino.h"
#include "warehouse/article_record.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace warehouse;

namespace {

// Sends a real double-click to the middle of the row's first cell. It goes to the viewport because
// that is where an item view takes its mouse events, and visualRect() gives viewport coordinates.
// The row must exist: an invalid index has an empty rectangle.
void doubleClickRow(ResultList* list, int row) {
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

class WarehouseWiringTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowsAreCreated();
    void tileOpensTheCardAndClosingReturns();
    void cardSearchLoadsThePickedArticle();
    void lowStockAndExportOpenFromTheCard();
    void attachmentTagReachesTheCard();

private:
    std::unique_ptr<Harness> harness;
};

void WarehouseWiringTest::init() {
    harness = std::make_unique<Harness>();
    createWindows();
    frmPassword->hide();
    frmAvvio->show();
}

// The windows are destroyed while the harness still exists.
void WarehouseWiringTest::cleanup() {
    destroyWindows();
    harness.reset();
}

void WarehouseWiringTest::windowsAreCreated() {
    const std::pair<QWidget*, const char*> windows[] = {
        {frmMagazzino, "frmMagazzino"},           {frmGiacenza, "frmGiacenza"},
        {frmSottoscorta, "frmSottoscorta"},       {frmExpMagazzino, "frmExpMagazzino"},
        {frmTrovaMagazzino, "frmTrovaMagazzino"}, {frmDatiPneumatici, "frmDatiPneumatici"},
    };
    for (const auto& [window, name] : windows) {
        // Checked first so that a window that was not created is reported by name instead of being
        // dereferenced on the next line.
        QVERIFY2(window, name);
        QCOMPARE(window->objectName(), QString::fromLatin1(name));
        QVERIFY(!window->isVisible());
    }
    QCOMPARE(frmMagazzino->windowTitle(), QStringLiteral(" Corvinaro - Magazzino Prodotti e Servizi"));
}

void WarehouseWiringTest::tileOpensTheCardAndClosingReturns() {
    frmAvvio->findChild<QToolButton*>(QStringLiteral("imgMagazzino"))->click();
    QVERIFY(frmMagazzino->isVisible());
    QVERIFY(!frmAvvio->isVisible());
    // With no article loaded the card must already show a zero cost with two decimals, not an
    // empty box.
    QCOMPARE(frmMagazzino->txtCosto->text(), QStringLiteral("0,00"));
    QTest::mouseClick(frmMagazzino->cmdEsci, Qt::LeftButton);
    QVERIFY(!frmMagazzino->isVisible());
    QVERIFY(frmAvvio->isVisible());
}

void WarehouseWiringTest::cardSearchLoadsThePickedArticle() {
    // The article to find stands second, so a search that simply loaded the first record would
    // fail.
    test_records::writeArchiveFile(kArchiveName,
                                   {test_records::recordWith(kLayout, {{Codice, "P1"}, {Marca, "Acme"}}),
                                    test_records::recordWith(kLayout, {{Codice, "P2"}, {Onde, "2030"}})});
    frmMagazzino->show();
    QString tag;
    // The tag is carried out by reference, which works because the driver runs during the click
    // below, while the local is still alive.
    harness->dialogDrivers.push_back([&tag](QDialog* dialog) {
        auto* search = qobject_cast<TfrmTrovaMagazzino*>(dialog);
        QVERIFY(search);
        tag = search->lblMemory->text();
        // Typed in lower case although the archive holds "P2", so the search has to ignore case.
        QTest::keyClicks(search->txtCodice, QStringLiteral("p2"));
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        QCOMPARE(search->lstRecords->count(), 1);
        doubleClickRow(search->lstRecords, 0);
    });
    QTest::mouseClick(frmMagazzino->cmdTrova, Qt::LeftButton);
    QCOMPARE(tag, QStringLiteral("magazzino"));
    QCOMPARE(frmMagazzino->txtCodice->text(), QStringLiteral("P2"));
    QCOMPARE(frmMagazzino->memOnde->text(), QStringLiteral("2030"));
    // Positions count from one: P2 is the second record of the file.
    QCOMPARE(frmMagazzino->lblPosizione->text(), QStringLiteral("2"));
}

void WarehouseWiringTest::lowStockAndExportOpenFromTheCard() {
    // A stock of 0 against a threshold of 2 puts this article on the low-stock list.
    test_records::writeArchiveFile(
        kArchiveName,
        {test_records::recordWith(kLayout, {{Codice, "L1"}, {Giacenza, "0"}, {Sottoscorta, "2"}})});
    frmMagazzino->show();
    harness->dialogDrivers.push_back([](QDialog* dialog) {
        auto* list = qobject_cast<TfrmSottoscorta*>(dialog);
        QVERIFY(list);
        QCOMPARE(list->lstRecords->count(), 1);
        doubleClickRow(list->lstRecords, 0);
    });
    QTest::mouseClick(frmMagazzino->cmdSottoscorta, Qt::LeftButton);
    QCOMPARE(frmMagazzino->txtCodice->text(), QStringLiteral("L1"));

    int rows = 0;
    harness->dialogDrivers.push_back([&rows](QDialog* dialog) {
        auto* window = qobject_cast<TfrmExpMagazzino*>(dialog);
        QVERIFY(window);
        rows = window->grdRecords->rows();
    });
    QTest::mouseClick(frmMagazzino->cmdEsporta, Qt::LeftButton);
    // One row for the one article in the archive.
    QCOMPARE(rows, 1);
    // Both dialogs, once each and in the order of the clicks. The extra parentheses keep the macro
    // from splitting the list at its comma.
    QCOMPARE(harness->dialogsShown, (QStringList{"TfrmSottoscorta", "TfrmExpMagazzino"}));
}

void WarehouseWiringTest::attachmentTagReachesTheCard() {
    frmMagazzino->show();
    // The children are looked up by object name, so the driver needs no cast to the dialog's own
    // class.
    harness->dialogDrivers.push_back([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("txtDesc03"))->setText(QStringLiteral("Scheda tecnica"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnApplica")), Qt::LeftButton);
    });
    QTest::mouseClick(frmMagazzino->cmdFile, Qt::LeftButton);
    QCOMPARE(frmMagazzino->lblDesc03->text(), QStringLiteral("Scheda tecnica"));
}

QTEST_MAIN(WarehouseWiringTest)
#include "test_warehouse_wiring.moc"
