/*
 * Drives the customer card as a user would, with clicks and keys, and checks the result in the
 * card's controls, in the messages and dialogs the Harness records, and in the archive's bytes.
 * Each test gets a fresh card from init through the global frmClienti, builds its own Harness and
 * then shows the card. The text of lblPosizione is the state that ties the tests together: it
 * holds the number of the record on the card, and saving or browsing starts from it. Answers,
 * chosen files and dialog drivers are queued on the Harness before the click that uses them.
 */
#include "core/archive.h"
#include "core/text.h"
#include "customers/TfrmCartella.h"
#include "customers/TfrmClienti.h"
#include "customers/customer_record.h"
#include "harness.h"
#include "records.h"
#include "shell/TfrmAllegaCartella.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace customers;
using platform::MessageKind;

namespace {

// Which of these two texts appears tells whether a save appended a record or overwrote one, so the
// tests use them to check the path taken.
const QString kSavedNew = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kSavedChanges =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// The tax code is filled in because the card refuses to save without one, so a record loaded from
// the archive can be saved again as it is.
Record customer(const QString& name, const QString& flag = kFlagNo) {
    return test_records::recordWith(
        kLayout, {{Cliente, name}, {CodFisc, QStringLiteral("RSSMRA80A01H501U")}, {Ricontatta, flag}});
}

void writeArchive(const QList<Record>& records) {
    test_records::appendToArchive(kArchiveName, kLayout, {records.begin(), records.end()});
}

} // namespace

// Qt Test calls the private slots in the order declared, with init before and cleanup after each
// test, and for a test with data, around each of its rows. A slot whose name ends in _data is not
// run as a test but supplies the rows for the one it is named after.
class CustomerCardTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void emptyArchive_data();
    void emptyArchive();
    void saveAppendsThenOverwrites();
    void saveStoresTrimmedAndEncodedFields();
    void mandatoryFields();
    void browseTable();
    void unknownFlagLeavesCheckBox();
    void overwriteTouchesOnlyItsRecord();
    void archiveFailureLeavesCardAsItWas();
    void inputBehaviours();
    void documentFolder();
    void showingResetsCard();
    void mailLinkCannotAddHeaders();
    void sheetPrintPreviewAndPdf();
    void sheetFailures();
    void checkPicturesOpenTheirDialogs();
    void attachmentsReachTheSavedRecord();
    void helpPage();
    void everyFieldReachesItsControlAndBack();
    void enterChainFollowsTheRecord();
    void everyBoxTypesAsItsKind();
    void everyCommandShowsItsHint();
    void everyBoxHasItsCaption();
    void everyCommandRunsItsHandler();

private:
    void clickCommand(QToolButton* command) { QTest::mouseClick(command, Qt::LeftButton); }
};

void CustomerCardTest::init() {
    // The card exists before the test body builds its Harness, and stays hidden until the test
    // shows it. The target registered below is a function that reads the global when called, so it
    // yields the card of the moment and not a stored pointer.
    frmClienti = new TfrmClienti();
    frmClienti->setObjectName(QStringLiteral("frmClienti"));
    // As the program registers it at start-up.
    attachmentTargets().add(QStringLiteral("clienti"), []() -> QWidget* { return frmClienti; });
}

// Runs after a failed test too, so a card left open by an early return is still removed. The
// global is set to null because the registered target returns it, and a deleted card must not be
// handed out.
void CustomerCardTest::cleanup() {
    TagTableBase::clearAll();
    delete frmClienti;
    frmClienti = nullptr;
}

void CustomerCardTest::emptyArchive_data() {
    // The column names must match the QFETCH calls in emptyArchive, which looks the button up by
    // the object name given here.
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("positionEmptied");
    QTest::newRow("first") << "cmdPrimo" << false;
    QTest::newRow("last") << "cmdUltimo" << false;
    QTest::newRow("forward") << "cmdAvanti" << true;
    QTest::newRow("back") << "cmdIndietro" << false;
}

void CustomerCardTest::emptyArchive() {
    QFETCH(QString, command);
    QFETCH(bool, positionEmptied);
    Harness harness;
    showForTest(frmClienti);
    // A position left over from a previous archive: only forward empties it.
    frmClienti->lblPosizione->setText(QStringLiteral("4"));
    clickCommand(frmClienti->findChild<QToolButton*>(command));
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Information);
    QCOMPARE(harness.onlyMessage().text, QStringLiteral("L'archivio non contiene nessuna scheda."));
    QCOMPARE(frmClienti->lblPosizione->text(), positionEmptied ? QString() : QStringLiteral("4"));
    // Looking for a record is enough to create the archive file, with zero bytes, even though
    // there was nothing to show.
    QVERIFY(QFile::exists(harness.pathOf(kArchiveName)));
    QCOMPARE(harness.fileBytes(kArchiveName).size(), 0);
}

// The first save finds no position, appends behind the one stored record and puts 2 in the label.
// The second save finds that 2 and overwrites record 2, so the file stays two records long. Losing
// the label between the saves would add a third record.
void CustomerCardTest::saveAppendsThenOverwrites() {
    Harness harness;
    writeArchive({customer(QStringLiteral("Primo"))});
    showForTest(frmClienti);
    QTest::keyClicks(frmClienti->txtCliente, QStringLiteral("Bianchi Anna"));
    QTest::keyClicks(frmClienti->txtCodFisc, QStringLiteral("bnchnn80a41f205x"));
    clickCommand(frmClienti->cmdSalva);
    QCOMPARE(harness.onlyMessage().text, kSavedNew);
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(harness.fileBytes(kArchiveName).size(), 2 * 3372);

    // onlyMessage is meant for a single message, so the one from the first save has to go before
    // the second is checked.
    harness.clearMessages();
    frmClienti->txtCliente->setText(QStringLiteral("Bianchi Anna Maria"));
    clickCommand(frmClienti->cmdSalva);
    QCOMPARE(harness.onlyMessage().text, kSavedChanges);
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("2"));
    const QByteArray bytes = harness.fileBytes(kArchiveName);
    QCOMPARE(bytes.size(), 2 * 3372);
    // Record 2 starts at 3372, and the name is its first field. The length byte 12 is 18 in
    // decimal, the length of the new name; with it 19 bytes are compared.
    QCOMPARE(bytes.mid(3372, 19), QByteArray("\x12"
                                             "Bianchi Anna Maria"));
    // The tax code was turned into upper case while typed.
    QCOMPARE(bytes.mid(3372 + 726, 17), QByteArray("\x10"
                                                   "BNCHNN80A41F205X"));
}

void CustomerCardTest::saveStoresTrimmedAndEncodedFields() {
    Harness harness;
    showForTest(frmClienti);
    // The spaces at both ends are dropped when the record is built: 15 characters in the box
    // become 11 in the file, hence the length byte 0b further down. The same holds for the note
    // and for the file path in the label.
    frmClienti->txtCliente->setText(QStringLiteral("  Rossi Mario  "));
    frmClienti->txtCodFisc->setText(QStringLiteral("RSSMRA80A01H501U"));
    frmClienti->txtNote->setText(QStringLiteral("Caffè "));
    frmClienti->chkRicontatta->setChecked(true);
    frmClienti->lblFile02->setText(QStringLiteral(" /home/doc.pdf "));
    clickCommand(frmClienti->cmdSalva);
    QCOMPARE(harness.onlyMessage().text, kSavedNew);
    const QByteArray bytes = harness.fileBytes(kArchiveName);
    QCOMPARE(bytes.size(), 3372);
    QCOMPARE(bytes.mid(0, 12), QByteArray("\x0b"
                                          "Rossi Mario"));
    QCOMPARE(bytes.mid(kLayout.offset(Note), 6), QByteArray("\x05"
                                                            "Caff\xE8"));
    QCOMPARE(bytes.mid(1863, 3), QByteArray("\x02S\xEC"));
    // The path is 13 characters long, 0d in hex. No split is needed in this literal, as the slash
    // is not a hex digit and ends the escape.
    QCOMPARE(bytes.mid(kLayout.offset(File02), 14), QByteArray("\x0d/home/doc.pdf"));
    // The box keeps the text as typed.
    QCOMPARE(frmClienti->txtCliente->text(), QStringLiteral("  Rossi Mario  "));
}

void CustomerCardTest::mandatoryFields() {
    Harness harness;
    showForTest(frmClienti);
    // Spaces alone count as empty. The name is checked before the tax code, so the code's value
    // plays no part in this first attempt.
    frmClienti->txtCliente->setText(QStringLiteral("   "));
    frmClienti->txtCodFisc->setText(QStringLiteral("X"));
    clickCommand(frmClienti->cmdSalva);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Warning);
    QCOMPARE(harness.onlyMessage().text,
             QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del cliente."));
    QCOMPARE(QApplication::focusWidget(), frmClienti->txtCliente);

    harness.clearMessages();
    frmClienti->txtCliente->setText(QStringLiteral("Rossi"));
    frmClienti->txtCodFisc->setText(QStringLiteral(" "));
    clickCommand(frmClienti->cmdSalva);
    QCOMPARE(harness.onlyMessage().text,
             QStringLiteral(
                 "Attenzione: per salvare la scheda è necessario indicare il codice fiscale del cliente."));
    QCOMPARE(QApplication::focusWidget(), frmClienti->txtCodFisc);
    // Both saves were refused before the archive was opened. Opening it would have created the
    // file, as browsing an empty archive does.
    QVERIFY(!QFile::exists(harness.pathOf(kArchiveName)));
}

void CustomerCardTest::browseTable() {
    Harness harness;
    writeArchive(
        {customer(QStringLiteral("Uno")), customer(QStringLiteral("Due")), customer(QStringLiteral("Tre"))});
    showForTest(frmClienti);

    // A card just shown has no position, and forward then goes to record 1.
    clickCommand(frmClienti->cmdAvanti);
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("1"));
    QCOMPARE(frmClienti->txtCliente->text(), QStringLiteral("Uno"));

    // On a new card, going back leads to record 1 as well and not to an error.
    clickCommand(frmClienti->cmdNuovo);
    clickCommand(frmClienti->cmdIndietro);
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("1"));

    clickCommand(frmClienti->cmdUltimo);
    QCOMPARE(frmClienti->txtCliente->text(), QStringLiteral("Tre"));
    // An unsaved text works as a marker: had forward loaded record 3 again, the box would show
    // Tre.
    frmClienti->txtCliente->setText(QStringLiteral("changed"));
    clickCommand(frmClienti->cmdAvanti);
    // At the end nothing moves and nothing is reloaded.
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("3"));
    QCOMPARE(frmClienti->txtCliente->text(), QStringLiteral("changed"));

    // Here the position does change, from 3 to 2, so the record is loaded and the marker is lost
    // without a question to the user.
    clickCommand(frmClienti->cmdIndietro);
    QCOMPARE(frmClienti->txtCliente->text(), QStringLiteral("Due"));
    clickCommand(frmClienti->cmdPrimo);
    QCOMPARE(frmClienti->txtCliente->text(), QStringLiteral("Uno"));
    clickCommand(frmClienti->cmdIndietro);
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("1"));
    // Reaching either end is silent. The message about an archive without records belongs to the
    // empty file only.
    QVERIFY(harness.messages.isEmpty());
}

void CustomerCardTest::unknownFlagLeavesCheckBox() {
    Harness harness;
    // The second record holds si without the accent and the fourth an empty flag, neither of which
    // is one of the two known values. The box then keeps what the record before it left: checked
    // by Uno and still checked on Due, cleared by Tre and still clear on Quattro. A test with one
    // such record could not tell keeping from clearing.
    writeArchive({customer(QStringLiteral("Uno"), kFlagYes),
                  customer(QStringLiteral("Due"), QStringLiteral("si")),
                  customer(QStringLiteral("Tre"), kFlagNo), customer(QStringLiteral("Quattro"), QString())});
    showForTest(frmClienti);
    clickCommand(frmClienti->cmdPrimo);
    QVERIFY(frmClienti->chkRicontatta->isChecked());
    clickCommand(frmClienti->cmdAvanti);
    QVERIFY(frmClienti->chkRicontatta->isChecked());
    clickCommand(frmClienti->cmdAvanti);
    QVERIFY(!frmClienti->chkRicontatta->isChecked());
    clickCommand(frmClienti->cmdAvanti);
    QVERIFY(!frmClienti->chkRicontatta->isChecked());
}

void CustomerCardTest::overwriteTouchesOnlyItsRecord() {
    Harness harness;
    QList<Record> records;
    for (int i = 1; i <= 7; ++i)
        records << customer(QStringLiteral("Cliente %1").arg(i));
    writeArchive(records);
    const QByteArray before = harness.fileBytes(kArchiveName);
    showForTest(frmClienti);
    // Writing 4 into the label stands in for browsing there. Forward reads it and loads record 5,
    // which is the one the save then replaces.
    frmClienti->lblPosizione->setText(QStringLiteral("4"));
    clickCommand(frmClienti->cmdAvanti);
    QCOMPARE(frmClienti->txtCliente->text(), QStringLiteral("Cliente 5"));
    frmClienti->txtCliente->setText(QStringLiteral("Nuovo nome"));
    clickCommand(frmClienti->cmdSalva);
    const QByteArray after = harness.fileBytes(kArchiveName);
    QCOMPARE(after.size(), before.size());
    // Record 5 covers the bytes from 13488 up to 16859. What lies before and after is compared
    // with the copy taken earlier, so a write that is shifted or too long is noticed.
    QCOMPARE(after.left(4 * 3372), before.left(4 * 3372));
    QCOMPARE(after.mid(5 * 3372), before.mid(5 * 3372));
    QCOMPARE(after.mid(4 * 3372, 11), QByteArray("\x0aNuovo nome"));
}

void CustomerCardTest::archiveFailureLeavesCardAsItWas() {
    Harness harness;
    // A folder with the archive's name makes opening the file fail, as a plain missing file would
    // not: that would simply be created.
    QVERIFY(QDir(harness.folder()).mkdir(kArchiveName));
    showForTest(frmClienti);
    frmClienti->txtCliente->setText(QStringLiteral("Verdi"));
    frmClienti->txtCodFisc->setText(QStringLiteral("VRD"));
    // With a position set, the save takes the overwriting path and forward has a place to start
    // from. A command that changed the card or the label before the archive was open would be
    // caught by the comparisons in the loop.
    frmClienti->lblPosizione->setText(QStringLiteral("2"));
    for (QToolButton* command : {frmClienti->cmdSalva, frmClienti->cmdPrimo, frmClienti->cmdAvanti}) {
        harness.clearMessages();
        clickCommand(command);
        QCOMPARE(harness.onlyMessage().kind, MessageKind::Error);
        QCOMPARE(harness.onlyMessage().text, kArchiveErrorText);
        QCOMPARE(frmClienti->txtCliente->text(), QStringLiteral("Verdi"));
        QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("2"));
    }
    QVERIFY(kArchiveErrorText.contains(QStringLiteral("all'archivio.\n\r\n\rAccertarsi")));
}

void CustomerCardTest::inputBehaviours() {
    Harness harness;
    showForTest(frmClienti);
    // The frame marks the box that has the focus. It is visible at once because the name box gets
    // the focus when the card is shown, and it goes as soon as Enter moves on.
    QFrame* frame = frmClienti->findChild<QFrame*>(QStringLiteral("effCliente"));
    QVERIFY(frame);
    QVERIFY(frame->isVisible());

    // Enter moves along the record's order and from the last box back to the first.
    QTest::keyClick(frmClienti->txtCliente, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), frmClienti->txtDataNasc);
    QVERIFY(!frame->isVisible());
    frmClienti->txtNote->setFocus();
    QTest::keyClick(frmClienti->txtNote, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), frmClienti->txtCliente);
    // Through the province combos too.
    frmClienti->txtComuneNasc->setFocus();
    // The key is sent to whatever has the focus, not to a named box, so the chain is followed as a
    // keyboard would follow it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), frmClienti->txtProvNasc);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), frmClienti->txtSesso);

    // Province: trimmed upper case while typing; a code outside the list is kept.
    frmClienti->txtProvNasc->setFocus();
    // The space typed first is dropped as well, so only the two letters remain, in upper case. The
    // combo's text is read and not its index, as a code like ZZ has no entry in the list.
    QTest::keyClicks(frmClienti->txtProvNasc, QStringLiteral(" mi"));
    QCOMPARE(frmClienti->txtProvNasc->currentText(), QStringLiteral("MI"));
    frmClienti->txtProvRes->setFocus();
    QTest::keyClicks(frmClienti->txtProvRes, QStringLiteral("zz"));
    QCOMPARE(frmClienti->txtProvRes->currentText(), QStringLiteral("ZZ"));

    // Digit box: letters, minus and Tab do nothing; Backspace works.
    frmClienti->txtCarta->setFocus();
    // Of the five characters 4, 1 and the last 1 get through. The Tab that follows must neither
    // add text nor move the focus, which is why both are checked.
    QTest::keyClicks(frmClienti->txtCarta, QStringLiteral("41a-1"));
    QTest::keyClick(frmClienti->txtCarta, Qt::Key_Tab);
    QCOMPARE(frmClienti->txtCarta->text(), QStringLiteral("411"));
    QCOMPARE(QApplication::focusWidget(), frmClienti->txtCarta);
    QTest::keyClick(frmClienti->txtCarta, Qt::Key_Backspace);
    QCOMPARE(frmClienti->txtCarta->text(), QStringLiteral("41"));

    // Sex upper case, e-mail trimmed; the name box takes at most 50 typed characters.
    frmClienti->txtSesso->setFocus();
    QTest::keyClicks(frmClienti->txtSesso, QStringLiteral("f"));
    QCOMPARE(frmClienti->txtSesso->text(), QStringLiteral("F"));
    frmClienti->txtEmail->setFocus();
    QTest::keyClicks(frmClienti->txtEmail, QStringLiteral(" a@b.it "));
    QCOMPARE(frmClienti->txtEmail->text(), QStringLiteral("a@b.it"));
    frmClienti->txtCliente->setFocus();
    // Ten keys more than the box takes are sent; the surplus is dropped while typing, not at the
    // save.
    QTest::keyClicks(frmClienti->txtCliente, QString(60, QLatin1Char('x')));
    QCOMPARE(frmClienti->txtCliente->text().size(), 50);

    // The hint line.
    QTest::mouseMove(frmClienti->cmdSalva);
    // The hint arrives through mouse events, so the check runs the event loop and tries again
    // until the text matches or its time is up.
    QTRY_COMPARE(frmClienti->panInfo->text(), QStringLiteral("Salva in archivio la scheda corrente."));
}

void CustomerCardTest::documentFolder() {
    Harness harness;
    showForTest(frmClienti);
    // The folder is named after the record's number. A card without a position has no number to
    // use, so a warning appears instead of the dialog.
    clickCommand(frmClienti->cmdCartella);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Warning);
    QVERIFY(
        harness.onlyMessage().text.startsWith(QStringLiteral("Attenzione: l'abbinamento di una cartella")));
    QVERIFY(harness.dialogsShown.isEmpty());

    frmClienti->lblPosizione->setText(QStringLiteral("7"));
    // The driver has to be queued first: the dialog is opened and finished within the click, and
    // clickCommand returns only afterwards. The checks behind the click rely on that.
    harness.dialogDrivers.push_back([](QDialog* dialog) {
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("lblMemory"))->text(), QStringLiteral("7"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnApriCartella")), Qt::LeftButton);
    });
    clickCommand(frmClienti->cmdCartella);
    QCOMPARE(harness.dialogsShown, QStringList{QStringLiteral("TfrmCartella")});
    // Position 7 gives the folder Cliente_7. It is created in the harness folder and then handed
    // to the desktop as a local file URL.
    QVERIFY(QFileInfo(harness.pathOf(QStringLiteral("Cliente_7"))).isDir());
    QCOMPARE(harness.opened, QList<QUrl>{QUrl::fromLocalFile(harness.pathOf(QStringLiteral("Cliente_7")))});

    // Again: the folder and its files are reused; "Chiudi" creates nothing.
    harness.writeFile(QStringLiteral("Cliente_7/contratto.txt"), "x");
    harness.dialogDrivers.push_back([](QDialog* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnApriCartella")), Qt::LeftButton);
    });
    clickCommand(frmClienti->cmdCartella);
    QVERIFY(QFile::exists(harness.pathOf(QStringLiteral("Cliente_7/contratto.txt"))));
    frmClienti->lblPosizione->setText(QStringLiteral("8"));
    harness.dialogDrivers.push_back([](QDialog* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnChiudi")), Qt::LeftButton);
    });
    clickCommand(frmClienti->cmdCartella);
    // No folder exists for position 8, so one created by merely opening the dialog would be seen
    // here.
    QVERIFY(!QFileInfo::exists(harness.pathOf(QStringLiteral("Cliente_8"))));
}

void CustomerCardTest::showingResetsCard() {
    Harness harness;
    // The record has its flag set so that the check box is on before the card is hidden. With an
    // unset flag, the last checks could not tell a reset from a box that had been clear
    // throughout.
    writeArchive({customer(QStringLiteral("Uno"), kFlagYes)});
    showForTest(frmClienti);
    clickCommand(frmClienti->cmdPrimo);
    frmClienti->lblFile01->setText(QStringLiteral("/x"));
    frmClienti->hide();
    showForTest(frmClienti);
    QCOMPARE(frmClienti->txtCliente->text(), QString());
    QCOMPARE(frmClienti->lblPosizione->text(), QString());
    QCOMPARE(frmClienti->lblFile01->text(), QString());
    QVERIFY(!frmClienti->chkRicontatta->isChecked());
    // An index of -1 means that no entry of the combo is selected, not even an empty one.
    QCOMPARE(frmClienti->txtProvNasc->currentIndex(), -1);
    // This asks the card which of its children holds the focus, which does not depend on the card
    // being the active window.
    QCOMPARE(frmClienti->focusWidget(), frmClienti->txtCliente);
}

void CustomerCardTest::mailLinkCannotAddHeaders() {
    Harness harness;
    showForTest(frmClienti);
    // In a mailto link, what follows a question mark is read as headers such as cc and body. The
    // text of the box must therefore end up whole in the path, with the question mark encoded: the
    // URL has no query, and decoding the path gives back exactly what was entered.
    frmClienti->txtEmail->setText(QStringLiteral("anna@esempio.it?cc=altro@x.it&body=ciao"));
    QTest::mouseClick(frmClienti->btnEmail, Qt::LeftButton);
    QCOMPARE(harness.opened.size(), 1);
    const QUrl url = harness.opened.front();
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QVERIFY(!url.hasQuery());
    QCOMPARE(url.path(QUrl::FullyDecoded), QStringLiteral("anna@esempio.it?cc=altro@x.it&body=ciao"));

    harness.opened.clear();
    // An empty address is not refused; a bare mailto link is opened, which leaves the recipient to
    // the mail program.
    frmClienti->txtEmail->clear();
    QTest::mouseClick(frmClienti->btnEmail, Qt::LeftButton);
    QCOMPARE(harness.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:"))});
}

void CustomerCardTest::sheetPrintPreviewAndPdf() {
    Harness harness;
    showForTest(frmClienti);
    // Printed as the boxes stand, before any save.
    frmClienti->txtCliente->setText(QStringLiteral(" Neri Carla "));
    frmClienti->txtComuneNasc->setText(QStringLiteral("Roma"));
    clickCommand(frmClienti->cmdStampa);
    QCOMPARE(harness.printed.size(), 1);
    const platform::ReportPage& page = harness.printed.front().pages.front();
    QCOMPARE(page.find(QStringLiteral("txtTitolo"))->text, QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
    QCOMPARE(page.find(QStringLiteral("txtCampo01"))->text, QStringLiteral("Neri Carla"));
    // The box holds Roma without a space, yet the sheet's text ends in one. The blank belongs to
    // the text the sheet puts together, so it is part of the comparison.
    QCOMPARE(page.find(QStringLiteral("txtCampo03"))->text, QStringLiteral("Roma "));

    clickCommand(frmClienti->cmdAnteprima);
    QCOMPARE(harness.previewed.size(), 1);
    QCOMPARE(harness.previewed.front().pages.front().find(QStringLiteral("txtCampo01"))->text,
             QStringLiteral("Neri Carla"));

    // One answer is used up by each export, in this order: yes for the first, which opens the
    // file, and no for the second. That is why two questions but only one opened file are expected
    // at the end.
    harness.answers = {true, false};
    clickCommand(frmClienti->cmdPDF);
    QVERIFY(harness.fileBytes(QStringLiteral("Cliente.pdf")).startsWith("%PDF"));
    QCOMPARE(harness.questions,
             QStringList{QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                        "Si vuole aprire il file?")});
    QCOMPARE(harness.opened, QList<QUrl>{QUrl::fromLocalFile(harness.pathOf(QStringLiteral("Cliente.pdf")))});
    // A second export replaces the file without asking first; No leaves it closed.
    clickCommand(frmClienti->cmdPDF);
    QCOMPARE(harness.questions.size(), 2);
    QCOMPARE(harness.opened.size(), 1);
    QVERIFY(harness.messages.isEmpty());
}

void CustomerCardTest::sheetFailures() {
    Harness harness;
    showForTest(frmClienti);
    // A folder in the place of the PDF makes the export fail when it writes. After the error there
    // must be neither the question about opening the file nor an attempt to open it.
    QVERIFY(QDir(harness.folder()).mkdir(QStringLiteral("Cliente.pdf")));
    clickCommand(frmClienti->cmdPDF);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Error);
    QCOMPARE(
        harness.onlyMessage().text,
        QStringLiteral(
            "Attenzione: non è stato possibile completare la stampa o l'esportazione in PDF della scheda."));
    QVERIFY(harness.questions.isEmpty());
    QVERIFY(harness.opened.isEmpty());

    harness.clearMessages();
    // Printing has no file that could be blocked, so its failure is switched on in the harness.
    // The card has to stay open after the message.
    harness.printSucceeds = false;
    clickCommand(frmClienti->cmdStampa);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Error);
    QVERIFY(frmClienti->isVisible());
}

void CustomerCardTest::checkPicturesOpenTheirDialogs() {
    Harness harness;
    showForTest(frmClienti);
    QString received;
    // Builds a driver that copies the text of one named box while the dialog still exists. The box
    // name is captured by value because the driver runs after this function has returned; received
    // is captured by reference so that the test sees the copy.
    auto boxText = [&received](const char* box) {
        return [&received, box](QDialog* dialog) {
            received = dialog->findChild<QLineEdit*>(QString::fromLatin1(box))->text();
        };
    };
    // The picture beside the tax code opens one of two dialogs, depending on the text: these 11
    // digits lead to the check for VAT numbers, the 16 characters further down to the one for tax
    // codes.
    frmClienti->txtCodFisc->setText(QStringLiteral("01234567890"));
    harness.dialogDrivers.push_back(boxText("txtPartitaIva"));
    QTest::mouseClick(frmClienti->btnCodFisc, Qt::LeftButton);
    QCOMPARE(harness.dialogsShown.last(), QStringLiteral("TfrmPartitaIva"));
    QCOMPARE(received, QStringLiteral("01234567890"));

    frmClienti->txtCodFisc->setText(QStringLiteral("RSSMRA80A01H501U"));
    harness.dialogDrivers.push_back(boxText("txtCodFisc"));
    QTest::mouseClick(frmClienti->btnCodFisc, Qt::LeftButton);
    QCOMPARE(harness.dialogsShown.last(), QStringLiteral("TfrmCodFisc"));
    QCOMPARE(received, QStringLiteral("RSSMRA80A01H501U"));

    // Four digits are no complete card number. The text is passed on as it stands, and judging it
    // is left to the dialog.
    frmClienti->txtCarta->setText(QStringLiteral("4111"));
    harness.dialogDrivers.push_back(boxText("txtNumero"));
    QTest::mouseClick(frmClienti->btnCarta, Qt::LeftButton);
    QCOMPARE(harness.dialogsShown.last(), QStringLiteral("TfrmCarta"));
    QCOMPARE(received, QStringLiteral("4111"));

    frmClienti->txtIban->setText(QStringLiteral("IT60X0542811101000000123456"));
    harness.dialogDrivers.push_back(boxText("txtIban"));
    QTest::mouseClick(frmClienti->btnIban, Qt::LeftButton);
    QCOMPARE(harness.dialogsShown.last(), QStringLiteral("TfrmIban"));
    QCOMPARE(received, QStringLiteral("IT60X0542811101000000123456"));
    QVERIFY(harness.messages.isEmpty());
}

void CustomerCardTest::attachmentsReachTheSavedRecord() {
    Harness harness;
    harness.writeFile(QStringLiteral("contratto.pdf"), "%PDF");
    showForTest(frmClienti);
    frmClienti->txtCliente->setText(QStringLiteral("Gialli"));
    frmClienti->txtCodFisc->setText(QStringLiteral("GLL"));
    // This description has no file beside it. It must appear in the dialog, come back when the
    // dialog is applied and reach the saved record, so attachments the user did not touch are not
    // lost.
    frmClienti->lblDesc02->setText(QStringLiteral("vecchia descrizione"));
    // The path is the answer to the file chooser that the browse button in the dialog opens, so it
    // has to be there before the driver clicks.
    harness.chosenFiles.push_back(harness.pathOf(QStringLiteral("contratto.pdf")));
    harness.dialogDrivers.push_back([](QDialog* dialog) {
        QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("txtDesc02"))->text(),
                 QStringLiteral("vecchia descrizione"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnSfoglia01")), Qt::LeftButton);
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("txtDesc01")),
                         QStringLiteral("Contratto"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnApplica")), Qt::LeftButton);
    });
    QTest::mouseClick(frmClienti->cmdFile, Qt::LeftButton);
    // Applying the dialog writes to the labels of the card only. The record is built from these
    // labels at the save that follows.
    QCOMPARE(frmClienti->lblFile01->text(), harness.pathOf(QStringLiteral("contratto.pdf")));
    QCOMPARE(frmClienti->lblDesc01->text(), QStringLiteral("Contratto"));
    clickCommand(frmClienti->cmdSalva);
    const QByteArray bytes = harness.fileBytes(kArchiveName);
    const QByteArray path = harness.pathOf(QStringLiteral("contratto.pdf")).toLatin1();
    // The length byte is skipped with + 1, because the path depends on the folder the harness uses
    // and its length is not known in advance.
    QCOMPARE(bytes.mid(kLayout.offset(File01) + 1, path.size()), path);
    QCOMPARE(bytes.mid(kLayout.offset(Desc01), 10), QByteArray("\x09"
                                                               "Contratto"));
    // The length byte 13 is 19 in decimal, the length of the description; 20 bytes are compared
    // with it.
    QCOMPARE(bytes.mid(kLayout.offset(Desc02), 20), QByteArray("\x13"
                                                               "vecchia descrizione"));
}

void CustomerCardTest::helpPage() {
    Harness harness;
    showForTest(frmClienti);
    QString title;
    QString text;
    // The driver only copies the two texts. They are compared outside, where a failed check ends
    // the whole test and not just the driver.
    harness.dialogDrivers.push_back([&](QDialog* dialog) {
        title = dialog->findChild<QLabel*>(QStringLiteral("lblTitolo"))->text();
        // The text is read through the Qt property plainText, so the test needs only the object
        // name and not the class of the box.
        text = dialog->findChild<QWidget*>(QStringLiteral("txtGuida"))->property("plainText").toString();
    });
    clickCommand(frmClienti->cmdGuida);
    QCOMPARE(title, QStringLiteral("Applicazione Anagrafica Clienti."));
    // The box shows one empty line between paragraphs.
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    // The count is checked first because the index 13 used below is only valid with 14 paragraphs.
    QCOMPARE(paragraphs.size(), 14);
    QVERIFY(paragraphs[0].startsWith(QStringLiteral("L'applicazione Anagrafica Clienti memorizza")));
    QVERIFY(paragraphs[13].startsWith(
        QStringLiteral("La scheda di ogni singolo cliente può essere visualizzata")));
}

namespace {

// A distinct text for every field, as long as the field allows (the flag holds "Sì").
Record distinctRecord() {
    Record record(kLayout);
    for (int field = 0; field < FieldCount; ++field) {
        const QString name = QString::fromLatin1(kLayout.name(field));
        // Short fields get their own number, which still fits: Sesso is field 4 and takes one
        // digit. The others get their name plus an accented letter, so the encoding is tried as
        // well. A text that is too long is cut by setText, which does no harm, as the tests
        // compare with the stored record and not with the text made here.
        QString text = kLayout.capacity(field) < 8 ? QString::number(field) : name + QStringLiteral("è");
        record.setText(field, field == Ricontatta ? kFlagYes : text);
    }
    return record;
}

// The control of a field, found as the user sees it named: txt, chk or lbl followed by the field.
QWidget* controlOf(QWidget* card, int field) {
    // The prefixes are tried in turn and the first match is returned. A field without a control
    // gives null, which the callers have to rule out before they use it.
    const QString name = QString::fromLatin1(kLayout.name(field));
    for (const char* prefix : {"txt", "chk", "lbl"})
        if (auto* control = card->findChild<QWidget*>(QLatin1String(prefix) + name))
            return control;
    return nullptr;
}

// Brings the different controls to one form, the text the record would hold. A check box therefore
// gives one of the two flag texts, so it can be compared with the field like the others.
QString shownText(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* check = qobject_cast<QCheckBox*>(control))
        return check->isChecked() ? kFlagYes : kFlagNo;
    // Whatever is left is taken to be a label without a check, so only the four kinds handled here
    // may be passed in.
    return static_cast<QLabel*>(control)->text();
}

} // namespace

void CustomerCardTest::everyFieldReachesItsControlAndBack() {
    Harness harness;
    const Record stored = distinctRecord();
    // The record of interest is placed second, so that reading or writing at the start of the file
    // instead of the record's own offset is noticed.
    writeArchive({customer(QStringLiteral("Primo")), stored});
    showForTest(frmClienti);
    clickCommand(frmClienti->cmdUltimo);
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("2"));
    for (int field = 0; field < FieldCount; ++field) {
        QWidget* control = controlOf(frmClienti, field);
        QVERIFY2(control, kLayout.name(field));
        QCOMPARE(shownText(control), stored.text(field));
    }
    // Saved back, every field lands at its own offset, byte for byte.
    clickCommand(frmClienti->cmdSalva);
    QCOMPARE(harness.onlyMessage().text, kSavedChanges);
    // The comparison runs from 3372 to the end of the file, so surplus bytes behind record 2 would
    // fail it too. Two controls mixed up in the same way on loading and on saving would pass here,
    // but not the loop above.
    QCOMPARE(harness.fileBytes(kArchiveName).mid(3372), stored.bytes());
    QCOMPARE(frmClienti->cardRecord().bytes(), stored.bytes());
}

void CustomerCardTest::enterChainFollowsTheRecord() {
    Harness harness;
    showForTest(frmClienti);
    // The loop below notes where the focus is before it presses Enter, so the chain has to start
    // in the first box.
    QCOMPARE(QApplication::focusWidget(), frmClienti->txtCliente);
    QStringList visited;
    for (int field = Cliente; field <= Note; ++field) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // The expected names come from the layout, in the order of the fields. A field moved within
    // the record therefore asks for a matching change in the card's chain.
    QStringList expected;
    for (int field = Cliente; field <= Note; ++field)
        expected << QStringLiteral("txt") + QString::fromLatin1(kLayout.name(field));
    QCOMPARE(visited, expected);
    // From the last box back to the first; the check box is not in the chain.
    QCOMPARE(QApplication::focusWidget(), frmClienti->txtCliente);
}

void CustomerCardTest::everyBoxTypesAsItsKind() {
    Harness harness;
    showForTest(frmClienti);
    // Fields in none of these lists are expected to keep the text as typed, apart from its length.
    const QStringList digits = {"Carta", "PartitaIva"};
    const QStringList upper = {"Sesso", "CapRes"};
    const QStringList trimmedUpper = {"CodFisc", "Iban", "ProvNasc", "ProvRes"};
    const QStringList trimmed = {"Email"};
    // A small letter, a space inside, a digit and a space at the end give a different result for
    // each kind. For Iban the spaces go while typing, even the inner one: after a and a space the
    // box is back to one letter, and the b then joins it, giving AB1 and the Z letters.
    const QString typed = QStringLiteral("a b1 ");
    for (int field = Cliente; field <= Note; ++field) {
        const QString name = QString::fromLatin1(kLayout.name(field));
        QWidget* box = controlOf(frmClienti, field);
        box->setFocus();
        // A field's length is kept in one byte, which counts to 255 at most, so 300 further
        // letters overrun even the longest field.
        QTest::keyClicks(box, typed + QString(300, QLatin1Char('z')));
        QString expected = typed + QString(300, QLatin1Char('z'));
        if (digits.contains(name))
            expected = QStringLiteral("1");
        else if (upper.contains(name))
            expected = upperAZ(expected);
        else if (trimmedUpper.contains(name))
            expected = QStringLiteral("AB1") + QString(300, QLatin1Char('Z'));
        else if (trimmed.contains(name))
            expected = QStringLiteral("ab1") + QString(300, QLatin1Char('z'));
        // The user types at most the field's capacity.
        QCOMPARE(shownText(box), expected.left(kLayout.capacity(field)));
    }
}

void CustomerCardTest::everyCommandShowsItsHint() {
    Harness harness;
    showForTest(frmClienti);
    // The texts are plain char literals with accented letters, so they are turned into QString
    // with fromUtf8 before they are compared.
    const std::pair<const char*, const char*> hints[] = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdSalva", "Salva in archivio la scheda corrente."},
        {"cmdCartella", "Apri la cartella abbinata alla scheda corrente."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa della scheda corrente."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPDF", "Esporta la scheda corrente in formato PDF."},
        {"cmdRicontatta", "Visualizza il riepilogo dei clienti da ricontattare."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida riferita all'ambiente di lavoro corrente."},
        {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"btnVendita", "Registra una nuova vendita conclusa con il cliente corrente."},
        {"btnRiepVendite",
         "Visualizza il riepilogo delle vendite concluse con il cliente corrente in un anno solare."},
        {"btnAppuntamento", "Fissa un nuovo appuntamento con il cliente corrente."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"btnPartitaIva", "Controlla il numero di partita IVA."},
        {"btnCarta", "Controlla il numero di carta di credito."},
        {"btnIban", "Controlla l'IBAN."},
        {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
        {"chkRicontatta", "Annota che il cliente è da ricontattare per questioni in sospeso."},
    };
    for (const auto& [name, hint] : hints) {
        QWidget* control = frmClienti->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(control, name);
        // Moving the mouse only posts events; the waiting checks after it let the card handle
        // them. Each round ends on an empty line, so the next hint has to come from its own
        // control.
        QTest::mouseMove(control);
        QTRY_COMPARE(frmClienti->panInfo->text(), QString::fromUtf8(hint));
        // The background empties the line again.
        QTest::mouseMove(frmClienti, QPoint(2, 2));
        QTRY_COMPARE(frmClienti->panInfo->text(), QString());
    }
}

namespace {

// The caption the user reads beside a box: the label before it on its line of the card's grid.
QString captionBeside(QWidget* box) {
    auto* grid =
        qobject_cast<QGridLayout*>(frmClienti->findChild<QWidget*>(QStringLiteral("panScheda"))->layout());
    // A box is either placed in the grid itself or shares a small container with others, and then
    // the container is what the grid knows.
    QWidget* cell = grid->indexOf(box) >= 0 ? box : box->parentWidget();
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(cell), &row, &column, &rows, &columns);
    if (cell != box) {
        QLayout* line = cell->layout();
        const int at = line->indexOf(box);
        // Within a container, the label just before the box is its caption. The first box in the
        // line has nothing before it, so its caption is the label left of the whole container,
        // found below.
        if (at > 0)
            return qobject_cast<QLabel*>(line->itemAt(at - 1)->widget())->text();
    }
    // This relies on a label in the column to the left. A box in the first column, or one next to
    // something else, would make the cast give null.
    return qobject_cast<QLabel*>(grid->itemAtPosition(row, column - 1)->widget())->text();
}

} // namespace

void CustomerCardTest::everyBoxHasItsCaption() {
    // The index is the field number, so the list has to follow the order of the record from
    // Cliente to Note. The same caption may occur twice, as with the two provinces.
    const char* captions[] = {"Cognome e nome:",
                              "Data di nascita:",
                              "Comune di nascita:",
                              "Prov.",
                              "Sesso:",
                              "Recapito preferenziale:",
                              "Residente in Via / Piazza e numero civico:",
                              "Prov.",
                              "Comune di residenza:",
                              "CAP:",
                              "Modalità di pagamento:",
                              "Tel. casa:",
                              "Tel. ufficio:",
                              "Tel. cellulare:",
                              "Fax:",
                              "E-mail:",
                              "Codice fiscale:",
                              "Carta di credito n.",
                              "Scadenza:",
                              "Partita IVA:",
                              "IBAN:",
                              "Estremi documento:",
                              "Occupazione:",
                              "Stato civile:",
                              "Titoli e qualifiche:",
                              "Prodotti o servizi di interesse:",
                              "Zona di appartenenza:",
                              "Questioni in sospeso:",
                              "Note:"};
    for (int field = Cliente; field <= Note; ++field)
        QCOMPARE(captionBeside(controlOf(frmClienti, field)), QString::fromUtf8(captions[field]));
    QCOMPARE(frmClienti->chkRicontatta->text(), QStringLiteral("Da ricontattare"));
    // The province combos stand on the line of their town.
    QCOMPARE(frmClienti->txtProvNasc->parentWidget(), frmClienti->txtComuneNasc->parentWidget());
    QCOMPARE(frmClienti->txtProvRes->parentWidget(), frmClienti->txtComuneRes->parentWidget());
}

void CustomerCardTest::everyCommandRunsItsHandler() {
    Harness harness;
    showForTest(frmClienti);
    // cmdCartella opens its dialog only for a card with a position; without this line a warning
    // would take its place.
    frmClienti->lblPosizione->setText(QStringLiteral("1"));
    // Tool buttons and push buttons stand in one list, so the pointers have the type of their
    // common base class.
    const std::pair<QAbstractButton*, const char*> dialogs[] = {
        {frmClienti->cmdTrova, "TfrmTrovaClienti"},   {frmClienti->cmdRicontatta, "TfrmRicontatta"},
        {frmClienti->cmdEsporta, "TfrmExpClienti"},   {frmClienti->cmdGuida, "TfrmGuida"},
        {frmClienti->cmdFile, "TfrmAllegaCartella"},  {frmClienti->cmdCartella, "TfrmCartella"},
        {frmClienti->btnPartitaIva, "TfrmPartitaIva"}};
    for (const auto& [command, dialog] : dialogs) {
        QTest::mouseClick(command, Qt::LeftButton);
        // Only the newest entry counts, because the list keeps growing with each click.
        QCOMPARE(harness.dialogsShown.last(), QString::fromLatin1(dialog));
    }
    QStringList launched;
    // The launch functions are registered under the captions. Each keeps its own copy of the
    // caption pointer, since the loop variable changes, but writes to the shared list by
    // reference, so it may only be called while this test is running.
    for (const char* caption : {"Nuova vendita", "Riepilogo vendite", "Nuovo appuntamento"})
        TfrmClienti::launches().add(QString::fromUtf8(caption),
                                    [&launched, caption] { launched << QString::fromUtf8(caption); });
    // The buttons are clicked in another order than the functions were added. The result thus
    // shows that each button finds its function by caption and not by position.
    for (QPushButton* button :
         {frmClienti->btnAppuntamento, frmClienti->btnVendita, frmClienti->btnRiepVendite})
        QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(launched, QStringList({"Nuovo appuntamento", "Nuova vendita", "Riepilogo vendite"}));
    // Leaving comes last because it hides the card, and the clicks before it need a visible one.
    clickCommand(frmClienti->cmdEsci);
    QVERIFY(!frmClienti->isVisible());
}

// The card is made of widgets, so this main creates a full QApplication. The include after it
// brings in the moc code, which is needed here because the class with Q_OBJECT stands in a source
// file and not in a header.
QTEST_MAIN(CustomerCardTest)
#include "test_customer_card.moc"
