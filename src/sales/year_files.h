#pragma once
#include <QString>
#include <optional>

// Which file holds a year's sales, and the two fields every writer builds at save.

namespace sales {

// true when the text, as it stands, is exactly four digits "0" to "9".
bool isFourDigitYear(const QString& text);

// The file "<year>.ven" next to the executable; nullopt unless the year is exactly four digits.
// Only a path: nothing is opened or created here (the archive creates a missing file empty and
// never truncates an existing one).
std::optional<QString> yearFilePath(const QString& year);

// The month number "01" to "12" of a month name ("Marzo", any case of A to Z, blanks around
// allowed); nullopt for any other text.
std::optional<QString> monthNumber(const QString& monthName);

// DataRit: day + "/" + month number + "/" + year, all trimmed; nullopt when the month is not a month
// name or the date does not exist (31/02, 29/02 of a common year).
std::optional<QString> buildSaleDate(const QString& day, const QString& monthName, const QString& year);

// OraRit: hour + ":" + minute, both trimmed.
QString buildSaleTime(const QString& hours, const QString& minutes);

} // namespace sales
