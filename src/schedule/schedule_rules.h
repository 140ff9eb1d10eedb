#pragma once
#include "core/record.h"
#include "schedule/schedule_record.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The plain rules of the schedule: year files, the fields built at save, the ordered save checks,
// the alarm rule and the keys of the views. No window needed.
namespace schedule {

// ---- Year files -----------------------------------------------------------------------------

// The year file of a year box's text: the folder of the executable, the year and ".sca". Only a text
// of exactly four digits names a year (nullopt otherwise, and no path is built).
std::optional<QString> yearFilePath(const QString& yearText);
// The file of the year of `date` (the alarm, the imminent view, the day and month views).
QString yearFilePathOf(const QDate& date);

inline const QString kYearDigitsWarning =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
inline const QString kQuickYearDigitsWarning = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare l'anno solare utilizzando quattro cifre.");

// ---- Fields built at save -------------------------------------------------------------------

// 1 to 12 for a month name (trimmed, A to Z case ignored), 0 for any other text.
int monthNumber(const QString& monthText);
// "gennaio" to "dicembre" for 1 to 12.
QString lowerMonthName(int month);
// Day "/" two-digit month number "/" year, every part trimmed; empty when the month is no name.
QString buildDate(const QString& day, const QString& month, const QString& year);
QString buildTime(const QString& hour, const QString& minute);

// ---- Save checks ----------------------------------------------------------------------------

// The texts the save checks look at, as the boxes hold them.
struct SaveTexts {
    QString giorno, mese, anno, oreApp, minutiApp, avviso, pagatore, codFisc, dettagli;
};

struct Refusal {
    QString message;
    Field focus;           // the box that gets the focus
    bool plainBox = false; // a plain message box with OK alone, instead of a warning
};

// The outcome of the checks: the first refusal, if any, and the built texts as far as the checks
// got (the time once the eleven checks have passed, the date once the month is a name).
struct SaveCheck {
    std::optional<Refusal> refusal;
    QString ora;
    QString data;
};

// The eleven checks of a save, then the month name, then the date, in this order.
SaveCheck checkSave(const SaveTexts& texts);

// "0,00" for an amount left empty, otherwise the text as it stands.
QString defaultedAmount(const QString& costo);

// ---- Alarm and views ------------------------------------------------------------------------

// D - W <= today <= D, in whole days.
bool isImminent(const QDate& date, int warningDays, const QDate& today);

// Whether the record is imminent today; nullopt when its date is not a date or its warning days are
// not a whole number.
std::optional<bool> recordIsImminent(const RecordView& record, const QDate& today);

// The alarm's scan of a year file: the number of imminent items. Unreadable records are skipped;
// nullopt when the file could not be opened or read (the alarm then keeps its state).
std::optional<int> countImminent(const QString& yearFile, const QDate& today);

// The views' sort key ("Codice univoco"): the month of Data (its characters 4 and 5), the day,
// the hour and the minutes.
QString viewSortKey(const RecordView& record);

// The day view's test: Data is the calendar date.
bool isOnDay(const RecordView& record, const QDate& day);
// The month view's test: the month name is the calendar month's and Anno is the calendar year.
bool isInMonth(const RecordView& record, const QDate& day);

// The same tests with the date's texts worked out once, for a scan of a whole year (an unreadable
// record is not imminent).
using RecordPredicate = std::function<bool(const RecordView&)>;
RecordPredicate onDayTest(const QDate& day);
RecordPredicate inMonthTest(const QDate& day);
RecordPredicate imminentTest(const QDate& today);

// The order of rows by key: ascending, case ignored, by the locale's comparison; rows of equal keys
// keep their order. The result lists the original row indices in their new order.
std::vector<int> sortOrderByKey(const std::vector<QString>& keys);

// ---- Lists ----------------------------------------------------------------------------------

// The line of the confirmation and payment lists and of the search.
QString scheduleLine(const RecordView& record);

enum class FlagList { DaConfermare, DaEffettuare, Effettuati };
bool listedIn(FlagList list, const RecordView& record);

} // namespace schedule
