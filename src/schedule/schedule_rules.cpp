/*
 * Holds the schedule's rules without any window: it checks and builds the fields of a save,
 * decides which records are imminent or belong to a day or month, and orders and formats them for
 * display. On the way in, checkSave runs a table of rules and then builds the time and date. On
 * the way out, the tests read the stored bytes directly, so that scanning a year builds no date or
 * string per record. The two sides meet in the stored form of Data, whose fixed positions
 * viewSortKey relies on.
 */
#include "schedule/schedule_rules.h"

#include "core/app_folder.h"
#include "core/archive.h"
#include "core/dates.h"
#include "core/list_line.h"
#include "core/text.h"

#include <QCollator>
#include <algorithm>
#include <numeric>

namespace schedule {

// ---- Year files -----------------------------------------------------------------------------

std::optional<QString> yearFilePath(const QString& yearText) {
    // Nothing is trimmed, so " 2026" is refused. Only the characters 0 to 9 pass, which keeps
    // separators and digits of other scripts out of the path.
    if (yearText.size() != 4)
        return std::nullopt;
    for (QChar c : yearText)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return core::executableFolder() + yearText + QStringLiteral(".sca");
}

// Expects a valid date with a year from 1 to 9999: it then formats as four digits and the optional
// holds a path.
QString yearFilePathOf(const QDate& date) {
    return *yearFilePath(date.toString(QStringLiteral("yyyy")));
}

// ---- Fields built at save -------------------------------------------------------------------

int monthNumber(const QString& monthText) {
    const QString name = lowerAZ(trimText(monthText));
    // The list of names counts from 0 and months from 1; 0 is thus free to mean "no month", which
    // buildDate and checkSave test.
    for (int m = 1; m <= 12; ++m)
        if (name == lowerAZ(MonthNames().at(m - 1)))
            return m;
    return 0;
}

QString lowerMonthName(int month) {
    // Keeps the index below within the twelve names.
    if (month < 1 || month > 12)
        return QString();
    return lowerAZ(MonthNames().at(month - 1));
}

QString buildDate(const QString& day, const QString& month, const QString& year) {
    const int number = monthNumber(month);
    if (number == 0)
        return QString();
    // Only the month is padded: "05", "marzo", "2026" give "05/03/2026", but "5" would give
    // "5/03/2026" and move the month out of the place where viewSortKey looks for it. The
    // two-digit rule of checkSave prevents that.
    return trimText(day) + QLatin1Char('/') + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) +
           QLatin1Char('/') + trimText(year);
}

QString buildTime(const QString& hour, const QString& minute) {
    return trimText(hour) + QLatin1Char(':') + trimText(minute);
}

// ---- Save checks ----------------------------------------------------------------------------

namespace {

// One row of the save table: a pointer to the member to look at, the test it must not fail, and
// the message and box for the refusal.
struct SaveRule {
    QString SaveTexts::*text;
    bool (*fails)(const QString& trimmed);
    const char* message;
    Field focus;
};

bool isEmpty(const QString& t) {
    return t.isEmpty();
}
// An empty text is short too, so in the table the isEmpty row of a box must precede its isShort
// row, or the user would be asked for two digits instead of a value.
bool isShort(const QString& t) {
    return t.size() < 2;
}

// The checks of a save in their order: the first that fails is the one the user sees.
const SaveRule kSaveRules[] = {
    {&SaveTexts::giorno, isEmpty,
     "Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza.", Giorno},
    {&SaveTexts::giorno, isShort,
     "Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza usando due cifre.",
     Giorno},
    {&SaveTexts::mese, isEmpty,
     "Attenzione: per salvare la scheda è necessario indicare il mese della scadenza.", Mese},
    {&SaveTexts::oreApp, isEmpty,
     "Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento.", OreApp},
    {&SaveTexts::minutiApp, isEmpty,
     "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora dell'appuntamento.",
     MinutiApp},
    {&SaveTexts::oreApp, isShort,
     "Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento usando due cifre.",
     OreApp},
    {&SaveTexts::minutiApp, isShort,
     "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora dell'appuntamento usando "
     "due cifre.",
     MinutiApp},
    {&SaveTexts::avviso, isEmpty,
     "Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso.", Avviso},
    {&SaveTexts::pagatore, isEmpty,
     "Attenzione: per salvare la scheda è necessario indicare il nome del cliente.", Pagatore},
    {&SaveTexts::codFisc, isEmpty,
     "Attenzione: per salvare la scheda è necessario indicare il codice fiscale del cliente.", CodFisc},
    {&SaveTexts::dettagli, isEmpty,
     "Attenzione: per salvare la scheda è necessario indicare la causale della scadenza.", Dettagli},
};

const QString kValidDateText =
    QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida.");

} // namespace

SaveCheck checkSave(const SaveTexts& texts) {
    SaveCheck check;
    for (const SaveRule& rule : kSaveRules) {
        // The tests see the trimmed text, so a box of blanks counts as empty.
        if (rule.fails(trimText(texts.*rule.text))) {
            check.refusal = Refusal{QString::fromUtf8(rule.message), rule.focus};
            return check;
        }
    }
    // Set before the month is looked at, so a refusal for the month or the date still returns the
    // time.
    check.ora = buildTime(texts.oreApp, texts.minutiApp);
    // Must come before buildDate, which gives an empty text for an unknown month; the refusal
    // below would then quote no date.
    if (monthNumber(texts.mese) == 0) {
        check.refusal = Refusal{
            QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r") + kValidDateText,
            Mese};
        return check;
    }
    check.data = buildDate(texts.giorno, texts.mese, texts.anno);
    // A date such as 31/02/2026 passes all the earlier checks and is left to this one. The refused
    // text stays in check.data.
    if (!IsValidDate(check.data)) {
        check.refusal = Refusal{QStringLiteral("Attenzione: la data ") + trimText(check.data) +
                                    QStringLiteral(" non esiste.\n\r\n\r") + kValidDateText,
                                Giorno, true};
        return check;
    }
    return check;
}

QString defaultedAmount(const QString& costo) {
    // The trimmed text serves only for the test; an amount that is present comes back with its
    // blanks.
    return trimText(costo).isEmpty() ? QStringLiteral("0,00") : costo;
}

// ---- Alarm and views ------------------------------------------------------------------------

bool isImminent(const QDate& date, int warningDays, const QDate& today) {
    // With a date of 10 March and 3 days of warning, the item is imminent from 7 to 10 March, both
    // included. The number is widened before the minus sign so that negating it cannot overflow.
    return date.addDays(-qint64(warningDays)) <= today && today <= date;
}

namespace {

// Drops blanks and control bytes at both ends without copying: the result points into the bytes
// received and lives no longer than they do. The cast matters where char is signed, since accented
// bytes would be negative and be cut as well. All-blank input gives an empty view.
QByteArrayView trimmedBytes(QByteArrayView bytes) {
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && static_cast<unsigned char>(bytes[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(bytes[end - 1]) <= 32)
        --end;
    return bytes.sliced(begin, end - begin);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days since 1 January 1970 of a date of the proleptic Gregorian calendar.
qint64 dayNumber(int year, int month, int day) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls at the end.
    year -= month <= 2;
    const qint64 era = year / 400;
    const qint64 yearOfEra = year - era * 400;
    // The fraction gives the days before the month, counted from March: 0, 31, 61 and so on.
    const qint64 dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 1 January 1970 counts as year 1969, with era 4, year 369 and day 306: 584388 + 135080 -
    // 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

// The date reader of the program (day and month of one or two digits, a four-digit year; no year 0),
// on the stored bytes and without building a date, so that a scan of a large year file stays close
// to the cost of reading it.
std::optional<qint64> dayNumberOfBytes(QByteArrayView stored) {
    const QByteArrayView t = trimmedBytes(stored);
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    for (char c : t) {
        if (c == '/') {
            // Leaves at the third slash, before `part` could index past the arrays.
            if (++part > 2)
                return std::nullopt;
        } else if (isDigit(c)) {
            parts[part] = parts[part] * 10 + (c - '0');
            // The limit of four digits also keeps the sum far from overflowing.
            if (++digits[part] > 4)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // "5/3/2026" passes; "05/03/26" and "05/03" do not.
    if (part != 2 || digits[0] < 1 || digits[0] > 2 || digits[1] < 1 || digits[1] > 2 || digits[2] != 4)
        return std::nullopt;
    static constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int day = parts[0];
    const int month = parts[1];
    const int year = parts[2];
    if (year < 1 || month < 1 || month > 12 || day < 1)
        return std::nullopt;
    // 29 February is accepted only in leap years: 2024 yes, 2026 no.
    if (day > kMonthDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0))
        return std::nullopt;
    return dayNumber(year, month, day);
}

// A whole number: an optional sign and digits, blanks around allowed.
std::optional<int> wholeNumberOfBytes(QByteArrayView stored) {
    QByteArrayView t = trimmedBytes(stored);
    bool negative = false;
    if (!t.isEmpty() && (t[0] == '-' || t[0] == '+')) {
        negative = t[0] == '-';
        t = t.sliced(1);
    }
    // Nine digits at most, so the value fits an int. The sign is already removed: a lone "-" is
    // refused here, and "- 5" fails at its blank in the loop.
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    int value = 0;
    for (char c : t) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

} // namespace

namespace {

std::optional<bool> imminentOn(const RecordView& record, qint64 today) {
    const std::optional<qint64> date = dayNumberOfBytes(record.storedBytes(Data));
    if (!date)
        return std::nullopt;
    const std::optional<int> warning = wholeNumberOfBytes(record.storedBytes(Avviso));
    if (!warning)
        return std::nullopt;
    // The same rule as isImminent, on day numbers. A negative warning is never imminent, as the
    // first day would fall after the date.
    return *date - *warning <= today && today <= *date;
}

qint64 dayNumberOf(const QDate& date) {
    return dayNumber(date.year(), date.month(), date.day());
}

} // namespace

std::optional<bool> recordIsImminent(const RecordView& record, const QDate& today) {
    return imminentOn(record, dayNumberOf(today));
}

RecordPredicate imminentTest(const QDate& today) {
    // Worked out once and captured, so each record costs only the reading of its two fields.
    const qint64 day = dayNumberOf(today);
    return [day](const RecordView& record) { return imminentOn(record, day).value_or(false); };
}

std::optional<int> countImminent(const QString& yearFile, const QDate& today) {
    int count = 0;
    const qint64 day = dayNumberOf(today);
    try {
        Archive archive(yearFile, kLayout);
        archive.forEach([&](const RecordView& record, int) {
            if (imminentOn(record, day).value_or(false))
                ++count;
        });
        // Closed inside the try, so an ArchiveError raised here also gives nullopt. After a
        // failure the partial count is dropped.
        archive.close();
    } catch (const ArchiveError&) {
        return std::nullopt;
    }
    return count;
}

// Data "05/03/2026" at 09:30 gives "03050930". The year is not in the key, so the order holds only
// among items of one year.
QString viewSortKey(const RecordView& record) {
    return MidChars(record.trimmed(Data), 4, 2) + record.trimmed(Giorno) + record.trimmed(OreApp) +
           record.trimmed(MinutiApp);
}

RecordPredicate onDayTest(const QDate& day) {
    // Bytes are compared, not dates: Data matches only if stored in the form that formatDate
    // writes.
    const QByteArray date = formatDate(day).toLatin1();
    return [date](const RecordView& record) { return trimmedBytes(record.storedBytes(Data)) == date; };
}

RecordPredicate inMonthTest(const QDate& day) {
    const QByteArray month = lowerMonthName(day.month()).toLatin1();
    const QByteArray year = day.toString(QStringLiteral("yyyy")).toLatin1();
    return [month, year](const RecordView& record) {
        if (trimmedBytes(record.storedBytes(Anno)) != year)
            return false;
        const QByteArrayView name = trimmedBytes(record.storedBytes(Mese));
        // Equal lengths are required before the loop, which indexes both texts with the same i.
        if (name.size() != month.size())
            return false;
        for (qsizetype i = 0; i < name.size(); ++i) {
            char c = name[i];
            // Lowers A to Z only, to match the name from lowerMonthName.
            if (c >= 'A' && c <= 'Z')
                c = char(c + 32);
            if (c != month[i])
                return false;
        }
        return true;
    };
}

bool isOnDay(const RecordView& record, const QDate& day) {
    return onDayTest(day)(record);
}

bool isInMonth(const RecordView& record, const QDate& day) {
    return inMonthTest(day)(record);
}

std::vector<int> sortOrderByKey(const std::vector<QString>& keys) {
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // An empty key counts as digits and sorts first.
    const bool allDigits = std::all_of(keys.begin(), keys.end(), [](const QString& key) {
        return std::all_of(key.begin(), key.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    });
    if (allDigits) {
        // Digits collate in their own order in every locale: a plain comparison gives the same order.
        std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[a] < keys[b]; });
        return order;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Each key is prepared once, since the sort compares it many times.
    std::vector<QCollatorSortKey> sortKeys;
    sortKeys.reserve(keys.size());
    for (const QString& key : keys)
        sortKeys.push_back(collator.sortKey(key));
    std::stable_sort(order.begin(), order.end(),
                     [&sortKeys](int a, int b) { return sortKeys[a].compare(sortKeys[b]) < 0; });
    return order;
}

// ---- Lists ----------------------------------------------------------------------------------

QString scheduleLine(const RecordView& record) {
    // The calls run as written, so moving one moves its piece of the line; the labels carry the
    // blanks that part the columns.
    return ListLineMaker(record)
        .column(Dettagli, 35)
        .text("  Data: ")
        .column(Data, 10)
        .text("  Ora: ")
        .column(Ora, 5)
        .text("  Cliente: ")
        .column(Pagatore, 24)
        .text("  Agente:  ")
        .column(Beneficiario, 24)
        .text(QStringLiteral("  € "))
        .whole(Costo)
        .line();
}

bool listedIn(FlagList list, const RecordView& record) {
    // The two payment lists test the same flag for opposite values.
    switch (list) {
    case FlagList::DaConfermare:
        return record.flagIs(DaConfermare, kFlagYes);
    case FlagList::DaEffettuare:
        return record.flagIs(Effettuata, kFlagNo);
    case FlagList::Effettuati:
        return record.flagIs(Effettuata, kFlagYes);
    }
    return false;
}

} // namespace schedule
