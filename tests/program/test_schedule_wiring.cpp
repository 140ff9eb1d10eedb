// The schedule area inside the program: its windows, the start tile, the customer card's launch and
// the customer and staff pickers writing into the appointment card.
#include "common/result_list.h"
#include "customers/TfrmClienti.h"
#include "customers/TfrmTrovaClienti.h"
#include "customers/customer_record.h"
#include "program/startup.h"
#include "schedule/TfrmInserisciSca.h"
#include "schedule/TfrmScadenzario.h"
#include "schedule/TfrmTrovaScadenzario.h"
#include "schedule/schedule_grids.h"
#include "schedule/schedule_lists.h"
#include "schedule/schedule_record.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmPassword.h"
#include "staff/TfrmTrovaIstruttori.h"
#include "staff/staff_record.h"
#include "support/harness.h"
#include "support/records.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// Picks the first result as a user would. The list must already hold a line, because index(0, 0)
// of an empty model is invalid and gives no line to click. The rectangle is in viewport
// coordinates, hence the click on the viewport.
void doubleClickFirstLine(ResultList* list) {
    const QRect rect = list->visualRect(list->model()->index(0, 0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

// Checks the schedule windows as the program wires them together. Each test gets a new harness and
// new windows, writes the archives it needs, queues a driver for the dialog it expects, and then
// clicks the button that opens it. Expected texts come from the same generator that filled the
// archives.
class ScheduleWiringTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowsAreCreatedInOrder();
    void tileOpensTheScheduleAndClosingReturns();
    void customerCardLaunchesTheQuickAppointment();
    void customerPickerWritesTheCustomerBoxes();
    void staffPickerWritesAgentAndOperator();
    void searchReturnLoadsTheCard();

private:
    // Brings the schedule to year 2026 through its own year box and button. A test that needs
    // appointments has to write 2026.sca before calling this, so that opening the year finds them.
    void openScheduleYear() {
        frmScadenzario->show();
        frmScadenzario->txtAnno->setText(QStringLiteral("2026"));
        QTest::mouseClick(frmScadenzario->btnApri, Qt::LeftButton);
    }
    std::unique_ptr<Harness> harness;
};

void ScheduleWiringTest::init() {
    harness = std::make_unique<Harness>();
    // The login window is left alone here; the test that starts from the tile hides it itself.
    createWindows();
}

void ScheduleWiringTest::cleanup() {
    // The windows are destroyed while the harness still exists, the reverse of init().
    destroyWindows();
    harness.reset();
}

void ScheduleWiringTest::windowsAreCreatedInOrder() {
    // The two arrays are matched by index, so a window added to one needs its name at the same
    // place in the other and a higher loop limit below.
    const QWidget* windows[] = {frmInserisciSca,   frmScadenzario, frmTrovaScadenzario, frmExpScadenzario,
                                frmDaConfermare,   frmConfermati,  frmNonConfermati,    frmExpImminenti,
                                frmExpGiornaliere, frmExpMensili};
    const char* names[] = {"frmInserisciSca",   "frmScadenzario", "frmTrovaScadenzario", "frmExpScadenzario",
                           "frmDaConfermare",   "frmConfermati",  "frmNonConfermati",    "frmExpImminenti",
                           "frmExpGiornaliere", "frmExpMensili"};
    for (int i = 0; i < 10; ++i) {
        QVERIFY(windows[i]);
        QCOMPARE(windows[i]->objectName(), QString::fromLatin1(names[i]));
        QVERIFY(!windows[i]->isVisible());
    }
    // Creation touches no file.
    QVERIFY(QDir(harness->folder()).entryList(QDir::Files).filter(QStringLiteral(".sca")).isEmpty());
    // The comparison is exact, and the leading blank belongs to the title.
    QCOMPARE(frmScadenzario->windowTitle(), QStringLiteral(" Corvinaro - Scadenzario e Appuntamenti"));
    QCOMPARE(frmExpImminenti->windowTitle(), QStringLiteral(" Scadenze imminenti"));
}

void ScheduleWiringTest::tileOpensTheScheduleAndClosingReturns() {
    frmPassword->hide();
    frmAvvio->show();
    // The tile is clicked once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(frmAvvio));
    QTest::mouseClick(frmAvvio->imgScadenzario, Qt::LeftButton);
    QVERIFY(frmScadenzario->isVisible());
    QVERIFY(!frmAvvio->isVisible());
    // No year has been opened yet, and panAvvio is expected to be showing at this point.
    QVERIFY(frmScadenzario->panAvvio->isVisible());
    QTest::mouseClick(frmScadenzario->imgEsci, Qt::LeftButton);
    QVERIFY(!frmScadenzario->isVisible());
    QVERIFY(frmAvvio->isVisible());
}

void ScheduleWiringTest::customerCardLaunchesTheQuickAppointment() {
    frmClienti->show();
    // The blanks at both ends must be gone when the name reaches txtPagatore.
    frmClienti->txtCliente->setText(QStringLiteral("  ROSSI MARIO "));
    frmClienti->txtCodFisc->setText(QStringLiteral("RSSMRA80A01H501U"));
    frmClienti->txtZona->setText(QStringLiteral("Nord"));
    frmClienti->txtTelCel->setText(QStringLiteral("333"));
    frmClienti->txtRecapito->setText(QStringLiteral("casa"));
    frmClienti->txtEstremi->setText(QStringLiteral("Bonifico"));
    // This text has no place in the quick appointment; the empty Carica in the stored record
    // proves that it stayed behind.
    frmClienti->txtQuestioni->setText(QStringLiteral("not carried"));
    // Set on the driver's last line. A failed check returns early from the lambda, so the flag
    // tells whether the whole dialog was worked through.
    bool driven = false;
    harness->dialogDrivers.push_back([&driven](QDialog* dialog) {
        auto* quick = qobject_cast<TfrmInserisciSca*>(dialog);
        QVERIFY(quick);
        QCOMPARE(quick->parentWidget(), frmClienti);
        QCOMPARE(quick->lblAnno->text(), QDate::currentDate().toString(QStringLiteral("yyyy")));
        QCOMPARE(quick->txtPagatore->text(), QStringLiteral("ROSSI MARIO"));
        QCOMPARE(quick->txtCodFisc->text(), QStringLiteral("RSSMRA80A01H501U"));
        // Two boxes change name on the way: the customer's txtZona becomes txtNumTessera, and
        // txtEstremi becomes txtOfficina further down.
        QCOMPARE(quick->txtNumTessera->text(), QStringLiteral("Nord"));
        QCOMPARE(quick->txtTelCel->text(), QStringLiteral("333"));
        QCOMPARE(quick->txtRecapito->text(), QStringLiteral("casa"));
        QCOMPARE(quick->txtOfficina->text(), QStringLiteral("Bonifico"));
        // findText gives -1 for a missing entry, which would clear the selection, so both texts
        // must match entries of the lists.
        quick->txtGiorno->setCurrentIndex(quick->txtGiorno->findText(QStringLiteral("02")));
        quick->txtMese->setCurrentIndex(quick->txtMese->findText(QStringLiteral("Marzo")));
        // The label is more than decoration: its year decides the file and the date. Changing it
        // from the current year to 2026 makes the result independent of the day the test runs.
        quick->lblAnno->setText(QStringLiteral("2026"));
        quick->txtDettagli->setText(QStringLiteral("Visita"));
        QTest::mouseClick(quick->btnChiudi, Qt::LeftButton);
        driven = true;
    });
    QTest::mouseClick(frmClienti->btnAppuntamento, Qt::LeftButton);
    QVERIFY(driven);
    QCOMPARE(harness->dialogsShown, QStringList{QStringLiteral("TfrmInserisciSca")});
    // The bytes are taken as a single record, the appointment just saved.
    const Record r(schedule::kLayout, harness->fileBytes(QStringLiteral("2026.sca")));
    QCOMPARE(r.text(schedule::Pagatore), QStringLiteral("ROSSI MARIO"));
    // The date is put together from three boxes: day "02", month "Marzo" as 03, and the year 2026
    // from the label.
    QCOMPARE(r.text(schedule::Data), QStringLiteral("02/03/2026"));
    QVERIFY(r.text(schedule::Carica).isEmpty());
}

void ScheduleWiringTest::customerPickerWritesTheCustomerBoxes() {
    using namespace customers;
    test_records::writeArchiveFile(kArchiveName, {test_records::distinctRecord(kLayout, 1)});
    // The appointment is generated with number 4 and the customer with 1, so their texts can be
    // told apart after the pick.
    test_records::writeArchiveFile(QStringLiteral("2026.sca"),
                                   {test_records::distinctRecord(schedule::kLayout, 4)});
    openScheduleYear();
    // Loads the stored appointment, so the picker writes over a record that already has a
    // position.
    QTest::mouseClick(frmScadenzario->cmdPrimo, Qt::LeftButton);
    const QString notesBefore = frmScadenzario->txtNote->text();
    harness->dialogDrivers.push_back([](QDialog* dialog) {
        auto* picker = qobject_cast<TfrmTrovaClienti*>(dialog);
        QVERIFY(picker);
        // lblMemory tells the picker which window called it, and so where the chosen customer
        // goes.
        QCOMPARE(picker->lblMemory->text(), QStringLiteral("scadenzario"));
        QTest::mouseClick(picker->btnCerca, Qt::LeftButton);
        doubleClickFirstLine(picker->lstRecords);
    });
    QTest::mouseClick(frmScadenzario->impPag, Qt::LeftButton);
    // Inside this function kLayout and the field names are those of the customers; the schedule
    // layout above had to be qualified.
    const auto text = [](Field f) { return test_records::distinctText(kLayout, f, 1); };
    QCOMPARE(frmScadenzario->txtPagatore->text(), text(Cliente));
    QCOMPARE(frmScadenzario->txtCodFisc->text(), text(CodFisc));
    QCOMPARE(frmScadenzario->txtNumTessera->text(), text(Zona));
    // Here txtCarica does receive the customer's Questioni, unlike in the quick appointment.
    QCOMPARE(frmScadenzario->txtCarica->text(), text(Questioni));
    QCOMPARE(frmScadenzario->txtTelCel->text(), text(TelCel));
    QCOMPARE(frmScadenzario->txtRecapito->text(), text(Recapito));
    // Nothing else changes: the record shown stays, so Salva overwrites it.
    QCOMPARE(frmScadenzario->lblPosizione->text(), QStringLiteral("1"));
    QCOMPARE(frmScadenzario->txtNote->text(), notesBefore);
}

void ScheduleWiringTest::staffPickerWritesAgentAndOperator() {
    using namespace staff;
    // The stored names carry stray blanks: " Bianchi " and "Anna " must come out as "Bianchi
    // Anna", trimmed and joined by one blank.
    test_records::writeArchiveFile(kArchiveName,
                                   {test_records::recordWith(kLayout, {{Cognome, QStringLiteral(" Bianchi ")},
                                                                       {Nome, QStringLiteral("Anna ")}})});
    openScheduleYear();
    // Both buttons open the same picker, and the tag in lblMemory is what tells the two calls
    // apart.
    for (const auto& [button, tag] :
         {std::pair{frmScadenzario->impAgente, QStringLiteral("scadenzario")},
          std::pair{frmScadenzario->impOperatore, QStringLiteral("scadenzario_op")}}) {
        // The tag is copied into the lambda by an init capture, because a structured binding
        // cannot be captured by name before C++20.
        harness->dialogDrivers.push_back([tag = tag](QDialog* dialog) {
            auto* picker = qobject_cast<TfrmTrovaIstruttori*>(dialog);
            QVERIFY(picker);
            QCOMPARE(picker->lblMemory->text(), tag);
            QTest::mouseClick(picker->btnCerca, Qt::LeftButton);
            doubleClickFirstLine(picker->lstRecords);
        });
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Checked after both passes, so the second pick must also have left the first box as it was.
    QCOMPARE(frmScadenzario->txtBeneficiario->text(), QStringLiteral("Bianchi Anna"));
    QCOMPARE(frmScadenzario->txtAnticipi->text(), QStringLiteral("Bianchi Anna"));
}

void ScheduleWiringTest::searchReturnLoadsTheCard() {
    using namespace schedule;
    // Two records, so that the position found can differ from the row in the result list.
    test_records::writeArchiveFile(QStringLiteral("2026.sca"), {test_records::distinctRecord(kLayout, 1),
                                                                test_records::distinctRecord(kLayout, 2)});
    openScheduleYear();
    const auto text = [](Field f) { return test_records::distinctText(kLayout, f, 2); };
    harness->dialogDrivers.push_back([&text](QDialog* dialog) {
        auto* search = qobject_cast<TfrmTrovaScadenzario*>(dialog);
        QVERIFY(search);
        // The comparison is case-sensitive: the search expects a capital S, while the pickers are
        // called with "scadenzario".
        QCOMPARE(search->lblMemory->text(), QStringLiteral("Scadenzario"));
        // Typing the second record's text narrows the search to one line.
        QTest::keyClicks(search->txtPagatore, text(Pagatore));
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        QCOMPARE(search->lstRecords->count(), 1);
        doubleClickFirstLine(search->lstRecords);
    });
    QTest::mouseClick(frmScadenzario->cmdTrova, Qt::LeftButton);
    QCOMPARE(harness->dialogsShown, QStringList{QStringLiteral("TfrmTrovaScadenzario")});
    // The line was first in the results but is second in the file, and the card shows the place in
    // the file.
    QCOMPARE(frmScadenzario->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(frmScadenzario->txtPagatore->text(), text(Pagatore));
    QCOMPARE(frmScadenzario->txtDettagli->text(), text(Dettagli));
}

QTEST_MAIN(ScheduleWiringTest)
#include "test_schedule_wiring.moc"
