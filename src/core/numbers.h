#pragma once
#include <QByteArrayView>
#include <QString>
#include <optional>

// Number text as the program reads and writes it: "," as decimal separator, no grouping, no exponent.

// Optional blanks, an optional "-", digits with at most one "," (",5" and "5," allowed), optional
// blanks; nothing else. nullopt for any other text.
std::optional<double> parseNumber(const QString& text);
// The same for a stored field's Windows-1252 bytes, read without decoding them.
std::optional<double> parseNumber(QByteArrayView stored);

// The shortest decimal text of at most 15 significant digits: "," as separator, never an exponent,
// never "-0".
QString formatNumber(double value);

// x rounded to n decimals, halves upward (2,5 gives 3, -2,5 gives -2). Works on the shortest decimal
// text of x, so 2,675 at 2 decimals is 2,68 although its binary value lies just below.
double RoundDecimals(double x, int n);

// Completes a number text to at least two decimals ("12" -> "12,00", "12,5" -> "12,50").
QString PadAmountText(const QString& text);

// What an amount box shows once left: "0,00" for an empty or unreadable text, otherwise the value
// rounded to four decimals with at least two.
QString NormalizeAmount(const QString& text);

// What a whole-number box shows once left: "0" for an empty or unreadable text, otherwise the
// value rounded to a whole number.
QString NormalizeWholeNumber(const QString& text);
