#pragma once
#include <QString>
#include <QStringList>

// Text routines of the whole program. Trimming and casing are narrower than Qt's own: trimming
// removes only characters whose code is 32 or lower, casing changes only the letters A to Z.

QString trimText(const QString& text);
QStringView trimmedView(QStringView text);
QString upperAZ(const QString& text);
QString lowerAZ(const QString& text);

// The first n characters; the whole text when n reaches its length.
QString LeftChars(const QString& text, int n);
// The last n characters; n is cut to the text's length.
QString RightChars(const QString& text, int n);
// n characters from the 1-based position start; a start below 1 counts as 1.
QString MidChars(const QString& text, int start, int n);

// true when no character lies outside "0" to "9" (a NUL ends the scan); true for an empty text.
bool IsDigitsOnly(const QString& text);

// The text padded with blanks to width, or cut to it.
QString padOrCut(const QString& text, int width);

// The order of result lists: a to z count as A to Z, every other character by its code.
bool listOrderLess(const QString& a, const QString& b);
