/*
 * Checks with simulated clicks that the statistics and cost-statement windows open, close and hand
 * over to one another. The windows are built anew before each test and destroyed after it, and a
 * test begins with the start window showing. The picker tests write an archive, queue a driver
 * that plays the user inside the dialog, and only then click the button that opens it. The driver
 * has finished by the time that click returns, so the request's boxes can be checked straight
 * away.
 */
#include "common/result_list.h"
#include "customers/TfrmTrovaClienti.h"
#include "customers/customer_record.h"
#include "program/startup.h"
#include "records.h"
#include "sales/TfrmMenuRegistro.h"
#include "sales/TfrmMenuRiepCosti.h"
#include "sales/TfrmMenuStats.h"
#include "sales/TfrmRiepCosti.h"
#include "sales/TfrmStatsEntrate.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmPassword.h"
#include "support/harness.h"
#include "warehouse/TfrmTrovaMagazzino.h"
#include "warehouse/article_record.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

class StatsWiringTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test. The harness comes first so that the windows live wholly
    // within its lifetime, and the password window is put aside because these tests begin at the
    // start window.
    void init() {
        harness = std::make_unique<Harness>();
        createWindows();
        frmPassword->hide();
        frmAvvio->show();
    }
    // Runs after a failed test too. The windows go before the harness, the reverse of init().
    void cleanup() {
        destroyWindows();
        harness.reset();
    }

    // Their places in the order are checked with every window's; here, that they wait hidden.
    void theWindowsWaitHiddenUntilAsked() {
        QCOMPARE(frmMenuRiepCosti->objectName(), QStringLiteral("frmMenuRiepCosti"));
        QCOMPARE(frmRiepCosti->objectName(), QStringLiteral("frmRiepCosti"));
        QCOMPARE(frmMenuStats->objectName(), QStringLiteral("frmMenuStats"));
        QCOMPARE(frmStatsEntrate->objectName(), QStringLiteral("frmStatsEntrate"));
        for (QWidget* window :
             std::initializer_list<QWidget*>{frmMenuRiepCosti, frmRiepCosti, frmMenuStats, frmStatsEntrate})
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }

    void theStatisticsTileOpensTheChartRequest() {
        QTest::mouseClick(frmAvvio->imgStatistiche, Qt::LeftButton);
        QVERIFY(frmMenuStats->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        // Closing the area goes back to the start window.
        QTest::mouseClick(frmMenuStats->imgEsci, Qt::LeftButton);
        QVERIFY(!frmMenuStats->isVisible());
        QVERIFY(frmAvvio->isVisible());
    }

    void theYearMenuOpensTheStatementRequest() {
        QTest::mouseClick(frmAvvio->imgRegistro, Qt::LeftButton);
        QVERIFY(frmMenuRegistro->isVisible());
        QTest::mouseClick(frmMenuRegistro->btnApriRiepStats, Qt::LeftButton);
        QVERIFY(!frmMenuRegistro->isVisible());
        QVERIFY(frmMenuRiepCosti->isVisible());
        // The start window must not come back while the year menu hands over to the request; it
        // returns when the request itself is closed.
        QVERIFY(!frmAvvio->isVisible());
        QTest::mouseClick(frmMenuRiepCosti->btnEsci, Qt::LeftButton);
        QVERIFY(!frmMenuRiepCosti->isVisible());
        QVERIFY(frmAvvio->isVisible());
    }

    // The search goes by customer name but the box must receive the tax code, so a pick that wrote
    // back the searched name would fail here.
    void theCustomerPickerWritesTheTaxCodeOnly() {
        using namespace customers;
        test_records::writeArchiveFile(kArchiveName, {test_records::distinctRecord(kLayout, 1),
                                                      test_records::distinctRecord(kLayout, 2)});
        frmMenuRiepCosti->show();
        // Filled beforehand so that the checks after the pick can tell whether the article box was
        // touched.
        frmMenuRiepCosti->txtTarga->setText(QStringLiteral("ART"));
        // A failed check in here leaves only the lambda; the test function carries on after the
        // click.
        harness->dialogDrivers.push_back([](QDialog* dialog) {
            auto* picker = qobject_cast<TfrmTrovaClienti*>(dialog);
            QVERIFY(picker);
            QTest::keyClicks(picker->txtCliente, test_records::distinctText(kLayout, Cliente, 2));
            QTest::mouseClick(picker->btnCerca, Qt::LeftButton);
            QCOMPARE(picker->lstRecords->count(), 1);
            // No mouse event is sent to the list, so the row has to be selected before the
            // double-click handler is called directly.
            picker->lstRecords->selectRow(0);
            picker->lstRecordsDblClick();
        });
        QTest::mouseClick(frmMenuRiepCosti->impCliente, Qt::LeftButton);
        QCOMPARE(frmMenuRiepCosti->txtCliente->text(), test_records::distinctText(kLayout, CodFisc, 2));
        QCOMPARE(frmMenuRiepCosti->txtTarga->text(), QStringLiteral("ART"));
        QVERIFY(frmMenuRiepCosti->isVisible());
    }

    void theArticlePickerWritesTheArticleCodeOnly() {
        using namespace warehouse;
        test_records::writeArchiveFile(kArchiveName, {test_records::distinctRecord(kLayout, 1),
                                                      test_records::distinctRecord(kLayout, 2),
                                                      test_records::distinctRecord(kLayout, 3)});
        frmMenuRiepCosti->show();
        frmMenuRiepCosti->txtCliente->setText(QStringLiteral("RSSMRA"));
        harness->dialogDrivers.push_back([](QDialog* dialog) {
            auto* picker = qobject_cast<TfrmTrovaMagazzino*>(dialog);
            QVERIFY(picker);
            // The same picker shows "magazzino" when the article card opens it, so this label
            // tells its callers apart.
            QCOMPARE(picker->lblMemory->text(), QStringLiteral("riepilogo"));
            QTest::keyClicks(picker->txtCodice, test_records::distinctText(kLayout, Codice, 3));
            QTest::mouseClick(picker->btnCerca, Qt::LeftButton);
            QCOMPARE(picker->lstRecords->count(), 1);
            picker->lstRecords->selectRow(0);
            picker->lstRecordsDblClick();
        });
        QTest::mouseClick(frmMenuRiepCosti->impArticolo, Qt::LeftButton);
        QCOMPARE(frmMenuRiepCosti->txtTarga->text(), test_records::distinctText(kLayout, Codice, 3));
        QCOMPARE(frmMenuRiepCosti->txtCliente->text(), QStringLiteral("RSSMRA"));
        // The harness notes dialogs by class name; comparing the whole list also proves that no
        // second dialog was opened.
        QCOMPARE(harness->dialogsShown, QStringList{"TfrmTrovaMagazzino"});
    }

private:
    std::unique_ptr<Harness> harness;
};

QTEST_MAIN(StatsWiringTest)
#include "test_stats_wiring.moc"
