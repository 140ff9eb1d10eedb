/*
 * Tests how a card's controls, its record and its archive file work together. Most cases build
 * TestCard, a small card whose CardBinding makes the controls from one table of rows and whose
 * CardFile browses and saves through that binding. The position label is the state they share: it
 * holds the number of the record on show, counted from 1, and is blank for a new card. Tests that
 * touch files or messages create a Harness first, then look at the messages it collected and the
 * bytes on disk.
 */
#include "common/card_binding.h"
#include "common/commands.h"
#include "core/archive.h"
#include "harness.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using platform::MessageKind;

namespace {

// A small card with one row of every kind; its chain is not the record's order.
enum Field {
    Codice,
    Mese,
    Prezzo,
    Giacenza,
    Prov,
    Sigla,
    Mail,
    Numero,
    Attivo,
    Memo,
    Anno,
    Nota,
    FieldCount
};
// Positions match the enumeration above. Capacities differ on purpose from some typing limits:
// Nota stores 40 but its row lets the user type 8.
constexpr FieldSpec kFields[] = {{"Codice", 10}, {"Mese", 10}, {"Prezzo", 15}, {"Giacenza", 15},
                                 {"Prov", 2},    {"Sigla", 4}, {"Mail", 20},   {"Numero", 6},
                                 {"Attivo", 2},  {"Memo", 30}, {"Anno", 4},    {"Nota", 40}};
constexpr RecordLayout kLayout{kFields};
const QString kFile = QStringLiteral("Prova.pro");

// The control pointers have no value until the binding is built, so nothing may use them earlier
// in the constructor.
struct TestCard : QWidget {
    QLineEdit* txtCodice;
    QComboBox* txtMese;
    QLineEdit* txtPrezzo;
    QLineEdit* txtGiacenza;
    QComboBox* txtProv;
    QLineEdit* txtSigla;
    QLineEdit* txtMail;
    QLineEdit* txtNumero;
    QCheckBox* chkAttivo;
    QLabel* memMemo;
    QLabel* lblAnno;
    QLineEdit* txtNota;
    QLineEdit* txtExtra;
    QLabel* lblPosizione;
    std::unique_ptr<CardBinding> binding;
    // Declared after the binding it works on, so it is destroyed first.
    std::unique_ptr<CardFile> file;

    // The kind is that of the message shown when the archive can't be used;
    // archiveErrorInTheCardsBox runs with two of them.
    explicit TestCard(MessageKind errorKind = MessageKind::Error) {
        using enum CardBox;
        // The order of these rows is the order in which Enter moves through the boxes. Nota comes
        // second here although it is the last field of the record, which lets
        // enterChainFollowsTheTable tell the two orders apart.
        binding = std::make_unique<CardBinding>(
            kLayout, this,
            std::vector<CardRow>{
                {CARD_CONTROL(txtCodice), Codice, "Codice:"},
                {CARD_CONTROL(txtNota), Nota, "Nota:", Text, 8},
                {CARD_CONTROL(txtMese), Mese, "Mese:", PickOnly, 0, {"Gennaio", "Febbraio"}},
                {CARD_CONTROL(txtGiacenza), Giacenza, "Giacenza:", WholeNumber},
                {CARD_CONTROL(txtPrezzo), Prezzo, "Prezzo:", Amount},
                {CARD_CONTROL(txtProv), Prov, "Prov.", Province},
                {CARD_CONTROL(txtSigla), Sigla, "Sigla:", TrimmedUpper},
                {CARD_CONTROL(txtMail), Mail, "E-mail:", Trimmed},
                {CARD_CONTROL(txtNumero), Numero, "Numero:", Digits},
                {CARD_CONTROL(txtExtra), CardRow::kNoField, "Extra:"},
                {CARD_CONTROL(chkAttivo), Attivo, "Attivo", Flag},
                {CARD_CONTROL(memMemo), Memo, "", Hidden},
                {CARD_CONTROL(lblAnno), Anno, "Anno:", Label},
            });
        binding->installBehaviours();
        auto* grid = new QGridLayout(this);
        // Each inner list is one line of the grid; txtPrezzo and txtProv share one. memMemo is
        // left out because its row is Hidden.
        binding->captionGrid(grid, 0,
                             {{txtCodice},
                              {txtNota},
                              {txtMese},
                              {txtGiacenza},
                              {txtPrezzo, txtProv},
                              {txtSigla},
                              {txtMail},
                              {txtNumero},
                              {txtExtra},
                              {chkAttivo},
                              {lblAnno}});
        lblPosizione = new QLabel(this);
        lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
        // The file name is given as a function, so it is asked for when needed instead of being
        // fixed here.
        file = std::make_unique<CardFile>(
            *binding, lblPosizione, [] { return kFile; }, errorKind);
    }
};

// The texts differ from field to field, so two fields mixed up in loading or saving show in a
// comparison. The accented letter makes the text conversion count as well.
Record distinctRecord(const QString& flag = kFlagYes) {
    Record record(kLayout);
    const char* texts[] = {"COD-1",  "Febbraio", "12,50", "7",      "MI",   "AB",
                           "a@b.it", "123",      "",      "memo è", "2026", "nota"};
    for (int field = 0; field < FieldCount; ++field)
        record.setText(field, QString::fromUtf8(texts[field]));
    // Replaces the empty entry that stands for Attivo in the list, so the caller chooses the flag.
    record.setText(Attivo, flag);
    return record;
}

// Writes codes R1, R2 and so on, which lets a test read from the code box which record was loaded.
void writeRecords(int count) {
    Archive archive(kFile, kLayout);
    for (int i = 1; i <= count; ++i) {
        Record record = distinctRecord();
        record.setText(Codice, QStringLiteral("R%1").arg(i));
        archive.append(record);
    }
    // Closed here so that the card under test opens the archive by itself.
    archive.close();
}

} // namespace

// QtTest runs the private slots as tests. browseTable_data is not a test of its own: its suffix
// makes it the source of rows for browseTable.
class CardBindingTest : public QObject {
    Q_OBJECT
private slots:
    void buildsNamedLimitedControls();
    void loadShowsEveryFieldAndSavesItBack();
    void flagsAndReset();
    void enterChainFollowsTheTable();
    void kindsBehaveAsNamed();
    void browseTable_data();
    void browseTable();
    void browseStepsAtTheEnds();
    void saveOverwritesOrAppends();
    void archiveErrorInTheCardsBox();
    void mandatoryBoxes();
    void commandsFromOneTable();
    void browseArrowsAreCommon();
    void archiveByFullPath();
};

// Checks what the table of rows creates: object names, visibility, items, captions and the limits
// on typing.
void CardBindingTest::buildsNamedLimitedControls() {
    TestCard card;
    QCOMPARE(card.findChild<QLineEdit*>(QStringLiteral("txtCodice")), card.txtCodice);
    QCOMPARE(card.findChild<QLabel*>(QStringLiteral("memMemo")), card.memMemo);
    // isHidden is asked because the card is not on screen yet, when isVisible would be false for
    // both labels.
    QVERIFY(card.memMemo->isHidden());
    QVERIFY(!card.lblAnno->isHidden());
    QCOMPARE(card.chkAttivo->text(), QStringLiteral("Attivo"));
    QCOMPARE(card.txtProv->count(), 112);
    QCOMPARE(card.txtMese->count(), 2);
    // Masked, because the alignment also carries a vertical flag.
    QCOMPARE(card.txtPrezzo->alignment() & Qt::AlignRight, Qt::AlignRight);
    // Captions stand beside their boxes: first of a line in the caption column, the others inline.
    QStringList captions;
    // Labels without text, such as the empty position label, are passed over.
    for (QLabel* label : card.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            captions << label->text();
    for (const char* caption : {"Codice:", "Nota:", "Mese:", "Prezzo:", "Prov.", "Numero:", "Extra:"})
        QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
    // The check box carries its own text, so a caption label beside it would show the word twice.
    QVERIFY(!captions.contains(QStringLiteral("Attivo")));
    showForTest(&card);
    // The user types at most the capacity, or the row's own limit.
    card.txtCodice->setFocus();
    // Thirteen keys are sent and ten stay, the capacity of Codice.
    QTest::keyClicks(card.txtCodice, QStringLiteral("0123456789ABC"));
    QCOMPARE(card.txtCodice->text(), QStringLiteral("0123456789"));
    card.txtNota->setFocus();
    // Ten keys are sent and eight stay: the row's limit applies although the field could hold 40.
    QTest::keyClicks(card.txtNota, QStringLiteral("0123456789"));
    QCOMPARE(card.txtNota->text(), QStringLiteral("01234567"));
}

// Takes one record through the card and back, first unchanged and then with texts that don't fit
// the record as they are.
void CardBindingTest::loadShowsEveryFieldAndSavesItBack() {
    TestCard card;
    const Record stored = distinctRecord();
    card.binding->load(stored.view());
    QCOMPARE(card.txtCodice->text(), QStringLiteral("COD-1"));
    QCOMPARE(card.txtMese->currentText(), QStringLiteral("Febbraio"));
    QCOMPARE(card.txtPrezzo->text(), QStringLiteral("12,50"));
    QCOMPARE(card.txtGiacenza->text(), QStringLiteral("7"));
    QCOMPARE(card.txtProv->currentText(), QStringLiteral("MI"));
    QCOMPARE(card.txtSigla->text(), QStringLiteral("AB"));
    QCOMPARE(card.txtMail->text(), QStringLiteral("a@b.it"));
    QCOMPARE(card.txtNumero->text(), QStringLiteral("123"));
    QVERIFY(card.chkAttivo->isChecked());
    QCOMPARE(card.memMemo->text(), QStringLiteral("memo è"));
    QCOMPARE(card.lblAnno->text(), QStringLiteral("2026"));
    QCOMPARE(card.txtNota->text(), QStringLiteral("nota"));
    for (int field = 0; field < FieldCount; ++field)
        QCOMPARE(card.binding->text(field), stored.text(field));
    // Comparing the bytes goes further than comparing the texts, as it also covers what surrounds
    // each text in the record.
    QCOMPARE(card.binding->record().bytes(), stored.bytes());

    // Saved texts are trimmed and cut to the field, even past the typing limit.
    card.txtCodice->setText(QStringLiteral("  X  "));
    // Fifty letters go in, past the typing limit of 8, and the record keeps the 40 that fit.
    card.txtNota->setText(QString(50, QLatin1Char('n')));
    card.txtExtra->setText(QStringLiteral("not in the record"));
    const Record built = card.binding->record();
    QCOMPARE(built.text(Codice), QStringLiteral("X"));
    QCOMPARE(built.text(Nota), QString(40, QLatin1Char('n')));
    // txtExtra has a row with kNoField, so its text must leave no trace anywhere in the record.
    QVERIFY(!built.bytes().contains("not in the record"));
}

// Covers the three things a stored flag can do to its box, which are to check it, clear it or
// leave it alone, and then what reset leaves in each kind of box.
void CardBindingTest::flagsAndReset() {
    TestCard card;
    // In lower case the text doesn't count as a yes.
    card.binding->load(distinctRecord(QStringLiteral("si")).view());
    QVERIFY(!card.chkAttivo->isChecked());
    // This load has to come first: only from a checked box can the next one show that an empty
    // flag leaves the box alone instead of clearing it.
    card.binding->load(distinctRecord(kFlagYes).view());
    card.binding->load(distinctRecord(QString()).view());
    QVERIFY(card.chkAttivo->isChecked());
    // The record is made from the box, so the empty flag that was loaded comes back as kFlagYes.
    QCOMPARE(card.binding->record().text(Attivo), kFlagYes);
    card.binding->load(distinctRecord(kFlagNo).view());
    QVERIFY(!card.chkAttivo->isChecked());
    QCOMPARE(card.binding->record().text(Attivo), kFlagNo);

    // Fills the boxes first, so that reset has something to clear.
    card.binding->load(distinctRecord().view());
    card.txtExtra->setText(QStringLiteral("x"));
    card.binding->reset();
    QCOMPARE(card.txtCodice->text(), QString());
    // Number boxes go back to a zero in their own form: two decimals for Amount, none for
    // WholeNumber.
    QCOMPARE(card.txtPrezzo->text(), QStringLiteral("0,00"));
    QCOMPARE(card.txtGiacenza->text(), QStringLiteral("0"));
    // Index -1 means that nothing is selected; index 0 would show "Gennaio".
    QCOMPARE(card.txtMese->currentIndex(), -1);
    QCOMPARE(card.txtMese->currentText(), QString());
    QCOMPARE(card.txtProv->currentText(), QString());
    QVERIFY(!card.chkAttivo->isChecked());
    QCOMPARE(card.memMemo->text(), QString());
    QCOMPARE(card.lblAnno->text(), QString());
    // reset also clears boxes that belong to no field.
    QCOMPARE(card.txtExtra->text(), QString());
}

void CardBindingTest::enterChainFollowsTheTable() {
    TestCard card;
    showForTest(&card);
    card.txtCodice->setFocus();
    QStringList visited;
    // The chain has ten boxes. The eleventh step shows that Enter in the last one leads back to
    // the first.
    for (int i = 0; i < 11; ++i) {
        // The name is noted before the key is sent, so the list begins with the box focused above.
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(visited, QStringList({"txtCodice", "txtNota", "txtMese", "txtGiacenza", "txtPrezzo", "txtProv",
                                   "txtSigla", "txtMail", "txtNumero", "txtExtra", "txtCodice"}));
    // Each box of the chain has its highlight frame; the flag and the labels have none.
    for (const char* stem : {"Codice", "Mese", "Prov", "Extra"})
        QVERIFY2(card.window()->findChild<QFrame*>(QLatin1String("eff") + QLatin1String(stem)), stem);
    // The frame's name is "eff" plus the box's name without its prefix, so this is the one the
    // check box would have had.
    QVERIFY(!card.window()->findChild<QFrame*>(QStringLiteral("effAttivo")));
}

// Types into one box of each kind, leaves it and compares what remains.
void CardBindingTest::kindsBehaveAsNamed() {
    TestCard card;
    showForTest(&card);
    struct Case {
        QWidget* box;
        QString typed;
        QString shown;
    };
    // A plain text keeps its blanks. Digits drops the letter and the dash, so "1a-2" gives "12".
    // WholeNumber drops the comma instead of rounding, so "2,5x" gives "25". Amount drops the
    // letter and completes the decimals, so "1a,5" gives "1,50". A pick-only combo takes no typed
    // text, not even the full name of an item.
    const Case cases[] = {
        {card.txtCodice, " a b ", " a b "}, {card.txtSigla, " ab ", "AB"},
        {card.txtMail, " a@b ", "a@b"},     {card.txtNumero, "1a-2", "12"},
        {card.txtProv, " mi", "MI"},        {card.txtPrezzo, "1a,5", "1,50"},
        {card.txtGiacenza, "2,5x", "25"},   {card.txtMese, "Gennaio", QString()},
    };
    for (const Case& c : cases) {
        c.box->setFocus();
        QTest::keyClicks(c.box, c.typed);
        card.txtExtra->setFocus(); // leaving the box normalises it
        // The combos show their text through currentText, the line edits through text, so the type
        // of the box decides which is read.
        const QString shown = qobject_cast<QComboBox*>(c.box) ? static_cast<QComboBox*>(c.box)->currentText()
                                                              : static_cast<QLineEdit*>(c.box)->text();
        QCOMPARE(shown, c.shown);
    }
    // A pick-only combo left with a text that is not one of its items (same case) is emptied.
    for (const auto& [text, kept] : {std::pair{"Febbraio ", true}, {"febbraio", false}, {"Marzo", false}}) {
        // setEditText puts in what the keys can't. The text is checked only on leaving the box, so
        // focus has to go in and out again. A trailing blank is tolerated and stays in the text.
        card.txtMese->setEditText(QString::fromUtf8(text));
        card.txtMese->setFocus();
        card.txtExtra->setFocus();
        QCOMPARE(card.txtMese->currentText(), kept ? QString::fromUtf8(text) : QString());
    }
}

// Each row gives the number of records, the position before, the command, the position after and
// whether the empty-archive message is due.
void CardBindingTest::browseTable_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("shown"); // position afterwards
    QTest::addColumn<bool>("emptyMessage");
    using C = BrowseCommand;
    // In an empty archive First and Last report it and leave the old position on show.
    QTest::newRow("first, empty") << 0 << "4" << int(C::First) << "4" << true;
    QTest::newRow("last, empty") << 0 << "4" << int(C::Last) << "4" << true;
    // Forward is the one command here that blanks the position when the archive is empty.
    QTest::newRow("forward, empty") << 0 << "4" << int(C::Forward) << "" << true;
    QTest::newRow("back, empty") << 0 << "4" << int(C::Back) << "4" << true;
    // At position 1 Back ends before it looks at the archive, so it can't find out that the
    // archive is empty and says nothing.
    QTest::newRow("back at 1, empty") << 0 << "1" << int(C::Back) << "1" << false;
    // A blank position is a new card. From there Forward and Back both lead to record 1.
    QTest::newRow("forward, new card") << 3 << "" << int(C::Forward) << "1" << false;
    QTest::newRow("back, new card") << 3 << "" << int(C::Back) << "1" << false;
    QTest::newRow("last") << 3 << "1" << int(C::Last) << "3" << false;
    QTest::newRow("first") << 3 << "3" << int(C::First) << "1" << false;
    QTest::newRow("forward") << 3 << "2" << int(C::Forward) << "3" << false;
    QTest::newRow("back") << 3 << "2" << int(C::Back) << "1" << false;
}

// Runs once for each row of browseTable_data, with a new harness, archive and card each time, so
// no row depends on another.
void CardBindingTest::browseTable() {
    QFETCH(int, records);
    QFETCH(QString, position);
    QFETCH(int, command);
    QFETCH(QString, shown);
    QFETCH(bool, emptyMessage);
    Harness harness;
    writeRecords(records);
    TestCard card;
    card.lblPosizione->setText(position);
    // The command travels through the table as an int and becomes a BrowseCommand again here.
    card.file->browse(BrowseCommand(command));
    QCOMPARE(card.lblPosizione->text(), shown);
    if (emptyMessage) {
        QCOMPARE(harness.onlyMessage().kind, MessageKind::Information);
        QCOMPARE(harness.onlyMessage().text, kEmptyArchiveText);
    } else {
        QVERIFY(harness.messages.isEmpty());
    }
    // The code box must name the record at the new position, so a label that moved without a load
    // would fail: position 3 has to show R3.
    if (records > 0)
        QCOMPARE(card.txtCodice->text(), QStringLiteral("R") + shown);
}

// Checks that a step past either end has no effect at all.
void CardBindingTest::browseStepsAtTheEnds() {
    Harness harness;
    writeRecords(3);
    TestCard card;
    card.lblPosizione->setText(QStringLiteral("3"));
    // A marker that no stored record contains. Any reload would overwrite it.
    card.txtCodice->setText(QStringLiteral("changed"));
    card.file->browse(BrowseCommand::Forward);
    card.lblPosizione->setText(QStringLiteral("1"));
    card.file->browse(BrowseCommand::Back);
    // At either end nothing moves, nothing is reloaded and nothing is said.
    QCOMPARE(card.txtCodice->text(), QStringLiteral("changed"));
    QCOMPARE(card.lblPosizione->text(), QStringLiteral("1"));
    QVERIFY(harness.messages.isEmpty());
    // Back at record 1 does not even open the archive.
    QVERIFY(QFile::remove(harness.pathOf(kFile)));
    card.file->browse(BrowseCommand::Back);
    QVERIFY(!QFile::exists(harness.pathOf(kFile)));
}

// Saves twice with the same card: once as a new record and once over an existing one. The position
// label alone decides between the two.
void CardBindingTest::saveOverwritesOrAppends() {
    Harness harness;
    writeRecords(2);
    // Kept so that the records the save should not touch can be compared byte by byte.
    const QByteArray before = harness.fileBytes(kFile);
    TestCard card;
    card.binding->load(distinctRecord().view());
    card.txtCodice->setText(QStringLiteral(" NUOVO "));
    // The position is still blank, as loading through the binding doesn't set it, so this save
    // appends a third record and the label becomes 3.
    QVERIFY(card.file->save(card.binding->record(), QStringLiteral("La scheda corrente è stata salvata.")));
    QCOMPARE(harness.onlyMessage().text, QStringLiteral("La scheda corrente è stata salvata."));
    QCOMPARE(card.lblPosizione->text(), QStringLiteral("3"));
    QByteArray bytes = harness.fileBytes(kFile);
    QCOMPARE(bytes.size(), 3 * kLayout.size());
    QCOMPARE(bytes.left(2 * kLayout.size()), before);
    // The stored text begins with a byte for its length, so "NUOVO" takes 6 bytes, the first being
    // 5. The blanks typed around it are gone.
    QCOMPARE(bytes.mid(2 * kLayout.size(), 6), QByteArray("\x05NUOVO"));
    // Trimming happens in the record only; the box keeps what the user typed.
    QCOMPARE(card.txtCodice->text(), QStringLiteral(" NUOVO "));

    harness.clearMessages();
    // The blanks around the number are ignored in reading it, and the label is written back
    // without them. With a position given, record 1 is overwritten.
    card.lblPosizione->setText(QStringLiteral(" 1 "));
    QVERIFY(card.file->save(card.binding->record()));
    // Without a text of its own, save uses the common one.
    QCOMPARE(harness.onlyMessage().text, kSavedChangesText);
    QCOMPARE(card.lblPosizione->text(), QStringLiteral("1"));
    bytes = harness.fileBytes(kFile);
    // Still three records, so nothing was appended.
    QCOMPARE(bytes.size(), 3 * kLayout.size());
    QCOMPARE(bytes.left(6), QByteArray("\x05NUOVO"));
    QCOMPARE(bytes.mid(kLayout.size(), kLayout.size()), before.mid(kLayout.size()));
}

// Makes the archive impossible to open and checks that browse, save and touch each report it with
// the card's kind of message and leave the card unchanged.
void CardBindingTest::archiveErrorInTheCardsBox() {
    for (MessageKind kind : {MessageKind::Error, MessageKind::Warning}) {
        Harness harness;
        // A folder that bears the archive's name can't be opened as a file, which makes each
        // access fail.
        QVERIFY(QDir(harness.folder()).mkdir(kFile));
        TestCard card(kind);
        card.txtCodice->setText(QStringLiteral("keep"));
        card.lblPosizione->setText(QStringLiteral("2"));
        card.file->browse(BrowseCommand::First);
        QCOMPARE(harness.onlyMessage().kind, kind);
        QCOMPARE(harness.onlyMessage().text, kArchiveErrorText);
        // Cleared after each step, so that the next check sees the message of its own step alone.
        harness.clearMessages();
        QVERIFY(!card.file->save(card.binding->record()));
        QCOMPARE(harness.onlyMessage().kind, kind);
        harness.clearMessages();
        QVERIFY(!card.file->touch());
        QCOMPARE(harness.onlyMessage().kind, kind);
        // Both were set before the failures: the user's input and place in the archive have to
        // outlast them.
        QCOMPARE(card.txtCodice->text(), QStringLiteral("keep"));
        QCOMPARE(card.lblPosizione->text(), QStringLiteral("2"));
    }
}

// The list of required fields is checked in order and the first blank one ends the check.
void CardBindingTest::mandatoryBoxes() {
    Harness harness;
    TestCard card;
    showForTest(&card);
    card.txtCodice->setText(QStringLiteral("X"));
    // Blanks alone count as empty.
    card.txtSigla->setText(QStringLiteral("  "));
    // Sigla and Mail are both blank, yet only the text of Sigla is shown, and its box takes the
    // focus so that the user can fill it.
    QVERIFY(!card.binding->checkFilled({{Codice, QStringLiteral("codice")},
                                        {Sigla, QStringLiteral("sigla")},
                                        {Mail, QStringLiteral("mail")}}));
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Warning);
    QCOMPARE(harness.onlyMessage().text, QStringLiteral("sigla"));
    QCOMPARE(QApplication::focusWidget(), card.txtSigla);
    harness.clearMessages();
    // The other boxes may be blank, because only the listed fields are checked.
    QVERIFY(card.binding->checkFilled({{Codice, QStringLiteral("codice")}}));
    QVERIFY(harness.messages.isEmpty());
}

// Builds commands from a table and checks their look, their clicks and the hints they show in the
// information panel.
void CardBindingTest::commandsFromOneTable() {
    QWidget window;
    QLabel* panInfo = new QLabel(QStringLiteral("design"), &window);
    // The type of each pointer, QToolButton or QPushButton, settles which kind of button is made.
    QToolButton* cmdSalva = nullptr;
    QToolButton* btnControlla = nullptr;
    QPushButton* btnVendita = nullptr;
    // Declared before the commands, whose functions hold a reference to it.
    QStringList clicked;
    CommandSet commands(
        &window, panInfo, 28,
        {{CARD_CONTROL(cmdSalva), CommandPicture::Salva, "Salva", QStringLiteral("salva hint"),
          [&] { clicked << QStringLiteral("salva"); }},
         {CARD_CONTROL(btnVendita), CommandPicture::Foglio, "Nuova vendita", QStringLiteral("vendita hint"),
          [&] { clicked << QStringLiteral("vendita"); }},
         {CARD_CONTROL(btnControlla), CommandPicture::Controlla, "", QStringLiteral("controlla hint"),
          [&] { clicked << QStringLiteral("controlla"); }, CommandSize::Small}});
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : std::initializer_list<QWidget*>{panInfo, cmdSalva, btnVendita, btnControlla})
        layout->addWidget(w);
    showForTest(&window);
    QCOMPARE(cmdSalva->objectName(), QStringLiteral("cmdSalva"));
    QCOMPARE(cmdSalva->text(), QStringLiteral("Salva"));
    QCOMPARE(cmdSalva->iconSize(), QSize(28, 28));
    // A button that takes no focus on a click leaves it in the box the user was filling.
    QCOMPARE(cmdSalva->focusPolicy(), Qt::NoFocus);
    // CommandSize::Small sets its own icon size instead of the 28 given to the whole set.
    QCOMPARE(btnControlla->iconSize(), QSize(20, 20));
    QCOMPARE(btnVendita->text(), QStringLiteral("Nuova vendita"));
    // With autoDefault on, Enter in a dialog could press this button instead of serving the boxes.
    QVERIFY(!btnVendita->autoDefault());
    QTest::mouseClick(cmdSalva, Qt::LeftButton);
    QTest::mouseClick(btnVendita, Qt::LeftButton);
    QTest::mouseClick(btnControlla, Qt::LeftButton);
    QCOMPARE(clicked, QStringList({"salva", "vendita", "controlla"}));
    // Clicks don't change the panel; its first text stays until the pointer enters a button.
    QCOMPARE(panInfo->text(), QStringLiteral("design"));
    QTest::mouseMove(btnVendita);
    // The hint arrives through the event loop, so the check repeats until it appears or time runs
    // out.
    QTRY_COMPARE(panInfo->text(), QStringLiteral("vendita hint"));
    QTest::mouseMove(btnControlla);
    QTRY_COMPARE(panInfo->text(), QStringLiteral("controlla hint"));
}

// Uses the other way to make a CardFile, in which CardBrowsing brings the position label and the
// four arrows, in place of a card's own label.
void CardBindingTest::browseArrowsAreCommon() {
    Harness harness;
    writeRecords(3);
    QWidget window;
    QLineEdit* txtCodice = nullptr;
    CardBinding binding(kLayout, &window, {{CARD_CONTROL(txtCodice), Codice, "Codice:"}});
    CardBrowsing browsing;
    CardFile file(
        binding, browsing, &window, [] { return kFile; }, MessageKind::Error);
    auto* panInfo = new QLabel(&window);
    CommandSet commands(&window, panInfo, 28, {});
    // The arrows join the same CommandSet as other commands, which is why their hints appear in
    // panInfo as well.
    commands.add(file.browseCommands(browsing));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(txtCodice);
    layout->addLayout(browsing.browseRow());
    layout->addWidget(panInfo);
    showForTest(&window);
    QCOMPARE(browsing.lblPosizione->objectName(), QStringLiteral("lblPosizione"));
    // The steps build on each other. From a blank position they go to the last record, back to 2,
    // to the first and forward to 2, so their order can't change without changing the numbers.
    const std::pair<QToolButton*, const char*> arrows[] = {{browsing.cmdUltimo, "3"},
                                                           {browsing.cmdIndietro, "2"},
                                                           {browsing.cmdPrimo, "1"},
                                                           {browsing.cmdAvanti, "2"}};
    for (const auto& [arrow, shown] : arrows) {
        QTest::mouseClick(arrow, Qt::LeftButton);
        QCOMPARE(browsing.lblPosizione->text(), QString::fromLatin1(shown));
        QCOMPARE(txtCodice->text(), QStringLiteral("R") + QString::fromLatin1(shown));
    }
    const std::pair<QToolButton*, const char*> names[] = {{browsing.cmdPrimo, "cmdPrimo"},
                                                          {browsing.cmdIndietro, "cmdIndietro"},
                                                          {browsing.cmdAvanti, "cmdAvanti"},
                                                          {browsing.cmdUltimo, "cmdUltimo"}};
    for (const auto& [arrow, name] : names)
        QCOMPARE(arrow->objectName(), QString::fromLatin1(name));
    // One hint is enough to show that the arrows are connected to the panel.
    QTest::mouseMove(browsing.cmdIndietro);
    QTRY_COMPARE(panInfo->text(), QStringLiteral("Visualizza la scheda precedente in archivio."));
    QVERIFY(harness.messages.isEmpty());
}

// Gives CardFile a path outside the harness folder and changes it between two accesses.
void CardBindingTest::archiveByFullPath() {
    // Year files are named by their full path, asked for at every access.
    Harness harness;
    QTemporaryDir elsewhere;
    // Declared before the card because the function given to CardFile refers to it and reads its
    // current value.
    QString path = elsewhere.filePath(QStringLiteral("2026.ven"));
    TestCard card;
    card.file = std::make_unique<CardFile>(
        *card.binding, card.lblPosizione, [&path] { return path; }, MessageKind::Error);
    card.txtCodice->setText(QStringLiteral("ANNO"));
    QVERIFY(card.file->save(card.binding->record()));
    QCOMPARE(card.lblPosizione->text(), QStringLiteral("1"));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The literal is split because A is a hexadecimal digit: written as one, the escape would take
    // it in and no longer mean a length of 4.
    QCOMPARE(written.readAll().left(5), QByteArray("\x04"
                                                   "ANNO"));
    // A full path must not be placed under the usual folder or leave a second file there.
    QVERIFY(!QFile::exists(harness.pathOf(QStringLiteral("2026.ven"))));

    // From here on the same CardFile works on another file, without being built again.
    path = elsewhere.filePath(QStringLiteral("2027.ven"));
    harness.clearMessages();
    card.file->browse(BrowseCommand::First);
    QCOMPARE(harness.onlyMessage().text, kEmptyArchiveText);
    // Browsing an archive that doesn't exist yet creates it, and it then counts as empty.
    QVERIFY(QFile::exists(path));
}

// Supplies main with the application object the widgets need. The include after it brings in the
// meta-object code, needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(CardBindingTest)
#include "test_card_binding.moc"
