/*
 * Small text helpers that return new strings or plain answers; case handling touches only the
 * letters A to Z.
 */
#include "common/text.h"

QString trimText(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Drops control characters as well as blanks. Text made only of these ends with begin equal to
    // end and gives an empty result.
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

QString upperAZ(const QString& text) {
    QString result = text;
    // Accented letters stay as they are.
    for (QChar& c : result)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return result;
}

QString lowerAZ(const QString& text) {
    QString result = text;
    for (QChar& c : result)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return result;
}

QString LeftChars(const QString& text, int n) {
    return n <= 0 ? QString() : text.left(n);
}

QString RightChars(const QString& text, int n) {
    return n <= 0 ? QString() : text.right(n);
}

QString MidChars(const QString& text, int start, int n) {
    if (n <= 0)
        return QString();
    // A start below 1 is raised without shortening n: start -1 with n 3 gives the first three
    // characters.
    if (start < 1)
        start = 1;
    if (start > text.size())
        return QString();
    return text.mid(start - 1, n);
}

bool IsDigitsOnly(const QString& text) {
    for (QChar c : text) {
        // A null character ends the test, so what follows it is not looked at. Empty text passes.
        if (c.unicode() == 0)
            break;
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString padOrCut(const QString& text, int width) {
    if (text.size() >= width)
        return text.left(width);
    return text + QString(width - text.size(), QLatin1Char(' '));
}

// Ignores case for a to z and otherwise compares code units; on a tie the shorter text comes
// first, so "ab" precedes "ABC".
bool listOrderLess(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        ushort x = a.at(i).unicode();
        ushort y = b.at(i).unicode();
        if (x >= 'a' && x <= 'z')
            x -= 32;
        if (y >= 'a' && y <= 'z')
            y -= 32;
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}
