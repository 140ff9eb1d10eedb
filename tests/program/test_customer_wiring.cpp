// The customer area inside the program: the card's search returns the chosen customer into the card.
#include "common/result_list.h"
#include "customers/TfrmClienti.h"
#include "customers/TfrmTrovaClienti.h"
#include "customers/customer_record.h"
#include "program/startup.h"
#include "support/harness.h"
#include "support/records.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

class CustomerWiringTest : public QObject {
    Q_OBJECT
private slots:
    // The harness is made before the windows and removed after them, so it stands for as long as
    // any window exists.
    void init() {
        harness = std::make_unique<Harness>();
        createWindows();
    }
    void cleanup() {
        destroyWindows();
        harness.reset();
    }
    void searchReturnLoadsTheCard();

private:
    std::unique_ptr<Harness> harness;
};

void CustomerWiringTest::searchReturnLoadsTheCard() {
    using namespace customers;
    // With two records in the archive, a card left on record 1 fails the checks on position and
    // texts below.
    test_records::writeArchiveFile(
        kArchiveName, {test_records::distinctRecord(kLayout, 1), test_records::distinctRecord(kLayout, 2)});
    const auto text = [](Field f) { return test_records::distinctText(kLayout, f, 2); };
    frmClienti->show();
    // The driver is queued before the click on cmdTrova because the dialog has to find it when it
    // opens. A check that fails inside the lambda leaves only the lambda, and the test function
    // goes on.
    harness->dialogDrivers.push_back([&text](QDialog* dialog) {
        auto* picker = qobject_cast<TfrmTrovaClienti*>(dialog);
        QVERIFY(picker);
        QCOMPARE(picker->lblMemory->text(), QStringLiteral("clienti"));
        QTest::keyClicks(picker->txtCliente, text(Cliente));
        QTest::mouseClick(picker->btnCerca, Qt::LeftButton);
        QCOMPARE(picker->lstRecords->count(), 1);
        const QRect rect = picker->lstRecords->visualRect(picker->lstRecords->model()->index(0, 0));
        // An item view takes its mouse events on the viewport, and visualRect gives coordinates
        // there, so the click goes to the viewport and not to the list.
        QTest::mouseDClick(picker->lstRecords->viewport(), Qt::LeftButton, {}, rect.center());
    });
    QTest::mouseClick(frmClienti->cmdTrova, Qt::LeftButton);
    QCOMPARE(harness->dialogsShown, QStringList{QStringLiteral("TfrmTrovaClienti")});
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(frmClienti->txtCliente->text(), text(Cliente));
    QCOMPARE(frmClienti->txtCodFisc->text(), text(CodFisc));
}

QTEST_MAIN(CustomerWiringTest)
#include "test_customer_wiring.moc"
