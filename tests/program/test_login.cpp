/*
 * Drives the login window and the password change window with simulated keys and clicks, then
 * checks the message shown, the bytes of the password store, the visible window and the focus.
 * Every test gets a new harness and new windows from init, and cleanup takes them away. Tests that
 * need a store create it before they press OK or Enter, by way of the program's own functions or
 * as raw bytes through the harness. Messages gather in the harness, so a test that expects a
 * second one clears the first.
 */
#include "core/text.h"
#include "file_size_limit.h"
#include "install_settings.h"
#include "program/startup.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"
#include "shell/TfrmPassword.h"
#include "shell/installation.h"
#include "shell/password_store.h"
#include "shell/program_end.h"
#include "support/harness.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using platform::MessageKind;

namespace {

// QStringLiteral works only on a string literal, so the macro has to expand to one. The tests
// build their input from this constant, and a different first password needs no change in them.
const QString kFirstWord = QStringLiteral(CORVINARO_FIRST_PASSWORD);
// These texts are compared whole with the messages shown, so a change of wording, accent or
// spacing in the program has to be repeated here.
const QString kWrong = QStringLiteral("Attenzione: password errata.");
const QString kReadError =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della "
                   "password. Si consiglia di reinstallare il software.");
const QString kChangeError =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                   "della password. Si consiglia di reinstallare il software.");
const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed =
    QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. E' "
                   "necessario reinserire entrambi i valori.");
const QString kNotStorable =
    QStringLiteral("Attenzione: la nuova password può contenere al massimo 255 caratteri e "
                   "soltanto lettere, cifre e simboli dell'alfabeto latino.");
const QString kChanged = QStringLiteral("Modifica della password completata con successo.");

// Builds the exact bytes of a store, with CRLF line ends and one Latin-1 byte per character. The
// value goes in as given, so callers scramble it first: "4G" gives the section line followed by
// "Valore=4G". It serves both as input and as the expected content after a change.
QByteArray storeHolding(const QString& stored) {
    return "[Accesso]\r\nValore=" + stored.toLatin1() + "\r\n";
}

// Raises the letters at even places, leaves the odd ones as they are, then lowers the first.
// "parola" becomes "PaRoLa" and then "paRoLa", while "PAROLA" becomes "pAROLA".
QString mixedCase(const QString& word) {
    QString out = word;
    for (qsizetype i = 0; i < out.size(); i += 2)
        out[i] = upperAZ(QString(out[i])).at(0);
    return lowerAZ(out.left(1)) + out.mid(1);
}

// Types as a user would; letters beyond ASCII come as key events carrying their text.
void typeText(QWidget* box, const QString& text) {
    for (QChar c : text) {
        // The char form of keyClick maps ASCII codes to keys. A letter such as "à" has no such
        // key, so it goes as an unknown key whose text the box inserts.
        if (c.unicode() < 128) {
            QTest::keyClick(box, char(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

} // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it. A slot
// ending in _data only supplies the rows for the slot of the same name, and each row gets its own
// init and cleanup.
class LoginTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startupShowsOnlyTheLoginWindow();
    void firstPasswordAcceptedInAnyCase_data();
    void firstPasswordAcceptedInAnyCase();
    void storedPasswordMatching_data();
    void storedPasswordMatching();
    void blankTextKeepsOkDisabledAndEnterDoesNothing();
    void unreadableStoreShowsTheErrorAndKeepsTheBox_data();
    void unreadableStoreShowsTheErrorAndKeepsTheBox();
    void boxesTakeAtMost255Characters();
    void exitEndsTheProgram();

    void changeWindowReplacesLoginAndGivesItBack();
    void changeOkNeedsThreeFilledBoxes();
    void changeEnterMovesRoundTheBoxes();
    void changeRefusals_data();
    void changeRefusals();
    void changeStoresNewPasswordAndLoginAcceptsIt();
    void changeWithUnwritableStoreReportsFailure();

private:
    // These helpers are not slots, so Qt Test does not run them as tests.
    void typeIntoLogin(const QString& text);
    void openChangeWindow();
    void fillChange(const QString& oldPassword, const QString& newPassword, const QString& confirmation);

    std::unique_ptr<Harness> harness;
    // Counts the calls of the program end handler. One test object serves all the tests, so init
    // sets it back to zero.
    int programEnds = 0;
};

void LoginTest::init() {
    harness = std::make_unique<Harness>();
    programEnds = 0;
    // With this handler in place a request to end the program is only counted, and the test can
    // look at the windows afterwards.
    setProgramEndHandler([this] { ++programEnds; });
    createWindows();
    // Several tests read the application's focus widget, which is null while no window of the
    // program is active.
    QVERIFY(QTest::qWaitForWindowActive(frmPassword));
}

// The windows go first, while the handler and the harness are still there. The handler captures
// this object, so it is taken out and not left for later code to call.
void LoginTest::cleanup() {
    destroyWindows();
    setProgramEndHandler({});
    harness.reset();
}

// Clearing first lets a test call this more than once without adding to the earlier text. The text
// then arrives as key events, as it would from a keyboard.
void LoginTest::typeIntoLogin(const QString& text) {
    frmPassword->txtPassword->clear();
    typeText(frmPassword->txtPassword, text);
}

void LoginTest::startupShowsOnlyTheLoginWindow() {
    QWidgetList visible;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            visible << window;
    // Comparing the whole list shows two things at once: the login window is visible, and no other
    // top-level window is.
    QCOMPARE(visible, QWidgetList{frmPassword});
    QCOMPARE(frmPassword->objectName(), QStringLiteral("frmPassword"));
    QCOMPARE(frmPassword->windowTitle(), QStringLiteral(" Corvinaro - Autenticazione"));
    QCOMPARE(frmPassword->lblRigo04->text(),
             QStringLiteral("usare la password \"%1\" (senza le virgolette).").arg(kFirstWord));
    QCOMPARE(frmPassword->txtPassword->echoMode(), QLineEdit::Password);
    QCOMPARE(QApplication::focusWidget(), frmPassword->txtPassword);
    QVERIFY(!frmPassword->cmdOK->isEnabled());
    QVERIFY(frmPassword->effPassword->isVisible());
    QCOMPARE(frmPassword->effPassword->objectName(), QStringLiteral("effPassword"));
}

void LoginTest::firstPasswordAcceptedInAnyCase_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("withEnter");
    QTest::newRow("lower case, OK") << lowerAZ(kFirstWord) << false;
    QTest::newRow("upper case, Enter") << upperAZ(kFirstWord) << true;
    QTest::newRow("mixed case, Enter") << mixedCase(kFirstWord) << true;
    // Blanks at either end of the typed text do not count.
    QTest::newRow("blanks around, OK") << QStringLiteral("  ") + kFirstWord + QStringLiteral(" ") << false;
}

void LoginTest::firstPasswordAcceptedInAnyCase() {
    QFETCH(QString, typed);
    QFETCH(bool, withEnter);
    QVERIFY(installFirstAccessStore());
    typeIntoLogin(typed);
    QVERIFY(frmPassword->cmdOK->isEnabled());
    if (withEnter)
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    else
        QTest::mouseClick(frmPassword->cmdOK, Qt::LeftButton);
    // An accepted password gives no message at all; the only sign is that frmAvvio takes the place
    // of the login window.
    QVERIFY(harness->messages.isEmpty());
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmPassword->isVisible());
    QCOMPARE(programEnds, 0);
}

void LoginTest::storedPasswordMatching_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // Case is ignored for A to Z only. "città" matches the stored "CITTà" because the "à" is the
    // same letter, while "cittÀ" in the next row ends in a different one and is refused.
    QTest::newRow("small accented letter") << QStringLiteral("CITTà") << QStringLiteral("città") << true;
    QTest::newRow("capital accented letter") << QStringLiteral("CITTà") << QStringLiteral("cittÀ") << false;
    // Blanks inside the password count, so "ab" does not match "A B". In the next row " a b "
    // loses only its outer blanks and does match.
    QTest::newRow("blanks inside count") << QStringLiteral("A B") << QStringLiteral("ab") << false;
    QTest::newRow("blanks inside kept") << QStringLiteral("A B") << QStringLiteral(" a b ") << true;
    QTest::newRow("wrong word") << QStringLiteral("ROSSI") << QStringLiteral("rossa") << false;
    QTest::newRow("prefix only") << QStringLiteral("ROSSI") << QStringLiteral("ross") << false;
    // The empty stored value tells the test to write no store. Login then answers as it does to a
    // wrong password, not with the read error.
    QTest::newRow("missing store") << QString() << QStringLiteral("qualsiasi") << false;
}

void LoginTest::storedPasswordMatching() {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    if (!stored.isEmpty())
        QVERIFY(password_store::writeStoredPassword(stored));
    typeIntoLogin(typed);
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    // In either outcome exactly one of the two windows is visible.
    QCOMPARE(frmAvvio->isVisible(), accepted);
    QCOMPARE(frmPassword->isVisible(), !accepted);
    if (accepted) {
        QVERIFY(harness->messages.isEmpty());
        return;
    }
    const RecordedMessage message = harness->onlyMessage();
    QCOMPARE(message.kind, MessageKind::Warning);
    QCOMPARE(message.text, kWrong);
    // A refused password is wiped from the box and the focus returns there, which leaves OK
    // disabled until something is typed again.
    QCOMPARE(frmPassword->txtPassword->text(), QString());
    QCOMPARE(QApplication::focusWidget(), frmPassword->txtPassword);
    QVERIFY(!frmPassword->cmdOK->isEnabled());
    // The passwords never sit in a visible or hidden label.
    QCOMPARE(frmPassword->lblMemory->text(), QString());
    QVERIFY(!frmPassword->lblMemory->isVisible());
}

void LoginTest::blankTextKeepsOkDisabledAndEnterDoesNothing() {
    QVERIFY(installFirstAccessStore());
    typeIntoLogin(QStringLiteral("   "));
    QVERIFY(!frmPassword->cmdOK->isEnabled());
    // Enter must respect the same condition as the disabled button. Had the blanks been checked as
    // a password, there would be a warning and the box would be empty.
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    QVERIFY(harness->messages.isEmpty());
    QCOMPARE(frmPassword->txtPassword->text(), QStringLiteral("   "));
    // The box now holds three blanks and an "x", which is enough for OK. Backspace leaves the
    // blanks alone and OK goes off again, so the button follows every change.
    QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("x"));
    QVERIFY(frmPassword->cmdOK->isEnabled());
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Backspace);
    QVERIFY(!frmPassword->cmdOK->isEnabled());
}

void LoginTest::unreadableStoreShowsTheErrorAndKeepsTheBox_data() {
    QTest::addColumn<QByteArray>("store");
    // The scrambled word in front is well formed, but "ZZ" is not a pair of hex digits, and one
    // bad pair makes the whole value unreadable.
    QTest::newRow("non-hex pair") << storeHolding(password_store::ScramblePassword(QStringLiteral("ROSSI")) +
                                                  QStringLiteral("ZZ"));
    // The empty array stands for a folder bearing the name of the store, which exists but cannot
    // be read as a file.
    QTest::newRow("folder in its place") << QByteArray();
}

void LoginTest::unreadableStoreShowsTheErrorAndKeepsTheBox() {
    QFETCH(QByteArray, store);
    if (store.isEmpty())
        QVERIFY(QDir(harness->folder()).mkdir(password_store::kFileName));
    else
        harness->writeFile(password_store::kFileName, store);
    typeIntoLogin(QStringLiteral("rossi"));
    QTest::mouseClick(frmPassword->cmdOK, Qt::LeftButton);
    const RecordedMessage message = harness->onlyMessage();
    QCOMPARE(message.kind, MessageKind::Plain);
    QCOMPARE(message.text, kReadError);
    // Unlike after a wrong password, the typed text stays, since the fault lies in the store and
    // not in what was typed.
    QCOMPARE(frmPassword->txtPassword->text(), QStringLiteral("rossi"));
    QVERIFY(frmPassword->isVisible());
    QVERIFY(!frmAvvio->isVisible());
}

void LoginTest::boxesTakeAtMost255Characters() {
    // Of the 300 keys the last 45 must be dropped, leaving 255.
    QTest::keyClicks(frmPassword->txtPassword, QString(300, QLatin1Char('a')));
    QCOMPARE(frmPassword->txtPassword->text().size(), 255);
    openChangeWindow();
    for (QLineEdit* box : {frmCambiaPassword->txtPasswordOld, frmCambiaPassword->txtPasswordNew,
                           frmCambiaPassword->txtConferma}) {
        QTest::keyClicks(box, QString(300, QLatin1Char('b')));
        QCOMPARE(box->text().size(), 255);
    }
}

void LoginTest::exitEndsTheProgram() {
    QTest::mouseClick(frmPassword->cmdEsci, Qt::LeftButton);
    QCOMPARE(programEnds, 1);
    QVERIFY(!frmPassword->isVisible());
}

// Needs the login window on screen, since its button opens the other one. It waits for activation
// because callers go on to check the focus. A failed check here leaves only this helper, not the
// test that called it.
void LoginTest::openChangeWindow() {
    QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(frmCambiaPassword));
}

// The keys add to whatever the boxes hold, so call this on a window just opened, whose boxes are
// empty. keyClicks is meant for ASCII text; other characters need setText or typeText.
void LoginTest::fillChange(const QString& oldPassword, const QString& newPassword,
                           const QString& confirmation) {
    QTest::keyClicks(frmCambiaPassword->txtPasswordOld, oldPassword);
    QTest::keyClicks(frmCambiaPassword->txtPasswordNew, newPassword);
    QTest::keyClicks(frmCambiaPassword->txtConferma, confirmation);
}

void LoginTest::changeWindowReplacesLoginAndGivesItBack() {
    QVERIFY(installFirstAccessStore());
    // Kept to show that leaving with cmdEsci does not touch the store, even with all three boxes
    // filled.
    const QByteArray store = harness->fileBytes(password_store::kFileName);
    typeIntoLogin(QStringLiteral("abc"));
    openChangeWindow();
    QVERIFY(!frmPassword->isVisible());
    QCOMPARE(frmCambiaPassword->windowTitle(), QStringLiteral(" Modifica Password"));
    QCOMPARE(QApplication::focusWidget(), frmCambiaPassword->txtPasswordOld);
    QVERIFY(frmCambiaPassword->effPasswordOld->isVisible());
    fillChange(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("y"));

    QTest::mouseClick(frmCambiaPassword->cmdEsci, Qt::LeftButton);
    QVERIFY(!frmCambiaPassword->isVisible());
    QVERIFY(frmPassword->isVisible());
    QCOMPARE(frmPassword->txtPassword->text(), QString());
    // This asks the window for its own focus child, which is known even before the window becomes
    // active again. The application's focus widget would depend on that activation.
    QCOMPARE(frmPassword->focusWidget(), frmPassword->txtPassword);
    QCOMPARE(harness->fileBytes(password_store::kFileName), store);
    QVERIFY(harness->messages.isEmpty());
    QCOMPARE(programEnds, 0);

    // Every showing starts empty.
    openChangeWindow();
    QCOMPARE(frmCambiaPassword->txtPasswordOld->text(), QString());
    QCOMPARE(frmCambiaPassword->txtPasswordNew->text(), QString());
    QCOMPARE(frmCambiaPassword->txtConferma->text(), QString());
    QVERIFY(!frmCambiaPassword->cmdOK->isEnabled());
}

void LoginTest::changeOkNeedsThreeFilledBoxes() {
    openChangeWindow();
    QPushButton* ok = frmCambiaPassword->cmdOK;
    QTest::keyClicks(frmCambiaPassword->txtPasswordOld, QStringLiteral("a"));
    QTest::keyClicks(frmCambiaPassword->txtPasswordNew, QStringLiteral("b"));
    QVERIFY(!ok->isEnabled());
    // Two blanks do not fill a box, so OK stays off until the "b" follows them.
    QTest::keyClicks(frmCambiaPassword->txtConferma, QStringLiteral("  "));
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(frmCambiaPassword->txtConferma, QStringLiteral("b"));
    QVERIFY(ok->isEnabled());
    // clear() changes the text from code and not by a key, and OK has to follow that too.
    frmCambiaPassword->txtPasswordOld->clear();
    QVERIFY(!ok->isEnabled());
}

void LoginTest::changeEnterMovesRoundTheBoxes() {
    QVERIFY(installFirstAccessStore());
    openChangeWindow();
    // All three boxes hold valid values and OK is enabled, so an Enter that pressed it would
    // change the password and show a message, which the checks at the end would catch.
    fillChange(kFirstWord, QStringLiteral("nuova"), QStringLiteral("nuova"));
    QVERIFY(frmCambiaPassword->cmdOK->isEnabled());
    frmCambiaPassword->txtPasswordOld->setFocus();
    for (QLineEdit* next : {frmCambiaPassword->txtPasswordNew, frmCambiaPassword->txtConferma,
                            frmCambiaPassword->txtPasswordOld}) {
        // The key goes to whichever box has the focus, so each step starts where the last one
        // ended: old, new, confirmation, and back to old.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Enter never presses OK.
    QVERIFY(harness->messages.isEmpty());
    QVERIFY(frmCambiaPassword->isVisible());
}

void LoginTest::changeRefusals_data() {
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    // Holds the object name of the box that must have the focus after the refusal.
    QTest::addColumn<QString>("focusBox");
    QTest::newRow("old password wrong")
        << QStringLiteral("sbagliata") << QStringLiteral("nuova") << QStringLiteral("nuova") << kOldWrong
        << QStringLiteral("txtPasswordOld");
    // The confirmation is compared letter by letter, case included, although login later ignores
    // the case of A to Z.
    QTest::newRow("confirmation differs in case")
        << kFirstWord << QStringLiteral("Nuova") << QStringLiteral("nuova") << kNotConfirmed
        << QStringLiteral("txtPasswordNew");
    // The euro sign is U+20AC, or 8364, which has no Latin-1 byte. Both boxes hold the same text,
    // so the refusal is not about the confirmation.
    QTest::newRow("character above 255")
        << kFirstWord << QStringLiteral("\u20acuro") << QStringLiteral("\u20acuro") << kNotStorable
        << QStringLiteral("txtPasswordNew");
    // 256 characters are one more than the store allows.
    QTest::newRow("longer than 255 (set by code)")
        << kFirstWord << QString(256, QLatin1Char('a')) << QString(256, QLatin1Char('a')) << kNotStorable
        << QStringLiteral("txtPasswordNew");
}

void LoginTest::changeRefusals() {
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    QFETCH(QString, focusBox);
    QVERIFY(installFirstAccessStore());
    const QByteArray store = harness->fileBytes(password_store::kFileName);
    openChangeWindow();
    QTest::keyClicks(frmCambiaPassword->txtPasswordOld, oldPassword);
    // As pasted: the euro sign has no key of its own, and a long text comes only from code.
    frmCambiaPassword->txtPasswordNew->setText(newPassword);
    frmCambiaPassword->txtConferma->setText(confirmation);
    QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);

    const RecordedMessage shown = harness->onlyMessage();
    QCOMPARE(shown.kind, MessageKind::Plain);
    QCOMPARE(shown.text, message);
    // A refusal must leave the store byte for byte as it was.
    QCOMPARE(harness->fileBytes(password_store::kFileName), store);
    QVERIFY(frmCambiaPassword->isVisible());
    QVERIFY(!frmPassword->isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), focusBox);
    auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // The box at fault is emptied as well as focused. When that is the new password, the
    // confirmation is emptied too, because both have to be typed again.
    QCOMPARE(focused->text(), QString());
    if (focusBox == QStringLiteral("txtPasswordNew"))
        QCOMPARE(frmCambiaPassword->txtConferma->text(), QString());
    QCOMPARE(frmCambiaPassword->lblMemory->text(), QString());
}

void LoginTest::changeStoresNewPasswordAndLoginAcceptsIt() {
    QVERIFY(installFirstAccessStore());
    openChangeWindow();
    // The old password is accepted in any case, as at login. The new one loses its outer blanks
    // before it is compared, so "  Nuova Parola1 " agrees with the confirmation "Nuova Parola1".
    fillChange(mixedCase(kFirstWord), QStringLiteral("  Nuova Parola1 "), QStringLiteral("Nuova Parola1"));
    QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);

    const RecordedMessage shown = harness->onlyMessage();
    QCOMPARE(shown.kind, MessageKind::Plain);
    QCOMPARE(shown.text, kChanged);
    // The password is stored in capitals and then scrambled; the blank inside and the digit stay
    // as they are.
    QCOMPARE(harness->fileBytes(password_store::kFileName),
             storeHolding(password_store::ScramblePassword(QStringLiteral("NUOVA PAROLA1"))));
    QVERIFY(!frmCambiaPassword->isVisible());
    QVERIFY(frmPassword->isVisible());
    QCOMPARE(frmPassword->txtPassword->text(), QString());

    harness->clearMessages();
    // The first password must stop working once another has been stored.
    typeIntoLogin(kFirstWord);
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    QCOMPARE(harness->onlyMessage().text, kWrong);

    typeIntoLogin(QStringLiteral("nUOVA pAROLA1"));
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    // The one message is still the warning from the refused attempt above, so the accepted login
    // added none.
    QCOMPARE(harness->messages.size(), 1);
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmPassword->isVisible());
}

void LoginTest::changeWithUnwritableStoreReportsFailure() {
    QVERIFY(installFirstAccessStore());
    const QByteArray store = harness->fileBytes(password_store::kFileName);
    openChangeWindow();
    fillChange(kFirstWord, QStringLiteral("nuova password"), QStringLiteral("nuova password"));
    {
        // The section line "[Accesso]" alone has nine characters, so no complete store fits within
        // a limit of 8. The limit ends with this block, before the test writes the store itself
        // further down.
        const FileSizeLimit limit(8);
        QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
    }
    const RecordedMessage shown = harness->onlyMessage();
    QCOMPARE(shown.kind, MessageKind::Plain);
    QCOMPARE(shown.text, kChangeError);
    // A write that fails must leave the former store whole, not cut short or empty.
    QCOMPARE(harness->fileBytes(password_store::kFileName), store);
    QVERIFY(frmCambiaPassword->isVisible());

    // A store that cannot be read gives the same message and changes nothing.
    harness->clearMessages();
    // "G" is not a hex digit, so this value cannot be read. The boxes still hold what was typed
    // before, and OK can be clicked again without filling them.
    harness->writeFile(password_store::kFileName, storeHolding(QStringLiteral("4G")));
    QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
    QCOMPARE(harness->onlyMessage().text, kChangeError);
    QCOMPARE(harness->fileBytes(password_store::kFileName), storeHolding(QStringLiteral("4G")));
}

QTEST_MAIN(LoginTest)
#include "test_login.moc"
