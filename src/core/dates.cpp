/*
 * Reads and writes dates and times as text in fixed patterns, and holds the Italian month names.
 * Parsing splits the text, checks the digits of each part and leaves the calendar to QDate; the
 * validity test is the same parse, so the two agree.
 */
#include "core/dates.h"

#include "core/text.h"

namespace {

// ASCII digits only: a NUL or any other character inside a part makes the date invalid.
bool readDigits(const QString& part, int minDigits, int maxDigits, int* value) {
    // Refuses an empty part, and keeps the number to four digits at most, so it cannot overflow.
    if (part.size() < minDigits || part.size() > maxDigits)
        return false;
    int number = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        number = number * 10 + (c.unicode() - '0');
    }
    *value = number;
    return true;
}

} // namespace

std::optional<QDate> parseDate(const QString& text) {
    const QStringList parts = trimText(text).split(QLatin1Char('/'));
    // Empty parts count: "1//2024" passes here and fails in readDigits, "1/2/2024/" has four parts
    // and fails at once.
    if (parts.size() != 3)
        return std::nullopt;
    int day = 0;
    int month = 0;
    int year = 0;
    if (!readDigits(parts[0], 1, 2, &day) || !readDigits(parts[1], 1, 2, &month) ||
        !readDigits(parts[2], 4, 4, &year))
        return std::nullopt;
    const QDate date(year, month, day);
    // Catches digits that name no day, such as 30/02/2024 or the year 0000.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool IsValidDate(const QString& text) {
    return parseDate(text).has_value();
}

QString formatDate(const QDate& date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString formatTime(const QTime& time) {
    return time.toString(QStringLiteral("HH:mm:ss"));
}

const QStringList& MonthNames() {
    static const QStringList names = {
        QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
        QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
        QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
        QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre"),
    };
    return names;
}
