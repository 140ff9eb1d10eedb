#pragma once
// Builders of records and archive files for the tests of every folder. Only core is used here, so
// that core's own tests can build records too.
#include "core/archive.h"
#include "core/record.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>
#include <initializer_list>
#include <utility>
#include <vector>

namespace test_records {

using FieldTexts = std::initializer_list<std::pair<int, QString>>;

// A record of the layout holding the given texts; every other field is empty.
inline Record recordWith(const RecordLayout& layout, FieldTexts texts) {
    Record record(layout);
    for (const auto& [field, text] : texts)
        record.setText(field, text);
    return record;
}

// A text for field `field` of a record numbered `seed` that no other field, and no other seed, holds:
// "#", a code of the field, a code of the seed, "#" and the field's name, cut to the capacity. The
// codes are digits and upper-case letters, so the texts stay apart when case is ignored too. From a
// capacity of 3 (a layout of at most 36 fields) no other field's text contains it; shorter fields
// can only be told apart by their field code. No text ends with a blank, so trimming keeps it whole.
inline QString distinctText(const RecordLayout& layout, int field, int seed = 0) {
    static const char kCodes[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr int kCodeCount = 36;
    QString code;
    if (layout.fieldCount() <= kCodeCount) {
        code = QLatin1Char(kCodes[field]);
    } else {
        code = QLatin1Char(kCodes[field / kCodeCount]);
        code += QLatin1Char(kCodes[field % kCodeCount]);
    }
    const QString text = QLatin1Char('#') + code + QLatin1Char(kCodes[seed % kCodeCount]) + QLatin1Char('#') +
                         QString::fromLatin1(layout.name(field));
    return text.left(layout.capacity(field));
}

// A record with distinctText in every field, then the given texts in place of some of them (a
// flag, a date that must be valid).
inline Record distinctRecord(const RecordLayout& layout, int seed = 0, FieldTexts overrides = {}) {
    Record record(layout);
    for (int field = 0; field < layout.fieldCount(); ++field)
        record.setText(field, distinctText(layout, field, seed));
    for (const auto& [field, text] : overrides)
        record.setText(field, text);
    return record;
}

// The records one after the other, as an archive file holds them.
inline QByteArray archiveBytes(const std::vector<Record>& records) {
    QByteArray bytes;
    for (const Record& record : records)
        bytes += record.bytes();
    return bytes;
}

// Makes the records the whole content of the archive (a name in the program's folder), replacing
// what it held. Fails the test when the file cannot be written.
inline void writeArchiveFile(const QString& fileName, const std::vector<Record>& records) {
    QFile file(archivePath(fileName));
    const QByteArray bytes = archiveBytes(records);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
        !file.flush())
        QTest::qFail("cannot write the archive fixture", __FILE__, __LINE__);
}

// Appends the records to the archive with the program's own archive, as a save would.
inline void appendToArchive(const QString& fileName, const RecordLayout& layout,
                            const std::vector<Record>& records) {
    Archive archive(fileName, layout);
    for (const Record& record : records)
        archive.append(record);
    archive.close();
}

} // namespace test_records
