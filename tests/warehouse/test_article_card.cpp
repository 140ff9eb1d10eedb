/*
 * Drives the warehouse article card through its real widgets, then checks what the user sees and
 * which bytes reach the archive file. Each test starts from the fresh form made by init, creates a
 * Harness, shows a window and then clicks and types. Messages, questions, opened addresses,
 * printed pages and dialogs are read back from that Harness, so it has to exist before the form
 * acts. A dialog is operated by a driver function, which must be queued before the click that
 * opens it. Expected records are built on the same field layout as the card, which lets saved
 * files be compared byte for byte.
 */
#include "core/archive.h"
#include "harness.h"
#include "records.h"
#include "shell/TfrmAllegaCartella.h"
#include "warehouse/TfrmDatiPneumatici.h"
#include "warehouse/TfrmGiacenza.h"
#include "warehouse/TfrmMagazzino.h"
#include "warehouse/article_record.h"
#include "warehouse/article_sheet.h"
#include "warehouse/web_search.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

using namespace warehouse;
using platform::MessageKind;

namespace {

// Which of the two confirmations appears tells a test whether the save appended a new record or
// overwrote the one the card was loaded from.
const QString kSavedNew = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kSavedChanges =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// The control that shows a field on the card: a box, an extra-text label or a hidden label.
QString controlName(int field) {
    // The prefix depends on the order of the field constants: Consumo to Onde must stay one
    // unbroken block, and the file, description and folder fields must come from File01 on. So
    // Consumo gives memConsumo, Cartella gives lblCartella and Codice gives txtCodice. A constant
    // inserted in the wrong block would be looked up under a name that no control carries.
    const QString name = QString::fromLatin1(kLayout.name(field));
    if (field >= Consumo && field <= Onde)
        return QStringLiteral("mem") + name;
    if (field >= File01)
        return QStringLiteral("lbl") + name;
    return QStringLiteral("txt") + name;
}

// Looks the control up by object name at run time, so a renamed or missing widget shows up as a
// failing comparison and not as a compile error. Both casts yield null when the lookup finds
// nothing, and the function then falls through to the marker text.
QString controlText(int field) {
    QObject* control = frmMagazzino->findChild<QObject*>(controlName(field));
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    // A marker is returned instead of an empty string because many fields are expected to be
    // empty, and a missing control would otherwise pass those checks.
    return QStringLiteral("<no control %1>").arg(controlName(field));
}

// The default figures agree with each other: 3 pieces at 2,50 make 7,50, and 10,00 plus 22% makes
// 12,20. Saving recomputes the value and the gross price, so only figures that agree let a test
// load such a record, save it untouched and expect identical bytes.
Record article(const QString& code, test_records::FieldTexts more = {}) {
    Record record = test_records::recordWith(kLayout, {{Codice, code},
                                                       {Giacenza, QStringLiteral("3")},
                                                       {Sottoscorta, QStringLiteral("1")},
                                                       {Costo, QStringLiteral("2,50")},
                                                       {Valore, QStringLiteral("7,50")},
                                                       {Prezzo, QStringLiteral("10,00")},
                                                       {PercIva, QStringLiteral("22")},
                                                       {Prezzo_con_Iva, QStringLiteral("12,20")}});
    // Applied after the defaults, so a caller can replace one of them as well as fill further
    // fields.
    for (const auto& [field, text] : more)
        record.setText(field, text);
    return record;
}

void writeArchive(const std::vector<Record>& records) {
    test_records::writeArchiveFile(kArchiveName, records);
}

// Sends mouse press and release events to the widget instead of calling its click() method, so the
// button reacts as it would to a user.
void click(QAbstractButton* command) {
    QTest::mouseClick(command, Qt::LeftButton);
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests, except for init,
// cleanup and the slots ending in _data. A _data slot fills the table for the test of the same
// name, which then runs once per row, with init and cleanup around each run.
class ArticleCardTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyFieldHasItsControl();
    void enterChainAndBehaviours();
    void newCardSavesDefaults();
    void saveOverwritesAndRecomputes();
    void unreadableNumbersStopTheSave_data();
    void unreadableNumbersStopTheSave();
    void priceButtons();
    void priceButtonFailures();
    void duplicate();
    void folderPairKeptThroughLoadAndSave();
    void archiveErrorInWarningBox();
    void stockDialog_data();
    void stockDialog();
    void stockDialogBoxesStartAfreshWhenFull();
    void extraDataDialog();
    void webSearch();
    void sheetPrintAndPdf();
    void attachments();
    void hintsAndHelp();
    void showingResetsCard();
};

// Runs before every test function and every data row, so no card text carries over between them.
// The form is stored in the global that the application code uses too. The registered function
// reads that global when it is called, so it returns the current form and never one deleted by an
// earlier cleanup.
void ArticleCardTest::init() {
    frmMagazzino = new TfrmMagazzino();
    frmMagazzino->setObjectName(QStringLiteral("frmMagazzino"));
    attachmentTargets().add(QStringLiteral("magazzino"), []() -> QWidget* { return frmMagazzino; });
}

// The tag tables are emptied while the form still exists, and only then is the form deleted.
// Setting the global to null afterwards makes the lookup registered in init return null, not a
// dangling pointer, until the next form is built.
void ArticleCardTest::cleanup() {
    TagTableBase::clearAll();
    delete frmMagazzino;
    frmMagazzino = nullptr;
}

// Gives each field a text of its own, so two controls swapped in the loading code cannot go
// unnoticed. The check runs in both directions: from record to controls, field by field, and from
// controls back to a record, by comparing the whole byte block.
void ArticleCardTest::everyFieldHasItsControl() {
    Harness harness;
    const Record record = test_records::distinctRecord(kLayout);
    // The record under test is the second in the file, so loading it also depends on the record
    // offset being computed correctly; at position 1 that offset would be zero.
    writeArchive({article(QStringLiteral("primo")), record});
    showForTest(frmMagazzino);
    click(frmMagazzino->cmdUltimo);
    QCOMPARE(frmMagazzino->lblPosizione->text(), QStringLiteral("2"));
    for (int field = 0; field < FieldCount; ++field)
        QCOMPARE(controlText(field), test_records::distinctText(kLayout, field));
    // And every control goes back to its own field.
    QCOMPARE(frmMagazzino->cardRecord().bytes(), record.bytes());
    // Limits: each box takes at most its field's capacity.
    for (int field : {Codice, Recapiti, PercIva, Giacenza, Note}) {
        auto* box = frmMagazzino->findChild<QLineEdit*>(controlName(field));
        box->clear();
        box->setFocus();
        // The digit 7 is used because the whole-number box in this list accepts digits but drops
        // other keys. The 300 keystrokes must exceed the largest capacity tested, otherwise the
        // box would end up shorter than the expected size.
        QTest::keyClicks(box, QString(300, QLatin1Char('7')));
        QCOMPARE(box->text().size(), kLayout.capacity(field));
    }
}

void ArticleCardTest::enterChainAndBehaviours() {
    Harness harness;
    showForTest(frmMagazzino);
    const QStringList chain = {"txtCodice",      "txtTipologia",      "txtMarca",        "txtModello",
                               "txtDescrizione", "txtAccessori",      "txtFornitore",    "txtRecapiti",
                               "txtData",        "txtDocumento",      "txtOrdine",       "txtGiacenza",
                               "txtSottoscorta", "txtCosto",          "txtValore",       "txtPrezzo",
                               "txtPercIva",     "txtPrezzo_con_Iva", "txtCollocazione", "txtNote"};
    QCOMPARE(QApplication::focusWidget()->objectName(), chain.front());
    // The modulo closes the ring. With 20 boxes, i = 20 gives index 0, so Return in txtNote must
    // bring the focus back to txtCodice. Keys go to whatever has the focus, so one wrong step
    // shows at once.
    for (int i = 1; i <= chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), chain[i % chain.size()]);
    }
    // The loop has wrapped round, so the focus is on txtCodice again when its frame is checked.
    QVERIFY(frmMagazzino->findChild<QFrame*>(QStringLiteral("effCodice"))->isVisible());
    // Tab follows the same order.
    frmMagazzino->txtAccessori->setFocus();
    QTest::keyClick(frmMagazzino->txtAccessori, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), frmMagazzino->txtFornitore);
    frmMagazzino->txtOrdine->setFocus();
    QTest::keyClick(frmMagazzino->txtOrdine, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), frmMagazzino->txtGiacenza);

    // Amount and whole-number boxes filter keys and normalise when left.
    frmMagazzino->txtCosto->clear();
    frmMagazzino->txtCosto->setFocus();
    // The letter and the minus sign are refused, leaving 1,23456. Rounding waits until the box is
    // left: the Return below turns the text into 1,2346, with four decimals at most.
    QTest::keyClicks(frmMagazzino->txtCosto, QStringLiteral("1a,2-3456"));
    QCOMPARE(frmMagazzino->txtCosto->text(), QStringLiteral("1,23456"));
    QTest::keyClick(frmMagazzino->txtCosto, Qt::Key_Return);
    QCOMPARE(frmMagazzino->txtCosto->text(), QStringLiteral("1,2346"));
    frmMagazzino->txtGiacenza->clear();
    frmMagazzino->txtGiacenza->setFocus();
    // A whole-number box refuses the comma but keeps the digits around it, so 1,2 becomes 12 and
    // not 1. Emptied and left with Return, it falls back to 0.
    QTest::keyClicks(frmMagazzino->txtGiacenza, QStringLiteral("1,2"));
    QCOMPARE(frmMagazzino->txtGiacenza->text(), QStringLiteral("12"));
    frmMagazzino->txtGiacenza->clear();
    QTest::keyClick(frmMagazzino->txtGiacenza, Qt::Key_Return);
    QCOMPARE(frmMagazzino->txtGiacenza->text(), QStringLiteral("0"));
}

// Saves a card whose number boxes have been emptied and expects the save itself to supply the
// zeros. The card has no position yet, so the record goes to the end of the archive and the
// position label becomes 3, counting from 1.
void ArticleCardTest::newCardSavesDefaults() {
    Harness harness;
    writeArchive({article(QStringLiteral("A")), article(QStringLiteral("B"))});
    showForTest(frmMagazzino);
    // Showing the form already puts zeros in these boxes, so they are cleared first; otherwise the
    // test could not tell whether saving fills in defaults.
    for (QLineEdit* box : {frmMagazzino->txtGiacenza, frmMagazzino->txtCosto, frmMagazzino->txtPrezzo,
                           frmMagazzino->txtPercIva, frmMagazzino->txtValore, frmMagazzino->txtSottoscorta,
                           frmMagazzino->txtPrezzo_con_Iva})
        box->clear();
    QTest::keyClicks(frmMagazzino->txtCodice, QStringLiteral("  COD-1  "));
    click(frmMagazzino->cmdSalva);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Information);
    QCOMPARE(harness.onlyMessage().text, kSavedNew);
    QCOMPARE(frmMagazzino->lblPosizione->text(), QStringLiteral("3"));
    // A record takes 4874 bytes, so three of them make 14622 and the new one starts at byte 9748.
    // Comparing the full block also covers the fields left blank, and shows that the code was
    // stored without its surrounding spaces.
    const QByteArray bytes = harness.fileBytes(kArchiveName);
    QCOMPARE(bytes.size(), 3 * 4874);
    const Record expected = test_records::recordWith(kLayout, {{Codice, QStringLiteral("COD-1")},
                                                               {Giacenza, QStringLiteral("0")},
                                                               {Sottoscorta, QStringLiteral("0")},
                                                               {PercIva, QStringLiteral("0")},
                                                               {Costo, QStringLiteral("0,00")},
                                                               {Valore, QStringLiteral("0,00")},
                                                               {Prezzo, QStringLiteral("0,00")},
                                                               {Prezzo_con_Iva, QStringLiteral("0,00")}});
    QCOMPARE(bytes.mid(2 * 4874), expected.bytes());

    // A code of blanks only is no code.
    harness.clearMessages();
    click(frmMagazzino->cmdNuovo);
    frmMagazzino->txtCodice->setText(QStringLiteral("   "));
    click(frmMagazzino->cmdSalva);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Warning);
    QCOMPARE(harness.onlyMessage().text,
             QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo."));
    QCOMPARE(QApplication::focusWidget(), frmMagazzino->txtCodice);
    QCOMPARE(harness.fileBytes(kArchiveName).size(), 3 * 4874);
}

// Edits the first of two records and checks the card, the saved fields and the raw bytes. The file
// must keep its length and its second record must stay as it was, which shows that the save
// overwrote in place.
void ArticleCardTest::saveOverwritesAndRecomputes() {
    Harness harness;
    writeArchive({article(QStringLiteral("A")), article(QStringLiteral("B"))});
    showForTest(frmMagazzino);
    click(frmMagazzino->cmdPrimo);
    harness.clearMessages();
    // A gross price typed by hand is replaced by net price plus VAT; the value follows the stock.
    frmMagazzino->txtPrezzo->setText(QStringLiteral("19,99"));
    frmMagazzino->txtPrezzo_con_Iva->setText(QStringLiteral("30,00"));
    frmMagazzino->txtGiacenza->setText(QStringLiteral("4"));
    frmMagazzino->txtCosto->setText(QStringLiteral("0,335"));
    frmMagazzino->txtNote->setText(QStringLiteral("  caffè  "));
    click(frmMagazzino->cmdSalva);
    QCOMPARE(harness.onlyMessage().text, kSavedChanges);
    QCOMPARE(frmMagazzino->lblPosizione->text(), QStringLiteral("1"));
    // 19,99 plus 22% is 24,3878, which rounds to 24,39, so the 30,00 typed above is discarded. The
    // value is 4 times 0,335, exactly 1,34; it comes from the cost as typed, before any rounding
    // to two decimals.
    QCOMPARE(frmMagazzino->txtPrezzo_con_Iva->text(), QStringLiteral("24,39"));
    QCOMPARE(frmMagazzino->txtValore->text(), QStringLiteral("1,34"));
    const QByteArray bytes = harness.fileBytes(kArchiveName);
    QCOMPARE(bytes.size(), 2 * 4874);
    const Record saved(kLayout, bytes.left(4874));
    QCOMPARE(saved.text(Prezzo_con_Iva), QStringLiteral("24,39"));
    QCOMPARE(saved.text(Valore), QStringLiteral("1,34"));
    QCOMPARE(saved.text(Giacenza), QStringLiteral("4"));
    // Text is stored as one length byte followed by one byte per character. The note loses its
    // outer spaces, leaving five characters, and è is the single byte E8. The literal is split
    // after the length byte because c, a and f are hex digits and would otherwise be read as part
    // of the escape.
    QCOMPARE(bytes.mid(kLayout.offset(Note), 6), QByteArray("\x05"
                                                            "caff\xE8"));
    QCOMPARE(bytes.mid(4874), article(QStringLiteral("B")).bytes());
}

// Each row spoils one box and names the warning it must produce, which depends on the step that
// meets the bad number. A bad net price or rate gives the price warning, a bad cost gives the cost
// warning, while a bad stock or threshold gives the general archive warning. The message kind is
// passed as an int, a type Qt Test can already carry in a table column.
void ArticleCardTest::unreadableNumbersStopTheSave_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("stock") << "txtGiacenza"
                           << "tre" << int(MessageKind::Warning) << kArchiveErrorText;
    QTest::newRow("threshold") << "txtSottoscorta"
                               << "1,2,3" << int(MessageKind::Warning) << kArchiveErrorText;
    QTest::newRow("net price") << "txtPrezzo"
                               << "1,2,3" << int(MessageKind::Warning)
                               << QStringLiteral(
                                      "Attenzione: valori non validi.\r\n\r\nInserire correttamente il "
                                      "prezzo e l'aliquota IVA prima di premere il pulsante Calcola.");
    QTest::newRow("rate") << "txtPercIva"
                          << "x" << int(MessageKind::Warning)
                          << QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il "
                                            "prezzo e l'aliquota IVA prima di premere il pulsante Calcola.");
    // The decimal separator is the comma, so 2.50 with a point counts as unreadable and is not
    // taken as 2,50 or 250.
    QTest::newRow("cost") << "txtCosto"
                          << "2.50" << int(MessageKind::Warning)
                          << QStringLiteral(
                                 "Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo "
                                 "e la giacenza prima di premere il pulsante Salva.");
}

// A save that meets an unreadable number must leave both the file and the card as they were. This
// differs from the price buttons, which set their boxes to zero on bad input.
void ArticleCardTest::unreadableNumbersStopTheSave() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, message);
    Harness harness;
    writeArchive({article(QStringLiteral("A"))});
    const QByteArray before = harness.fileBytes(kArchiveName);
    showForTest(frmMagazzino);
    click(frmMagazzino->cmdPrimo);
    harness.clearMessages();
    // Setting the text directly bypasses the key filter, which would not let letters be typed into
    // the number boxes.
    frmMagazzino->findChild<QLineEdit*>(box)->setText(text);
    // This gross price deliberately disagrees with the net price and the rate. In the cost row
    // those two are still readable and would give 12,20, so finding 99,00 afterwards shows that no
    // partial result was written back to the card.
    frmMagazzino->txtPrezzo_con_Iva->setText(QStringLiteral("99,00"));
    const Record shown = frmMagazzino->cardRecord();
    click(frmMagazzino->cmdSalva);
    QCOMPARE(int(harness.onlyMessage().kind), kind);
    QCOMPARE(harness.onlyMessage().text, message);
    QCOMPARE(harness.fileBytes(kArchiveName), before);
    // Nothing on the card was reset or recomputed.
    QCOMPARE(frmMagazzino->cardRecord().bytes(), shown.bytes());
}

// Runs the three calculations in turn on one unsaved card, choosing inputs whose results need
// rounding or tidying. None of them may show a message.
void ArticleCardTest::priceButtons() {
    Harness harness;
    showForTest(frmMagazzino);
    frmMagazzino->txtPrezzo->setText(QStringLiteral("10,00"));
    frmMagazzino->txtPercIva->setText(QStringLiteral("22"));
    click(frmMagazzino->btnCalcola);
    QCOMPARE(frmMagazzino->txtPrezzo_con_Iva->text(), QStringLiteral("12,20"));

    // Net price 77 is a decoy that must be replaced: 10,5 divided by 1,05 is 10,00. The rate is
    // rewritten as 5, without its leading zero, while the gross price, being the input here, keeps
    // the form in which it was typed.
    frmMagazzino->txtPrezzo->setText(QStringLiteral("77"));
    frmMagazzino->txtPrezzo_con_Iva->setText(QStringLiteral("10,5"));
    frmMagazzino->txtPercIva->setText(QStringLiteral("05"));
    click(frmMagazzino->btnScorpora);
    QCOMPARE(frmMagazzino->txtPrezzo->text(), QStringLiteral("10,00"));
    QCOMPARE(frmMagazzino->txtPercIva->text(), QStringLiteral("5"));
    QCOMPARE(frmMagazzino->txtPrezzo_con_Iva->text(), QStringLiteral("10,5"));

    // An empty rate counts as 0.
    frmMagazzino->txtPercIva->clear();
    frmMagazzino->txtPrezzo->setText(QStringLiteral("3,5"));
    click(frmMagazzino->btnCalcola);
    QCOMPARE(frmMagazzino->txtPercIva->text(), QStringLiteral("0"));
    QCOMPARE(frmMagazzino->txtPrezzo_con_Iva->text(), QStringLiteral("3,50"));

    // 3 times 1,333 is 3,999, shown as 4,00. Rounding the cost to 1,33 first would give 3,99, so
    // the multiplication has to come before the rounding.
    frmMagazzino->txtCosto->setText(QStringLiteral("1,333"));
    frmMagazzino->txtGiacenza->setText(QStringLiteral("3"));
    click(frmMagazzino->btnValore);
    QCOMPARE(frmMagazzino->txtValore->text(), QStringLiteral("4,00"));
    QVERIFY(harness.messages.isEmpty());
}

// On unreadable input a price button resets the boxes it works with, including those that held
// good numbers. The two price buttons also show a warning that names the button pressed, while the
// value button says nothing.
void ArticleCardTest::priceButtonFailures() {
    Harness harness;
    showForTest(frmMagazzino);
    frmMagazzino->txtPrezzo->setText(QStringLiteral("1,2,3"));
    frmMagazzino->txtPercIva->setText(QStringLiteral("22"));
    frmMagazzino->txtPrezzo_con_Iva->setText(QStringLiteral("5,00"));
    click(frmMagazzino->btnCalcola);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Warning);
    QVERIFY(harness.onlyMessage().text.endsWith(QStringLiteral("prima di premere il pulsante Calcola.")));
    // Only the net price was unreadable, yet the rate of 22 and the gross price of 5,00 go back to
    // zero with it.
    for (auto [box, text] :
         {std::pair{frmMagazzino->txtPrezzo, "0,00"}, std::pair{frmMagazzino->txtPercIva, "0"},
          std::pair{frmMagazzino->txtPrezzo_con_Iva, "0,00"}})
        QCOMPARE(box->text(), QString::fromLatin1(text));
    QCOMPARE(QApplication::focusWidget(), frmMagazzino->txtPrezzo_con_Iva);

    harness.clearMessages();
    frmMagazzino->txtNote->setFocus();
    frmMagazzino->txtPrezzo->setText(QStringLiteral("4,00"));
    frmMagazzino->txtPrezzo_con_Iva->setText(QStringLiteral("abc"));
    click(frmMagazzino->btnScorpora);
    QCOMPARE(
        harness.onlyMessage().text,
        QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e "
                       "l'aliquota IVA prima di premere il pulsante Scorpora."));
    QCOMPARE(frmMagazzino->txtPrezzo->text(), QStringLiteral("0,00"));
    QCOMPARE(frmMagazzino->txtPrezzo_con_Iva->text(), QStringLiteral("0,00"));

    // The value's failure is silent.
    harness.clearMessages();
    // The stock of 4 is readable but is reset together with the bad cost, and the old value of
    // 9,00 does not survive either.
    frmMagazzino->txtCosto->setText(QStringLiteral("x"));
    frmMagazzino->txtGiacenza->setText(QStringLiteral("4"));
    frmMagazzino->txtValore->setText(QStringLiteral("9,00"));
    click(frmMagazzino->btnValore);
    QVERIFY(harness.messages.isEmpty());
    QCOMPARE(frmMagazzino->txtCosto->text(), QStringLiteral("0,00"));
    QCOMPARE(frmMagazzino->txtGiacenza->text(), QStringLiteral("0"));
    QCOMPARE(frmMagazzino->txtValore->text(), QStringLiteral("0,00"));
}

// Duplicating takes a card already in the archive and turns it into a new one: the position label
// is emptied, so the next save appends a record instead of overwriting the original.
void ArticleCardTest::duplicate() {
    Harness harness;
    showForTest(frmMagazzino);
    click(frmMagazzino->cmdDuplica);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Warning);
    QCOMPARE(harness.onlyMessage().text,
             QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                            "soltanto dopo che questa è stata inserita in archivio."));

    // The distinct texts reveal a field that is lost or swapped in the copy. The numeric fields
    // are given figures that agree with each other, because the save at the end has to read and
    // recompute them.
    const Record original = test_records::distinctRecord(kLayout, 1,
                                                         {{Giacenza, QStringLiteral("3")},
                                                          {Sottoscorta, QStringLiteral("1")},
                                                          {Costo, QStringLiteral("2,50")},
                                                          {Valore, QStringLiteral("7,50")},
                                                          {Prezzo, QStringLiteral("10,00")},
                                                          {PercIva, QStringLiteral("22")},
                                                          {Prezzo_con_Iva, QStringLiteral("12,20")}});
    // The archive is written while the form is already open, so this test relies on cmdPrimo going
    // to the file when it is clicked.
    writeArchive({original});
    harness.clearMessages();
    click(frmMagazzino->cmdPrimo);
    click(frmMagazzino->cmdDuplica);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Information);
    QCOMPARE(harness.onlyMessage().text,
             QStringLiteral(
                 "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine "
                 "premere Salva per inserire la scheda in archivio."));
    QCOMPARE(frmMagazzino->lblPosizione->text(), QString());
    for (int field = 0; field < FieldCount; ++field) {
        // Attachments and the folder pair stay with the original. This again depends on those
        // fields being numbered from File01 on, as in controlName.
        const bool dropped = field >= File01;
        QCOMPARE(controlText(field), dropped ? QString() : original.trimmed(field));
    }
    harness.clearMessages();
    click(frmMagazzino->cmdSalva);
    QCOMPARE(harness.onlyMessage().text, kSavedNew);
    QCOMPARE(frmMagazzino->lblPosizione->text(), QStringLiteral("2"));
    const QByteArray bytes = harness.fileBytes(kArchiveName);
    QCOMPARE(bytes.left(4874), original.bytes());
    const Record copy(kLayout, bytes.mid(4874));
    QCOMPARE(copy.text(Onde), original.text(Onde));
    QCOMPARE(copy.text(File01), QString());
    QCOMPARE(copy.text(Cartella), QString());
}

// The folder and its description sit in labels that the user doesn't edit on the card, so a save
// could drop them unseen. Loading and saving an untouched card must give back identical bytes,
// which also needs the figures set by article to come out unchanged from the recomputation.
void ArticleCardTest::folderPairKeptThroughLoadAndSave() {
    Harness harness;
    writeArchive({article(QStringLiteral("A"), {{Cartella, QStringLiteral("C:\\Doc")},
                                                {CartellaDesc, QStringLiteral("Documenti")}})});
    const QByteArray before = harness.fileBytes(kArchiveName);
    showForTest(frmMagazzino);
    click(frmMagazzino->cmdAvanti); // a new card: next loads record 1
    QCOMPARE(frmMagazzino->lblCartella->text(), QStringLiteral("C:\\Doc"));
    click(frmMagazzino->cmdSalva);
    QCOMPARE(harness.fileBytes(kArchiveName), before);
    click(frmMagazzino->cmdNuovo);
    QCOMPARE(frmMagazzino->lblCartella->text(), QString());
    QCOMPARE(frmMagazzino->lblCartellaDesc->text(), QString());
}

// Checks that a failing archive ends in one warning per command and that the card and its position
// stay as they were.
void ArticleCardTest::archiveErrorInWarningBox() {
    Harness harness;
    // A folder that bears the archive's name cannot be opened as a file, so the failure happens
    // without relying on file permissions.
    QVERIFY(QDir(harness.folder()).mkdir(kArchiveName));
    showForTest(frmMagazzino);
    frmMagazzino->txtCodice->setText(QStringLiteral("X"));
    // The code and the position are filled in so that the commands get as far as the archive. With
    // a blank code, Salva would stop at its own warning, and with no position, Duplica would stop
    // at the one about cards not yet saved.
    frmMagazzino->lblPosizione->setText(QStringLiteral("2"));
    for (QToolButton* command : {frmMagazzino->cmdSalva, frmMagazzino->cmdPrimo, frmMagazzino->cmdUltimo}) {
        harness.clearMessages();
        click(command);
        QCOMPARE(harness.onlyMessage().kind, MessageKind::Warning);
        QCOMPARE(harness.onlyMessage().text, kArchiveErrorText);
        QCOMPARE(frmMagazzino->txtCodice->text(), QStringLiteral("X"));
        QCOMPARE(frmMagazzino->lblPosizione->text(), QStringLiteral("2"));
    }
    // Duplicate touches the archive too.
    harness.clearMessages();
    click(frmMagazzino->cmdDuplica);
    QCOMPARE(harness.onlyMessage().text, kArchiveErrorText);
}

// The last column is the stock left on the card. Subtracting 8 from 5 gives -3, so the result
// isn't held at zero, and an emptied quantity counts as 0. Closing with btnChiudi drops the
// computed total. In the last row the card still ends at 0 rather than empty, although the dialog
// was cancelled.
void ArticleCardTest::stockDialog_data() {
    QTest::addColumn<bool>("subtract");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("apply");
    QTest::addColumn<QString>("card");
    QTest::newRow("add") << false << "5"
                         << "3"
                         << "btnAggiorna"
                         << "8";
    QTest::newRow("subtract below zero") << true << "5"
                                         << "8"
                                         << "btnAggiorna"
                                         << "-3";
    QTest::newRow("emptied quantity") << true << "5"
                                      << ""
                                      << "btnAggiorna"
                                      << "5";
    QTest::newRow("cancel after the total") << false << "5"
                                            << "3"
                                            << "btnChiudi"
                                            << "5";
    QTest::newRow("empty card stock") << false << ""
                                      << "2"
                                      << "btnChiudi"
                                      << "0";
}

// Runs one table row through the add or subtract button. The driver works inside the dialog, and
// the outer code then checks the card.
void ArticleCardTest::stockDialog() {
    QFETCH(bool, subtract);
    QFETCH(QString, stock);
    QFETCH(QString, quantity);
    QFETCH(QString, apply);
    QFETCH(QString, card);
    Harness harness;
    showForTest(frmMagazzino);
    frmMagazzino->txtGiacenza->setText(stock);
    // The driver captures the row's values by reference, which is fine because it runs during the
    // click further down, while they are still in scope. A failed check in here leaves the driver
    // only, not the test function.
    harness.dialogDrivers.push_back([&](QDialog* dialog) {
        auto* stockDialog = qobject_cast<TfrmGiacenza*>(dialog);
        QVERIFY(stockDialog);
        QCOMPARE(stockDialog->windowTitle(), QStringLiteral(" Aggiornamento giacenza"));
        QCOMPARE(stockDialog->lblAggiunta->text(), subtract ? QStringLiteral("Quantità da sottrarre:")
                                                            : QStringLiteral("Quantità da aggiungere:"));
        const QString shown = stock.isEmpty() ? QStringLiteral("0") : stock;
        QCOMPARE(stockDialog->txtGiacenza->text(), shown);
        QCOMPARE(stockDialog->txtTotale->text(), shown);
        QCOMPARE(stockDialog->txtAggiunta->text(), QStringLiteral("0"));
        stockDialog->txtAggiunta->clear();
        // The trailing x and minus sign must both be refused. With the empty quantity nothing is
        // left in the box, which is the case the emptied row is after.
        QTest::keyClicks(stockDialog->txtAggiunta, quantity + QStringLiteral("x-"));
        QTest::keyClick(stockDialog->txtAggiunta, Qt::Key_Return);
        QCOMPARE(stockDialog->focusWidget(), stockDialog->btnTotale);
        click(stockDialog->btnTotale);
        click(stockDialog->findChild<QPushButton*>(apply));
    });
    click(subtract ? frmMagazzino->btnSottrai : frmMagazzino->btnAggiungi);
    QCOMPARE(harness.dialogsShown, QStringList{QStringLiteral("TfrmGiacenza")});
    QCOMPARE(frmMagazzino->txtGiacenza->text(), card);
    QVERIFY(harness.messages.isEmpty());
}

// Builds the dialog directly, without the card's buttons, to test how its boxes behave once they
// are full.
void ArticleCardTest::stockDialogBoxesStartAfreshWhenFull() {
    Harness harness;
    TfrmGiacenza dialog(frmMagazzino);
    showForTest(&dialog);
    dialog.txtGiacenza->setFocus();
    QTest::keyClicks(dialog.txtGiacenza, QStringLiteral("123456789012345"));
    QCOMPARE(dialog.txtGiacenza->text(), QStringLiteral("123456789012345"));
    // The box holds 15 characters. The next key, 6, doesn't get dropped but replaces the whole
    // text, and the 7 is then added as usual, giving 67.
    QTest::keyClicks(dialog.txtGiacenza, QStringLiteral("67"));
    QCOMPARE(dialog.txtGiacenza->text(), QStringLiteral("67"));
    // Backspace is an editing key, not a digit.
    QTest::keyClick(dialog.txtGiacenza, Qt::Key_Backspace);
    QCOMPARE(dialog.txtGiacenza->text(), QStringLiteral("6"));
    // The other box keeps its text; an unreadable total turns the three boxes into "0".
    dialog.txtAggiunta->setText(QStringLiteral("2"));
    dialog.txtTotale->setFocus();
    dialog.txtGiacenza->setText(QStringLiteral("a"));
    // The card's add and subtract buttons normally decide this label. The dialog was not opened
    // through them, so the test sets the label itself before asking for a total.
    dialog.lblAggiunta->setText(TfrmGiacenza::kAddMode);
    click(dialog.btnTotale);
    QCOMPARE(dialog.txtGiacenza->text(), QStringLiteral("0"));
    QCOMPARE(dialog.txtAggiunta->text(), QStringLiteral("0"));
    QCOMPARE(dialog.txtTotale->text(), QStringLiteral("0"));
}

// Follows the extra texts from the card's hidden labels into the dialog and back, once with
// btnApplica and once with btnAnnulla.
void ArticleCardTest::extraDataDialog() {
    Harness harness;
    showForTest(frmMagazzino);
    // The spaces around the text are there to be removed: the dialog must show 12 cm, and applying
    // must write that trimmed form back to the label.
    frmMagazzino->memConsumo->setText(QStringLiteral(" 12 cm "));
    frmMagazzino->memOnde->setText(QStringLiteral("2027"));
    harness.dialogDrivers.push_back([](QDialog* dialog) {
        auto* extra = qobject_cast<TfrmDatiPneumatici*>(dialog);
        QVERIFY(extra);
        QCOMPARE(extra->windowTitle(), QStringLiteral(" Altre informazioni"));
        QCOMPARE(extra->txtConsumo->text(), QStringLiteral("12 cm"));
        QCOMPARE(extra->txtOnde->text(), QStringLiteral("2027"));
        QCOMPARE(extra->focusWidget(), extra->txtConsumo);
        QTest::keyClick(extra->txtConsumo, Qt::Key_Return);
        QCOMPARE(extra->focusWidget(), extra->txtAderenza);
        QTest::keyClicks(extra->txtAderenza, QStringLiteral("  40 cm  "));
        // Forty keys go into a box that takes 30 characters; the surplus is ignored, and the same
        // 30 must arrive on the card.
        QTest::keyClicks(extra->txtRumore, QString(40, QLatin1Char('L')));
        QCOMPARE(extra->txtRumore->text().size(), 30);
        QTest::keyClick(extra->txtOnde, Qt::Key_Return);
        QCOMPARE(extra->focusWidget(), extra->btnApplica);
        click(extra->btnApplica);
    });
    click(frmMagazzino->btnPneumatici);
    // Aderenza was typed with spaces on both sides, so these checks also show that applying trims
    // what was entered in the dialog.
    QCOMPARE(frmMagazzino->memConsumo->text(), QStringLiteral("12 cm"));
    QCOMPARE(frmMagazzino->memAderenza->text(), QStringLiteral("40 cm"));
    QCOMPARE(frmMagazzino->memRumore->text(), QString(30, QLatin1Char('L')));
    QCOMPARE(frmMagazzino->memOnde->text(), QStringLiteral("2027"));

    // Annulla writes nothing.
    harness.dialogDrivers.push_back([](QDialog* dialog) {
        auto* extra = qobject_cast<TfrmDatiPneumatici*>(dialog);
        extra->txtOnde->setText(QStringLiteral("mai"));
        click(extra->btnAnnulla);
    });
    click(frmMagazzino->btnPneumatici);
    QCOMPARE(frmMagazzino->memOnde->text(), QStringLiteral("2027"));
}

// The search needs a brand, and blanks alone do not count as one. The model is added after a space
// when there is one. Nothing may be opened when the brand is missing.
void ArticleCardTest::webSearch() {
    Harness harness;
    showForTest(frmMagazzino);
    frmMagazzino->txtMarca->setText(QStringLiteral("   "));
    click(frmMagazzino->cmdWeb);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Warning);
    QCOMPARE(harness.onlyMessage().text,
             QStringLiteral("Attenzione: per poter effettuare una ricerca sul Web è "
                            "necessario compilare il campo relativo alla marca "
                            "dell'articolo."));
    QCOMPARE(QApplication::focusWidget(), frmMagazzino->txtMarca);
    QVERIFY(harness.opened.isEmpty());

    harness.clearMessages();
    frmMagazzino->txtMarca->setText(QStringLiteral(" AT&T "));
    frmMagazzino->txtModello->setText(QStringLiteral("X#1"));
    click(frmMagazzino->cmdWeb);
    QVERIFY(harness.messages.isEmpty());
    QCOMPARE(harness.opened.size(), 1);
    const QUrl url = harness.opened.front();
    // The brand contains & and #1 is part of the model. Unescaped, the first would end the q
    // parameter and the second would start a fragment, so the search would lose text. They must
    // appear as %26 and %23, and the checks below decode the query to get the original words back.
    QCOMPARE(url.toString(QUrl::FullyEncoded),
             QStringLiteral("https://www.google.com/search?q=AT%26T%20X%231"));
    QCOMPARE(url.host(), QStringLiteral("www.google.com"));
    QCOMPARE(url.fragment(), QString());
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
             QStringLiteral("AT&T X#1"));

    // The engine is a setting; one the desktop cannot take gives the failure warning.
    harness.writeFile(kSettingsFileName, "[Ricerca Web]\r\nIndirizzo=https://cerca.example.org\r\n");
    click(frmMagazzino->cmdWeb);
    QCOMPARE(harness.opened.last().toString(QUrl::FullyEncoded),
             QStringLiteral("https://cerca.example.org/search?q=AT%26T%20X%231"));
    // The bracket is never closed, so the address is not a valid URL. The count of opened
    // addresses must stay at 2, and the user gets the warning instead.
    harness.writeFile(kSettingsFileName, "[Ricerca Web]\r\nIndirizzo=http://[rotto\r\n");
    click(frmMagazzino->cmdWeb);
    QCOMPARE(harness.opened.size(), 2);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Warning);
    QCOMPARE(harness.onlyMessage().text,
             QStringLiteral("Attenzione: il sistema non permette di collegarsi al motore di ricerca di "
                            "Google.\n\r\n\rAccertarsi che la propria connessione a Internet funzioni "
                            "correttamente."));
}

// The sheet is made from the boxes as they stand, so neither printing nor exporting needs a saved
// card or even a code.
void ArticleCardTest::sheetPrintAndPdf() {
    Harness harness;
    showForTest(frmMagazzino);
    // Printed as the boxes stand, before any save: an empty card.
    click(frmMagazzino->cmdStampa);
    QCOMPARE(harness.printed.size(), 1);
    // Refers to a page inside the Harness's list, so it is used only before the next print adds to
    // that list. Later checks fetch the last entry again.
    const platform::ReportPage& page = harness.printed.front().pages.front();
    QCOMPARE(page.find(QStringLiteral("txtTitolo"))->text, QStringLiteral("SCHEDA ARTICOLO"));
    QCOMPARE(page.find(QStringLiteral("txtCampo01"))->text, QString());
    QCOMPARE(page.find(QStringLiteral("txtCampo13"))->text, QStringLiteral("0,00"));
    QCOMPARE(page.find(QStringLiteral("txtCampo15"))->text, QStringLiteral("0 pezzi rimasti"));
    QCOMPARE(page.find(QStringLiteral("txtCampo17"))->text, QStringLiteral("0"));

    frmMagazzino->txtCodice->setText(QStringLiteral(" A<b> "));
    frmMagazzino->memRumore->setText(QStringLiteral("3 m"));
    // The two answers serve the two exports in order. After the yes the PDF is opened; after the
    // no the count of opened files stays at 1.
    harness.answers = {true, false};
    click(frmMagazzino->cmdPDF);
    QVERIFY(harness.fileBytes(kArticlePdfName).startsWith("%PDF"));
    QCOMPARE(harness.questions,
             QStringList{QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                        "Si vuole aprire il file?")});
    QCOMPARE(harness.opened, QList<QUrl>{QUrl::fromLocalFile(harness.pathOf(kArticlePdfName))});
    click(frmMagazzino->cmdPDF);
    QCOMPARE(harness.questions.size(), 2);
    QCOMPARE(harness.opened.size(), 1);
    QVERIFY(harness.messages.isEmpty());

    // The page is still recorded when printing fails, so its content can be checked along with the
    // error. The code appears as A<b>: its spaces are trimmed, and the angle brackets are neither
    // read as markup nor escaped.
    harness.printSucceeds = false;
    click(frmMagazzino->cmdStampa);
    QCOMPARE(harness.printed.last().pages.front().find(QStringLiteral("txtCampo01"))->text,
             QStringLiteral("A<b>"));
    QCOMPARE(harness.printed.last().pages.front().find(QStringLiteral("txtCampo22"))->text,
             QStringLiteral("3 m"));
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Error);

    // A PDF that cannot be written asks nothing.
    harness.clearMessages();
    QFile::remove(harness.pathOf(kArticlePdfName));
    // A folder takes the place of the deleted PDF, which makes the next export fail to write. The
    // user must then see an error and not the question about opening the file.
    QVERIFY(QDir(harness.folder()).mkdir(kArticlePdfName));
    click(frmMagazzino->cmdPDF);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Error);
    QVERIFY(harness.questions.isEmpty());
}

// Opens the attachments dialog from the card, changes one description and follows it to the label
// and on into the saved record. The dialog is identified by the name magazzino, the one under
// which init registered the form.
void ArticleCardTest::attachments() {
    Harness harness;
    showForTest(frmMagazzino);
    // An existing description is placed in the second slot to show that the dialog starts from the
    // card's labels and puts each text in the matching box.
    frmMagazzino->lblDesc02->setText(QStringLiteral("vecchia"));
    frmMagazzino->txtCodice->setText(QStringLiteral("A"));
    harness.dialogDrivers.push_back([](QDialog* dialog) {
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("lblMemory"))->text(),
                 QStringLiteral("magazzino"));
        QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("txtDesc02"))->text(),
                 QStringLiteral("vecchia"));
        dialog->findChild<QLineEdit*>(QStringLiteral("txtDesc01"))->setText(QStringLiteral("Carichi"));
        click(dialog->findChild<QPushButton*>(QStringLiteral("btnApplica")));
    });
    click(frmMagazzino->cmdFile);
    QCOMPARE(frmMagazzino->lblDesc01->text(), QStringLiteral("Carichi"));
    click(frmMagazzino->cmdSalva);
    // The eight bytes are the length 7 and the seven letters of Carichi. The literal is split
    // because C and a are hex digits and would be swallowed by the escape before them.
    QCOMPARE(harness.fileBytes(kArchiveName).mid(kLayout.offset(Desc01), 8), QByteArray("\x07"
                                                                                        "Carichi"));
}

// Checks the hint line, which follows the mouse, and the guide opened from the card.
void ArticleCardTest::hintsAndHelp() {
    Harness harness;
    showForTest(frmMagazzino);
    QCOMPARE(frmMagazzino->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    QTest::mouseMove(frmMagazzino->cmdWeb);
    // The hint changes once the mouse events have been processed, so the comparison is retried
    // while the event loop runs instead of being made once.
    QTRY_COMPARE(
        frmMagazzino->panInfo->text(),
        QStringLiteral("Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."));
    QTest::mouseMove(frmMagazzino->btnScorpora);
    QTRY_COMPARE(
        frmMagazzino->panInfo->text(),
        QStringLiteral("Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base "
                       "all'aliquota IVA indicata."));
    // Moving onto a control without a hint must clear the line, not leave the previous hint
    // standing.
    QTest::mouseMove(frmMagazzino->lblPosizione);
    QTRY_COMPARE(frmMagazzino->panInfo->text(), QString());

    QString title;
    QString text;
    // The texts are copied out because the dialog's widgets may be gone once the click returns.
    // The guide is read through the plainText property, so the test doesn't depend on the exact
    // class of the text widget.
    harness.dialogDrivers.push_back([&](QDialog* dialog) {
        title = dialog->findChild<QLabel*>(QStringLiteral("lblTitolo"))->text();
        text = dialog->findChild<QWidget*>(QStringLiteral("txtGuida"))->property("plainText").toString();
    });
    click(frmMagazzino->cmdGuida);
    QCOMPARE(title, QStringLiteral("Applicazione Magazzino Prodotti e Servizi."));
    // Paragraphs are separated by an empty line, so this counts the guide's paragraphs. Adding or
    // merging one means changing the 12.
    QCOMPARE(text.split(QStringLiteral("\n\n")).size(), 12);
}

// Loads a card, closes the form and shows it again. The second showing must start from a blank new
// card, including the extra texts and attachments that sit in labels, with the focus on the code
// box.
void ArticleCardTest::showingResetsCard() {
    Harness harness;
    writeArchive(
        {article(QStringLiteral("A"), {{Onde, QStringLiteral("x")}, {File01, QStringLiteral("f")}})});
    showForTest(frmMagazzino);
    click(frmMagazzino->cmdPrimo);
    frmMagazzino->close();
    QVERIFY(!frmMagazzino->isVisible());
    showForTest(frmMagazzino);
    for (int field = 0; field < FieldCount; ++field) {
        // Sorts the fields by what a blank card shows: 2 for amounts, which read 0,00, 1 for whole
        // numbers, which read 0, and 0 for the rest, which are empty. A new numeric field has to
        // be added here too, or it will be expected to be empty.
        const int kind = field == Costo || field == Valore || field == Prezzo || field == Prezzo_con_Iva ? 2
                         : field == Giacenza || field == Sottoscorta || field == PercIva                 ? 1
                                                                                                         : 0;
        QCOMPARE(controlText(field), kind == 2   ? QStringLiteral("0,00")
                                     : kind == 1 ? QStringLiteral("0")
                                                 : QString());
    }
    QCOMPARE(frmMagazzino->lblPosizione->text(), QString());
    QCOMPARE(QApplication::focusWidget(), frmMagazzino->txtCodice);
}

// Supplies a main function with a QApplication, which the widgets need. The moc output is included
// at the end because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(ArticleCardTest)
#include "test_article_card.moc"
