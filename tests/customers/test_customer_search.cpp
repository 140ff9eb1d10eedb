/*
 * Plays a user working through the customer search window and the call-back list, then checks what
 * reaches the customer card. Tests that open a window first make a Harness and, where customers
 * are needed, write them to the archive. The driver lambda must be queued in dialogDrivers before
 * cmdTrovaClick or cmdRicontattaClick, since it runs while that click is still in progress; checks
 * placed after the click see the finished result. The tests share the global frmClienti, which
 * init builds and cleanup deletes, and kCustomers, whose order decides the positions expected on
 * the card.
 */
#include "common/result_list.h"
#include "core/archive.h"
#include "customers/TfrmClienti.h"
#include "customers/TfrmRicontatta.h"
#include "customers/TfrmTrovaClienti.h"
#include "customers/customer_lines.h"
#include "customers/customer_record.h"
#include "support/harness.h"
#include "support/records.h"
#include "support/window_tables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace customers;

namespace {

// Just the fields these tests vary. A customer is not flagged for call-back unless the initializer
// names a flag, so a row of kCustomers may stop after questioni.
struct Customer {
    QString cliente;
    QString recapito;
    QString occupazione;
    QString prodotti;
    QString note;
    QString comuneRes;
    QString codFisc;
    QString questioni;
    QString ricontatta = kFlagNo;
};

// File01 is derived from the tax code, so a loaded card can be tied to its customer by the path
// too: RSSGLI04 gives /doc/RSSGLI04.pdf.
Record recordOf(const Customer& c) {
    return test_records::recordWith(kLayout,
                                    {{Cliente, c.cliente},
                                     {Recapito, c.recapito},
                                     {Occupazione, c.occupazione},
                                     {Prodotti, c.prodotti},
                                     {Note, c.note},
                                     {ComuneRes, c.comuneRes},
                                     {CodFisc, c.codFisc},
                                     {Questioni, c.questioni},
                                     {Ricontatta, c.ricontatta},
                                     {File01, QStringLiteral("/doc/") + c.codFisc + QStringLiteral(".pdf")}});
}

// Records keep the order of the vector, so index 0 becomes position 1 in the archive. The Harness
// parameter is not used in the body; it makes the caller have one before the file is written.
void writeCustomers(const Harness&, const std::vector<Customer>& customers) {
    std::vector<Record> records;
    for (const Customer& c : customers)
        records.push_back(recordOf(c));
    test_records::writeArchiveFile(kArchiveName, records);
}

// visualRect gives viewport coordinates, so the event must go to the viewport and not to the list
// itself. In an empty list there is no valid index and the click lands on no row, which
// callBackList uses on purpose.
void doubleClickRow(ResultList* list, int row) {
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Returns the first match from the top, or -1 if there is none. The comparison is case-sensitive,
// which is what keeps "Rossi Giulia" and "ROSSI MARIO" apart.
int rowOf(ResultList* list, const QString& beginning) {
    for (int row = 0; row < list->count(); ++row)
        if (list->lineText(row).startsWith(beginning))
            return row;
    return -1;
}

// Expected values depend on this order and on these texts: the first and last customers share a
// Rossi surname, a Roma town and Libri in different letter case, while the two in the middle are
// the flagged ones. Adding or moving a row changes counts, sort results and positions in several
// tests.
const std::vector<Customer> kCustomers = {
    {"ROSSI MARIO", "333 1234567", "Impiegato", "Libri", "Chiamare la sera", "Roma", "RSSMRA01",
     "Preventivo"},
    {"De Rossi Anna", "06 555", "Medico", "Riviste", "", "Milano", "DRSNNA02", "", kFlagYes},
    {"Bianchi Luca", "", "", "", "", "Roma", "BNCLCU03", "Fattura da rifare", kFlagYes},
    {"Rossi Giulia Maria Antonietta Verdi", "348", "Studentessa", "Libri", "nota", "roma nord", "RSSGLI04",
     ""},
};

} // namespace

// Qt Test calls init before and cleanup after each of the other slots, so no card contents carry
// over from one test to the next.
class CustomerSearchTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void resultLines();
    void searchAndPickIntoTheCard();
    void equalLinesLoadTheLaterCustomer();
    void enterChainHighlightAndFindNext();
    void emptyArchiveAndPrint();
    void archiveFailureStaysOnTheFilterPage();
    void callBackList();
    void eachFilterLooksInItsOwnField();
};

void CustomerSearchTest::init() {
    // Both windows under test hand their pick to this global card, so it has to exist before any
    // test opens one.
    frmClienti = new TfrmClienti();
    frmClienti->setObjectName(QStringLiteral("frmClienti"));
    // As the program registers it at start-up.
    TfrmTrovaClienti::pickBranches().add(QStringLiteral("clienti"), [](const RecordView& record, int number) {
        // The lambda captures nothing and reads the global at the moment of the pick, so it
        // reaches whichever card is current, including the one callBackList builds halfway
        // through.
        frmClienti->loadCard(record, number);
    });
}

void CustomerSearchTest::cleanup() {
    // Runs before the card is deleted, and before the next init adds the "clienti" branch again.
    TagTableBase::clearAll();
    delete frmClienti;
    // Leaves no dangling pointer between this cleanup and the next init.
    frmClienti = nullptr;
}

void CustomerSearchTest::resultLines() {
    // Customer 3 has a name longer than its column and short texts elsewhere, so one record shows
    // both cutting and padding: "348" takes 12 blanks to reach 15, "Studentessa" 14 to reach 25,
    // "Libri" 25 to reach 30.
    const Record record = recordOf(kCustomers[3]);
    // Name cut at 26, contact padded to 15, occupation to 25, products to 30, the last part whole.
    const QString columns = QStringLiteral("Rossi Giulia Maria Antonie") + "  Tel. " + "348" +
                            QString(12, ' ') + "  " + "Studentessa" + QString(14, ' ') + "  Prod. " +
                            "Libri" + QString(25, ' ') + "  ";
    QCOMPARE(customerSearchLine(record.view()), columns + "nota");
    // The call-back line ends with the open questions instead of the notes. This customer has
    // none, so the line stops after the last separator and "nota" does not appear.
    QCOMPARE(customerCallBackLine(record.view()), columns);
    const Record flagged = recordOf(kCustomers[0]);
    QVERIFY(customerCallBackLine(flagged.view())
                .endsWith(QStringLiteral("  Prod. Libri") + QString(25, ' ') + "  Preventivo"));
}

void CustomerSearchTest::searchAndPickIntoTheCard() {
    Harness harness;
    writeCustomers(harness, kCustomers);
    // A failed check inside the driver returns from the lambda only, and the test body goes on.
    // This flag shows that the driver ran and was given the expected window type.
    bool driven = false;
    harness.dialogDrivers.push_back([&](QDialog* dialog) {
        auto* search = qobject_cast<TfrmTrovaClienti*>(dialog);
        QVERIFY(search);
        driven = true;
        QCOMPARE(search->windowTitle(), QStringLiteral(" Trova clienti in archivio"));
        QCOMPARE(search->size(), QSize(862, 560));
        QCOMPARE(search->lblMemory->text(), QStringLiteral("clienti"));
        QVERIFY(search->panAvvio->isVisible());
        QVERIFY(!search->panContainer->isVisible());
        QCOMPARE(QApplication::focusWidget(), search->txtCliente);

        QTest::keyClicks(search->txtCliente, QStringLiteral("rossi"));
        QTest::keyClick(search->txtCliente, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), search->txtComuneRes);
        QTest::keyClicks(search->txtComuneRes, QStringLiteral("ROMA"));
        // A filter of blanks must count as empty: neither expected customer has two blanks in a
        // row in the notes, so a literal search for them would bring the count below 2.
        QTest::keyClicks(search->txtNote, QStringLiteral("  "));

        // The notice shows as soon as the button goes down.
        QTest::mousePress(search->btnCerca, Qt::LeftButton);
        // Has to be checked between press and release, because the release runs the search and
        // swaps the pages.
        QVERIFY(search->lblAttendere->isVisible());
        QTest::mouseRelease(search->btnCerca, Qt::LeftButton);

        QVERIFY(search->panContainer->isVisible());
        QVERIFY(!search->panAvvio->isVisible());
        // ROMA matches both "Roma" and "roma nord", while De Rossi Anna lives in Milano and
        // Bianchi Luca fails on the name. That leaves customers 0 and 3.
        QCOMPARE(search->lblConta->text(), QStringLiteral("2"));
        QCOMPARE(search->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 2 schede."));
        QCOMPARE(search->lstRecords->count(), 2);
        // a-z count as A-Z: "Rossi G" comes before "ROSSI M".
        QVERIFY(
            search->lstRecords->lineText(0).startsWith(QStringLiteral("Rossi Giulia Maria Antonie  Tel.")));
        // In plain character order the capital O of "ROSSI" sorts before the small o of "Rossi",
        // and these two rows would swap.
        QVERIFY(search->lstRecords->lineText(1).startsWith(QStringLiteral("ROSSI MARIO ")));
        QCOMPARE(QApplication::focusWidget(), search->txtTrova);

        // The double click both picks the customer and closes the window.
        doubleClickRow(search->lstRecords, 0);
        QVERIFY(!search->isVisible());
    });
    frmClienti->cmdTrovaClick();
    QVERIFY(driven);
    QCOMPARE(harness.dialogsShown, QStringList({"TfrmTrovaClienti"}));
    QCOMPARE(frmClienti->txtCliente->text(), QStringLiteral("Rossi Giulia Maria Antonietta Verdi"));
    QCOMPARE(frmClienti->txtComuneRes->text(), QStringLiteral("roma nord"));
    QCOMPARE(frmClienti->txtCodFisc->text(), QStringLiteral("RSSGLI04"));
    QCOMPARE(frmClienti->lblFile01->text(), QStringLiteral("/doc/RSSGLI04.pdf"));
    // The card shows the place in the archive, not the row in the list: row 0 was customer index
    // 3, which is position 4.
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("4"));
    QVERIFY(harness.messages.isEmpty());
}

void CustomerSearchTest::equalLinesLoadTheLaterCustomer() {
    Harness harness;
    // Equal in every part of the line (the names are cut at 26), different elsewhere.
    Customer first = kCustomers[0];
    // "Abbondanzieri Massimiliano" is exactly 26 characters, so the column cut drops " Primo" and
    // " Secondo" and the two names look the same.
    first.cliente = QStringLiteral("Abbondanzieri Massimiliano Primo");
    Customer second = first;
    second.cliente = QStringLiteral("Abbondanzieri Massimiliano Secondo");
    // The tax code is not part of the line, so it can tell the two customers apart after the pick
    // without making their lines differ.
    second.codFisc = QStringLiteral("SECONDO");
    writeCustomers(harness, {first, kCustomers[1], second, kCustomers[2]});
    harness.dialogDrivers.push_back([&](QDialog* dialog) {
        auto* search = static_cast<TfrmTrovaClienti*>(dialog);
        QTest::keyClicks(search->txtCliente, QStringLiteral("abbondanzieri"));
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        QCOMPARE(search->lstRecords->count(), 2);
        QCOMPARE(search->lstRecords->lineText(0), search->lstRecords->lineText(1));
        // A customer added afterwards with the same line was not listed: it never loads.
        Customer third = first;
        third.codFisc = QStringLiteral("AGGIUNTO");
        // Appends position 5 while the result list is still on screen. The archive is closed again
        // before the double click, so the pick happens with the new record already added.
        Archive archive(kArchiveName, kLayout);
        archive.append(recordOf(third));
        archive.close();
        doubleClickRow(search->lstRecords, 0);
    });
    frmClienti->cmdTrovaClick();
    // Of the listed customers with an equal line, positions 1 and 3, the later one loads even
    // though row 0 was clicked. Position 5 shares the line but was added after the search.
    QCOMPARE(frmClienti->txtCodFisc->text(), QStringLiteral("SECONDO"));
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("3"));
}

void CustomerSearchTest::enterChainHighlightAndFindNext() {
    Harness harness;
    writeCustomers(harness, kCustomers);
    harness.dialogDrivers.push_back([&](QDialog* dialog) {
        auto* search = static_cast<TfrmTrovaClienti*>(dialog);
        auto* frame = search->findChild<QFrame*>(QStringLiteral("effCliente"));
        QVERIFY(frame);
        // Checked before any key is pressed, while txtCliente still has the focus from the opening
        // of the window.
        QVERIFY(frame->isVisible());
        // The first box is repeated at the end to close the ring: 11 entries give 10 presses of
        // Enter, and the last one, in txtNote, must lead back to txtCliente.
        const std::vector<QLineEdit*> chain = {
            search->txtCliente,   search->txtComuneRes,   search->txtPartitaIva, search->txtCodFisc,
            search->txtDocumento, search->txtOccupazione, search->txtProdotti,   search->txtZona,
            search->txtQuestioni, search->txtNote,        search->txtCliente};
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
            QCOMPARE(QApplication::focusWidget(), chain[i]);
            QTest::keyClick(chain[i], Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), search->txtCliente);
        // Enter only moved the focus; none of the ten presses started a search.
        QVERIFY(!search->panContainer->isVisible());

        // With no filter filled in, the whole archive is listed, in the order Bianchi, De Rossi,
        // Rossi Giulia, ROSSI MARIO.
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        QCOMPARE(search->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 4 schede."));
        // With nothing selected, the first find starts at the top of the list.
        QCOMPARE(search->lstRecords->selectedRow(), -1);
        // Enter in the find box moves to Trova; Enter there presses it.
        QTest::keyClicks(search->txtTrova, QStringLiteral("LIBRI"));
        QTest::keyClick(search->txtTrova, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), search->btnTrova);
        QTest::keyClick(search->btnTrova, Qt::Key_Return);
        ResultList* list = search->lstRecords;
        // "LIBRI" matches "Libri" in rows 2 and 3 only. The three finds therefore go to row 2,
        // then row 3, then wrap round to row 2.
        QCOMPARE(list->selectedRow(), rowOf(list, QStringLiteral("Rossi Giulia")));
        QTest::mouseClick(search->btnTrova, Qt::LeftButton);
        QCOMPARE(list->selectedRow(), rowOf(list, QStringLiteral("ROSSI MARIO")));
        QTest::mouseClick(search->btnTrova, Qt::LeftButton);
        QCOMPARE(list->selectedRow(), rowOf(list, QStringLiteral("Rossi Giulia")));
        QTest::mouseClick(search->btnChiudi, Qt::LeftButton);
        QVERIFY(!search->isVisible());
        // Closing empties the list. The window object still exists here, so the pointer taken
        // earlier can be used.
        QCOMPARE(list->count(), 0);
    });
    frmClienti->cmdTrovaClick();
    // Closing loads nothing.
    QCOMPARE(frmClienti->lblPosizione->text(), QString());
    QVERIFY(harness.messages.isEmpty());
}

void CustomerSearchTest::emptyArchiveAndPrint() {
    Harness harness;
    // No customers are written first, so the search starts without an archive file prepared by the
    // test.
    harness.dialogDrivers.push_back([&](QDialog* dialog) {
        auto* search = static_cast<TfrmTrovaClienti*>(dialog);
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        QCOMPARE(search->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
        QVERIFY(search->panContainer->isVisible());
        QTest::mouseClick(search->btnTrova, Qt::LeftButton);
        QCOMPARE(harness.onlyMessage().text, kEmptyListText);
        QTest::mouseClick(search->btnStampa, Qt::LeftButton);
        // An empty list is still printed; only the find button answers with a message.
        QCOMPARE(harness.printed.size(), 1);
        // A double click on an empty list just closes the window.
        QTest::mouseDClick(search->lstRecords->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(!search->isVisible());
    });
    frmClienti->cmdTrovaClick();
    // The existence check after this one makes clear that the zero bytes belong to a real file,
    // created while the window was in use.
    QCOMPARE(harness.fileBytes(kArchiveName).size(), 0);
    QVERIFY(QFile::exists(harness.pathOf(kArchiveName)));
}

void CustomerSearchTest::archiveFailureStaysOnTheFilterPage() {
    Harness harness;
    // A directory with the archive's name makes opening it as a file fail, without depending on
    // the user's file permissions.
    QVERIFY(QDir(harness.folder()).mkdir(kArchiveName));
    harness.dialogDrivers.push_back([&](QDialog* dialog) {
        auto* search = static_cast<TfrmTrovaClienti*>(dialog);
        QTest::keyClicks(search->txtCliente, QStringLiteral("rossi"));
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        const RecordedMessage message = harness.onlyMessage();
        QCOMPARE(message.kind, platform::MessageKind::Plain);
        QCOMPARE(message.text, kArchiveErrorText);
        // After the message the window must be ready for another try: filter page back, waiting
        // notice gone, window still open until Annulla is pressed.
        QVERIFY(search->panAvvio->isVisible());
        QVERIFY(!search->panContainer->isVisible());
        QVERIFY(!search->lblAttendere->isVisible());
        QVERIFY(search->isVisible());
        QTest::mouseClick(search->btnAnnulla, Qt::LeftButton);
        QVERIFY(!search->isVisible());
    });
    frmClienti->cmdTrovaClick();
    QCOMPARE(harness.dialogsShown, QStringList({"TfrmTrovaClienti"}));
}

void CustomerSearchTest::callBackList() {
    Harness harness;
    // A customer not flagged, with the same call-back line as a flagged one and later in the file.
    Customer unflagged = kCustomers[2];
    unflagged.ricontatta = kFlagNo;
    unflagged.codFisc = QStringLiteral("NONLISTATO");
    std::vector<Customer> customers = kCustomers;
    customers.push_back(unflagged);
    customers[0].ricontatta = kFlagYes;
    // A text that differs from kFlagYes does not count as flagged, so this customer is missing
    // from the three rows expected below.
    customers[3].ricontatta = QStringLiteral("s\u00ec");
    writeCustomers(harness, customers);

    harness.dialogDrivers.push_back([&](QDialog* dialog) {
        auto* list = qobject_cast<TfrmRicontatta*>(dialog);
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral(" Riepilogo clienti da ricontattare"));
        QCOMPARE(list->size(), QSize(862, 560));
        // Comparing the whole list checks count, sort order and line texts together. The sorted
        // order happens to be the reverse of the archive order, so an unsorted list would fail.
        QCOMPARE(list->lstRecords->texts(),
                 QStringList({customerCallBackLine(recordOf(customers[2]).view()),
                              customerCallBackLine(recordOf(customers[1]).view()),
                              customerCallBackLine(recordOf(customers[0]).view())}));
        QCOMPARE(QApplication::focusWidget(), list->txtTrova);
        QTest::mouseClick(list->btnStampa, Qt::LeftButton);
        QCOMPARE(harness.printed.size(), 1);
        // The call-back list's report carries no author, unlike the other lists.
        QCOMPARE(harness.printed.last().author, QString());
        doubleClickRow(list->lstRecords, 0);
        QVERIFY(!list->isVisible());
    });
    frmClienti->cmdRicontattaClick();
    QCOMPARE(harness.dialogsShown, QStringList({"TfrmRicontatta"}));
    QCOMPARE(frmClienti->txtCodFisc->text(), QStringLiteral("BNCLCU03"));
    // The unflagged double sits at position 5 with the same line. Since the later of equal lines
    // wins, a pick that ignored the flag would load 5 and not 3.
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("3"));
    QVERIFY(frmClienti->chkRicontatta->isChecked());

    // Untick and save: the customer is gone at the next opening.
    frmClienti->chkRicontatta->setChecked(false);
    frmClienti->cmdSalvaClick();
    // Saving may leave messages of its own; they are dropped so that the check after the second
    // opening covers the list alone.
    harness.clearMessages();
    harness.dialogDrivers.push_back([&](QDialog* dialog) {
        auto* list = static_cast<TfrmRicontatta*>(dialog);
        // Three were flagged and one was unticked. The unflagged double starts with "Bianchi" as
        // well, so the -1 below covers both.
        QCOMPARE(list->lstRecords->count(), 2);
        QCOMPARE(rowOf(list->lstRecords, QStringLiteral("Bianchi")), -1);
        QTest::mouseClick(list->btnChiudi, Qt::LeftButton);
        QVERIFY(!list->isVisible());
    });
    frmClienti->cmdRicontattaClick();
    QVERIFY(harness.messages.isEmpty());

    // A failed access leaves an empty list and no message.
    cleanup();
    // Called by hand to get a blank card and a newly registered branch in mid-test. Qt Test's own
    // cleanup call later deletes this second card.
    init();
    Harness failing;
    QVERIFY(QDir(failing.folder()).mkdir(kArchiveName));
    failing.dialogDrivers.push_back([&](QDialog* dialog) {
        auto* list = static_cast<TfrmRicontatta*>(dialog);
        QCOMPARE(list->lstRecords->count(), 0);
        // There is no row to pick here, and the double click must still close the window.
        doubleClickRow(list->lstRecords, 0);
        QVERIFY(!list->isVisible());
    });
    frmClienti->cmdRicontattaClick();
    QVERIFY(failing.messages.isEmpty());
}

// Provides main with the QApplication that widgets need and runs the slots in the order the class
// declares them, so a slot defined further down is included.
QTEST_MAIN(CustomerSearchTest)
// Each filter box, with its caption, finds a text placed only in its own field, and the next box
// does not find it.
void CustomerSearchTest::eachFilterLooksInItsOwnField() {
    Harness harness;
    // The order is the same as the Enter chain, and it matters because each text is also tried in
    // the box that follows.
    const window_tables::ExpectedFilter expected[] = {
        {"txtCliente", "Cognome e nome cliente:", Cliente},
        {"txtComuneRes", "Comune di residenza:", ComuneRes},
        {"txtPartitaIva", "Partita IVA:", PartitaIva},
        {"txtCodFisc", "Codice fiscale:", CodFisc},
        {"txtDocumento", "Estremi documento:", Documento},
        {"txtOccupazione", "Occupazione:", Occupazione},
        {"txtProdotti", "Prodotti e servizi di interesse:", Prodotti},
        {"txtZona", "Zona di appartenenza:", Zona},
        {"txtQuestioni", "Questioni in sospeso:", Questioni},
        {"txtNote", "Note:", Note},
    };
    // Passes a function that makes the window, not a finished one, so the helper decides when to
    // create it.
    window_tables::checkSearchFilters([] { return new TfrmTrovaClienti(); }, kArchiveName, kLayout, expected);
}

#include "test_customer_search.moc"
