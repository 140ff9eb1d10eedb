#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <span>

// Fixed-length records: a packed sequence of text fields, each stored as one length byte followed
// by its capacity in Windows-1252 bytes.

struct FieldSpec {
    const char* name;
    int capacity;
};

constexpr int storedFieldSize(const FieldSpec& field) {
    return field.capacity + 1;
}

constexpr int recordSizeOf(std::span<const FieldSpec> fields) {
    int size = 0;
    for (const FieldSpec& f : fields)
        size += storedFieldSize(f);
    return size;
}

class RecordLayout {
public:
    static constexpr int kMaxFields = 128;

    constexpr explicit RecordLayout(std::span<const FieldSpec> fields) : m_fields(fields) {
        int offset = 0;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            m_offsets[i] = offset;
            offset += storedFieldSize(fields[i]);
        }
        m_size = offset;
    }

    constexpr int fieldCount() const { return int(m_fields.size()); }
    constexpr int size() const { return m_size; }
    constexpr int offset(int field) const { return m_offsets[field]; }
    constexpr int capacity(int field) const { return m_fields[field].capacity; }
    constexpr const char* name(int field) const { return m_fields[field].name; }

private:
    std::span<const FieldSpec> m_fields;
    std::array<int, kMaxFields> m_offsets{};
    int m_size = 0;
};

// Read access to the bytes of one record.
class RecordView {
public:
    RecordView(const RecordLayout& layout, const char* bytes) : m_layout(&layout), m_bytes(bytes) {}

    // The stored value, as stored (callers trim it).
    QString text(int field) const;
    // The stored value, trimmed.
    QString trimmed(int field) const;
    // The stored value's Windows-1252 bytes, never beyond the field (for code that must not decode
    // every field it looks at, such as building the lines of a long list).
    QByteArrayView storedBytes(int field) const;
    // true when the trimmed value equals the text exactly.
    bool flagIs(int field, const QString& value) const { return trimmed(field) == value; }

    const RecordLayout& layout() const { return *m_layout; }

private:
    const RecordLayout* m_layout;
    const char* m_bytes;
};

// One record's bytes, built field by field.
class Record {
public:
    explicit Record(const RecordLayout& layout);
    Record(const RecordLayout& layout, QByteArray bytes);

    // Stores the first 255 characters of the text, encoded and cut to the field's capacity. Callers
    // trim what they take from input boxes.
    void setText(int field, const QString& text);
    QString text(int field) const { return view().text(field); }
    QString trimmed(int field) const { return view().trimmed(field); }

    RecordView view() const { return RecordView(*m_layout, m_bytes.constData()); }
    const QByteArray& bytes() const { return m_bytes; }
    const RecordLayout& layout() const { return *m_layout; }

private:
    const RecordLayout* m_layout;
    QByteArray m_bytes;
};

// Yes/no flags are stored as these two texts.
inline const QString kFlagYes = QStringLiteral("S\u00ec");
inline const QString kFlagNo = QStringLiteral("No");
