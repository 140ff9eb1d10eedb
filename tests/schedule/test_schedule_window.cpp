// The schedule window: opening a year, the alarm and its sound, the appointment card, the quick
// appointment.
#include "core/archive.h"
#include "core/dates.h"
#include "harness.h"
#include "records.h"
#include "schedule/TfrmInserisciSca.h"
#include "schedule/TfrmScadenzario.h"
#include "schedule/schedule_record.h"
#include "shell/TfrmGuida.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

using namespace schedule;
using platform::MessageKind;

namespace {

// The window scans the file of the current year when it is shown, so the alarm tests have to work
// with the real date, not a fixed one.
const QString kThisYear = QDate::currentDate().toString(QStringLiteral("yyyy"));

// Pads with a zero to two digits, as the day list spells its entries: 5 becomes "05", 12 stays
// "12".
QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// An item as the card writes it, dated `date`.
Record item(const QDate& date, const QString& avviso, const QString& reason = QStringLiteral("Rata"),
            test_records::FieldTexts more = {}) {
    // Holds every text that a save demands, so the item can be loaded and saved again without a
    // refusal. Months count from 1 in QDate and from 0 in the list of names, hence the - 1: March
    // is at index 2.
    Record r = test_records::recordWith(kLayout, {{Giorno, twoDigits(date.day())},
                                                  {Mese, MonthNames().at(date.month() - 1)},
                                                  {Anno, date.toString(QStringLiteral("yyyy"))},
                                                  {Data, date.toString(QStringLiteral("dd/MM/yyyy"))},
                                                  {OreApp, QStringLiteral("09")},
                                                  {MinutiApp, QStringLiteral("30")},
                                                  {Ora, QStringLiteral("09:30")},
                                                  {Avviso, avviso},
                                                  {Pagatore, QStringLiteral("ROSSI MARIO")},
                                                  {CodFisc, QStringLiteral("RSSMRA80A01H501U")},
                                                  {Dettagli, reason},
                                                  {Costo, QStringLiteral("0,00")},
                                                  {DaConfermare, kFlagNo},
                                                  {Effettuata, kFlagNo}});
    // Applied last, so a caller can replace one of the defaults above, such as kFlagNo by
    // kFlagYes, as well as fill fields left empty.
    for (const auto& [field, text] : more)
        r.setText(field, text);
    return r;
}

// Takes no harness, although the file belongs in the harness's folder: the tests here make their
// Harness before they call it.
void writeYear(const QString& year, const std::vector<Record>& records) {
    test_records::writeArchiveFile(year + QStringLiteral(".sca"), records);
}

// Delivers real mouse events and returns after the button's handlers have run, so a test can check
// the outcome on the next line.
void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// The text must be spelled exactly as in the list. findText returns -1 for an unknown one, and
// index -1 leaves the combo with no choice, which then shows up as a missing value.
void pick(QComboBox* combo, const QString& item) {
    combo->setCurrentIndex(combo->findText(item));
}

} // namespace

// The tests drive the real window through clicks and keys, while the Harness supplies the archive
// folder and records messages, sounds, previews and prints. The window is the global
// frmScadenzario, made anew for each test, so nothing typed in one test reaches the next.
class ScheduleWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void openingAYear_data();
    void openingAYear();
    void yearBoxTakesFourDigitsAndEnterMovesToApri();
    void alarmFindsImminentItemsPastABadRecord();
    void alarmWithoutImminentItemsOrFile();
    void alarmKeepsItsStateWhenTheFileCannotBeRead();
    void closingStopsTheSoundAndShowsTheStartPanelAgain();
    void saveWritesTheCardByteForByte();
    void saveRefusalsShowTheirBoxAndFocus();
    void saveOverwritesTheRecordShown();
    void duplicateKeepsAllButDateAndTime();
    void browsing();
    void unknownFlagLeavesTheCheckBox();
    void archiveFailureOnSave();
    void comboTextNotAnItemIsEmptiedOnLeaving();
    void sheetPrintAndPreview();
    void quickAppointment();
    void quickAppointmentRefusals();
    void helpFromTheStartPanelAndTheCard();

private:
    // setText puts the year in without the filtering that typed keys go through. That is how years
    // with a letter, a blank or too few digits reach Apri at all.
    void openYear(const QString& year) {
        frmScadenzario->txtAnno->setText(year);
        click(frmScadenzario->btnApri);
    }
};

// Qt Test calls this before each test function and each data row. The window is made before the
// test body makes its Harness, so the tests prepare their files first and only then show the
// window, which is when the alarm scan runs.
void ScheduleWindowTest::init() {
    frmScadenzario = new TfrmScadenzario();
    frmScadenzario->setObjectName(QStringLiteral("frmScadenzario"));
}

// Runs after a failed test too, so the window is gone before the next one is made. The pointer is
// reset so that it does not keep pointing at the deleted window.
void ScheduleWindowTest::cleanup() {
    delete frmScadenzario;
    frmScadenzario = nullptr;
}

// Two refused rows have four characters, so the length alone is not enough for Apri. In the last
// row the second character is the letter O, not a zero.
void ScheduleWindowTest::openingAYear_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("opens");
    QTest::newRow("four digits") << "2017" << true;
    QTest::newRow("three digits") << "201" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("four characters, a blank among them") << " 201" << false;
    QTest::newRow("four characters, a letter among them") << "2O17" << false;
}

void ScheduleWindowTest::openingAYear() {
    QFETCH(QString, year);
    QFETCH(bool, opens);
    Harness harness;
    showForTest(frmScadenzario);
    // Showing the window proposes the current year in the box.
    QCOMPARE(frmScadenzario->txtAnno->text(), kThisYear);
    // Drops whatever the showing produced, so that the message checked below can only come from
    // Apri.
    harness.clearMessages();
    // Remembered because a refused year must leave the path of the file as it was.
    const QString fileBefore = frmScadenzario->lblFile->text();
    openYear(year);
    // A refusal gives one warning, stays on the start panel and puts the focus back in the year
    // box.
    if (!opens) {
        QCOMPARE(harness.onlyMessage().kind, MessageKind::Warning);
        QCOMPARE(harness.onlyMessage().text,
                 QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        QVERIFY(frmScadenzario->panAvvio->isVisible());
        QVERIFY(!frmScadenzario->panContainer->isVisible());
        QCOMPARE(frmScadenzario->windowTitle(), QStringLiteral(" Corvinaro - Scadenzario e Appuntamenti"));
        QCOMPARE(frmScadenzario->lblFile->text(), fileBefore);
        QVERIFY(frmScadenzario->txtAnno->hasFocus());
        return;
    }
    QVERIFY(harness.messages.isEmpty());
    QCOMPARE(frmScadenzario->lblFile->text(), harness.pathOf(QStringLiteral("2017.sca")));
    QCOMPARE(frmScadenzario->lblAnno->text(), QStringLiteral("2017"));
    // The title of an open year differs from the start title in more than the year: "appuntamenti"
    // is in lower case here. The comparison is exact, leading blank included.
    QCOMPARE(frmScadenzario->windowTitle(),
             QStringLiteral(" Corvinaro - Scadenzario e appuntamenti anno 2017"));
    QVERIFY(frmScadenzario->panContainer->isVisible());
    QVERIFY(!frmScadenzario->panAvvio->isVisible());
    // A new card proposes "00" for the hour but leaves the day empty, so the user has to choose
    // one, and the focus waits there.
    QCOMPARE(frmScadenzario->txtOreApp->currentText(), QStringLiteral("00"));
    QVERIFY(frmScadenzario->txtGiorno->currentText().isEmpty());
    QVERIFY(frmScadenzario->txtGiorno->hasFocus());
    // The file is not touched until a card command needs it.
    QVERIFY(!QFile::exists(harness.pathOf(QStringLiteral("2017.sca"))));
}

// Typed keys are filtered one by one, unlike the texts the other tests set directly.
void ScheduleWindowTest::yearBoxTakesFourDigitsAndEnterMovesToApri() {
    Harness harness;
    showForTest(frmScadenzario);
    QLineEdit* year = frmScadenzario->txtAnno;
    // The box already holds the current year. With everything selected, the first digit typed
    // replaces it; otherwise the four places would already be taken.
    year->selectAll();
    // The letter, dash, blank and comma are dropped, which leaves 2, 0, 1, 7 and 9. The 9 would be
    // a fifth digit and is dropped too.
    QTest::keyClicks(year, QStringLiteral("2a0-1 7,9"));
    QCOMPARE(year->text(), QStringLiteral("2017"));
    // Enter hands the focus to Apri without pressing it.
    QTest::keyClick(year, Qt::Key_Return);
    QVERIFY(frmScadenzario->btnApri->hasFocus());
    // The start panel is still there, which shows that Enter did not open the year.
    QVERIFY(frmScadenzario->panAvvio->isVisible());
    QVERIFY(harness.messages.isEmpty());
}

// Showing the window starts the scan of the current year. One imminent record is enough for the
// "present" picture, the enabled OK button and the sound.
void ScheduleWindowTest::alarmFindsImminentItemsPastABadRecord() {
    Harness harness;
    // The content need not be real audio: the harness notes which file would be played, and the
    // tests compare that path.
    harness.writeFile(QStringLiteral("Avviso.mp3"), QByteArray("sound"));
    const QDate today = QDate::currentDate();
    // The unreadable record, with "x" as its warning, comes first, so the alarm depends on the
    // scan going on to the second one: due tomorrow with one day of warning, just inside the
    // limit.
    writeYear(kThisYear, {item(today, QStringLiteral("x")), item(today.addDays(1), QStringLiteral("1"))});
    showForTest(frmScadenzario);
    QVERIFY(frmScadenzario->imgPresenti->isVisible());
    QVERIFY(!frmScadenzario->imgAssenti->isVisible());
    QVERIFY(frmScadenzario->btnOK->isEnabled());
    QCOMPARE(harness.soundsPlayed, QStringList{harness.pathOf(QStringLiteral("Avviso.mp3"))});
    QVERIFY(harness.messages.isEmpty());
    // Every showing loads the sound afresh.
    frmScadenzario->close();
    showForTest(frmScadenzario);
    // The same window and the same records are shown a second time, so the list of sounds grows
    // from one to two.
    QCOMPARE(harness.soundsPlayed.size(), 2);

    // Without the sound file: the picture and OK alone, silently.
    frmScadenzario->close();
    QVERIFY(QFile::remove(harness.pathOf(QStringLiteral("Avviso.mp3"))));
    showForTest(frmScadenzario);
    // Still two: the third showing raised the alarm but had nothing to play, and the missing file
    // brings no message either.
    QCOMPARE(harness.soundsPlayed.size(), 2);
    QVERIFY(frmScadenzario->imgPresenti->isVisible());
    QVERIFY(frmScadenzario->btnOK->isEnabled());
    QVERIFY(harness.messages.isEmpty());
}

// The sound file is present throughout, so the silence comes from the scan's result and not from a
// missing sound.
void ScheduleWindowTest::alarmWithoutImminentItemsOrFile() {
    Harness harness;
    harness.writeFile(QStringLiteral("Avviso.mp3"), QByteArray("sound"));
    showForTest(frmScadenzario);
    // No file for this year: it is made empty, and nothing is imminent.
    QCOMPARE(harness.fileBytes(kThisYear + QStringLiteral(".sca")).size(), 0);
    // Reading no bytes does not by itself show that there is a file, so its existence is checked
    // separately.
    QVERIFY(QFile::exists(harness.pathOf(kThisYear + QStringLiteral(".sca"))));
    QVERIFY(frmScadenzario->imgAssenti->isVisible());
    QVERIFY(!frmScadenzario->imgPresenti->isVisible());
    // A completed scan without a result disables OK. The next test shows the other case, a scan
    // that could not complete.
    QVERIFY(!frmScadenzario->btnOK->isEnabled());
    QVERIFY(harness.soundsPlayed.isEmpty());

    // Past items, and items beyond their warning days, are not imminent; nor is another year's file.
    frmScadenzario->close();
    const QDate today = QDate::currentDate();
    // One item was due yesterday and the other is three days away with two days of warning, so
    // each misses the window of 0 to warning days on a different side.
    writeYear(kThisYear,
              {item(today.addDays(-1), QStringLiteral("5")), item(today.addDays(3), QStringLiteral("2"))});
    // By the rule alone this item would count: it is about 365 days away and warns 999 days ahead.
    // It stays silent because only the file of the current year is scanned.
    writeYear(QString::number(today.year() + 1), {item(today.addYears(1), QStringLiteral("999"))});
    showForTest(frmScadenzario);
    QVERIFY(frmScadenzario->imgAssenti->isVisible());
    QVERIFY(!frmScadenzario->btnOK->isEnabled());
    QVERIFY(harness.soundsPlayed.isEmpty());
}

// A scan that fails must not be taken for a scan that found nothing: the controls stay as they
// were instead of being set to either result.
void ScheduleWindowTest::alarmKeepsItsStateWhenTheFileCannotBeRead() {
    Harness harness;
    // A folder with the name of the year file makes opening it fail while the name is in use.
    QVERIFY(QDir(harness.folder()).mkdir(kThisYear + QStringLiteral(".sca")));
    showForTest(frmScadenzario);
    // Before any completed scan: the "none" picture, and OK enabled.
    QVERIFY(frmScadenzario->imgAssenti->isVisible());
    QVERIFY(!frmScadenzario->imgPresenti->isVisible());
    // This is what tells the two cases apart: a completed scan without imminent items would have
    // disabled the button, though the picture is the same.
    QVERIFY(frmScadenzario->btnOK->isEnabled());
    QVERIFY(harness.messages.isEmpty());
}

// Closing hides the window and keeps the object, so the next showing has to bring back the start
// panel, the title and the current year itself.
void ScheduleWindowTest::closingStopsTheSoundAndShowsTheStartPanelAgain() {
    Harness harness;
    harness.writeFile(QStringLiteral("Avviso.mp3"), QByteArray("sound"));
    // Due today with no days of warning, the narrowest case that still raises the alarm.
    writeYear(kThisYear, {item(QDate::currentDate(), QStringLiteral("0"))});
    showForTest(frmScadenzario);
    openYear(QStringLiteral("2017"));
    frmScadenzario->txtPagatore->setText(QStringLiteral("kept"));
    // Opening a year leaves the sound running; only the closing below stops it.
    QCOMPARE(harness.soundStops, 0);
    click(frmScadenzario->cmdEsci);
    QCOMPARE(harness.soundStops, 1);
    QVERIFY(!frmScadenzario->isVisible());
    showForTest(frmScadenzario);
    QVERIFY(frmScadenzario->panAvvio->isVisible());
    QVERIFY(!frmScadenzario->panContainer->isVisible());
    // The box is set back to the current year, although 2017 was the last year opened.
    QCOMPARE(frmScadenzario->txtAnno->text(), kThisYear);
    QCOMPARE(frmScadenzario->windowTitle(), QStringLiteral(" Corvinaro - Scadenzario e Appuntamenti"));
    // The card keeps its texts until Apri empties it.
    QCOMPARE(frmScadenzario->txtPagatore->text(), QStringLiteral("kept"));
}

// Fills the whole card as a user would, saves it, and compares the new year file with a record put
// together separately.
void ScheduleWindowTest::saveWritesTheCardByteForByte() {
    Harness harness;
    showForTest(frmScadenzario);
    // A leap year, so that 29 Febbraio passes the date check.
    openYear(QStringLiteral("2028"));
    TfrmScadenzario* w = frmScadenzario;
    pick(w->txtGiorno, QStringLiteral("29"));
    pick(w->txtMese, QStringLiteral("Febbraio"));
    pick(w->txtOreApp, QStringLiteral("14"));
    pick(w->txtMinutiApp, QStringLiteral("05"));
    QTest::keyClicks(w->txtAvviso, QStringLiteral("7"));
    // A distinct text in each box, typed with blanks around where the box takes them.
    const std::vector<std::pair<QLineEdit*, Field>> boxes = {
        {w->txtPagatore, Pagatore},
        {w->txtNumTessera, NumTessera},
        {w->txtCarica, Carica},
        {w->txtTelCel, TelCel},
        {w->txtRecapito, Recapito},
        {w->txtAnticipi, Anticipi},
        {w->txtComplessivo, Complessivo},
        {w->txtRateazione, Rateazione},
        {w->txtBeneficiario, Beneficiario},
        {w->txtDettagli, Dettagli},
        {w->txtOfficina, Officina},
        {w->txtContatto, Contatto},
        {w->txtNote, Note},
    };
    // Each box gets a text of its own, so two boxes swapped in the save cannot go unnoticed. The
    // added blanks must be gone in the file, as the expected record has the same texts without
    // them.
    for (const auto& [box, field] : boxes)
        QTest::keyClicks(box, QStringLiteral(" ") + test_records::distinctText(kLayout, field) +
                                  QStringLiteral(" "));
    // Typed in lower case with a blank in front; the record below expects it in capitals and
    // trimmed.
    QTest::keyClicks(w->txtCodFisc, QStringLiteral(" rssmra80a01h501u"));
    // The box of a new card already holds "0,00", so it is emptied first; the keys would otherwise
    // be added to that text.
    w->txtCosto->clear();
    QTest::keyClicks(w->txtCosto, QStringLiteral("12,5"));
    // Only one of the two flags is ticked, so the expected record has one "yes" and one "no", and
    // flags stored the wrong way round would show.
    click(w->chkEffettuata);
    click(w->cmdSalva);

    QCOMPARE(harness.onlyMessage().kind, MessageKind::Information);
    QCOMPARE(harness.onlyMessage().text, QStringLiteral("La scheda corrente è stata salvata in archivio."));
    // The first record of the file has the number 1, as positions count from 1. The label was
    // empty until now, which marks a card not yet in the archive.
    QCOMPARE(w->lblPosizione->text(), QStringLiteral("1"));
    QCOMPARE(w->lblData->text(), QStringLiteral("29/02/2028"));
    QCOMPARE(w->lblOra->text(), QStringLiteral("14:05"));
    // Built from the intended values, not read from the window, so that it does not repeat a
    // mistake made there.
    Record expected(kLayout);
    for (const auto& [box, field] : boxes)
        expected.setText(field, test_records::distinctText(kLayout, field));
    expected.setText(Giorno, QStringLiteral("29"));
    expected.setText(Mese, QStringLiteral("Febbraio"));
    expected.setText(Anno, QStringLiteral("2028"));
    // Data and Ora have no box of their own: the save builds them from day, month and year and
    // from hour and minutes.
    expected.setText(Data, QStringLiteral("29/02/2028"));
    expected.setText(OreApp, QStringLiteral("14"));
    expected.setText(MinutiApp, QStringLiteral("05"));
    expected.setText(Ora, QStringLiteral("14:05"));
    expected.setText(Avviso, QStringLiteral("7"));
    expected.setText(CodFisc, QStringLiteral("RSSMRA80A01H501U"));
    // An amount that is not empty is stored as typed, without being brought to two decimals.
    expected.setText(Costo, QStringLiteral("12,5"));
    expected.setText(DaConfermare, kFlagNo);
    expected.setText(Effettuata, kFlagYes);
    const QByteArray bytes = harness.fileBytes(QStringLiteral("2028.sca"));
    // Exactly one record: the file did not exist before the save, so nothing else can be in it.
    QCOMPARE(bytes.size(), 1368);
    // Field by field, so that a failure names the field.
    for (int f = 0; f < FieldCount; ++f)
        QCOMPARE(Record(kLayout, bytes).text(f), expected.text(f));
    // Reads the raw bytes, as the loop above uses Record for both sides and would not notice an
    // encoding mistake common to them. The flag is the length byte 2, then "S", then the single
    // byte EC for the accented letter.
    QCOMPARE(bytes.mid(kLayout.offset(Effettuata), 3), QByteArray("\x02S\xec"));
}

// Leads one card through three refusals in the order of the checks, clearing the messages in
// between because onlyMessage expects exactly one.
void ScheduleWindowTest::saveRefusalsShowTheirBoxAndFocus() {
    Harness harness;
    showForTest(frmScadenzario);
    openYear(QStringLiteral("2027"));
    TfrmScadenzario* w = frmScadenzario;
    // An empty card: the day first; the emptied amount becomes "0,00" before the checks.
    w->txtCosto->clear();
    // The card lacks several required texts, but only the first missing one is reported.
    click(w->cmdSalva);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Warning);
    QCOMPARE(
        harness.onlyMessage().text,
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza."));
    QVERIFY(w->txtGiorno->hasFocus());
    QCOMPARE(w->txtCosto->text(), QStringLiteral("0,00"));

    // Everything filled but the warning days.
    harness.clearMessages();
    // Hour and minutes are not touched: the "00" proposed by the new card satisfies their checks.
    pick(w->txtGiorno, QStringLiteral("29"));
    pick(w->txtMese, QStringLiteral("Febbraio"));
    w->txtPagatore->setText(QStringLiteral("ROSSI"));
    w->txtCodFisc->setText(QStringLiteral("RSS"));
    w->txtDettagli->setText(QStringLiteral("Rata"));
    click(w->cmdSalva);
    QCOMPARE(
        harness.onlyMessage().text,
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso."));
    QVERIFY(w->txtAvviso->hasFocus());

    // 29 February of a common year: the plain box, focus on the day, nothing written.
    harness.clearMessages();
    // With the warning days filled in, every required text is there, and the save gets as far as
    // testing the date.
    w->txtAvviso->setText(QStringLiteral("1"));
    click(w->cmdSalva);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Plain);
    QCOMPARE(harness.onlyMessage().text,
             QStringLiteral("Attenzione: la data 29/02/2027 non esiste.\n\r\n\rPer poter salvare la scheda è "
                            "necessario indicare una data valida."));
    QVERIFY(w->txtGiorno->hasFocus());
    // The checks run before the archive is opened, so a refused save does not even create an empty
    // file.
    QVERIFY(!QFile::exists(harness.pathOf(QStringLiteral("2027.sca"))));
    // The card still has no position and so counts as new: a later save would add a record.
    QVERIFY(w->lblPosizione->text().isEmpty());
}

// A card with a position is written back to its own place. The middle one of three records is
// used, so that damage on either side would show.
void ScheduleWindowTest::saveOverwritesTheRecordShown() {
    Harness harness;
    writeYear(QStringLiteral("2026"), {item(QDate(2026, 3, 1), QStringLiteral("1"), QStringLiteral("uno")),
                                       item(QDate(2026, 3, 2), QStringLiteral("1"), QStringLiteral("due")),
                                       item(QDate(2026, 3, 3), QStringLiteral("1"), QStringLiteral("tre"))});
    const QByteArray before = harness.fileBytes(QStringLiteral("2026.sca"));
    showForTest(frmScadenzario);
    openYear(QStringLiteral("2026"));
    // Record 2 starts at byte 1368, after the first. The second argument is the position counted
    // from 1, and it tells the save which record to replace.
    frmScadenzario->loadCard(Record(kLayout, before.mid(1368, 1368)).view(), 2);
    frmScadenzario->txtNote->setText(QStringLiteral("cambiata"));
    click(frmScadenzario->cmdSalva);
    // The text differs from the one for a new record, which confirms that the save took the
    // overwriting path.
    QCOMPARE(harness.onlyMessage().text,
             QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    const QByteArray after = harness.fileBytes(QStringLiteral("2026.sca"));
    // The size is unchanged, so nothing was appended, and the first and third records are the same
    // to the byte.
    QCOMPARE(after.size(), 3 * 1368);
    QCOMPARE(after.left(1368), before.left(1368));
    QCOMPARE(after.mid(2 * 1368), before.mid(2 * 1368));
    QCOMPARE(Record(kLayout, after.mid(1368, 1368)).text(Note), QStringLiteral("cambiata"));
    // A field that was not edited survives, since the save writes the whole card and not just the
    // changed box.
    QCOMPARE(Record(kLayout, after.mid(1368, 1368)).text(Dettagli), QStringLiteral("due"));
}

void ScheduleWindowTest::duplicateKeepsAllButDateAndTime() {
    Harness harness;
    writeYear(QStringLiteral("2026"), {item(QDate(2026, 3, 1), QStringLiteral("4"), QStringLiteral("uno"),
                                            {{DaConfermare, kFlagYes}, {Note, QStringLiteral("nota")}})});
    showForTest(frmScadenzario);
    openYear(QStringLiteral("2026"));
    // Opening a year shows a new card without a position, so there is nothing to duplicate yet,
    // even though the file holds a record.
    click(frmScadenzario->cmdDuplica);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Warning);
    QCOMPARE(harness.onlyMessage().text,
             QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                            "soltanto dopo che questa è stata inserita in archivio."));
    harness.clearMessages();
    // Loading the first record gives the card a position, which is what Duplica asks for.
    click(frmScadenzario->cmdPrimo);
    QCOMPARE(frmScadenzario->lblPosizione->text(), QStringLiteral("1"));
    click(frmScadenzario->cmdDuplica);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Information);
    QCOMPARE(harness.onlyMessage().text,
             QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl "
                            "termine premere Salva per inserire la scheda in archivio."));
    // Clearing the position is what makes the copy a new card. If it stayed at 1, the next save
    // would overwrite the original.
    QVERIFY(frmScadenzario->lblPosizione->text().isEmpty());
    // Day and month are emptied so that a copy cannot be saved under the old date by oversight;
    // the time goes back to the proposed "00".
    QVERIFY(frmScadenzario->txtGiorno->currentText().isEmpty());
    QVERIFY(frmScadenzario->txtMese->currentText().isEmpty());
    QCOMPARE(frmScadenzario->txtOreApp->currentText(), QStringLiteral("00"));
    QCOMPARE(frmScadenzario->txtMinutiApp->currentText(), QStringLiteral("00"));
    QCOMPARE(frmScadenzario->txtAvviso->text(), QStringLiteral("4"));
    QCOMPARE(frmScadenzario->txtDettagli->text(), QStringLiteral("uno"));
    QCOMPARE(frmScadenzario->txtNote->text(), QStringLiteral("nota"));
    QVERIFY(frmScadenzario->chkDaConfermare->isChecked());
    QVERIFY(frmScadenzario->txtGiorno->hasFocus());

    harness.clearMessages();
    // Only the two emptied boxes need a choice. Everything else that the save requires came along
    // with the copy.
    pick(frmScadenzario->txtGiorno, QStringLiteral("08"));
    pick(frmScadenzario->txtMese, QStringLiteral("Marzo"));
    click(frmScadenzario->cmdSalva);
    QCOMPARE(harness.onlyMessage().text, QStringLiteral("La scheda corrente è stata salvata in archivio."));
    QCOMPARE(frmScadenzario->lblPosizione->text(), QStringLiteral("2"));
    // Skips the original record; what follows is the copy, appended as number 2.
    const Record second(kLayout, harness.fileBytes(QStringLiteral("2026.sca")).mid(1368));
    QCOMPARE(second.text(Data), QStringLiteral("08/03/2026"));
    // The original was at 09:30. The copy has the time that Duplica reset, as no other was chosen.
    QCOMPARE(second.text(Ora), QStringLiteral("00:00"));
    QCOMPARE(second.text(DaConfermare), kFlagYes);
}

// Goes through the browsing buttons on an empty year, then on one with two records, and at the end
// of the file.
void ScheduleWindowTest::browsing() {
    Harness harness;
    showForTest(frmScadenzario);
    openYear(QStringLiteral("2026"));
    // An empty year: the information, and the file exists afterwards.
    click(frmScadenzario->cmdUltimo);
    QCOMPARE(harness.onlyMessage().text, QStringLiteral("L'archivio non contiene nessuna scheda."));
    QVERIFY(QFile::exists(harness.pathOf(QStringLiteral("2026.sca"))));

    harness.clearMessages();
    // The records are written while the year is already open. The buttons must therefore look at
    // the file each time and not rely on the empty state seen before.
    writeYear(QStringLiteral("2026"), {item(QDate(2026, 3, 1), QStringLiteral("1"), QStringLiteral("uno")),
                                       item(QDate(2026, 3, 2), QStringLiteral("1"), QStringLiteral("due"))});
    click(frmScadenzario->cmdIndietro); // a new card: record 1
    QCOMPARE(frmScadenzario->lblPosizione->text(), QStringLiteral("1"));
    QCOMPARE(frmScadenzario->txtDettagli->text(), QStringLiteral("uno"));
    // The loaded month is shown as an item of the list, so the card could be saved again as it is.
    QCOMPARE(frmScadenzario->txtMese->currentText(), QStringLiteral("Marzo"));
    QCOMPARE(frmScadenzario->lblData->text(), QStringLiteral("01/03/2026"));
    click(frmScadenzario->cmdAvanti);
    QCOMPARE(frmScadenzario->lblPosizione->text(), QStringLiteral("2"));
    click(frmScadenzario->cmdAvanti); // at the end: nothing
    QCOMPARE(frmScadenzario->lblPosizione->text(), QStringLiteral("2"));
    // Reaching the end is silent, unlike an empty archive, which is reported.
    QVERIFY(harness.messages.isEmpty());
    // Nuovo keeps the year of the open file.
    click(frmScadenzario->cmdNuovo);
    // Nuovo removes the position together with the texts, so the next save adds a record instead
    // of changing number 2.
    QVERIFY(frmScadenzario->lblPosizione->text().isEmpty());
    QVERIFY(frmScadenzario->txtDettagli->text().isEmpty());
    QCOMPARE(frmScadenzario->txtCosto->text(), QStringLiteral("0,00"));
    QCOMPARE(frmScadenzario->lblAnno->text(), QStringLiteral("2026"));
}

// Loading a record sets a check box only for the two known flag texts. Any other text leaves the
// box as the previous card had it.
void ScheduleWindowTest::unknownFlagLeavesTheCheckBox() {
    Harness harness;
    // The order matters: the first record ticks the box, and the second holds "si" without the
    // accent, which is not one of the flag texts.
    writeYear(
        QStringLiteral("2026"),
        {item(QDate(2026, 3, 1), QStringLiteral("1"), QStringLiteral("uno"), {{DaConfermare, kFlagYes}}),
         item(QDate(2026, 3, 2), QStringLiteral("1"), QStringLiteral("due"), {{DaConfermare, "si"}})});
    showForTest(frmScadenzario);
    openYear(QStringLiteral("2026"));
    click(frmScadenzario->cmdPrimo);
    QVERIFY(frmScadenzario->chkDaConfermare->isChecked());
    click(frmScadenzario->cmdAvanti);
    // Confirms that the second record was really loaded, so the tick below is left over from the
    // first one.
    QCOMPARE(frmScadenzario->txtDettagli->text(), QStringLiteral("due"));
    QVERIFY(frmScadenzario->chkDaConfermare->isChecked());
}

// The card is complete and its date is valid, so the save passes all checks and fails only at the
// archive.
void ScheduleWindowTest::archiveFailureOnSave() {
    Harness harness;
    // Opening the year still works with a folder in the file's place, because the file is not
    // needed until the save.
    QVERIFY(QDir(harness.folder()).mkdir(QStringLiteral("2026.sca")));
    showForTest(frmScadenzario);
    openYear(QStringLiteral("2026"));
    pick(frmScadenzario->txtGiorno, QStringLiteral("02"));
    pick(frmScadenzario->txtMese, QStringLiteral("Marzo"));
    frmScadenzario->txtAvviso->setText(QStringLiteral("1"));
    frmScadenzario->txtPagatore->setText(QStringLiteral("ROSSI"));
    frmScadenzario->txtCodFisc->setText(QStringLiteral("RSS"));
    frmScadenzario->txtDettagli->setText(QStringLiteral("Rata"));
    click(frmScadenzario->cmdSalva);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Error);
    QCOMPARE(harness.onlyMessage().text, kArchiveErrorText);
    // A failed save leaves the card new and its texts in place, so the user can try again without
    // typing everything once more.
    QVERIFY(frmScadenzario->lblPosizione->text().isEmpty());
    QCOMPARE(frmScadenzario->txtPagatore->text(), QStringLiteral("ROSSI"));
}

// The combos can be edited, but only an exact item of their list may remain when the focus leaves.
void ScheduleWindowTest::comboTextNotAnItemIsEmptiedOnLeaving() {
    Harness harness;
    showForTest(frmScadenzario);
    openYear(QStringLiteral("2026"));
    // The text is checked on leaving the box, so the box must have the focus first.
    frmScadenzario->txtMese->setFocus();
    // setEditText gets past the key filter tested further down. "marzo" differs from the item only
    // in its capital, and that is enough for it to be emptied.
    frmScadenzario->txtMese->setEditText(QStringLiteral("marzo"));
    QTest::keyClick(frmScadenzario->txtMese, Qt::Key_Return); // Enter moves on
    QVERIFY(frmScadenzario->txtOreApp->hasFocus());
    QVERIFY(frmScadenzario->txtMese->currentText().isEmpty());
    frmScadenzario->txtMese->setFocus();
    // The counterpart with the exact spelling: the text stays after leaving.
    frmScadenzario->txtMese->setEditText(QStringLiteral("Marzo"));
    QTest::keyClicks(frmScadenzario->txtMese, QStringLiteral("xyz")); // swallowed
    QTest::keyClick(frmScadenzario->txtMese, Qt::Key_Return);
    QCOMPARE(frmScadenzario->txtMese->currentText(), QStringLiteral("Marzo"));
    // Enter from the notes goes back to the day.
    frmScadenzario->txtNote->setFocus();
    QTest::keyClick(frmScadenzario->txtNote, Qt::Key_Return);
    QVERIFY(frmScadenzario->txtGiorno->hasFocus());
    // The warning days take digits only.
    frmScadenzario->txtAvviso->clear();
    // The letter and the dash are dropped, which leaves 1 and 2.
    QTest::keyClicks(frmScadenzario->txtAvviso, QStringLiteral("1a-2"));
    QCOMPARE(frmScadenzario->txtAvviso->text(), QStringLiteral("12"));
}

// Preview and print take the texts from the card as it stands. It has never been saved here and
// lacks required texts, so the save checks play no part.
void ScheduleWindowTest::sheetPrintAndPreview() {
    Harness harness;
    showForTest(frmScadenzario);
    openYear(QStringLiteral("2026"));
    pick(frmScadenzario->txtGiorno, QStringLiteral("05"));
    pick(frmScadenzario->txtMese, QStringLiteral("Marzo"));
    frmScadenzario->txtBeneficiario->setText(QStringLiteral("  Bianchi Anna  "));
    click(frmScadenzario->cmdImporta);
    QCOMPARE(harness.previewed.size(), 1);
    const auto& page = harness.previewed.front().pages.front();
    // The first row joins day, month and year. The year comes from the open file, as the card
    // offers no choice for it.
    QCOMPARE(page.find(QStringLiteral("txtCampo01"))->text, QStringLiteral("05 Marzo 2026"));
    QCOMPARE(page.find(QStringLiteral("txtCampo02"))->text, QStringLiteral("00:00"));
    // The blanks typed around the name are trimmed for the sheet.
    QCOMPARE(page.find(QStringLiteral("txtCampo13"))->text, QStringLiteral("Bianchi Anna"));
    // An unticked box is printed as "No", not as an empty row.
    QCOMPARE(page.find(QStringLiteral("txtCampo19"))->text, QStringLiteral("No"));
    click(frmScadenzario->cmdStampa);
    QCOMPARE(harness.printed.size(), 1);
    // A successful print says nothing; only the failure set up next brings a message.
    QVERIFY(harness.messages.isEmpty());
    harness.printSucceeds = false;
    click(frmScadenzario->cmdStampa);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Error);
}

// The dialog adds an appointment to a year file without the schedule window. The caller fills in
// the year and the customer before showing it, and showing keeps those texts while proposing the
// rest.
void ScheduleWindowTest::quickAppointment() {
    Harness harness;
    auto* dialog = new TfrmInserisciSca();
    dialog->lblAnno->setText(kThisYear);
    dialog->txtPagatore->setText(QStringLiteral("ROSSI MARIO"));
    dialog->txtCodFisc->setText(QStringLiteral("RSSMRA80A01H501U"));
    // Longer than the 150 characters that Officina holds in a record, to see where the text is
    // cut.
    dialog->txtOfficina->setText(QString(200, QLatin1Char('p')));
    showForTest(dialog);
    // The focus starts in the warning days, which already propose "1".
    QVERIFY(dialog->txtAvviso->hasFocus());
    QCOMPARE(dialog->txtAvviso->text(), QStringLiteral("1"));
    QCOMPARE(dialog->txtOreApp->currentText(), QStringLiteral("00"));
    QCOMPARE(dialog->txtOfficina->text().size(), 200); // shown whole
    // Next year's file, made when missing.
    const QString nextYear = QString::number(QDate::currentDate().year() + 1);
    // The year can still be changed after showing, and the save uses the text found at that
    // moment.
    dialog->lblAnno->setText(nextYear);
    pick(dialog->txtGiorno, QStringLiteral("10"));
    pick(dialog->txtMese, QStringLiteral("Gennaio"));
    QTest::keyClicks(dialog->txtDettagli, QStringLiteral("Visita"));
    // btnChiudi saves first and hides the dialog only when that worked; the refusals in the next
    // test leave it open.
    click(dialog->btnChiudi);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Information);
    QCOMPARE(harness.onlyMessage().text,
             QStringLiteral("L'appuntamento corrente è stato salvato nello scadenzario."));
    QVERIFY(!dialog->isVisible());
    const QByteArray bytes = harness.fileBytes(nextYear + QStringLiteral(".sca"));
    // The missing year file was created and holds just this appointment.
    QCOMPARE(bytes.size(), 1368);
    const Record r(kLayout, bytes);
    QCOMPARE(r.text(Data), QStringLiteral("10/01/") + nextYear);
    QCOMPARE(r.text(Anno), nextYear);
    QCOMPARE(r.text(Ora), QStringLiteral("00:00"));
    QCOMPARE(r.text(Avviso), QStringLiteral("1"));
    // Cut to the field's capacity when stored, though the box showed all 200 characters.
    QCOMPARE(r.text(Officina), QString(150, QLatin1Char('p')));
    QCOMPARE(r.text(Costo), QStringLiteral("0,00"));
    // The dialog does not supply these fields; they are stored empty, while the amount and both
    // flags get the same defaults as a new card.
    QVERIFY(r.text(Carica).isEmpty());
    QVERIFY(r.text(Rateazione).isEmpty());
    QVERIFY(r.text(Contatto).isEmpty());
    QCOMPARE(r.text(DaConfermare), kFlagNo);
    QCOMPARE(r.text(Effettuata), kFlagNo);
    // Closing only hid the dialog, so the test still owns it and deletes it.
    delete dialog;
}

void ScheduleWindowTest::quickAppointmentRefusals() {
    Harness harness;
    auto* dialog = new TfrmInserisciSca();
    dialog->lblAnno->setText(kThisYear);
    showForTest(dialog);
    // Nothing but the year is filled in, so the checks shared with the card stop at the day.
    click(dialog->btnChiudi);
    QCOMPARE(
        harness.onlyMessage().text,
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza."));
    QVERIFY(dialog->txtGiorno->hasFocus());
    // The year first: exactly four digits.
    harness.clearMessages();
    // The day is still empty too, so the message about the year shows that the dialog tests it
    // before the other checks.
    dialog->lblAnno->setText(QStringLiteral("202"));
    click(dialog->btnChiudi);
    QCOMPARE(harness.onlyMessage().text,
             QStringLiteral("Attenzione: per salvare la scheda è necessario indicare "
                            "l'anno solare utilizzando quattro cifre."));
    // The year can receive the focus, so it can be corrected here, unlike in the card, where it
    // comes from the open file.
    QVERIFY(dialog->lblAnno->hasFocus());
    // 29 February of a common year.
    harness.clearMessages();
    // Fills in all that the card checks require, leaving the impossible date as the only reason to
    // refuse. The warning days keep their proposed "1".
    dialog->lblAnno->setText(QStringLiteral("2027"));
    pick(dialog->txtGiorno, QStringLiteral("29"));
    pick(dialog->txtMese, QStringLiteral("Febbraio"));
    dialog->txtPagatore->setText(QStringLiteral("ROSSI"));
    dialog->txtCodFisc->setText(QStringLiteral("RSS"));
    dialog->txtDettagli->setText(QStringLiteral("Rata"));
    click(dialog->btnChiudi);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Plain);
    QVERIFY(
        harness.onlyMessage().text.startsWith(QStringLiteral("Attenzione: la data 29/02/2027 non esiste.")));
    QVERIFY(!QFile::exists(harness.pathOf(QStringLiteral("2027.sca"))));
    // A year file that cannot be opened: the error, and the dialog stays.
    harness.clearMessages();
    // 2028 is a leap year, so the 29 Febbraio still on the dialog becomes valid and the save gets
    // as far as the archive, where the folder stops it.
    QVERIFY(QDir(harness.folder()).mkdir(QStringLiteral("2028.sca")));
    dialog->lblAnno->setText(QStringLiteral("2028"));
    click(dialog->btnChiudi);
    QCOMPARE(harness.onlyMessage().kind, MessageKind::Error);
    QCOMPARE(harness.onlyMessage().text, kArchiveErrorText);
    QVERIFY(dialog->isVisible());
    // Enter in the last box goes back to the first, never pressing the button.
    dialog->txtOfficina->setFocus();
    // This is the last box, where Enter could easily be taken for the dialog's confirmation; a
    // save would have shown a message or closed the dialog.
    QTest::keyClick(dialog->txtOfficina, Qt::Key_Return);
    QVERIFY(dialog->txtGiorno->hasFocus());
    QVERIFY(dialog->isVisible());
    delete dialog;
}

void ScheduleWindowTest::helpFromTheStartPanelAndTheCard() {
    Harness harness;
    showForTest(frmScadenzario);
    QStringList titles;
    // Looks at each help dialog while it is open and notes its title. The list is captured by
    // reference, which is fine as both dialogs open before this function returns. A failed QVERIFY
    // leaves only the lambda, so the title is then missing from the list.
    const auto readTitle = [&titles](QDialog* dialog) {
        auto* help = qobject_cast<TfrmGuida*>(dialog);
        QVERIFY(help);
        titles.append(help->lblTitolo->text());
        // Eleven paragraphs.
        QCOMPARE(help->txtGuida->toPlainText()
                     .split(QRegularExpression(QStringLiteral("[\r\n\u2029]+")), Qt::SkipEmptyParts)
                     .size(),
                 11);
    };
    // One driver for each dialog the test opens: first from the start panel, then from the card.
    harness.dialogDrivers = {readTitle, readTitle};
    click(frmScadenzario->imgGuida);
    openYear(QStringLiteral("2026"));
    click(frmScadenzario->cmdGuida);
    // Comparing the whole list also proves that both dialogs opened, as each adds exactly one
    // title, and that both places lead to the same help.
    QCOMPARE(titles, QStringList(2, QStringLiteral("Applicazione Scadenzario e Appuntamenti.")));
}

QTEST_MAIN(ScheduleWindowTest)
#include "test_schedule_window.moc"
