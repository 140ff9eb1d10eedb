/*
 * Drives the staff card window through its real controls and checks the screen, the messages and
 * the bytes of the archive file. Each test gets a new window in the global frmIstruttori, which
 * the helpers below also use; its body then creates a Harness, prepares the archive if it needs
 * one, and only then shows the window. Controls are found by object names built from the field
 * names in kLayout, so one loop can cover many fields. The Harness collects messages, opened links
 * and dialogs, and the tests check them there.
 */
#include "core/archive.h"
#include "core/dates.h"
#include "staff/TfrmIstruttori.h"
#include "staff/staff_record.h"
#include "support/file_size_limit.h"
#include "support/harness.h"
#include "support/records.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

using namespace staff;
using platform::MessageKind;

namespace {

// Read once when the program starts. It is compared with the dates that a new card fills in by
// itself, and one of the expected refusal messages contains it.
const QString kToday = formatDate(QDate::currentDate());

// A record that passes the save checks, with a distinct text in every other field.
Record savablePerson(int seed) {
    // These three fields cannot hold arbitrary text: saving checks that the dates exist and are in
    // order, and that the days of notice are given. The remainder keeps the number to three digits
    // at most; seed 2 gives "2".
    return test_records::distinctRecord(kLayout, seed,
                                        {{Decorrenza, QStringLiteral("01/02/2017")},
                                         {Scadenza, QStringLiteral("01/02/2018")},
                                         {Preavviso, QString::number(seed % 1000)}});
}

// The control that shows a field: a box or combo for fields 1 to 45, a hidden label after them.
QWidget* controlOf(int field) {
    // The name is the only link between a field and its control, so a control renamed without its
    // field is no longer found and the result is null.
    const QString stem = QString::fromLatin1(kLayout.name(field));
    return frmIstruttori->findChild<QWidget*>(
        (field < File01 ? QStringLiteral("txt") : QStringLiteral("lbl")) + stem);
}

QString shownText(int field) {
    // Expects a control that exists and is a combo, a label or a line edit. For a combo it returns
    // the text in the edit part, which need not be an entry of the list.
    QWidget* control = controlOf(field);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return qobject_cast<QLineEdit*>(control)->text();
}

QByteArray recordBytes(const Harness& harness, int number) {
    // Records are numbered from 1 and stand end to end with no header, so record 2 starts one
    // record size into the file. Beyond the end of the file mid() returns fewer bytes or none, and
    // the comparison then fails plainly.
    return harness.fileBytes(kArchiveName).mid((number - 1) * kLayout.size(), kLayout.size());
}

void click(QToolButton* command) {
    // A real mouse click, so the command must be shown and enabled to react. It leaves the
    // keyboard focus where it was, which the refusal test relies on.
    QTest::mouseClick(command, Qt::LeftButton);
}

} // namespace

// Qt Test calls init() before and cleanup() after each test, and for each row of a test with data,
// so no typed text or card position passes from one to the next.
class StaffCardTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowAsDesigned();
    void newCardValues();
    void everyFieldLoadsIntoItsControlAndSavesBack();
    void typedValuesAreStoredAtTheirOffsets();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void browsing();
    void emptyArchiveBrowsing();
    void enterChainAndInputBehaviours();
    void archiveFailureKeepsTheCard();
    void fullDeviceIsNoSuccess();
    void mailLinkIsPercentEncoded();
    void checkPicturesOpenTheirDialogs();
    void helpPage();
    void everyCommandShowsItsHint();
};

void StaffCardTest::init() {
    // The window is made here but not shown, because the Harness with the test's folder comes into
    // being later, in the test body.
    frmIstruttori = new TfrmIstruttori();
    frmIstruttori->setObjectName(QStringLiteral("frmIstruttori"));
}

void StaffCardTest::cleanup() {
    // Runs even when a check has ended the test early. By then the body's Harness is already gone,
    // so the window outlives it for a moment.
    delete frmIstruttori;
    frmIstruttori = nullptr;
}

void StaffCardTest::windowAsDesigned() {
    Harness harness;
    showForTest(frmIstruttori);
    QCOMPARE(frmIstruttori->windowTitle(), QStringLiteral(" Corvinaro - Operatori e Agenti"));
    QVERIFY(frmIstruttori->windowState() & Qt::WindowMaximized);
    QCOMPARE(frmIstruttori->panInfo->text(), QStringLiteral("Pronto per salvare una nuova scheda..."));
    // Typing limits: each box its field's capacity, the instalment 15, the provinces 2.
    for (int field = Cognome; field <= Rata; ++field) {
        QWidget* control = controlOf(field);
        QVERIFY2(control, kLayout.name(field));
        // Rata is the exception: its field holds 50 characters but its box takes 15. For the other
        // boxes the limit must follow the layout, or a typed text could be longer than its field.
        const int expected = field == Rata ? 15 : kLayout.capacity(field);
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            box->setFocus();
            box->clear();
            // A 7 is accepted by digit boxes and text boxes alike, and 300 of them overfill any of
            // these boxes. The first check names the field if too much got in, the second also
            // catches a limit that is too low.
            QTest::keyClicks(box, QString(300, QLatin1Char('7')));
            QVERIFY2(box->text().size() <= expected, kLayout.name(field));
            QCOMPARE(box->text().size(), expected);
        } else {
            auto* combo = qobject_cast<QComboBox*>(control);
            QVERIFY(combo);
            QCOMPARE(combo->count(), 112);
            combo->setFocus();
            // Three small letters must come out as two capitals: the combo both cuts and rewrites
            // what is typed.
            QTest::keyClicks(combo, QStringLiteral("abc"));
            QCOMPARE(combo->currentText(), QStringLiteral("AB"));
        }
    }
    for (QLineEdit* centred :
         {frmIstruttori->txtSesso, frmIstruttori->txtDecorrenza, frmIstruttori->txtScadenza})
        QVERIFY(centred->alignment() & Qt::AlignHCenter);
    QVERIFY(frmIstruttori->txtTotale->alignment() & Qt::AlignRight);
    QVERIFY(frmIstruttori->txtRata->alignment() & Qt::AlignRight);
    // These labels are never seen, yet they carry the last fields of the record between loading
    // and saving.
    for (const char* label : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        QVERIFY(!frmIstruttori->findChild<QLabel*>(QString::fromLatin1(label))->isVisible());
}

void StaffCardTest::newCardValues() {
    Harness harness;
    test_records::writeArchiveFile(kArchiveName, {savablePerson(1)});
    showForTest(frmIstruttori);
    // Loads a full record first, so that the new card has something to clear in each field. On a
    // window just opened, a control that the command forgets would pass unnoticed.
    click(frmIstruttori->cmdPrimo);
    QCOMPARE(frmIstruttori->lblPosizione->text(), QStringLiteral("1"));
    // Picks an entry of the list itself. Emptying only the edit text would leave this index
    // behind, hence the check for -1 further down.
    frmIstruttori->txtProvRes->setCurrentIndex(3);
    click(frmIstruttori->cmdNuovo);
    for (int field = Cognome; field < FieldCount; ++field) {
        QString expected;
        if (field == Decorrenza || field == Scadenza)
            expected = kToday;
        else if (field == Preavviso)
            expected = QStringLiteral("0");
        else if (field == Totale || field == Rata)
            expected = QStringLiteral("0,00");
        QCOMPARE(shownText(field), expected);
    }
    QCOMPARE(frmIstruttori->txtProvRes->currentIndex(), -1);
    // An empty position marks a card that is not yet in the archive. Saving such a card appends a
    // record; saving one with a number overwrites that record.
    QCOMPARE(frmIstruttori->lblPosizione->text(), QString());
    QCOMPARE(QApplication::focusWidget(), frmIstruttori->txtCognome);

    // A new card with its default values needs only a surname and a name.
    QTest::keyClicks(frmIstruttori->txtCognome, QStringLiteral("Neri"));
    QTest::keyClicks(frmIstruttori->txtNome, QStringLiteral("Ada"));
    click(frmIstruttori->cmdSalva);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Information);
    QCOMPARE(harness.onlyMessage().text, QStringLiteral("La scheda corrente è stata inserita in archivio."));
    QCOMPARE(frmIstruttori->lblPosizione->text(), QStringLiteral("2"));
    // Saving again overwrites the same record: the file grows by one record only.
    harness.clearMessages();
    // The position is now 2, so this save must go back to record 2. The messages were cleared
    // first because onlyMessage() stands for a single one.
    click(frmIstruttori->cmdSalva);
    QCOMPARE(harness.onlyMessage().text,
             QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    // The record from the start plus the one added: a second append would make it three record
    // sizes.
    QCOMPARE(harness.fileBytes(kArchiveName).size(), 2 * kLayout.size());
    const Record saved(kLayout, recordBytes(harness, 2));
    QCOMPARE(saved.text(Decorrenza), kToday);
    QCOMPARE(saved.text(Preavviso), QStringLiteral("0"));
    QCOMPARE(saved.text(Totale), QStringLiteral("0,00"));
    QCOMPARE(saved.text(ProvRes), QString());
}

void StaffCardTest::everyFieldLoadsIntoItsControlAndSavesBack() {
    Harness harness;
    const Record first = savablePerson(1);
    const Record second = savablePerson(2);
    // With two different records, a load or save that is off by one record gives the wrong texts
    // instead of passing by chance.
    test_records::writeArchiveFile(kArchiveName, {first, second});
    showForTest(frmIstruttori);
    click(frmIstruttori->cmdUltimo);
    QCOMPARE(frmIstruttori->lblPosizione->text(), QStringLiteral("2"));
    for (int field = 0; field < FieldCount; ++field)
        QCOMPARE(shownText(field), second.text(field));
    // Saved unchanged, the record keeps every byte.
    click(frmIstruttori->cmdSalva);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Information);
    // Whole records are compared, so bytes outside the visible texts must survive a load and save
    // too.
    QCOMPARE(recordBytes(harness, 2), second.bytes());
    QCOMPARE(recordBytes(harness, 1), first.bytes());

    // A text typed into each box lands in its own field only.
    for (int field = Cognome; field <= Rata; ++field) {
        // The save checks would refuse an arbitrary text in these three, so they keep the values
        // of record 2 and are compared with those below.
        if (field == Decorrenza || field == Scadenza || field == Preavviso)
            continue;
        // Seed 7 differs from the seeds 1 and 2 of the stored records, so a text left over from
        // either cannot pass for the new one.
        const QString text = test_records::distinctText(kLayout, field, 7);
        if (auto* combo = qobject_cast<QComboBox*>(controlOf(field)))
            combo->setEditText(text);
        else
            qobject_cast<QLineEdit*>(controlOf(field))->setText(text);
    }
    // Nobody can type into this hidden label, but its text is trimmed on saving like that of a
    // box. File01 is left alone and must keep its old value.
    frmIstruttori->lblDesc02->setText(QStringLiteral("  descrizione  "));
    harness.clearMessages();
    click(frmIstruttori->cmdSalva);
    const Record saved(kLayout, recordBytes(harness, 2));
    for (int field = Cognome; field <= Rata; ++field) {
        if (field == Decorrenza || field == Scadenza || field == Preavviso)
            QCOMPARE(saved.text(field), second.text(field));
        else
            QCOMPARE(saved.text(field), test_records::distinctText(kLayout, field, 7));
    }
    QCOMPARE(saved.text(Desc02), QStringLiteral("descrizione"));
    QCOMPARE(saved.text(File01), second.text(File01));
}

void StaffCardTest::typedValuesAreStoredAtTheirOffsets() {
    Harness harness;
    showForTest(frmIstruttori);
    // Typed with blanks around it: the five letters are stored without them, as the length byte 5
    // shows further down.
    QTest::keyClicks(frmIstruttori->txtCognome, QStringLiteral("  Rossi  "));
    QTest::keyClicks(frmIstruttori->txtNome, QStringLiteral("Maria"));
    QTest::keyClicks(frmIstruttori->txtSesso, QStringLiteral("f"));
    QTest::keyClicks(frmIstruttori->txtCodFisc, QStringLiteral("rssmra80a41h501x"));
    frmIstruttori->txtComuneNasc->setText(QStringLiteral(" Forlì "));
    frmIstruttori->txtTotale->setFocus();
    frmIstruttori->txtTotale->selectAll();
    // Replaces the selected "0,00". The amount is completed only when the focus leaves the box, so
    // 1200,5 becomes 1200,50 as txtRata takes the focus.
    QTest::keyClicks(frmIstruttori->txtTotale, QStringLiteral("1200,5"));
    frmIstruttori->txtRata->setFocus();
    QCOMPARE(frmIstruttori->txtTotale->text(), QStringLiteral("1200,50"));
    frmIstruttori->txtRata->selectAll();
    // Sixteen characters are typed and the box takes fifteen, so the last decimal is lost.
    QTest::keyClicks(frmIstruttori->txtRata, QStringLiteral("123456789012,345"));
    QCOMPARE(frmIstruttori->txtRata->text(), QStringLiteral("123456789012,34"));
    click(frmIstruttori->cmdSalva);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Information);
    const QByteArray bytes = harness.fileBytes(kArchiveName);
    QCOMPARE(bytes.size(), kLayout.size());
    // A field is a length byte followed by its text in a fixed space. The surname takes 1 + 50
    // bytes, so the name starts at 51 and the tax code at 102; that one takes 1 + 16, which puts
    // the next field at 119. A changed capacity would shift all later offsets and make existing
    // archives unreadable.
    QCOMPARE(bytes.mid(0, 6), QByteArray("\x05Rossi"));
    QCOMPARE(bytes.mid(51, 6), QByteArray("\x05Maria"));
    QCOMPARE(bytes.mid(102, 17), QByteArray("\x10RSSMRA80A41H501X"));
    // The literal is split because F is itself a hex digit: written in one piece, \x01F would be
    // read as a single escape. The same holds for the other split texts that begin with a digit or
    // with F.
    QCOMPARE(bytes.mid(119, 2), QByteArray("\x01"
                                           "F"));
    // The text is stored in Latin-1, one byte for each character: ì is the single byte EC, so
    // Forlì has length 5.
    QCOMPARE(bytes.mid(132, 6), QByteArray("\x05"
                                           "Forl\xEC"));
    // Neither date was typed, nor the 0 that follows them: these are the new card's own values,
    // written with the rest.
    QCOMPARE(bytes.mid(2393, 11), QByteArray("\x0A") + kToday.toLatin1());
    QCOMPARE(bytes.mid(2404, 11), QByteArray("\x0A") + kToday.toLatin1());
    QCOMPARE(bytes.mid(2415, 2), QByteArray("\x01"
                                            "0"));
    QCOMPARE(bytes.mid(2419, 8), QByteArray("\x07"
                                            "1200,50"));
    // A whole instalment text of 15 characters in its field of 50.
    QCOMPARE(bytes.mid(2486, 16), QByteArray("\x0F"
                                             "123456789012,34"));
}

void StaffCardTest::refusalsWriteNothing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // The kind travels as an int, a type that a test column takes without a metatype declaration
    // of its own.
    const int warning = int(MessageKind::Warning);
    const int plain = int(MessageKind::Plain);
    // Each row spoils one box of a card that could otherwise be saved. Blanks alone count as
    // empty, as here and in the expiry row.
    QTest::newRow("surname")
        << "txtCognome"
        << "   " << warning
        << "Attenzione: per salvare la scheda è necessario indicare il cognome del Cliente."
        << "txtCognome";
    QTest::newRow("name") << "txtNome"
                          << "" << warning
                          << "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente."
                          << "txtNome";
    QTest::newRow("hiring")
        << "txtDecorrenza"
        << "" << warning
        << "Attenzione: per salvare la scheda è necessario indicare la data di decorrenza "
           "dell'acquisto rateale effettuato."
        << "txtDecorrenza";
    QTest::newRow("expiry") << "txtScadenza"
                            << " " << warning
                            << "Attenzione: per salvare la scheda è necessario indicare la data di scadenza "
                               "della prossima rata."
                            << "txtScadenza";
    // The text has the right shape, but February has no 31st day, so the check must look at the
    // calendar and not just at the form.
    QTest::newRow("hiring not a day")
        << "txtDecorrenza"
        << "31/02/2017" << plain
        << "Attenzione: la data di decorrenza 31/02/2017 non esiste.\n\r\n\rPer poter salvare la scheda è "
           "necessario indicare una data valida nel formato gg/mm/aaaa."
        << "txtDecorrenza";
    // The date is valid in itself but lies before the start date, which a new card sets to today.
    // This refusal sends the focus to no box, so it stays in txtTotale, where the test put it.
    QTest::newRow("expiry before hiring")
        << "txtScadenza"
        << "01/01/2000" << plain
        << "Attenzione: la data di scadenza della prossima rata (01/01/2000) non può essere anteriore a "
           "quella "
           "di decorrenza (" +
               kToday +
               ").\n\r\n\rPer poter salvare la scheda è necessario indicare un intervallo di tempo valido."
        << "txtTotale";
    QTest::newRow("warning days")
        << "txtPreavviso"
        << "" << warning << "Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso."
        << "txtPreavviso";
}

void StaffCardTest::refusalsWriteNothing() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Harness harness;
    showForTest(frmIstruttori);
    frmIstruttori->txtCognome->setText(QStringLiteral("Rossi"));
    frmIstruttori->txtNome->setText(QStringLiteral("Maria"));
    // Comes after the valid surname and name, so that it can overwrite either of them in the rows
    // that test those two boxes.
    frmIstruttori->findChild<QLineEdit*>(box)->setText(text);
    // The focus stays where it was when a check names no box.
    frmIstruttori->txtTotale->setFocus();
    click(frmIstruttori->cmdSalva);
    QCOMPARE(int(harness.onlyMessage().kind), kind);
    QCOMPARE(harness.onlyMessage().text, message);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // A refused save must not even create the archive file, and the card must still count as a new
    // one.
    QVERIFY(!QFile::exists(harness.pathOf(kArchiveName)));
    QCOMPARE(frmIstruttori->lblPosizione->text(), QString());
}

void StaffCardTest::browsing() {
    Harness harness;
    test_records::writeArchiveFile(kArchiveName, {savablePerson(1), savablePerson(2), savablePerson(3)});
    showForTest(frmIstruttori);
    // Checks the number and the surname together, so that a position that moves without loading
    // its record is caught. It works because the records were made with seeds 1, 2 and 3, equal to
    // their numbers.
    const auto shows = [](int number) {
        return frmIstruttori->lblPosizione->text() == QString::number(number) &&
               frmIstruttori->txtCognome->text() == test_records::distinctText(kLayout, Cognome, number);
    };
    click(frmIstruttori->cmdAvanti); // a new card: next shows record 1
    QVERIFY(shows(1));
    click(frmIstruttori->cmdIndietro); // at record 1: nothing
    QVERIFY(shows(1));
    click(frmIstruttori->cmdNuovo);
    click(frmIstruttori->cmdIndietro); // a new card: previous shows record 1 too
    QVERIFY(shows(1));
    click(frmIstruttori->cmdUltimo);
    QVERIFY(shows(3));
    frmIstruttori->txtCognome->setText(QStringLiteral("non salvato"));
    click(frmIstruttori->cmdAvanti); // at the last: nothing, and the edit stays
    QCOMPARE(frmIstruttori->txtCognome->text(), QStringLiteral("non salvato"));
    // Moving to another record drops the unsaved surname without asking; the check at the end
    // confirms that no message was raised.
    click(frmIstruttori->cmdIndietro);
    QVERIFY(shows(2));
    click(frmIstruttori->cmdPrimo);
    QVERIFY(shows(1));
    QVERIFY(harness.messages.isEmpty());
}

void StaffCardTest::emptyArchiveBrowsing() {
    Harness harness;
    showForTest(frmIstruttori);
    for (QToolButton* command : {frmIstruttori->cmdPrimo, frmIstruttori->cmdIndietro,
                                 frmIstruttori->cmdAvanti, frmIstruttori->cmdUltimo}) {
        harness.clearMessages();
        click(command);
        QCOMPARE(harness.onlyMessage().kind, MessageKind::Information);
        QCOMPARE(harness.onlyMessage().text, QStringLiteral("L'archivio non contiene nessuna scheda."));
    }
    // Browsing creates the archive file where there was none, but leaves it at zero bytes.
    QVERIFY(QFile::exists(harness.pathOf(kArchiveName)));
    QCOMPARE(harness.fileBytes(kArchiveName).size(), 0);
}

void StaffCardTest::enterChainAndInputBehaviours() {
    Harness harness;
    showForTest(frmIstruttori);
    // Enter runs through the 45 boxes in field order and back to the first; it never saves.
    for (int field = Cognome; field <= Rata; ++field) {
        QWidget* control = controlOf(field);
        QCOMPARE(QApplication::focusWidget(), control);
        // The frame named "eff" plus the field name must be visible while its box has the focus.
        QVERIFY(frmIstruttori
                    ->findChild<QFrame*>(QStringLiteral("eff") + QString::fromLatin1(kLayout.name(field)))
                    ->isVisible());
        // Sent to whichever widget has the focus, so the loop follows the window's own chain. The
        // Enter in the last box, Rata, must lead back to the first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), frmIstruttori->txtCognome);
    QVERIFY(harness.messages.isEmpty());
    QVERIFY(!QFile::exists(harness.pathOf(kArchiveName)));

    // Digit boxes take digits only.
    for (QLineEdit* digits : {frmIstruttori->txtIva, frmIstruttori->txtCarta, frmIstruttori->txtPreavviso}) {
        digits->setFocus();
        digits->clear();
        QTest::keyClicks(digits, QStringLiteral("1a-2,3 "));
        QCOMPARE(digits->text(), QStringLiteral("123"));
    }
    // Rewritten while typing.
    frmIstruttori->txtIban->setFocus();
    // Blanks are dropped and letters become capitals as they are typed. The e-mail box drops
    // blanks too but keeps the case of the letters.
    QTest::keyClicks(frmIstruttori->txtIban, QStringLiteral(" it60x "));
    QCOMPARE(frmIstruttori->txtIban->text(), QStringLiteral("IT60X"));
    frmIstruttori->txtEmail->setFocus();
    QTest::keyClicks(frmIstruttori->txtEmail, QStringLiteral(" Ada@Esempio.it "));
    QCOMPARE(frmIstruttori->txtEmail->text(), QStringLiteral("Ada@Esempio.it"));
    frmIstruttori->txtProvNasc->setFocus();
    QTest::keyClicks(frmIstruttori->txtProvNasc, QStringLiteral("fc"));
    QCOMPARE(frmIstruttori->txtProvNasc->currentText(), QStringLiteral("FC"));
    // Other boxes keep what is typed.
    frmIstruttori->txtCap->setFocus();
    QTest::keyClicks(frmIstruttori->txtCap, QStringLiteral("ab 1"));
    QCOMPARE(frmIstruttori->txtCap->text(), QStringLiteral("ab 1"));
    // Amounts are normalised on leaving their box.
    frmIstruttori->txtTotale->setFocus();
    frmIstruttori->txtTotale->selectAll();
    // With 1200,5 completed to 1200,50, this shows the rule for decimals: at least two, at most
    // four, with the fourth rounded, so 0,12345 becomes 0,1235. A box left empty turns into 0,00.
    QTest::keyClicks(frmIstruttori->txtTotale, QStringLiteral("0,12345"));
    frmIstruttori->txtRata->setFocus();
    QCOMPARE(frmIstruttori->txtTotale->text(), QStringLiteral("0,1235"));
    frmIstruttori->txtRata->clear();
    frmIstruttori->txtCognome->setFocus();
    QCOMPARE(frmIstruttori->txtRata->text(), QStringLiteral("0,00"));
}

void StaffCardTest::archiveFailureKeepsTheCard() {
    Harness harness;
    // A folder under the archive's name cannot be opened as a file, so each command that needs the
    // archive fails.
    QVERIFY(QDir(harness.folder()).mkdir(kArchiveName));
    showForTest(frmIstruttori);
    // With surname and name filled in, the save passes its checks and gets as far as the archive;
    // otherwise it would stop at a warning instead of the error expected here.
    frmIstruttori->txtCognome->setText(QStringLiteral("Rossi"));
    frmIstruttori->txtNome->setText(QStringLiteral("Maria"));
    for (QToolButton* command :
         {frmIstruttori->cmdPrimo, frmIstruttori->cmdUltimo, frmIstruttori->cmdSalva}) {
        harness.clearMessages();
        click(command);
        QCOMPARE(harness.onlyMessage().kind, MessageKind::Error);
        QCOMPARE(harness.onlyMessage().text, kArchiveErrorText);
        QCOMPARE(frmIstruttori->txtCognome->text(), QStringLiteral("Rossi"));
        QCOMPARE(frmIstruttori->lblPosizione->text(), QString());
    }
}

void StaffCardTest::fullDeviceIsNoSuccess() {
    Harness harness;
    test_records::writeArchiveFile(kArchiveName, {savablePerson(1)});
    showForTest(frmIstruttori);
    frmIstruttori->txtCognome->setText(QStringLiteral("Rossi"));
    frmIstruttori->txtNome->setText(QStringLiteral("Maria"));
    {
        // Room for part of a second record only.
        FileSizeLimit limit(kLayout.size() + 1000);
        // The card was never loaded, so it counts as new and saving appends it. Record 1 already
        // fills one record size, which leaves 1000 bytes for the second.
        click(frmIstruttori->cmdSalva);
    }
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Error);
    QCOMPARE(harness.onlyMessage().text, kArchiveErrorText);
    QCOMPARE(frmIstruttori->lblPosizione->text(), QString());
    // The piece written is not a record.
    Archive archive(kArchiveName, kLayout);
    // Counted after the limit has ended. Bytes left over from the failed save must not add to the
    // number of records.
    QCOMPARE(archive.count(), 1);
}

void StaffCardTest::mailLinkIsPercentEncoded() {
    Harness harness;
    showForTest(frmIstruttori);
    // In a mailto link a bare question mark starts the header fields, and bcc would become a
    // second recipient. Percent-encoded, it stays part of the address, so the link has no query
    // and decodes to the whole text without its outer blanks.
    frmIstruttori->txtEmail->setText(QStringLiteral(" ada@esempio.it?bcc=altro@x.it "));
    click(frmIstruttori->btnEmail);
    QCOMPARE(harness.opened.size(), 1);
    const QUrl url = harness.opened.front();
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QVERIFY(!url.hasQuery());
    QCOMPARE(url.path(QUrl::FullyDecoded), QStringLiteral("ada@esempio.it?bcc=altro@x.it"));
    harness.opened.clear();
    frmIstruttori->txtEmail->clear();
    click(frmIstruttori->btnEmail);
    // An empty box still opens a link, with no address in it.
    QCOMPARE(harness.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:"))});
}

void StaffCardTest::checkPicturesOpenTheirDialogs() {
    Harness harness;
    showForTest(frmIstruttori);
    QString received;
    // Makes a function that reads a box of the open dialog, to show that the card's text was
    // handed over. The box name is captured by value, because the outer parameter is gone by the
    // time the function runs.
    auto boxText = [&received](const char* box) {
        return [&received, box](QDialog* dialog) {
            received = dialog->findChild<QLineEdit*>(QString::fromLatin1(box))->text();
        };
    };
    // One picture can lead to two dialogs: btnCodFisc opens the VAT dialog for the eleven digits
    // 01234567890, whose outer blanks are dropped, and the tax code dialog for a sixteen-character
    // code or an empty box.
    const struct {
        QToolButton* picture;
        QLineEdit* cardBox;
        QString text;
        const char* dialog;
        const char* dialogBox;
        QString expected;
    } cases[] = {
        {frmIstruttori->btnCodFisc, frmIstruttori->txtCodFisc, " 01234567890 ", "TfrmPartitaIva",
         "txtPartitaIva", "01234567890"},
        {frmIstruttori->btnCodFisc, frmIstruttori->txtCodFisc, "RSSMRA80A01H501U", "TfrmCodFisc",
         "txtCodFisc", "RSSMRA80A01H501U"},
        {frmIstruttori->btnCodFisc, frmIstruttori->txtCodFisc, "", "TfrmCodFisc", "txtCodFisc", ""},
        {frmIstruttori->btnIva, frmIstruttori->txtIva, "12345678901", "TfrmPartitaIva", "txtPartitaIva",
         "12345678901"},
        {frmIstruttori->btnIban, frmIstruttori->txtIban, "IT60X0542811101000000123456", "TfrmIban", "txtIban",
         "IT60X0542811101000000123456"},
        {frmIstruttori->btnCarta, frmIstruttori->txtCarta, "4111111111111111", "TfrmCarta", "txtNumero",
         "4111111111111111"},
    };
    for (const auto& c : cases) {
        c.cardBox->setText(c.text);
        // A marker that no case expects. Without it, the case with an empty text would pass even
        // if its dialog had never been read.
        received = QStringLiteral("not shown");
        // Queued before the click, because the dialog opens and is read while the click is still
        // being handled.
        harness.dialogDrivers.push_back(boxText(c.dialogBox));
        click(c.picture);
        QCOMPARE(harness.dialogsShown.last(), QString::fromLatin1(c.dialog));
        QCOMPARE(received, c.expected);
    }
    QVERIFY(harness.messages.isEmpty());
}

void StaffCardTest::helpPage() {
    Harness harness;
    showForTest(frmIstruttori);
    QString title;
    QString text;
    // The texts are copied while the dialog is open; after the click it may no longer exist.
    harness.dialogDrivers.push_back([&](QDialog* dialog) {
        title = dialog->findChild<QLabel*>(QStringLiteral("lblTitolo"))->text();
        text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtGuida"))->toPlainText();
    });
    click(frmIstruttori->cmdGuida);
    QCOMPARE(harness.dialogsShown, QStringList{QStringLiteral("TfrmGuida")});
    QCOMPARE(title, QStringLiteral("Applicazione Operatori e Agenti."));
    QVERIFY(text.startsWith(QStringLiteral("L'applicazione Operatori e Agenti")));
    QVERIFY(text.contains(QStringLiteral("Scaduti")));
}

void StaffCardTest::everyCommandShowsItsHint() {
    Harness harness;
    showForTest(frmIstruttori);
    // Pairs a control's object name with the line that panInfo shows while the mouse is over it. A
    // renamed control fails at the lookup, with its name in the report.
    const std::pair<const char*, const char*> hints[] = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa della scheda corrente."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdScaduti", "Visualizza il riepilogo dei contratti in scadenza o scaduti."},
        {"cmdGuida", "Visualizza la guida in linea."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"btnIva", "Controlla il numero di partita IVA."},
        {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
        {"btnIban", "Controlla l'IBAN."},
        {"btnCarta", "Controlla il numero di carta di credito."},
    };
    for (const auto& [name, hint] : hints) {
        QWidget* control = frmIstruttori->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(control, name);
        // The mouse only moves and never presses, so no command runs. The hint may need a turn of
        // the event loop to appear, so the check retries until it does or time runs out.
        QTest::mouseMove(control);
        QTRY_COMPARE(frmIstruttori->panInfo->text(), QString::fromUtf8(hint));
        // The background empties the line again.
        QTest::mouseMove(frmIstruttori, QPoint(2, 2));
        QTRY_COMPARE(frmIstruttori->panInfo->text(), QString());
    }
}

QTEST_MAIN(StaffCardTest)
#include "test_staff_card.moc"
