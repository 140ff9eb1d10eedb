// The schedule's plain rules: record layout, year files, save checks, alarm rule, views' keys, lines.
#include "harness.h"

#include "core/archive.h"
#include "core/cp1252.h"
#include "schedule/schedule_record.h"
#include "schedule/schedule_rules.h"
#include "schedule/schedule_sheet.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <map>

using namespace schedule;

namespace {

// A record with the given texts, the other fields empty.
Record makeRecord(std::initializer_list<std::pair<Field, QString>> fields) {
    // Fields not named in the list stay as the new record has them. If a field is named twice, the
    // later text wins, because the pairs are applied in order.
    Record record(kLayout);
    for (const auto& [field, text] : fields)
        record.setText(field, text);
    return record;
}

// Sets only the due date and the warning days, which is enough for the alarm rule: the tests below
// get definite answers from records whose other fields are all empty.
Record item(const QString& date, const QString& warning) {
    return makeRecord({{Data, date}, {Avviso, warning}});
}

// Joins the records with nothing between them, so record n (from 0) starts at byte n * 1368. Five
// records make a file of 6840 bytes.
void writeRecords(const Harness& harness, const QString& fileName, const std::vector<Record>& records) {
    QByteArray bytes;
    for (const Record& r : records)
        bytes += r.bytes();
    harness.writeFile(fileName, bytes);
}

// A card that checkSave accepts as it stands. The save tests change single texts in it, so a
// refusal can only come from what they changed. If a new check is added to checkSave, this set
// must satisfy it, or the rows below will report the wrong refusal.
SaveTexts completeTexts() {
    SaveTexts t;
    t.giorno = QStringLiteral("05");
    t.mese = QStringLiteral("Marzo");
    t.anno = QStringLiteral("2026");
    t.oreApp = QStringLiteral("09");
    t.minutiApp = QStringLiteral("30");
    t.avviso = QStringLiteral("2");
    t.pagatore = QStringLiteral("ROSSI MARIO");
    t.codFisc = QStringLiteral("RSSMRA80A01H501U");
    t.dettagli = QStringLiteral("Rata");
    return t;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot once for each row
// of its _data partner. Tests that touch files make their own Harness, so no test depends on files
// left by another.
class TestScheduleRules : public QObject {
    Q_OBJECT
private slots:
    void layoutMatchesTheYearFile();
    void recordIsStoredByteForByte();
    void yearFileNeedsFourDigits_data();
    void yearFileNeedsFourDigits();
    void saveChecksRefuseInOrder_data();
    void saveChecksRefuseInOrder();
    void saveChecksBuildDateAndTime();
    void saveChecksDates_data();
    void saveChecksDates();
    void emptyAmountBecomesZero();
    void alarmRuleAtItsBoundaries_data();
    void alarmRuleAtItsBoundaries();
    void alarmScanSkipsUnreadableRecords();
    void alarmScanOfMissingAndUnreadableFiles();
    void viewKeysAndTests();
    void sortOrderIsByKey();
    void listLineAndFlags();
    void sheetRowsFollowTheCard();
};

// Pins the on-disk format with literal numbers instead of computing them. Each field takes one
// length byte plus its capacity, so the next offset is offset + capacity + 1: Mese is at 3 with
// capacity 10, which puts Anno at 3 + 10 + 1 = 14. Changing one capacity moves every later field,
// and year files already written could no longer be read.
void TestScheduleRules::layoutMatchesTheYearFile() {
    const struct {
        Field field;
        const char* name;
        int capacity;
        int offset;
    } table[] = {
        {Giorno, "Giorno", 2, 0},
        {Mese, "Mese", 10, 3},
        {Anno, "Anno", 4, 14},
        {Data, "Data", 10, 19},
        {OreApp, "OreApp", 2, 30},
        {MinutiApp, "MinutiApp", 2, 33},
        {Ora, "Ora", 5, 36},
        {Avviso, "Avviso", 3, 42},
        {Pagatore, "Pagatore", 50, 46},
        {CodFisc, "CodFisc", 16, 97},
        {NumTessera, "NumTessera", 50, 114},
        {Carica, "Carica", 50, 165},
        {TelCel, "TelCel", 30, 216},
        {Recapito, "Recapito", 50, 247},
        {Anticipi, "Anticipi", 120, 298},
        {Complessivo, "Complessivo", 50, 419},
        {Rateazione, "Rateazione", 120, 470},
        {Beneficiario, "Beneficiario", 50, 591},
        {Dettagli, "Dettagli", 250, 642},
        {Officina, "Officina", 150, 893},
        {Costo, "Costo", 15, 1044},
        {Contatto, "Contatto", 50, 1060},
        {Note, "Note", 250, 1111},
        {DaConfermare, "DaConfermare", 2, 1362},
        {Effettuata, "Effettuata", 2, 1365},
    };
    // Makes a field added to the enum fail here until it gets a row, since the loop below checks
    // only the rows that exist.
    QCOMPARE(int(std::size(table)), int(FieldCount));
    for (const auto& row : table) {
        QCOMPARE(QString::fromLatin1(kLayout.name(row.field)), QString::fromLatin1(row.name));
        QCOMPARE(kLayout.capacity(row.field), row.capacity);
        QCOMPARE(kLayout.offset(row.field), row.offset);
    }
    // The last field ends the record: Effettuata at 1365, one length byte and two characters give
    // 1368. The file tests use this number as the distance between records.
    QCOMPARE(kLayout.size(), 1368);
}

// Checks the raw bytes, not the text read back through Record, because a wrong offset used for
// both writing and reading would cancel itself out.
void TestScheduleRules::recordIsStoredByteForByte() {
    // A distinct text in every field lands at its own offset, with its length byte.
    Record record(kLayout);
    // Field 0 gets "aa", field 1 "bb" and so on, so a text stored in a neighbour's place is
    // recognised by its letter. The minimum keeps the text within a field's capacity.
    for (int f = 0; f < FieldCount; ++f)
        record.setText(f,
                       QStringLiteral("%1").arg(QChar(u'a' + f)).repeated(std::min(kLayout.capacity(f), 2)));
    // Replaces the letters in one field with accented text, to show that the length byte counts
    // stored bytes: nine characters take nine bytes here, where UTF-8 would need eleven.
    record.setText(Dettagli, QStringLiteral("Perché sì"));
    const QByteArray bytes = record.bytes();
    QCOMPARE(bytes.size(), 1368);
    for (int f = 0; f < FieldCount; ++f) {
        const int at = kLayout.offset(f);
        if (f == Dettagli) {
            // The cast to quint8 comes first because char may be signed. A length above 127, which
            // a field of 250 can have, would otherwise turn negative.
            QCOMPARE(int(quint8(bytes[at])), 9);
            QCOMPARE(bytes.mid(at + 1, 9), QByteArray("Perch\xe9 s\xec"));
            continue;
        }
        // Must stay the same expression as in the filling loop above, or the expected length no
        // longer matches what was stored.
        const int length = std::min(kLayout.capacity(f), 2);
        QCOMPARE(int(quint8(bytes[at])), length);
        QCOMPARE(bytes.mid(at + 1, length), QByteArray(length, char('a' + f)));
    }
}

// Several refused rows have exactly four characters (" 201", "20a7", "../1"), so a check of the
// length alone would let them through. The last of these would also lead out of the archive
// folder. " 2017 " shows that blanks are not trimmed away before the check.
void TestScheduleRules::yearFileNeedsFourDigits_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("valid");
    QTest::newRow("four digits") << "2017" << true;
    QTest::newRow("zeros") << "0000" << true;
    QTest::newRow("three") << "201" << false;
    QTest::newRow("five") << "20170" << false;
    QTest::newRow("letter") << "20a7" << false;
    QTest::newRow("blank before") << " 201" << false;
    QTest::newRow("blanks around") << " 2017 " << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("path") << "../1" << false;
}

// The Harness is made before yearFilePath is called, since the expected path lies in the harness's
// folder.
void TestScheduleRules::yearFileNeedsFourDigits() {
    Harness harness;
    QFETCH(QString, year);
    QFETCH(bool, valid);
    // An empty optional is the refusal. The path is compared only for valid years, as
    // dereferencing an empty optional is undefined.
    const std::optional<QString> path = yearFilePath(year);
    QCOMPARE(path.has_value(), valid);
    if (valid)
        QCOMPARE(*path, harness.folder() + year + QStringLiteral(".sca"));
}

// A row's changes are written as "box=text;box=text" and applied to a complete card; nothing after
// the "=" empties the box. The focus column holds the Field number of the box that must receive
// the focus, as an int so that it fits a plain column.
void TestScheduleRules::saveChecksRefuseInOrder_data() {
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");
    const QString prefix = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    // Each row breaks its own check and checks that come later, so its refusal must come first.
    QTest::newRow("day empty") << "giorno=;mese=;avviso=;dettagli=" << prefix + "il giorno della scadenza."
                               << int(Giorno);
    QTest::newRow("day short") << "giorno=5;mese=;oreApp="
                               << prefix + "il giorno della scadenza usando due cifre." << int(Giorno);
    QTest::newRow("month empty") << "mese=;oreApp=;codFisc=" << prefix + "il mese della scadenza."
                                 << int(Mese);
    QTest::newRow("hour empty") << "oreApp=;minutiApp=;pagatore=" << prefix + "l'ora dell'appuntamento."
                                << int(OreApp);
    // Both "empty" checks on the time come before both "two digits" checks: with the hour "9" and
    // no minutes, the missing minutes are reported, not the short hour.
    QTest::newRow("minutes empty") << "minutiApp=;oreApp=9;avviso="
                                   << prefix + "i minuti dell'ora dell'appuntamento." << int(MinutiApp);
    QTest::newRow("hour short") << "oreApp=9;minutiApp=3;avviso="
                                << prefix + "l'ora dell'appuntamento usando due cifre." << int(OreApp);
    QTest::newRow("minutes short") << "minutiApp=3;avviso=;dettagli="
                                   << prefix + "i minuti dell'ora dell'appuntamento usando due cifre."
                                   << int(MinutiApp);
    // The month "Marz" is wrong as well, but it is not empty, so it passes the early month check
    // and would be caught only after all the required texts.
    QTest::newRow("warning days empty")
        << "avviso=;pagatore=;mese=Marz" << prefix + "i giorni di preavviso." << int(Avviso);
    QTest::newRow("customer empty") << "pagatore=;codFisc=;dettagli=" << prefix + "il nome del cliente."
                                    << int(Pagatore);
    // 31 Febbraio does not exist, yet the tax code is reported: the date is examined only when
    // every required text is present.
    QTest::newRow("tax code empty") << "codFisc=;dettagli=;giorno=31;mese=Febbraio"
                                    << prefix + "il codice fiscale del cliente." << int(CodFisc);
    QTest::newRow("reason empty") << "dettagli=;mese=Marz" << prefix + "la causale della scadenza."
                                  << int(Dettagli);
    QTest::newRow("blanks only count as empty")
        << "pagatore=   " << prefix + "il nome del cliente." << int(Pagatore);
    // An unknown month name is refused before the day is looked at, since without a month number
    // there is no date to test. The day 32 therefore goes unmentioned and the focus goes to the
    // month.
    QTest::newRow("month no name") << "mese=Marzolino;giorno=32"
                                   << "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter "
                                      "salvare la scheda è necessario indicare una data valida."
                                   << int(Mese);
}

// Applies the row's changes to a complete card, then expects exactly one refusal with its text,
// focus and kind of box.
void TestScheduleRules::saveChecksRefuseInOrder() {
    QFETCH(QString, changes);
    QFETCH(QString, message);
    QFETCH(int, focus);
    // Maps the names used in the rows to members of SaveTexts, so that a text can be set by name.
    // at() throws std::out_of_range for a name not listed here, so a misspelt row cannot pass
    // unnoticed. A row that changes another box needs an entry here first.
    const std::map<QString, QString SaveTexts::*> boxes = {
        {"giorno", &SaveTexts::giorno},   {"mese", &SaveTexts::mese},
        {"oreApp", &SaveTexts::oreApp},   {"minutiApp", &SaveTexts::minutiApp},
        {"avviso", &SaveTexts::avviso},   {"pagatore", &SaveTexts::pagatore},
        {"codFisc", &SaveTexts::codFisc}, {"dettagli", &SaveTexts::dettagli},
    };
    // Starts from a fresh complete card for each row, so changes do not add up.
    // "oreApp=9;minutiApp=3;avviso=" splits into three changes; for the last one the part after
    // "=" is empty and clears the warning days.
    SaveTexts texts = completeTexts();
    for (const QString& change : changes.split(QLatin1Char(';')))
        texts.*boxes.at(change.section(QLatin1Char('='), 0, 0)) = change.section(QLatin1Char('='), 1);
    const SaveCheck check = checkSave(texts);
    // QVERIFY leaves the function when it fails, so the accesses through refusal below are reached
    // only when there is one.
    QVERIFY(check.refusal.has_value());
    QCOMPARE(check.refusal->message, message);
    QCOMPARE(int(check.refusal->focus), focus);
    // The plain box is kept for a date that does not exist; missing or malformed texts are not
    // shown in it.
    QVERIFY(!check.refusal->plainBox);
}

// The month is matched with blanks trimmed and case ignored: "  marzo " becomes 03, which with day
// 05 and year 2026 gives "05/03/2026". Hour and minutes are joined to "09:30".
void TestScheduleRules::saveChecksBuildDateAndTime() {
    SaveTexts texts = completeTexts();
    texts.mese = QStringLiteral("  marzo ");
    const SaveCheck check = checkSave(texts);
    QVERIFY(!check.refusal);
    QCOMPARE(check.data, QStringLiteral("05/03/2026"));
    QCOMPARE(check.ora, QStringLiteral("09:30"));
    // A refused month still leaves the time built, as the card's hidden label shows it.
    texts.mese = QStringLiteral("Marz");
    QCOMPARE(checkSave(texts).ora, QStringLiteral("09:30"));
    // "Marz" has no month number, so no date is built and data stays empty.
    QVERIFY(checkSave(texts).data.isEmpty());
}

// The expected message repeats the day and year as entered, with the month turned into its number:
// 31, Febbraio and 2026 appear as "31/02/2026". The year 2028 is a leap year and 2027 is not, so
// the same day and month are accepted once and refused once.
void TestScheduleRules::saveChecksDates_data() {
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("refused"); // the date the message names, empty when accepted
    QTest::newRow("29 February, leap year") << "29"
                                            << "Febbraio"
                                            << "2028"
                                            << "";
    QTest::newRow("29 February, common year") << "29"
                                              << "Febbraio"
                                              << "2027"
                                              << "29/02/2027";
    QTest::newRow("31 February") << "31"
                                 << "Febbraio"
                                 << "2026"
                                 << "31/02/2026";
    QTest::newRow("31 April") << "31"
                              << "Aprile"
                              << "2026"
                              << "31/04/2026";
    QTest::newRow("31 December") << "31"
                                 << "Dicembre"
                                 << "2026"
                                 << "";
    // A short year has no message of its own in checkSave. It fails as a date that does not exist,
    // and the text shows the three digits unpadded.
    QTest::newRow("year of three digits") << "01"
                                          << "Gennaio"
                                          << "202"
                                          << "01/01/202";
}

void TestScheduleRules::saveChecksDates() {
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, refused);
    SaveTexts texts = completeTexts();
    texts.giorno = day;
    texts.mese = month;
    texts.anno = year;
    const SaveCheck check = checkSave(texts);
    // An empty expected text stands for acceptance; the checks on the refusal below must not be
    // reached then.
    if (refused.isEmpty()) {
        QVERIFY(!check.refusal);
        return;
    }
    QVERIFY(check.refusal);
    QCOMPARE(check.refusal->message,
             "Attenzione: la data " + refused +
                 " non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.");
    // The focus goes to the day even when the year is at fault, as in the three-digit row.
    QCOMPARE(int(check.refusal->focus), int(Giorno));
    QVERIFY(check.refusal->plainBox);
}

// Only an empty or blank amount is replaced. Anything else comes back as it is: "12,5" is not
// padded to two decimals.
void TestScheduleRules::emptyAmountBecomesZero() {
    QCOMPARE(defaultedAmount(QString()), QStringLiteral("0,00"));
    QCOMPARE(defaultedAmount(QStringLiteral("   ")), QStringLiteral("0,00"));
    QCOMPARE(defaultedAmount(QStringLiteral("12,5")), QStringLiteral("12,5"));
}

// The test below takes 10/03/2026 as today. A record is imminent when the days left lie between 0
// and the warning days, both included: 15/03 with a warning of 5 has 5 days left and counts, 16/03
// has 6 and does not.
void TestScheduleRules::alarmRuleAtItsBoundaries_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("expected"); // 1 imminent, 0 not, -1 unreadable
    QTest::newRow("today, no warning") << "10/03/2026"
                                       << "0" << 1;
    QTest::newRow("tomorrow, no warning") << "11/03/2026"
                                          << "0" << 0;
    QTest::newRow("tomorrow, one day") << "11/03/2026"
                                       << "1" << 1;
    QTest::newRow("in five days, five days") << "15/03/2026"
                                             << "5" << 1;
    QTest::newRow("in six days, five days") << "16/03/2026"
                                            << "5" << 0;
    // A past date is out however long the warning is, since the days left are -1. The warning
    // reaches forward only.
    QTest::newRow("yesterday, many days") << "09/03/2026"
                                          << "999" << 0;
    QTest::newRow("one-digit day and month") << "10/3/2026"
                                             << "0" << 1;
    // Blanks around the date and the warning are ignored, and 3 is still read as a number.
    QTest::newRow("blanks around") << " 10/3/2026"
                                   << " 3 " << 1;
    // The days are counted across the end of the year: 296 remain in 2026 and two more lead to 2
    // January, so 298 is within 999.
    QTest::newRow("next year") << "02/01/2027"
                               << "999" << 1;
    // An empty warning makes the record unreadable; it does not count as 0 days, which would be
    // imminent today.
    QTest::newRow("empty warning") << "10/03/2026"
                                   << "" << -1;
    QTest::newRow("warning not a number") << "10/03/2026"
                                          << "2g" << -1;
    QTest::newRow("29 February, leap year") << "29/02/2028"
                                            << "999" << 1;
    QTest::newRow("29 February, common year") << "29/02/2027"
                                              << "999" << -1;
    // Divisible by 100 but not by 400, so 2100 is no leap year. The next row is the counterpart:
    // 29/02/2000 exists, so it is readable and merely past.
    QTest::newRow("29 February, 2100") << "29/02/2100"
                                       << "999" << -1;
    QTest::newRow("29 February, 2000, past") << "29/02/2000"
                                             << "1" << 0;
    // QDate has no year 0, so the date is unreadable, not just long past.
    QTest::newRow("year 0") << "01/01/0000"
                            << "1" << -1;
    // Exactly 21 days lie between 10/03 and 31/03. The next row, with a warning of 20, falls one
    // day outside.
    QTest::newRow("end of a month") << "31/03/2026"
                                    << "21" << 1;
    QTest::newRow("end of a month, one day short") << "31/03/2026"
                                                   << "20" << 0;
    QTest::newRow("no date") << "31/02/2026"
                             << "1" << -1;
    QTest::newRow("not a date") << "10-03-2026"
                                << "1" << -1;
    QTest::newRow("two-digit year") << "10/03/26"
                                    << "1" << -1;
}

// Today is passed in as an argument, so the result does not depend on the day the test runs.
void TestScheduleRules::alarmRuleAtItsBoundaries() {
    QFETCH(QString, date);
    QFETCH(QString, warning);
    QFETCH(int, expected);
    const Record record = item(date, warning);
    const std::optional<bool> imminent = recordIsImminent(record.view(), QDate(2026, 3, 10));
    // Folds the three outcomes into one int. An empty optional becomes -1, so "cannot tell" stays
    // distinct from "not imminent".
    QCOMPARE(imminent.has_value() ? int(*imminent) : -1, expected);
}

// The two unreadable records come first on purpose: a scan that stopped at the first bad record
// would return 0 instead of 2.
void TestScheduleRules::alarmScanSkipsUnreadableRecords() {
    Harness harness;
    const QDate today(2026, 3, 10);
    writeRecords(harness, QStringLiteral("2026.sca"),
                 {item(QStringLiteral("10/03/2026"), QStringLiteral("x")),   // unreadable
                  item(QStringLiteral("31/02/2026"), QStringLiteral("1")),   // unreadable
                  item(QStringLiteral("12/03/2026"), QStringLiteral("2")),   // imminent
                  item(QStringLiteral("01/03/2026"), QStringLiteral("30")),  // past
                  item(QStringLiteral("10/03/2026"), QStringLiteral("0"))}); // imminent
    QCOMPARE(countImminent(harness.pathOf(QStringLiteral("2026.sca")), today), std::optional<int>(2));
}

void TestScheduleRules::alarmScanOfMissingAndUnreadableFiles() {
    Harness harness;
    const QString path = harness.pathOf(QStringLiteral("2026.sca"));
    // A missing year file counts as a year without records. The result is 0, not an empty
    // optional, and the scan leaves an empty file behind, as the next two checks show.
    QCOMPARE(countImminent(path, QDate(2026, 3, 10)), std::optional<int>(0));
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
    // A folder where the file should be: the scan cannot complete.
    QVERIFY(QDir(harness.folder()).mkdir(QStringLiteral("2027.sca")));
    QVERIFY(!countImminent(harness.pathOf(QStringLiteral("2027.sca")), QDate(2027, 3, 10)).has_value());
    // An existing file is never emptied by a scan.
    const Record r = item(QStringLiteral("10/03/2026"), QStringLiteral("0"));
    writeRecords(harness, QStringLiteral("2026.sca"), {r});
    QCOMPARE(countImminent(path, QDate(2026, 3, 10)), std::optional<int>(1));
    // The file must be unchanged after the scan, although a scan is able to create the file.
    QCOMPARE(harness.fileBytes(QStringLiteral("2026.sca")), r.bytes());
}

void TestScheduleRules::viewKeysAndTests() {
    const Record r = makeRecord({{Giorno, QStringLiteral("05")},
                                 {Mese, QStringLiteral("Marzo")},
                                 {Anno, QStringLiteral("2017")},
                                 {Data, QStringLiteral("05/03/2017")},
                                 {OreApp, QStringLiteral("09")},
                                 {MinutiApp, QStringLiteral("30")}});
    // The key is month, day, hour and minutes with two digits each: 03, 05, 09, 30. With the
    // largest unit first, comparing the texts gives the order in time. The year is not part of it,
    // so keys from different years cannot be told apart.
    QCOMPARE(viewSortKey(r.view()), QStringLiteral("03050930"));
    // The whole date must match; the same day and month in 2018 is refused two lines below.
    QVERIFY(isOnDay(r.view(), QDate(2017, 3, 5)));
    QVERIFY(!isOnDay(r.view(), QDate(2017, 3, 6)));
    QVERIFY(!isOnDay(r.view(), QDate(2018, 3, 5)));
    // The day of the given date plays no part: the 28th finds a record of the 5th.
    QVERIFY(isInMonth(r.view(), QDate(2017, 3, 28)));
    QVERIFY(!isInMonth(r.view(), QDate(2017, 4, 5)));
    QVERIFY(!isInMonth(r.view(), QDate(2016, 3, 5)));
    // The month view goes by the month's name and Anno, not by Data.
    const Record byName = makeRecord({{Mese, QStringLiteral(" MARZO ")},
                                      {Anno, QStringLiteral("2017")},
                                      {Data, QStringLiteral("05/04/2017")}});
    // " MARZO " is matched with blanks trimmed and case ignored, and Data, which says April, does
    // not get in the way.
    QVERIFY(isInMonth(byName.view(), QDate(2017, 3, 1)));
    // Months are numbered from 1 here, as in QDate, not from 0.
    QCOMPARE(lowerMonthName(1), QStringLiteral("gennaio"));
    QCOMPARE(lowerMonthName(12), QStringLiteral("dicembre"));
}

// sortOrderByKey returns row numbers, not keys: the value at position i is the row to show there.
// Rows with equal keys stay in the order they came, so the keys 1, 0, 1 give rows 1, 0, 2.
void TestScheduleRules::sortOrderIsByKey() {
    // Entered at 14:00, 09:30, 11:15 on one day: shown 09:30, 11:15, 14:00.
    QCOMPARE(
        sortOrderByKey({QStringLiteral("03051400"), QStringLiteral("03050930"), QStringLiteral("03051115")}),
        (std::vector<int>{1, 2, 0}));
    // Equal keys keep every row.
    QCOMPARE(sortOrderByKey({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")}),
             (std::vector<int>{1, 0, 2}));
    // Other keys by the locale's comparison, case ignored.
    QCOMPARE(sortOrderByKey({QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("c")}),
             (std::vector<int>{1, 0, 2}));
    // No keys give an empty order.
    QVERIFY(sortOrderByKey({}).empty());
}

void TestScheduleRules::listLineAndFlags() {
    const Record r = makeRecord({{Dettagli, QStringLiteral("Rata del finanziamento per l'auto nuova")},
                                 {Data, QStringLiteral("05/03/2017")},
                                 {Ora, QStringLiteral("09:30")},
                                 {Pagatore, QStringLiteral("ROSSI MARIO")},
                                 {Beneficiario, QStringLiteral("Bianchi Anna Maria Luisa Teresa")},
                                 {Costo, QStringLiteral(" 12,50 ")}});
    // The long texts are cut to fixed widths, the reason to 35 characters and the payee to 24,
    // while the short customer name is padded so that the columns line up. The blanks around the
    // amount are trimmed.
    QCOMPARE(scheduleLine(r.view()),
             QStringLiteral("Rata del finanziamento per l'auto n  Data: 05/03/2017  Ora: 09:30  Cliente: "
                            "ROSSI MARIO               Agente:  Bianchi Anna Maria Luisa  € 12,50"));

    // The flags are matched exactly, accent and case included. "Sì" in DaConfermare puts a record
    // in the first list; Effettuata alone decides the other two, "No" for still to pay and "Sì"
    // for paid. A record can be in two lists, as in the first row, or in none, as in the last two.
    const struct {
        const char* daConfermare;
        const char* effettuata;
        bool toConfirm, toPay, paid;
    } flags[] = {
        {"Sì", "No", true, true, false},   {"No", "Sì", false, false, true}, {"No", "No", false, true, false},
        {"si", "no", false, false, false}, {"SÌ", "", false, false, false},
    };
    for (const auto& row : flags) {
        // The table holds plain UTF-8 literals; fromUtf8 turns them back into the accented letter
        // that the comparison needs.
        const Record f = makeRecord({{DaConfermare, QString::fromUtf8(row.daConfermare)},
                                     {Effettuata, QString::fromUtf8(row.effettuata)}});
        QCOMPARE(listedIn(FlagList::DaConfermare, f.view()), row.toConfirm);
        QCOMPARE(listedIn(FlagList::DaEffettuare, f.view()), row.toPay);
        QCOMPARE(listedIn(FlagList::Effettuati, f.view()), row.paid);
    }
}

// Every text is "v" and its field number with blanks around, so a row shows which field it came
// from and whether it was trimmed. Row 0 joins day, month and year, row 1 joins hour and minutes;
// Data and Ora are not printed separately, as they repeat the same values.
void TestScheduleRules::sheetRowsFollowTheCard() {
    CardTexts card;
    for (int f = 0; f < FieldCount; ++f)
        card[f] = QStringLiteral(" v%1 ").arg(f);
    const auto rows = scheduleSheetRows(card);
    QCOMPARE(rows[0].value, QStringLiteral("v0 v1 v2"));
    QCOMPARE(rows[1].value, QStringLiteral("v4:v5"));
    // The remaining 18 fields fill rows 2 to 19, one each. The array states the printed order, so
    // a field moved on the sheet must be moved here too.
    const Field order[] = {Avviso,   Pagatore, CodFisc,     NumTessera, Carica,       TelCel,
                           Recapito, Anticipi, Complessivo, Rateazione, Beneficiario, Dettagli,
                           Officina, Costo,    Contatto,    Note,       DaConfermare, Effettuata};
    for (std::size_t i = 0; i < std::size(order); ++i)
        QCOMPARE(rows[i + 2].value, QStringLiteral("v%1").arg(int(order[i])));
    QCOMPARE(rows[15].caption, QStringLiteral("Importo in euro:"));
    // Beyond the last field the rows still exist, with a single blank as caption.
    QCOMPARE(rows[23].caption, QStringLiteral(" "));
    // The print time is passed in, so the footer can be compared as fixed text, padding included:
    // 9:05:07 becomes "09:05:07".
    const auto document = buildScheduleSheet(card, QDateTime(QDate(2026, 3, 10), QTime(9, 5, 7)));
    const auto& page = document.pages.front();
    QCOMPARE(page.find(QStringLiteral("txtTitolo"))->text, QStringLiteral("SCHEDA SCADENZA O APPUNTAMENTO"));
    // The names of the page items count from 01 and the rows from 0, so txtCampo14 shows rows[13],
    // the reason, which is field 18.
    QCOMPARE(page.find(QStringLiteral("txtCampo14"))->text, QStringLiteral("v18"));
    QCOMPARE(page.find(QStringLiteral("txtCalce"))->text,
             QStringLiteral("Stampa eseguita in data 10/03/2026 alle ore 09:05:07"));
    QCOMPARE(document.author, QStringLiteral("Lumetra Software"));
    QCOMPARE(page.orientation, QPageLayout::Portrait);
}

// Generates main(), which runs the class. The moc file is included after it because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(TestScheduleRules)
#include "test_schedule_rules.moc"
