/*
 * Checks that a failed print of the call-back list ends in a warning and leaves the window fully
 * usable. One window goes through the failing print, a search and a successful print in turn, so
 * anything the failure left behind would disturb the later steps.
 */
#include "customers/TfrmRicontatta.h"
#include "customers/customer_record.h"
#include "support/harness.h"
#include "support/records.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace customers;

// A list print that fails is reported, and the list window goes on working.
class ListPrintFailureTest : public QObject {
    Q_OBJECT
private slots:
    void failedPrintWarnsAndTheListStaysUsable();
};

void ListPrintFailureTest::failedPrintWarnsAndTheListStaysUsable() {
    Harness harness;
    // Both records carry kFlagYes in Ricontatta, and the search further down needs the second one
    // to be in the list.
    test_records::writeArchiveFile(
        kArchiveName, {test_records::recordWith(
                           kLayout, {{Cliente, QStringLiteral("Rossi Mario")}, {Ricontatta, kFlagYes}}),
                       test_records::recordWith(
                           kLayout, {{Cliente, QStringLiteral("Verdi Anna")}, {Ricontatta, kFlagYes}})});
    TfrmRicontatta window;
    showForTest(&window);
    auto* print = window.findChild<QPushButton*>(QStringLiteral("btnStampa"));
    QVERIFY(print);
    // Set before the click, since the outcome is decided while the click is handled.
    harness.printSucceeds = false;
    QTest::mouseClick(print, Qt::LeftButton);
    // The failed attempt is recorded as well, so the count reaches 2 after the second print.
    QCOMPARE(harness.printed.size(), 1);
    QCOMPARE(harness.onlyMessage().kind, platform::MessageKind::Warning);
    QCOMPARE(harness.onlyMessage().text,
             QStringLiteral("Attenzione: non è stato possibile completare la stampa del riepilogo."));
    QVERIFY(window.isVisible());

    // Still usable: find-next selects the line, and a second print goes through.
    harness.clearMessages();
    auto* find = window.findChild<QLineEdit*>(QStringLiteral("txtTrova"));
    // Typed in lower case on purpose: the search has to find "Verdi Anna" regardless of case.
    QTest::keyClicks(find, QStringLiteral("verdi"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnTrova")), Qt::LeftButton);
    auto* list = window.findChild<QAbstractItemView*>(QStringLiteral("lstRecords"));
    QVERIFY(list->currentIndex().data().toString().startsWith(QStringLiteral("Verdi Anna")));
    harness.printSucceeds = true;
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(harness.printed.size(), 2);
    QVERIFY(harness.messages.isEmpty());
}

QTEST_MAIN(ListPrintFailureTest)
#include "test_list_print_failure.moc"
