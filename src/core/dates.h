#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

// Dates are "dd/mm/yyyy" text everywhere, whatever the system's regional settings.

// A day and a month of one or two digits and a four-digit year, separated by "/", blanks around the
// text allowed; nullopt for any other text or for a day that does not exist.
std::optional<QDate> parseDate(const QString& text);
bool IsValidDate(const QString& text);

QString formatDate(const QDate& date); // "dd/mm/yyyy"
QString formatTime(const QTime& time); // "HH:mm:ss"

// "Gennaio" to "Dicembre".
const QStringList& MonthNames();
