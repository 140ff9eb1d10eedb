/*
 * Converts text between Qt's UTF-16 and Windows-1252 with a single table for the bytes 0x80 to
 * 0x9F; every other byte equals its Unicode code. Encoding searches that table and decoding
 * indexes it, so a decoded byte encodes back to itself. Decoding has no failure case, while
 * encoding writes "?" where encodeChar finds no byte.
 */
#include "core/cp1252.h"

#include <cstdint>
#include <cstring>

namespace {

// Bytes 0x80 to 0x9F; the five unused bytes decode to the control character of the same code.
constexpr char16_t kHighTable[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int encodeChar(char32_t c) {
    // U+0081 is not caught here but found in the table, at index 1; U+0080 is not in it and gives
    // -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (int i = 0; i < 32; ++i)
        if (kHighTable[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

QByteArray toCp1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        // A surrogate pair is taken as one character, so an emoji gives one "?" instead of two.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        const int byte = encodeChar(c);
        out.append(byte < 0 ? '?' : char(byte));
    }
    return out;
}

QString fromCp1252(const char* bytes, qsizetype length) {
    QString out(length, Qt::Uninitialized);
    QChar* dst = out.data();
    qsizetype i = 0;
    // Most stored text is plain ASCII: widen it eight bytes at a time.
    while (i + 8 <= length) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        // One byte of 0x80 or more ends the fast path for good; the loop below goes on from the
        // same i.
        if (word & 0x8080808080808080ull)
            break;
        for (int k = 0; k < 8; ++k)
            dst[i + k] = QChar(char16_t(static_cast<unsigned char>(bytes[i + k])));
        i += 8;
    }
    for (; i < length; ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        dst[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHighTable[b - 0x80]) : QChar(b);
    }
    return out;
}

bool fitsCp1252(const QString& text) {
    for (QChar c : text)
        if (encodeChar(c.unicode()) < 0)
            return false;
    return true;
}
