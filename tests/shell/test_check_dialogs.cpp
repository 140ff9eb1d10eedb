/*
 * Drives the four check dialogs (tax code, VAT number, payment card, IBAN) with simulated keys and
 * clicks and compares the exact texts they report. Most tests build a dialog through makeDialog,
 * fill its box and press its buttons. The last two go through the open...Check functions instead,
 * where a driver queued in the harness beforehand operates the dialog that gets opened. Messages
 * are read back from the harness. Each test declares its Harness first, so it is destroyed last,
 * after the dialogs and parent widgets that were used under it.
 */
#include "support/harness.h"

#include "shell/TfrmCarta.h"
#include "shell/TfrmCodFisc.h"
#include "shell/TfrmIban.h"
#include "shell/TfrmPartitaIva.h"
#include "shell/check_dialogs.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using platform::MessageKind;
// Lets a QTest data column, and so QFETCH, hold a MessageKind. The macro specialises a Qt
// template, so it has to stand at global scope, ahead of the first addColumn<MessageKind>().
Q_DECLARE_METATYPE(platform::MessageKind)

namespace {

// A check dialog as a user meets it: the dialog, its box and its buttons, found by their names.
struct CheckDialog {
    // Sole owner of the dialog. Closing only hides it, so tests can still ask isVisible()
    // afterwards; a dialog that deleted itself on close would break that and be freed twice.
    std::unique_ptr<QDialog> dialog;
    // This pointer and the two below point at children of the dialog and must not be deleted or
    // used after it. Moving the struct keeps them valid, because the dialog itself stays where it
    // is on the heap.
    QLineEdit* box = nullptr;
    QPushButton* btnControlla = nullptr;
    QPushButton* btnChiudi = nullptr;
};

// Builds the dialog without showing it, so a test can preset the box first. A kind that matches
// none of the three names gives the IBAN dialog, so a misspelt kind in a data row shows up as
// wrong texts and not as an error here.
CheckDialog makeDialog(const QString& kind) {
    CheckDialog made;
    QString boxName;
    if (kind == QLatin1String("CodFisc")) {
        made.dialog = std::make_unique<TfrmCodFisc>();
        boxName = QStringLiteral("txtCodFisc");
    } else if (kind == QLatin1String("PartitaIva")) {
        made.dialog = std::make_unique<TfrmPartitaIva>();
        boxName = QStringLiteral("txtPartitaIva");
    } else if (kind == QLatin1String("Carta")) {
        made.dialog = std::make_unique<TfrmCarta>();
        boxName = QStringLiteral("txtNumero");
    } else {
        made.dialog = std::make_unique<TfrmIban>();
        boxName = QStringLiteral("txtIban");
    }
    // findChild gives null when no child has that object name, so renaming a widget in a dialog
    // breaks the lookup at run time and not at compile time. framesAndCaptions checks all three
    // pointers for every kind.
    made.box = made.dialog->findChild<QLineEdit*>(boxName);
    made.btnControlla = made.dialog->findChild<QPushButton*>(QStringLiteral("btnControlla"));
    made.btnChiudi = made.dialog->findChild<QPushButton*>(QStringLiteral("btnChiudi"));
    return made;
}

const QString kCodFiscLength =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kCodFiscWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
const QString kVatLength =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// Only the start of the message: each row appends the office name and a full stop, as in kVatValid
// + "Monza (Milano 2).". The line breaks are \r\n and are compared literally.
const QString kVatValid = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                         "E' stato rilasciato dall'Ufficio IVA del Comune di ");
const QString kVatWrong =
    QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                   "Non è quindi possibile fornire informazioni relative all'Ufficio IVA "
                   "che lo ha rilasciato.");
const QString kCardEmpty = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
const QString kCardWrong = QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                          "Non è quindi possibile fornire informazioni relative al tipo di "
                                          "carta di credito.");
const QString kIbanLength =
    QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");

// The number is expected back exactly as it stands in the box, blanks included: "3782 8224 6310
// 005" is not regrouped or stripped in the message.
QString cardValid(const QString& number, const QString& brand) {
    return QStringLiteral("Il numero di carta di credito ") + number +
           QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + brand +
           QStringLiteral(".");
}

} // namespace

// QTest runs the private slots as tests, and a slot X with a partner X_data runs once for each row
// that partner adds. A new test must therefore be declared under private slots, and a data slot
// must keep its partner's name plus _data.
class CheckDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void framesAndCaptions_data();
    void framesAndCaptions();
    void checkAsUser_data();
    void checkAsUser();
    void boxesRewriteAndFilterTyping();
    void enterOnControllaPressesIt();
    void chiudiClosesWithoutChecking();
    void longVatNumberCanBeCorrected();
    void routing_data();
    void routing();
    void helpersWriteTrimmedText();
};

void CheckDialogsTest::framesAndCaptions_data() {
    QTest::addColumn<QString>("kind");
    // Captions start with a blank, and the comparison is exact, so the blank counts.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("frame");
    QTest::newRow("tax code") << "CodFisc"
                              << " Controllo codice fiscale"
                              << "effCodFisc";
    QTest::newRow("VAT number") << "PartitaIva"
                                << " Controllo partita IVA"
                                << "effPartitaIva";
    QTest::newRow("card") << "Carta"
                          << " Controllo carta di credito"
                          << "effNumero";
    QTest::newRow("IBAN") << "Iban"
                          << " Controllo IBAN"
                          << "effIban";
}

void CheckDialogsTest::framesAndCaptions() {
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, frame);
    Harness harness;
    CheckDialog d = makeDialog(kind);
    QVERIFY(d.box && d.btnControlla && d.btnChiudi);
    QCOMPARE(d.dialog->windowTitle(), caption);
    // Equal minimum and maximum sizes mean the user can't resize the dialog.
    QCOMPARE(d.dialog->minimumSize(), d.dialog->maximumSize());
    QVERIFY(!(d.dialog->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(d.btnControlla->text(), QStringLiteral("Controlla"));
    QCOMPARE(d.btnChiudi->text(), QStringLiteral("Chiudi"));
    // Focus and visibility need a shown window: a child of a hidden dialog reports isVisible() as
    // false, whatever its own state.
    showForTest(d.dialog.get());
    QCOMPARE(QApplication::focusWidget(), d.box);
    auto* highlight = d.dialog->findChild<QFrame*>(frame);
    QVERIFY(highlight);
    QVERIFY(highlight->isVisible());
    // The frame marks the box that has the focus, so it must vanish as soon as the focus moves on
    // to a button.
    d.btnControlla->setFocus();
    QVERIFY(!highlight->isVisible());
}

// Preset text goes in through setText and typed text through key events, because the boxes filter
// only typing. Each row uses at most one of the two. The rows also fix when a dialog stays open:
// only a wrong length or an empty card number keeps it open for correction, while a valid code, or
// a wrong one of the right length, closes it.
void CheckDialogsTest::checkAsUser_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<MessageKind>("messageKind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("staysOpen");
    const auto info = MessageKind::Information;
    const auto warning = MessageKind::Warning;

    QTest::newRow("tax code in lower case")
        << "CodFisc"
        << ""
        << "rssmra85t10a562s" << info << "Il codice fiscale digitato è VALIDO." << false;
    QTest::newRow("tax code of 15") << "CodFisc"
                                    << ""
                                    << "RSSMRA85T10A562" << warning << kCodFiscLength << true;
    QTest::newRow("tax code, wrong letter") << "CodFisc"
                                            << ""
                                            << "RSSMRA85T10A562T" << warning << kCodFiscWrong << false;
    // Preset, since the box drops a typed blank. With the blank the text still has 16 characters,
    // so it passes the length check and must fail as wrong.
    QTest::newRow("tax code with a blank") << "CodFisc"
                                           << "RSSMRA85 10A562E"
                                           << "" << warning << kCodFiscWrong << false;
    // An accented letter gets through the typing filter. If it were dropped, 15 characters would
    // remain and the length warning would appear instead.
    QTest::newRow("tax code with an accent")
        << "CodFisc"
        << "" << QStringLiteral("RSSMRA85È10A562E") << warning << kCodFiscWrong << false;
    QTest::newRow("tax code empty") << "CodFisc"
                                    << ""
                                    << "" << warning << kCodFiscLength << true;

    // Digits 8 to 10 choose the office, here 096. The last digit is the check digit: 1+3+5+7+9 =
    // 25 from the odd places, 4+8+3+0+3 = 18 from the doubled even places (12 counts as 3), total
    // 43, so 7 brings it to 50.
    QTest::newRow("VAT Monza") << "PartitaIva"
                               << ""
                               << "12345670967" << info << kVatValid + "Monza (Milano 2)." << false;
    QTest::newRow("VAT 120") << "PartitaIva"
                             << ""
                             << "12345671205" << info << kVatValid + "Bologna 2." << false;
    // Office 150 with a correct check digit: the number still counts as valid, and nothing stands
    // between "Comune di " and the full stop.
    QTest::newRow("VAT unknown office") << "PartitaIva"
                                        << ""
                                        << "12345671502" << info << kVatValid + "." << false;
    // The first ten digits add up to 23, so the check digit would have to be 7; the 8 makes the
    // number wrong.
    QTest::newRow("VAT wrong") << "PartitaIva"
                               << ""
                               << "00743110158" << warning << kVatWrong << false;
    QTest::newRow("VAT of 10") << "PartitaIva"
                               << ""
                               << "1234567096" << warning << kVatLength << true;
    QTest::newRow("VAT of 13 set by the card") << "PartitaIva"
                                               << "1234567096712"
                                               << "" << warning << kVatLength << true;

    QTest::newRow("Visa") << "Carta"
                          << ""
                          << "4111111111111111" << info << cardValid("4111111111111111", "Visa") << false;
    // Blanks between groups are ignored by the check but kept in the message. They can only arrive
    // by setText, as typing drops them.
    QTest::newRow("Amex in groups set by the card")
        << "Carta"
        << "3782 8224 6310 005"
        << "" << info << cardValid("3782 8224 6310 005", "American Express") << false;
    QTest::newRow("MasterCard") << "Carta"
                                << ""
                                << "5555555555554444" << info << cardValid("5555555555554444", "MasterCard")
                                << false;
    QTest::newRow("Discover") << "Carta"
                              << ""
                              << "6011111111111117" << info << cardValid("6011111111111117", "Discover")
                              << false;
    QTest::newRow("JCB") << "Carta"
                         << ""
                         << "3530111333300000" << info << cardValid("3530111333300000", "JCB") << false;
    QTest::newRow("Diners") << "Carta"
                            << ""
                            << "30569309025904" << info
                            << cardValid("30569309025904", "Diner's Club / Carte Blanche") << false;
    // The valid 4111111111111111 has a Luhn sum of 30; the changed last digit makes it 31, which
    // is not a multiple of 10.
    QTest::newRow("Visa, last digit changed") << "Carta"
                                              << ""
                                              << "4111111111111112" << warning << kCardWrong << false;
    // Passes Luhn (7 doubled is 14, counted as 5, plus 5 makes 10) but matches no card type, so it
    // gets the same warning as a failed checksum.
    QTest::newRow("Luhn-valid starting with 7") << "Carta"
                                                << ""
                                                << "7000000000000005" << warning << kCardWrong << false;
    QTest::newRow("Luhn-valid starting with 2") << "Carta"
                                                << ""
                                                << "2223003122003222" << warning << kCardWrong << false;
    // Luhn-valid too (6+2+2 = 10), yet the dialog closes without a word. The empty message column
    // stands for that silence, and the kind column is then not compared.
    QTest::newRow("32 gives no message") << "Carta"
                                         << ""
                                         << "3200000000000002" << info << "" << false;
    QTest::newRow("39 gives no message") << "Carta"
                                         << ""
                                         << "3900000000000005" << info << "" << false;
    QTest::newRow("card empty") << "Carta"
                                << ""
                                << "" << warning << kCardEmpty << true;
    // Blanks alone count as empty, so the dialog stays open.
    QTest::newRow("card of blanks set by the card") << "Carta"
                                                    << "   "
                                                    << "" << warning << kCardEmpty << true;

    QTest::newRow("IBAN in lower case")
        << "Iban"
        << ""
        << "it60x0542811101000000123456" << info << "L'IBAN digitato è VALIDO." << false;
    // Unlike the card check, this one counts blanks: 27 characters plus 6 blanks make 33, so the
    // length warning appears.
    QTest::newRow("IBAN in groups set by the card") << "Iban"
                                                    << "IT60 X054 2811 1010 0000 0123 456"
                                                    << "" << warning << kIbanLength << true;
    // The hyphen gets through the typing filter and counts towards the 27 characters, so the text
    // fails as wrong and not as too short.
    QTest::newRow("IBAN with a hyphen")
        << "Iban"
        << ""
        << "IT60X0542811101000000-23456" << warning << "Attenzione: l'IBAN digitato è ERRATO!" << false;
    QTest::newRow("IBAN with a sign")
        << "Iban"
        << ""
        << "IT60-0542811101000000123456" << warning << "Attenzione: l'IBAN digitato è ERRATO!" << false;
    QTest::newRow("IBAN of 26") << "Iban"
                                << ""
                                << "IT60X054281110100000012345" << warning << kIbanLength << true;
}

// Types into the box, presses Enter (which moves to "Controlla") and Space on "Controlla".
void CheckDialogsTest::checkAsUser() {
    QFETCH(QString, kind);
    QFETCH(QString, preset);
    QFETCH(QString, typed);
    QFETCH(MessageKind, messageKind);
    QFETCH(QString, message);
    QFETCH(bool, staysOpen);
    Harness harness;
    CheckDialog d = makeDialog(kind);
    d.box->setText(preset);
    showForTest(d.dialog.get());
    QTest::keyClicks(d.box, typed);
    QTest::keyClick(d.box, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d.btnControlla);
    // Enter in the box may only move the focus. A message here would mean that the check had
    // already run, and Space would then run it again.
    QVERIFY(harness.messages.isEmpty());
    QTest::keyClick(d.btnControlla, Qt::Key_Space);
    if (message.isEmpty()) {
        QVERIFY(harness.messages.isEmpty());
    } else {
        const RecordedMessage shown = harness.onlyMessage();
        QCOMPARE(shown.kind, messageKind);
        QCOMPARE(shown.text, message);
    }
    QCOMPARE(d.dialog->isVisible(), staysOpen);
    // After a warning that keeps the dialog open, the user must be able to go on typing at once.
    if (staysOpen)
        QCOMPARE(QApplication::focusWidget(), d.box);
}

void CheckDialogsTest::boxesRewriteAndFilterTyping() {
    Harness harness;
    CheckDialog codFisc = makeDialog("CodFisc");
    showForTest(codFisc.dialog.get());
    // The leading blank is dropped, the letters become capitals, and the final x is refused as a
    // 17th character.
    QTest::keyClicks(codFisc.box, " rssmra85t10a562sx");
    QCOMPARE(codFisc.box->text(), QStringLiteral("RSSMRA85T10A562S"));

    CheckDialog vat = makeDialog("PartitaIva");
    showForTest(vat.dialog.get());
    // Only digits stay, and the box stops at 11, so the closing 999 is lost.
    QTest::keyClicks(vat.box, "12a 3-4567,0967999");
    QCOMPARE(vat.box->text(), QStringLiteral("12345670967"));

    CheckDialog card = makeDialog("Carta");
    // 32 digits and 7 blanks, 39 characters: more than typing allows, yet setText must keep them
    // all. A plain maxLength on the box would cut the text here.
    const QString longNumber = QStringLiteral("4111 1111 1111 1111 0000 0000 0000 0000");
    card.box->setText(longNumber);
    QCOMPARE(card.box->text(), longNumber);
    card.box->clear();
    showForTest(card.dialog.get());
    QTest::keyClicks(card.box, "4111 x1111");
    QCOMPARE(card.box->text(), QStringLiteral("41111111"));
    // The box already holds 8 digits, so 22 of these 40 fit before the limit of 30 characters.
    QTest::keyClicks(card.box, QString(40, QLatin1Char('1')));
    QCOMPARE(card.box->text().size(), 30);

    CheckDialog iban = makeDialog("Iban");
    showForTest(iban.dialog.get());
    // 30 characters typed, of which the last three, 789, go beyond the 27 allowed.
    QTest::keyClicks(iban.box, "it60x0542811101000000123456789");
    QCOMPARE(iban.box->text(), QStringLiteral("IT60X0542811101000000123456"));
}

// checkAsUser presses the button with Space; here Return does it. The first Return only moves the
// focus and the second runs the check, so a user can finish with the Enter key alone.
void CheckDialogsTest::enterOnControllaPressesIt() {
    Harness harness;
    CheckDialog d = makeDialog("Iban");
    showForTest(d.dialog.get());
    QTest::keyClicks(d.box, "IT60X0542811101000000123456");
    QTest::keyClick(d.box, Qt::Key_Return);
    QVERIFY(harness.messages.isEmpty());
    QTest::keyClick(d.btnControlla, Qt::Key_Return);
    QCOMPARE(harness.onlyMessage().text, QStringLiteral("L'IBAN digitato è VALIDO."));
    QVERIFY(!d.dialog->isVisible());
}

void CheckDialogsTest::chiudiClosesWithoutChecking() {
    Harness harness;
    CheckDialog d = makeDialog("CodFisc");
    // Three characters would bring the length warning if the check ran, so the empty message list
    // shows that closing skips it.
    d.box->setText(QStringLiteral("ABC"));
    showForTest(d.dialog.get());
    QTest::mouseClick(d.btnChiudi, Qt::LeftButton);
    QVERIFY(!d.dialog->isVisible());
    QVERIFY(harness.messages.isEmpty());
}

// The card may hand over more digits than the box lets the user type; after the warning the user
// deletes the extra ones.
void CheckDialogsTest::longVatNumberCanBeCorrected() {
    Harness harness;
    CheckDialog d = makeDialog("PartitaIva");
    d.box->setText(QStringLiteral("1234567096712"));
    showForTest(d.dialog.get());
    QTest::mouseClick(d.btnControlla, Qt::LeftButton);
    QCOMPARE(harness.onlyMessage().text, kVatLength);
    QCOMPARE(QApplication::focusWidget(), d.box);
    // Puts the cursor after the last digit and drops any selection; with text selected, the first
    // Backspace would remove the whole selection and not one digit.
    d.box->end(false);
    QTest::keyClick(d.box, Qt::Key_Backspace);
    QTest::keyClick(d.box, Qt::Key_Backspace);
    QCOMPARE(d.box->text(), QStringLiteral("12345670967"));
    // With 11 digits back in the box, the typing limit holds again and a further digit is refused.
    QTest::keyClick(d.box, Qt::Key_3);
    QCOMPARE(d.box->text(), QStringLiteral("12345670967"));
    // Removes the length warning, so that the next onlyMessage() concerns the second check alone.
    harness.clearMessages();
    QTest::mouseClick(d.btnControlla, Qt::LeftButton);
    QCOMPARE(harness.onlyMessage().text, kVatValid + "Monza (Milano 2).");
}

// The code is trimmed first. Digits alone open the VAT dialog, whatever their number; anything
// else, including nothing at all, opens the tax code dialog. So "1234567096X" gets the tax code
// length warning, although it has the 11 characters of a VAT number.
void CheckDialogsTest::routing_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("message");
    QTest::newRow("11 digits") << " 12345670967 "
                               << "TfrmPartitaIva"
                               << "txtPartitaIva"
                               << "12345670967" << kVatValid + "Monza (Milano 2).";
    QTest::newRow("13 digits reach the VAT dialog whole") << "1234567096712"
                                                          << "TfrmPartitaIva"
                                                          << "txtPartitaIva"
                                                          << "1234567096712" << kVatLength;
    QTest::newRow("letters") << "RSSMRA85T10A562S"
                             << "TfrmCodFisc"
                             << "txtCodFisc"
                             << "RSSMRA85T10A562S"
                             << "Il codice fiscale digitato è VALIDO.";
    QTest::newRow("digits and a letter") << "1234567096X"
                                         << "TfrmCodFisc"
                                         << "txtCodFisc"
                                         << "1234567096X" << kCodFiscLength;
    QTest::newRow("empty") << "   "
                           << "TfrmCodFisc"
                           << "txtCodFisc"
                           << "" << kCodFiscLength;
}

void CheckDialogsTest::routing() {
    QFETCH(QString, code);
    QFETCH(QString, dialogClass);
    QFETCH(QString, boxName);
    QFETCH(QString, boxText);
    QFETCH(QString, message);
    Harness harness;
    QWidget card;
    QString seenText;
    QWidget* seenOwner = nullptr;
    // Queued before the call that opens the dialog, and writes its findings to locals that are
    // compared afterwards. A failing QVERIFY or QCOMPARE in here leaves only the lambda, so the
    // test carries on with the comparisons below.
    harness.dialogDrivers.push_back([&](QDialog* dialog) {
        seenOwner = dialog->parentWidget();
        auto* box = dialog->findChild<QLineEdit*>(boxName);
        QVERIFY(box);
        // Read before the click, because the check may close the dialog.
        seenText = box->text();
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnControlla")), Qt::LeftButton);
    });
    openTaxCodeCheck(&card, code);
    QCOMPARE(harness.dialogsShown, QStringList{dialogClass});
    QCOMPARE(seenOwner, &card);
    QCOMPARE(seenText, boxText);
    QCOMPARE(harness.onlyMessage().text, message);
    // The dialog was a child of card, so finding none left shows that it was deleted and not
    // merely hidden; otherwise every check would leave one more behind in the parent.
    QVERIFY(card.findChildren<QDialog*>().isEmpty());
}

void CheckDialogsTest::helpersWriteTrimmedText() {
    Harness harness;
    QWidget card;
    QStringList seen;
    // One driver for each of the three dialogs opened below. Each leaves by btnChiudi, so no check
    // runs and no message may appear.
    for (int i = 0; i < 3; ++i)
        harness.dialogDrivers.push_back([&seen](QDialog* dialog) {
            seen << dialog->findChild<QLineEdit*>()->text();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnChiudi")), Qt::LeftButton);
        });
    openVatCheck(&card, QStringLiteral(" 1234 "));
    openCardCheck(&card, QStringLiteral(" 4111 1111 "));
    // Only the ends are trimmed, tabs included; the blank between the groups stays, giving "IT60
    // X054".
    openIbanCheck(&card, QStringLiteral("\tIT60 X054 "));
    // The extra parentheses keep the commas of the list from being read as separators between
    // macro arguments.
    QCOMPARE(harness.dialogsShown, (QStringList{"TfrmPartitaIva", "TfrmCarta", "TfrmIban"}));
    QCOMPARE(seen, (QStringList{"1234", "4111 1111", "IT60 X054"}));
    QVERIFY(harness.messages.isEmpty());
    QVERIFY(card.findChildren<QDialog*>().isEmpty());
}

// Supplies main() with the application object that widgets need. The .moc include below it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(CheckDialogsTest)
#include "test_check_dialogs.moc"
