/*
 * Drives a shown sales card with simulated clicks and keys, then checks its boxes, labels,
 * messages and focus and the bytes of the year file. Before each test init builds a fresh harness
 * and a card opened on 2017, and cleanup removes both afterwards, so no test sees the file or the
 * boxes of another. The position label carries the main state: empty means a new card whose save
 * appends a record, a number means a save overwrites that record. Tests queue a dialog driver
 * before the click that opens the dialog, and clear the recorded messages between steps so that
 * the next check reads that step alone.
 */
#include "core/archive.h"
#include "core/dates.h"
#include "core/tag_table.h"
#include "customers/TfrmTrovaClienti.h"
#include "customers/customer_record.h"
#include "sales/TfrmAnteprimaRegistro.h"
#include "sales/TfrmImportaMagazzino.h"
#include "sales/TfrmRegistro.h"
#include "sales/TfrmRiepGiornalieroReg.h"
#include "sales/TfrmStampaRegistro.h"
#include "sales/TfrmTrovaRegistro.h"
#include "sales/sale_record.h"
#include "shell/TfrmCodFisc.h"
#include "shell/TfrmPartitaIva.h"

#include "harness.h"
#include "records.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>
#include <memory>

using namespace sales;
using test_records::distinctRecord;
using test_records::recordWith;
using test_records::writeArchiveFile;

namespace {

// Has to match the year that init passes to openYear. The file is absent at the start of a test,
// until the test writes it or the card creates it.
const QString kYearFile = QStringLiteral("2017.ven");

// Fills just the eight boxes that a save requires, with two digits for day, hour and minute
// because "5" alone would be refused. The year comes from the card's own label, so a save builds
// 05/03/2017. Tests that want a refusal empty one of these boxes afterwards.
void fillGoodSale(TfrmRegistro* card) {
    card->txtGiornoRit->setEditText("05");
    card->txtMeseRit->setEditText("Marzo");
    card->txtOreRit->setEditText("09");
    card->txtMinutiRit->setEditText("07");
    card->txtCodice->setText("ART-1");
    card->txtTipologia->setText("Servizio");
    card->txtCliente->setText("Rossi Mario");
    card->txtCodFisc->setText("RSSMRA80A01H501U");
}

// Counts whole records, since the integer division drops a partial one at the end: with records of
// 1517 bytes, 4551 bytes give 3.
int recordCount(const QByteArray& bytes) {
    return int(bytes.size() / kLayout.size());
}

// Takes n from 1, as the position label does, so record 3 starts at byte 2 * 1517 = 3034. The
// caller has to make sure that the record exists, because mid() returns fewer bytes, or none, past
// the end.
Record recordAt(const QByteArray& bytes, int n) {
    return Record(kLayout, bytes.mid(qsizetype(n - 1) * kLayout.size(), kLayout.size()));
}

} // namespace

// Qt Test runs the private slots as tests, except init and cleanup, which it calls around each
// one. The tests can therefore run alone or in another order.
class SaleCardTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showingPresetsNowAndKeepsTheYear();
    void everyBoxAtItsFieldAndBack();
    void savingAppendsThenOverwrites();
    void firstRefusalFocusesItsBox();
    void dateThatDoesNotExist();
    void amountAsItStands();
    void duplicateMakesANewCard();
    void browsing();
    void browsingAnEmptyOrMissingFile();
    void yearFileIsNeverEmptied();
    void combosTakeOnlyTheirItems();
    void confirmationMail();
    // Qt Test finds the rows by the _data suffix, so this slot and the one below have to be
    // renamed together.
    void taxCodeButtonPicksTheDialog_data();
    void taxCodeButtonPicksTheDialog();
    void customerPickerAndArticleImportAreOpenedWithTheirTags();
    void dailyListGetsTheYear();
    void sheetWindowsPrintAndPreviewTheBoxes();

private:
    // Has to outlive the card, whose year file lies in the harness folder.
    std::unique_ptr<Harness> harness;
    // The same object as the global frmRegistro. The test owns it through this plain pointer and
    // deletes it in cleanup.
    TfrmRegistro* card = nullptr;
};

// Creates the harness first because openYear needs a path inside its folder. The global and the
// member are set to one card, so code that reaches the card either way meets the same window.
void SaleCardTest::init() {
    harness = std::make_unique<Harness>();
    frmRegistro = card = new TfrmRegistro;
    card->openYear("2017", harness->pathOf(kYearFile));
    card->show();
    // The tests read the focus widget and send keys at once, so they have to start from a window
    // that is already on screen.
    QVERIFY(QTest::qWaitForWindowExposed(card));
}

// Qt Test calls this after a failed test too. The card is deleted while the harness still exists,
// and both pointers become null so that nothing is left pointing at the deleted window before the
// next init.
void SaleCardTest::cleanup() {
    TagTableBase::clearAll();
    delete card;
    frmRegistro = card = nullptr;
    harness.reset();
}

// Day and month come from today's date but the year stays that of the opened register, so the card
// can show a date in 2017 whatever the current year is.
void SaleCardTest::showingPresetsNowAndKeepsTheYear() {
    const QDate today = QDate::currentDate();
    QCOMPARE(card->txtGiornoRit->currentText(), today.toString("dd"));
    // Months count from 1 and the name list from 0: March is month 3 and stands at index 2.
    QCOMPARE(card->txtMeseRit->currentText(), MonthNames()[today.month() - 1]);
    QCOMPARE(card->lblAnnoRit->text(), QStringLiteral("2017"));
    QCOMPARE(card->txtImporto->text(), QStringLiteral("0,00"));
    QVERIFY(card->lblPosizione->text().isEmpty());
    QCOMPARE(card->windowTitle(), QStringLiteral(" Corvinaro - Registro vendite anno 2017"));
    QCOMPARE(QApplication::focusWidget(), card->txtGiornoRit);
    // Opening and showing a year must not create its file.
    QVERIFY(!QFile::exists(harness->pathOf(kYearFile)));
    // Enter follows the chain: day, month, hour, minute, code ... operator, back to the day.
    QWidget* const chain[] = {card->txtMeseRit,   card->txtOreRit,      card->txtMinutiRit, card->txtCodice,
                              card->txtTipologia, card->txtDescrizione, card->txtImporto,   card->txtConsegna,
                              card->txtPagamento, card->txtCliente,     card->txtCodFisc,   card->txtZona,
                              card->txtRecapito,  card->txtTelCel,      card->txtEmail,     card->txtNote,
                              card->txtOperatore, card->txtGiornoRit};
    // Return goes to whichever widget has the focus, not to a named box, so the loop stops at the
    // first wrong step. After 18 steps the focus is back on the day, which also proves that the
    // chain closes.
    for (QWidget* next : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// Makes a round trip from file to boxes to file. Saving builds the date and time again from their
// parts, so DataRit and OraRit in the record must agree with day, month, year, hour and minute, or
// the final comparison of bytes would fail.
void SaleCardTest::everyBoxAtItsFieldAndBack() {
    // A distinct text in every field, with date and time that the combos accept.
    const Record sale = distinctRecord(kLayout, 1,
                                       {{GiornoRit, "05"},
                                        {MeseRit, "Marzo"},
                                        {OreRit, "09"},
                                        {MinutiRit, "07"},
                                        {AnnoRit, "2017"},
                                        {DataRit, "05/03/2017"},
                                        {OraRit, "09:07"},
                                        {Importo, "12,50"}});
    writeArchiveFile(harness->pathOf(kYearFile), {sale});
    // Loading through this button also sets the position to 1, which is what makes the later save
    // overwrite the record instead of adding one.
    QTest::mouseClick(card->cmdPrimo, Qt::LeftButton);
    QCOMPARE(card->lblPosizione->text(), QStringLiteral("1"));
    const SaleTexts shown = card->saleTexts();
    for (int f = 0; f < FieldCount; ++f)
        QCOMPARE(shown[f], sale.trimmed(f));
    // saleTexts could hide two boxes swapped both on loading and on reading, so these two lines
    // look at the boxes themselves.
    QCOMPARE(card->txtZona->text(), sale.trimmed(Zona));
    QCOMPARE(card->txtOperatore->text(), sale.trimmed(Operatore));
    // Saved back unchanged: the same bytes.
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    QCOMPARE(harness->onlyMessage().text,
             QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    // Compares the whole file, so an extra record or a changed padding byte fails here as well.
    QCOMPARE(harness->fileBytes(kYearFile), sale.bytes());
}

// Two saves in a row on one card: the first finds no position and appends record 3, the second
// finds position 3 and writes over it. The two records already there show whether a write lands at
// the wrong offset.
void SaleCardTest::savingAppendsThenOverwrites() {
    writeArchiveFile(harness->pathOf(kYearFile), {distinctRecord(kLayout, 1), distinctRecord(kLayout, 2)});
    fillGoodSale(card);
    card->txtDescrizione->setText("Revisione");
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    QCOMPARE(harness->onlyMessage().kind, platform::MessageKind::Information);
    QCOMPARE(harness->onlyMessage().text, QStringLiteral("La scheda corrente è stata salvata in archivio."));
    // The save stores the new record number in the label. Without it the second save below would
    // append a fourth record.
    QCOMPARE(card->lblPosizione->text(), QStringLiteral("3"));
    QCOMPARE(card->lblDataRit->text(), QStringLiteral("05/03/2017"));
    QByteArray bytes = harness->fileBytes(kYearFile);
    QCOMPARE(recordCount(bytes), 3);
    const Record saved = recordAt(bytes, 3);
    QCOMPARE(saved.trimmed(GiornoRit), QStringLiteral("05"));
    QCOMPARE(saved.trimmed(MeseRit), QStringLiteral("Marzo"));
    QCOMPARE(saved.trimmed(AnnoRit), QStringLiteral("2017"));
    QCOMPARE(saved.trimmed(DataRit), QStringLiteral("05/03/2017"));
    QCOMPARE(saved.trimmed(OreRit), QStringLiteral("09"));
    QCOMPARE(saved.trimmed(MinutiRit), QStringLiteral("07"));
    QCOMPARE(saved.trimmed(OraRit), QStringLiteral("09:07"));
    QCOMPARE(saved.trimmed(Descrizione), QStringLiteral("Revisione"));
    // The test never touches the amount, so this is the 0,00 that the card shows when it opens.
    QCOMPARE(saved.trimmed(Importo), QStringLiteral("0,00"));

    harness->clearMessages();
    card->txtNote->setText("Seconda");
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    QCOMPARE(harness->onlyMessage().text,
             QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    bytes = harness->fileBytes(kYearFile);
    QCOMPARE(recordCount(bytes), 3);
    QCOMPARE(recordAt(bytes, 3).trimmed(Note), QStringLiteral("Seconda"));
    // A byte comparison of the neighbours catches a write that starts too early, which the field
    // checks on record 3 could miss.
    QCOMPARE(recordAt(bytes, 1).bytes(), distinctRecord(kLayout, 1).bytes());
    QCOMPARE(recordAt(bytes, 2).bytes(), distinctRecord(kLayout, 2).bytes());
}

// Leaves several boxes empty at once to show that only the first one in the order of the checks is
// reported and focused. The type is checked before the customer, so the type gets the message.
void SaleCardTest::firstRefusalFocusesItsBox() {
    fillGoodSale(card);
    card->txtTipologia->clear();
    card->txtCliente->clear();
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    const RecordedMessage message = harness->onlyMessage();
    QCOMPARE(message.kind, platform::MessageKind::Warning);
    QCOMPARE(message.text,
             QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la tipologia "
                            "dell'articolo venduto."));
    QCOMPARE(QApplication::focusWidget(), card->txtTipologia);
    QVERIFY(!QFile::exists(harness->pathOf(kYearFile)));

    harness->clearMessages();
    // Type and customer are still empty here, but the minutes are checked before both and take the
    // focus.
    card->txtMinutiRit->setEditText("");
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), card->txtMinutiRit);
    QVERIFY(!QFile::exists(harness->pathOf(kYearFile)));
}

// Uses two boxes that are valid on their own, day 31 and month Aprile, which together give no real
// date. The refusal is a plain message, unlike the warning for an empty box.
void SaleCardTest::dateThatDoesNotExist() {
    fillGoodSale(card);
    card->txtGiornoRit->setEditText("31");
    card->txtMeseRit->setEditText("Aprile");
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    const RecordedMessage message = harness->onlyMessage();
    QCOMPARE(message.kind, platform::MessageKind::Plain);
    QCOMPARE(message.text,
             QStringLiteral("Attenzione: la data 31/04/2017 non esiste.\n\r\n\rPer poter salvare la "
                            "scheda è necessario indicare una data valida."));
    // The label shows the date that was built even though the save was refused, so an updated
    // label does not mean a stored record.
    QCOMPARE(card->lblDataRit->text(), QStringLiteral("31/04/2017"));
    QCOMPARE(QApplication::focusWidget(), card->txtGiornoRit);
    QVERIFY(!QFile::exists(harness->pathOf(kYearFile)));
}

// Completing the decimals belongs to leaving the box, not to saving. The three steps separate a
// text set by code, a text typed and left, and a box emptied just before the save.
void SaleCardTest::amountAsItStands() {
    fillGoodSale(card);
    // Taken from an article, never left: kept as it is.
    card->txtImporto->setText("12,2");
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    QCOMPARE(recordAt(harness->fileBytes(kYearFile), 1).trimmed(Importo), QStringLiteral("12,2"));
    // Typed and left: completed to two decimals.
    card->txtImporto->setFocus();
    card->txtImporto->clear();
    // Only the text after Return is checked: the stray letter is gone and "12,5" has become
    // "12,50".
    QTest::keyClicks(card->txtImporto, "12,5x");
    QTest::keyClick(card->txtImporto, Qt::Key_Return);
    QCOMPARE(card->txtImporto->text(), QStringLiteral("12,50"));
    // Emptied and saved without leaving: stored as 0,00.
    card->txtImporto->clear();
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    // The first save gave the card position 1, so this one overwrites record 1. Had it appended,
    // record 1 would still hold 12,2.
    QCOMPARE(recordAt(harness->fileBytes(kYearFile), 1).trimmed(Importo), QStringLiteral("0,00"));
}

// Duplicating does not write anything. It turns the loaded record into a new card by clearing the
// position and the four date and time boxes, and the next save appends it.
void SaleCardTest::duplicateMakesANewCard() {
    // The card has no position yet, so there is no stored record to duplicate and the request is
    // refused.
    QTest::mouseClick(card->cmdDuplica, Qt::LeftButton);
    QCOMPARE(harness->onlyMessage().text,
             QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                            "soltanto dopo che questa è stata inserita in archivio."));
    std::vector<Record> records;
    for (int i = 1; i <= 4; ++i)
        records.push_back(distinctRecord(
            kLayout, i,
            {{GiornoRit, "05"}, {MeseRit, "Marzo"}, {OreRit, "09"}, {MinutiRit, "07"}, {AnnoRit, "2017"}}));
    writeArchiveFile(harness->pathOf(kYearFile), records);
    QTest::mouseClick(card->cmdUltimo, Qt::LeftButton);
    QCOMPARE(card->lblPosizione->text(), QStringLiteral("4"));
    harness->clearMessages();
    QTest::mouseClick(card->cmdDuplica, Qt::LeftButton);
    QCOMPARE(harness->onlyMessage().kind, platform::MessageKind::Information);
    QVERIFY(card->lblPosizione->text().isEmpty());
    // A copy must not keep the moment of the first sale: with these boxes empty a save is refused
    // until a new date and time are given.
    for (QComboBox* combo : {card->txtGiornoRit, card->txtMeseRit, card->txtOreRit, card->txtMinutiRit})
        QVERIFY(combo->currentText().isEmpty());
    QCOMPARE(card->txtCliente->text(), records[3].trimmed(Cliente));
    QCOMPARE(QApplication::focusWidget(), card->txtGiornoRit);
    // These two buttons fill the date and time boxes again, without which the save below would be
    // refused.
    QTest::mouseClick(card->impRitiro, Qt::LeftButton);
    QTest::mouseClick(card->impOraRit, Qt::LeftButton);
    harness->clearMessages();
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    QCOMPARE(card->lblPosizione->text(), QStringLiteral("5"));
    const QByteArray bytes = harness->fileBytes(kYearFile);
    QCOMPARE(recordCount(bytes), 5);
    // The source record keeps its bytes, and the copy is a fifth record with the same customer.
    QCOMPARE(recordAt(bytes, 4).bytes(), records[3].bytes());
    QCOMPARE(recordAt(bytes, 5).trimmed(Cliente), records[3].trimmed(Cliente));
}

// Three records are enough to test both ends and a step between them. Moving back from the first
// or forward from the last stays where it is, with no message.
void SaleCardTest::browsing() {
    std::vector<Record> records;
    for (int i = 1; i <= 3; ++i)
        records.push_back(
            recordWith(kLayout, {{Cliente, QStringLiteral("Cliente %1").arg(i)}, {AnnoRit, "2016"}}));
    // The records say 2016 although they lie in the 2017 file, which separates the year shown by
    // the card from the year of the open file.
    writeArchiveFile(harness->pathOf(kYearFile), records);
    // Next on a new card shows the first record.
    QTest::mouseClick(card->cmdAvanti, Qt::LeftButton);
    QCOMPARE(card->txtCliente->text(), QStringLiteral("Cliente 1"));
    // A record of another year changes the year label, not the caption or the file.
    QCOMPARE(card->lblAnnoRit->text(), QStringLiteral("2016"));
    QCOMPARE(card->windowTitle(), QStringLiteral(" Corvinaro - Registro vendite anno 2017"));
    QTest::mouseClick(card->cmdIndietro, Qt::LeftButton);
    QCOMPARE(card->lblPosizione->text(), QStringLiteral("1"));
    QTest::mouseClick(card->cmdUltimo, Qt::LeftButton);
    QCOMPARE(card->txtCliente->text(), QStringLiteral("Cliente 3"));
    QTest::mouseClick(card->cmdAvanti, Qt::LeftButton);
    QCOMPARE(card->lblPosizione->text(), QStringLiteral("3"));
    QTest::mouseClick(card->cmdIndietro, Qt::LeftButton);
    QCOMPARE(card->txtCliente->text(), QStringLiteral("Cliente 2"));
    // Covers all the steps so far, including the two that tried to go beyond an end.
    QVERIFY(harness->messages.isEmpty());
    // "Nuovo" keeps the year of the card.
    QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
    QVERIFY(card->lblPosizione->text().isEmpty());
    QVERIFY(card->txtCliente->text().isEmpty());
    // The year comes from the record shown last, not from the open register, so the new card is
    // dated 2016.
    QCOMPARE(card->lblAnnoRit->text(), QStringLiteral("2016"));
}

// The first command meets a missing file, and after the loop an empty one is in its place. Both
// cases give the same message and leave the card without a position.
void SaleCardTest::browsingAnEmptyOrMissingFile() {
    for (QToolButton* command : {card->cmdPrimo, card->cmdIndietro, card->cmdAvanti, card->cmdUltimo}) {
        harness->clearMessages();
        QTest::mouseClick(command, Qt::LeftButton);
        QCOMPARE(harness->onlyMessage().text, QStringLiteral("L'archivio non contiene nessuna scheda."));
        QVERIFY(card->lblPosizione->text().isEmpty());
    }
    // Unlike opening the card, browsing does create the file, with no bytes in it.
    QVERIFY(QFile::exists(harness->pathOf(kYearFile)));
    QCOMPARE(harness->fileBytes(kYearFile).size(), 0);
}

// A directory under the file's name makes every attempt to open it fail, without depending on file
// permissions. Failure must show the archive error and leave both the disk and the position label
// alone.
void SaleCardTest::yearFileIsNeverEmptied() {
    // A folder where the year file should be: every access reports the archive error.
    QVERIFY(QDir(harness->folder()).mkdir(kYearFile));
    fillGoodSale(card);
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    RecordedMessage message = harness->onlyMessage();
    QCOMPARE(message.kind, platform::MessageKind::Error);
    QCOMPARE(message.text, kArchiveErrorText);
    // A failed save must not set a position, or the next save would overwrite a record that was
    // never written.
    QVERIFY(card->lblPosizione->text().isEmpty());
    harness->clearMessages();
    QTest::mouseClick(card->cmdPrimo, Qt::LeftButton);
    QCOMPARE(harness->onlyMessage().text, kArchiveErrorText);
    QVERIFY(QFileInfo(harness->pathOf(kYearFile)).isDir());

    // A file with records keeps every byte across a failed save elsewhere and a browse.
    QVERIFY(QDir(harness->folder()).rmdir(kYearFile));
    const Record kept = distinctRecord(kLayout, 3);
    writeArchiveFile(harness->pathOf(kYearFile), {kept});
    harness->clearMessages();
    QTest::mouseClick(card->cmdPrimo, Qt::LeftButton);
    QCOMPARE(harness->fileBytes(kYearFile), kept.bytes());
}

// The combos can be edited but accept only texts from their lists. Wrong keys are dropped while
// typing, and a wrong text set by code is removed when the box loses the focus.
void SaleCardTest::combosTakeOnlyTheirItems() {
    card->txtGiornoRit->setFocus();
    const QString day = card->txtGiornoRit->currentText();
    QTest::keyClicks(card->txtGiornoRit, "ab3");
    QCOMPARE(card->txtGiornoRit->currentText(), day);
    // One Backspace empties the whole box, not just its last letter.
    QTest::keyClick(card->txtMeseRit, Qt::Key_Backspace);
    QVERIFY(card->txtMeseRit->currentText().isEmpty());
    // A text that is not an item (only a loaded record can bring one) goes when the box is left.
    card->txtMinutiRit->setEditText("75");
    // The check runs on leaving, so the box has to receive the focus first and then lose it to the
    // code box.
    card->txtMinutiRit->setFocus();
    card->txtCodice->setFocus();
    QVERIFY(card->txtMinutiRit->currentText().isEmpty());
    // The comparison with the items respects case: "marzo" is cleared, while "Marzo" below stays.
    card->txtMeseRit->setEditText("marzo");
    card->txtMeseRit->setFocus();
    card->txtCodice->setFocus();
    QVERIFY(card->txtMeseRit->currentText().isEmpty());
    card->txtMeseRit->setEditText("Marzo");
    card->txtMeseRit->setFocus();
    card->txtCodice->setFocus();
    QCOMPARE(card->txtMeseRit->currentText(), QStringLiteral("Marzo"));
    // The tax code becomes upper case as it is typed.
    card->txtCodFisc->setFocus();
    QTest::keyClicks(card->txtCodFisc, "rss");
    QCOMPARE(card->txtCodFisc->text(), QStringLiteral("RSS"));
}

// First a refusal, which must open no link, then a link taken apart again to check its address,
// subject and body.
void SaleCardTest::confirmationMail() {
    fillGoodSale(card);
    card->txtDescrizione->clear();
    card->txtImporto->setText("12,50");
    card->txtEmail->setText("mario@example.com");
    QTest::mouseClick(card->cmdEmail, Qt::LeftButton);
    QCOMPARE(harness->onlyMessage().text,
             QStringLiteral("Attenzione: per inviare l'e-mail è necessario indicare la "
                            "descrizione dell'articolo venduto."));
    QCOMPARE(QApplication::focusWidget(), card->txtDescrizione);
    QVERIFY(harness->opened.isEmpty());

    harness->clearMessages();
    card->txtTipologia->clear(); // not needed for the mail
    // An ampersand separates the items of a query. If it were not escaped in the link, the body
    // read below would end after "Kit ".
    card->txtDescrizione->setText("Kit & cavo");
    QTest::mouseClick(card->cmdEmail, Qt::LeftButton);
    QVERIFY(harness->messages.isEmpty());
    QCOMPARE(harness->opened.size(), 1);
    const QUrl link = harness->opened.first();
    QCOMPARE(link.scheme(), QStringLiteral("mailto"));
    QCOMPARE(link.path(), QStringLiteral("mario@example.com"));
    const QUrlQuery query(link);
    QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), QStringLiteral("Conferma acquisto"));
    QVERIFY(query.queryItemValue("body", QUrl::FullyDecoded)
                .contains(
                    QStringLiteral("in data 05 Marzo 2017 alle ore 09:07 relativo all'articolo con codice n. "
                                   "ART-1 al prezzo convenuto di euro 12,50 con le seguenti caratteristiche: "
                                   "Kit & cavo.")));
}

// Eleven digits open one dialog; a code with letters and an empty box open the other.
void SaleCardTest::taxCodeButtonPicksTheDialog_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("eleven digits") << "01234567890"
                                   << "TfrmPartitaIva";
    QTest::newRow("tax code") << "RSSMRA80A01H501U"
                              << "TfrmCodFisc";
    QTest::newRow("empty") << ""
                           << "TfrmCodFisc";
}

void SaleCardTest::taxCodeButtonPicksTheDialog() {
    QFETCH(QString, code);
    QFETCH(QString, dialog);
    card->txtCodFisc->setText(code);
    QTest::mouseClick(card->btnCodFisc, Qt::LeftButton);
    // Comparing the whole list also proves that no second dialog was opened.
    QCOMPARE(harness->dialogsShown, QStringList{dialog});
}

// The three windows are told who opened them through their lblMemory label, here "registro". A
// failed QVERIFY inside a driver returns from that lambda only, so the test goes on but still
// counts as failed.
void SaleCardTest::customerPickerAndArticleImportAreOpenedWithTheirTags() {
    harness->dialogDrivers.push_back([](QDialog* dialog) {
        auto* picker = qobject_cast<TfrmTrovaClienti*>(dialog);
        QVERIFY(picker);
        QCOMPARE(picker->lblMemory->text(), QStringLiteral("registro"));
    });
    QTest::mouseClick(card->impCliente, Qt::LeftButton);
    harness->dialogDrivers.push_back([](QDialog* dialog) {
        auto* import = qobject_cast<TfrmImportaMagazzino*>(dialog);
        QVERIFY(import);
        QCOMPARE(import->lblMemory->text(), QStringLiteral("registro"));
        QCOMPARE(import->txtQuant->text(), QStringLiteral("1"));
    });
    QTest::mouseClick(card->impArticolo, Qt::LeftButton);
    harness->dialogDrivers.push_back([](QDialog* dialog) {
        auto* search = qobject_cast<TfrmTrovaRegistro*>(dialog);
        QVERIFY(search);
        QCOMPARE(search->lblMemory->text(), QStringLiteral("registro"));
    });
    QTest::mouseClick(card->cmdTrova, Qt::LeftButton);
    QCOMPARE(harness->dialogsShown,
             (QStringList{"TfrmTrovaClienti", "TfrmImportaMagazzino", "TfrmTrovaRegistro"}));

    // What the customer picker's return writes: seven boxes, the record number kept.
    card->lblPosizione->setText("4");
    card->txtNote->setText("nota");
    const Record customer = distinctRecord(customers::kLayout, 5);
    // Calls the card directly with a customer record, so the transfer is tested without working
    // through the picker.
    card->takeCustomer(customer.view());
    QCOMPARE(card->txtCliente->text(), customer.trimmed(customers::Cliente));
    QCOMPARE(card->txtCodFisc->text(), customer.trimmed(customers::CodFisc));
    QCOMPARE(card->txtZona->text(), customer.trimmed(customers::Zona));
    QCOMPARE(card->txtEmail->text(), customer.trimmed(customers::Email));
    QCOMPARE(card->txtTelCel->text(), customer.trimmed(customers::TelCel));
    QCOMPARE(card->txtRecapito->text(), customer.trimmed(customers::Recapito));
    // The names differ here: the customer's Estremi field fills the payment box of the sale.
    QCOMPARE(card->txtPagamento->text(), customer.trimmed(customers::Estremi));
    QCOMPARE(card->txtNote->text(), QStringLiteral("nota"));
    QCOMPARE(card->lblPosizione->text(), QStringLiteral("4"));
}

void SaleCardTest::dailyListGetsTheYear() {
    // The blanks around the year show that it is trimmed before it reaches the list.
    card->lblAnnoRit->setText(" 2016 ");
    harness->dialogDrivers.push_back([](QDialog* dialog) {
        auto* list = qobject_cast<TfrmRiepGiornalieroReg*>(dialog);
        QVERIFY(list);
        QCOMPARE(list->lblAnno->text(), QStringLiteral("2016"));
    });
    QTest::mouseClick(card->cmdRiepGiornaliero, Qt::LeftButton);
    QCOMPARE(harness->dialogsShown, QStringList{"TfrmRiepGiornalieroReg"});
}

// The sheet is built from the boxes as they stand, with no save beforehand. The three parts cover
// a preview, a cancelled print and a print that fails.
void SaleCardTest::sheetWindowsPrintAndPreviewTheBoxes() {
    fillGoodSale(card);
    // Zona is the one filled box that must not reach paper, so its text is searched for in every
    // item of the page.
    card->txtZona->setText("Zona mai stampata");
    harness->dialogDrivers.push_back([](QDialog* dialog) {
        auto* preview = qobject_cast<TfrmAnteprimaRegistro*>(dialog);
        QVERIFY(preview);
        QCOMPARE(preview->btnStampa->text(), QStringLiteral("Mostra anteprima"));
        QTest::mouseClick(preview->btnStampa, Qt::LeftButton);
    });
    QTest::mouseClick(card->cmdAnteprima, Qt::LeftButton);
    QCOMPARE(harness->previewed.size(), 1);
    // A reference into the stored preview, not a copy, so it is valid only as long as
    // harness->previewed is left unchanged.
    const platform::ReportPage& page = harness->previewed.first().pages.at(0);
    // The page carries the sale twice, and the suffixes _A and _B tell the two copies apart.
    QCOMPARE(page.find("txtCliente_A")->text, QStringLiteral("Rossi Mario"));
    QCOMPARE(page.find("txtCliente_B")->text, QStringLiteral("Rossi Mario"));
    QCOMPARE(page.find("txtData_B")->text, QStringLiteral("05 Marzo 2017   -   Ora:  09:07"));
    for (const platform::ReportItem& item : page.items)
        QVERIFY(!item.text.contains("Zona mai stampata"));

    harness->dialogDrivers.push_back([](QDialog* dialog) {
        auto* print = qobject_cast<TfrmStampaRegistro*>(dialog);
        QVERIFY(print);
        QTest::mouseClick(print->btnAnnulla, Qt::LeftButton);
    });
    QTest::mouseClick(card->cmdStampa, Qt::LeftButton);
    QVERIFY(harness->printed.isEmpty());

    // Makes the print report a failure. The attempt is still recorded in printed, and the user
    // gets an error message.
    harness->printSucceeds = false;
    harness->dialogDrivers.push_back([](QDialog* dialog) {
        QTest::mouseClick(qobject_cast<TfrmStampaRegistro*>(dialog)->btnStampa, Qt::LeftButton);
    });
    QTest::mouseClick(card->cmdStampa, Qt::LeftButton);
    QCOMPARE(harness->printed.size(), 1);
    QCOMPARE(harness->onlyMessage().kind, platform::MessageKind::Error);
    // Neither previewing nor printing may store the sale.
    QVERIFY(!QFile::exists(harness->pathOf(kYearFile)));
}

// Supplies main with a QApplication, which the widgets need. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SaleCardTest)
#include "test_sale_card.moc"
