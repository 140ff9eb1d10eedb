/*
 * Builds a line by appending Windows-1252 bytes to one buffer and decoding it at the end. Since
 * one byte is one character, widths counted in bytes are also widths in characters. The public
 * methods prepare their bytes, pass them to append and return the maker for chaining; the record
 * is held by reference and must outlive it.
 */
#include "core/list_line.h"

#include "core/cp1252.h"

#include <algorithm>
#include <cstring>

namespace {

// Trimming on the stored bytes: Windows-1252 keeps the codes 0 to 32 as they are, and every byte
// above them decodes to a character above 32.
QByteArrayView trimmedBytes(QByteArrayView bytes) {
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && static_cast<unsigned char>(bytes[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(bytes[end - 1]) <= 32)
        --end;
    return bytes.sliced(begin, end - begin);
}

} // namespace

// A negative width means "whole". Otherwise exactly width bytes are added: with width 5, three
// bytes get two blanks and eight are cut to five.
void ListLineMaker::append(QByteArrayView bytes, int width) {
    if (width < 0) {
        m_bytes.append(bytes.data(), bytes.size());
        return;
    }
    const qsizetype kept = std::min<qsizetype>(bytes.size(), width);
    m_bytes.append(bytes.data(), kept);
    const qsizetype start = m_bytes.size();
    m_bytes.resize(start + (width - kept));
    std::memset(m_bytes.data() + start, ' ', std::size_t(width - kept));
}

ListLineMaker& ListLineMaker::column(int field, int width) {
    // A negative width becomes 0 and adds nothing; passed on as it is, it would add the whole
    // field.
    append(trimmedBytes(m_record.storedBytes(field)), std::max(0, width));
    return *this;
}

ListLineMaker& ListLineMaker::joined(int first, int second, int width) {
    const QByteArrayView a = trimmedBytes(m_record.storedBytes(first));
    const QByteArrayView b = trimmedBytes(m_record.storedBytes(second));
    QVarLengthArray<char, 512> both;
    both.append(a.data(), a.size());
    // The blank is added even when a field is empty, and it counts towards the width.
    both.append(' ');
    both.append(b.data(), b.size());
    append(QByteArrayView(both.constData(), both.size()), std::max(0, width));
    return *this;
}

ListLineMaker& ListLineMaker::whole(int field) {
    append(trimmedBytes(m_record.storedBytes(field)), -1);
    return *this;
}

ListLineMaker& ListLineMaker::column(const QString& value, int width) {
    // Unlike a field, this value is not trimmed: its leading blanks take up part of the column.
    append(toCp1252(value), std::max(0, width));
    return *this;
}

ListLineMaker& ListLineMaker::text(const char* ascii) {
    append(QByteArrayView(ascii, qsizetype(std::strlen(ascii))), -1);
    return *this;
}

ListLineMaker& ListLineMaker::text(const QString& value) {
    append(toCp1252(value), -1);
    return *this;
}

QString ListLineMaker::line() const {
    return fromCp1252(m_bytes.constData(), m_bytes.size());
}
