/*
 * Turns the texts entered for a sale into a year file path and into the date and time fields.
 * Unsuitable text is not corrected but gives nullopt, which the caller has to test;
 * buildSaleTime() is the exception and joins its parts unchecked.
 */
#include "sales/year_files.h"

#include "core/app_folder.h"
#include "core/dates.h"
#include "core/text.h"

#include <QStringList>

namespace sales {

bool isFourDigitYear(const QString& text) {
    if (text.size() != 4)
        return false;
    // QChar::isDigit() would also accept the digits of other scripts, so the range is compared
    // directly.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

std::optional<QString> yearFilePath(const QString& year) {
    if (!isFourDigitYear(year))
        return std::nullopt;
    // No separator is added, so the folder text has to end with one.
    return core::executableFolder() + year + QStringLiteral(".ven");
}

std::optional<QString> monthNumber(const QString& monthName) {
    static const QStringList months = {
        QStringLiteral("gennaio"), QStringLiteral("febbraio"), QStringLiteral("marzo"),
        QStringLiteral("aprile"),  QStringLiteral("maggio"),   QStringLiteral("giugno"),
        QStringLiteral("luglio"),  QStringLiteral("agosto"),   QStringLiteral("settembre"),
        QStringLiteral("ottobre"), QStringLiteral("novembre"), QStringLiteral("dicembre"),
    };
    const qsizetype index = months.indexOf(lowerAZ(trimText(monthName)));
    if (index < 0)
        return std::nullopt;
    // The index counts from 0: "Marzo" is found at 2 and gives "03".
    return QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

std::optional<QString> buildSaleDate(const QString& day, const QString& monthName, const QString& year) {
    const std::optional<QString> month = monthNumber(monthName);
    if (!month)
        return std::nullopt;
    const QString date = trimText(day) + QLatin1Char('/') + *month + QLatin1Char('/') + trimText(year);
    // A day the month does not have gets through the steps above and is caught here.
    if (!IsValidDate(date))
        return std::nullopt;
    return date;
}

QString buildSaleTime(const QString& hours, const QString& minutes) {
    return trimText(hours) + QLatin1Char(':') + trimText(minutes);
}

} // namespace sales
