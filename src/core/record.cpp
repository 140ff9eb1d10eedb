/*
 * Reads and writes the fields of a fixed-length record at the offsets given by its layout. A
 * RecordView only points to bytes kept elsewhere, while a Record owns its bytes and reads them
 * through a view.
 */
#include "core/record.h"

#include "core/cp1252.h"
#include "core/text.h"

#include <algorithm>
#include <cstring>

QByteArrayView RecordView::storedBytes(int field) const {
    const char* stored = m_bytes + m_layout->offset(field);
    // A length beyond the capacity only comes from a damaged file: never read past the field.
    const int length = std::min<int>(static_cast<unsigned char>(stored[0]), m_layout->capacity(field));
    return QByteArrayView(stored + 1, length);
}

QString RecordView::text(int field) const {
    const QByteArrayView stored = storedBytes(field);
    return fromCp1252(stored.data(), stored.size());
}

QString RecordView::trimmed(int field) const {
    return trimText(text(field));
}

Record::Record(const RecordLayout& layout) : m_layout(&layout), m_bytes(layout.size(), '\0') {}

Record::Record(const RecordLayout& layout, QByteArray bytes) : m_layout(&layout), m_bytes(std::move(bytes)) {
    // Short input is filled with zeros, so the fields it lacks read as empty; surplus bytes are
    // dropped.
    m_bytes.resize(layout.size(), '\0');
}

void Record::setText(int field, const QString& text) {
    // The length must fit in one byte, hence at most 255 characters.
    QByteArray encoded = toCp1252(text.left(255));
    const int capacity = m_layout->capacity(field);
    if (encoded.size() > capacity)
        encoded.truncate(capacity);
    char* stored = m_bytes.data() + m_layout->offset(field);
    // Clears the length byte and the whole capacity, so a shorter text leaves no remains of a
    // longer one.
    std::memset(stored, 0, capacity + 1);
    stored[0] = char(encoded.size());
    std::memcpy(stored + 1, encoded.constData(), encoded.size());
}
