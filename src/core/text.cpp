/*
 * Trims, cases, cuts, pads and orders UTF-16 text without changing the arguments. trimText leaves
 * the work to trimmedView; the other functions stand alone.
 */
#include "core/text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

// The result points into the caller's characters, so it must not outlive them.
QStringView trimmedView(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    // In a text of blanks only, begin has already reached the end, and the view comes out empty.
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.sliced(begin, end - begin);
}

QString trimText(const QString& text) {
    const QStringView trimmed = trimmedView(text);
    // A text with nothing to trim is returned as it is, sharing its data instead of allocating.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

QString upperAZ(const QString& text) {
    QString result = text;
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
    if (start < 1)
        start = 1;
    if (start > text.size())
        return QString();
    // Turns the 1-based start into Qt's 0-based one: "ABCDE" with start 2 and n 3 gives "BCD".
    return text.mid(start - 1, n);
}

bool IsDigitsOnly(const QString& text) {
    for (QChar c : text) {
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

bool listOrderLess(const QString& a, const QString& b) {
    // Long lists share long beginnings (the same surname): skip equal code units four at a time
    // and fold only where the units differ.
    const auto* x = reinterpret_cast<const char16_t*>(a.constData());
    const auto* y = reinterpret_cast<const char16_t*>(b.constData());
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (true) {
        while (i + 4 <= n) {
            std::uint64_t wx;
            std::uint64_t wy;
            std::memcpy(&wx, x + i, sizeof wx);
            std::memcpy(&wy, y + i, sizeof wy);
            // The words are compared only for equality, so the machine's byte order does not
            // matter.
            if (wx != wy)
                break;
            i += 4;
        }
        while (i < n && x[i] == y[i])
            ++i;
        // One text is the beginning of the other, case aside: "Rossi" comes before "ROSSI B",
        // since 5 is less than 7. Texts differing only in case are equal.
        if (i == n)
            return a.size() < b.size();
        char16_t cx = x[i];
        char16_t cy = y[i];
        // Folding upwards decides where the characters between Z and a fall: "_" (95) sorts after
        // "a", which counts as 65.
        if (cx >= u'a' && cx <= u'z')
            cx -= 32;
        if (cy >= u'a' && cy <= u'z')
            cy -= 32;
        if (cx != cy)
            return cx < cy;
        ++i;
    }
}
