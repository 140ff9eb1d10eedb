/*
 * Checks the staff windows inside the running program: their creation, the way in from the start
 * window and back, and the two dialogs that write into the staff card. Each test runs on a new
 * harness with newly created windows. Where a dialog is expected, a driver is queued first and
 * does its work during the call that opens the dialog, so the card can be checked as soon as that
 * call returns.
 */
#include "common/result_list.h"
#include "program/startup.h"
#include "shell/TfrmAllegaCartella.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmPassword.h"
#include "staff/TfrmAnteprimaIstruttore.h"
#include "staff/TfrmDaRinnovare.h"
#include "staff/TfrmExpIstruttori.h"
#include "staff/TfrmIstruttori.h"
#include "staff/TfrmStampaIstruttore.h"
#include "staff/TfrmTrovaIstruttori.h"
#include "staff/staff_record.h"
#include "support/harness.h"
#include "support/records.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace staff;

// Qt Test surrounds each test slot with init() and cleanup(), so the boxes filled by one test are
// gone for the next.
class StaffWiringTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowsAreCreated();
    void agentiTileOpensTheCardAndClosingReturns();
    void searchPicksIntoTheCard();
    void attachmentsWriteTheCard();

private:
    std::unique_ptr<Harness> harness;
};

void StaffWiringTest::init() {
    harness = std::make_unique<Harness>();
    // Needs the harness in place. The login window is not hidden here, which the tile test
    // therefore does itself.
    createWindows();
}

void StaffWiringTest::cleanup() {
    destroyWindows();
    harness.reset();
}

void StaffWiringTest::windowsAreCreated() {
    // Windows and names are matched by index, and the loop limit of 6 has to follow the length of
    // both arrays.
    const QWidget* windows[] = {frmTrovaIstruttori, frmIstruttori,       frmDaRinnovare,
                                frmExpIstruttori,   frmStampaIstruttore, frmAnteprimaIstruttore};
    const char* names[] = {"frmTrovaIstruttori", "frmIstruttori",       "frmDaRinnovare",
                           "frmExpIstruttori",   "frmStampaIstruttore", "frmAnteprimaIstruttore"};
    for (int i = 0; i < 6; ++i) {
        QVERIFY(windows[i]);
        QCOMPARE(windows[i]->objectName(), QString::fromLatin1(names[i]));
        QVERIFY(!windows[i]->isVisible());
    }
    QCOMPARE(frmIstruttori->windowTitle(), QStringLiteral(" Corvinaro - Operatori e Agenti"));
}

void StaffWiringTest::agentiTileOpensTheCardAndClosingReturns() {
    frmPassword->hide();
    frmAvvio->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmAvvio));
    QTest::mouseClick(frmAvvio->imgAgenti, Qt::LeftButton);
    QVERIFY(frmIstruttori->isVisible());
    QVERIFY(!frmAvvio->isVisible());
    // Every showing is a new card.
    QCOMPARE(frmIstruttori->lblPosizione->text(), QString());
    // A new card starts with "0" in this box, not with an empty text.
    QCOMPARE(frmIstruttori->txtPreavviso->text(), QStringLiteral("0"));
    QTest::mouseClick(frmIstruttori->cmdEsci, Qt::LeftButton);
    QVERIFY(!frmIstruttori->isVisible());
    QVERIFY(frmAvvio->isVisible());
}

void StaffWiringTest::searchPicksIntoTheCard() {
    // Two records with different generated texts, so the search has something to leave out.
    test_records::writeArchiveFile(
        kArchiveName, {test_records::distinctRecord(kLayout, 1), test_records::distinctRecord(kLayout, 2)});
    harness->dialogDrivers.push_back([](QDialog* dialog) {
        auto* search = qobject_cast<TfrmTrovaIstruttori*>(dialog);
        QVERIFY(search);
        // The tag names the card as the caller, which makes the search return its choice there.
        QCOMPARE(search->lblMemory->text(), QStringLiteral("istruttori"));
        // Typed as key strokes. Since the text belongs to record 2, a single row is left.
        QTest::keyClicks(search->txtNome, test_records::distinctText(kLayout, Nome, 2));
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        QCOMPARE(search->lstRecords->model()->rowCount(), 1);
        search->lstRecords->selectRow(0);
        // The double-click handler is called directly, so the row has to be selected first; no
        // mouse position is involved.
        search->lstRecordsDblClick();
    });
    frmIstruttori->show();
    // Returns after the driver has finished with the dialog, so the card is already loaded on the
    // next line.
    frmIstruttori->cmdTrovaClick();
    // The place in the archive, counted from 1, and not the row in the results.
    QCOMPARE(frmIstruttori->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(frmIstruttori->txtNote->text(), test_records::distinctText(kLayout, Note, 2));
    QCOMPARE(frmIstruttori->lblDesc03->text(), test_records::distinctText(kLayout, Desc03, 2));
    frmIstruttori->hide();
}

void StaffWiringTest::attachmentsWriteTheCard() {
    frmIstruttori->show();
    // Put straight on the card without saving a record. The path is handled as text here and no
    // such file is created.
    frmIstruttori->lblFile01->setText(QStringLiteral("/doc/contratto.pdf"));
    harness->dialogDrivers.push_back([](QDialog* dialog) {
        auto* attachments = qobject_cast<TfrmAllegaCartella*>(dialog);
        QVERIFY(attachments);
        QCOMPARE(attachments->lblMemory->text(), QStringLiteral("istruttori"));
        // What the card already holds must arrive in the dialog before anything is added.
        QCOMPARE(attachments->txtFile01->text(), QStringLiteral("/doc/contratto.pdf"));
        QTest::keyClicks(attachments->txtDesc02, QStringLiteral("Curriculum"));
        // Applying writes the dialog's boxes back to the card: the new description appears, and
        // the path that was not touched survives the round trip.
        QTest::mouseClick(attachments->btnApplica, Qt::LeftButton);
    });
    QTest::mouseClick(frmIstruttori->cmdFile, Qt::LeftButton);
    QCOMPARE(harness->dialogsShown, QStringList{QStringLiteral("TfrmAllegaCartella")});
    QCOMPARE(frmIstruttori->lblDesc02->text(), QStringLiteral("Curriculum"));
    QCOMPARE(frmIstruttori->lblFile01->text(), QStringLiteral("/doc/contratto.pdf"));
    frmIstruttori->hide();
}

// Creates the QApplication and runs the class; the moc output follows because the class is
// declared in this .cpp file.
QTEST_MAIN(StaffWiringTest)
#include "test_staff_wiring.moc"
