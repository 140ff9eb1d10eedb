#pragma once
#include "core/record.h"
#include "staff/staff_record.h"
#include "support/harness.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

// Staff records for the tests: a record with the given fields, or one with a distinct text in every
// field, so that a value shown or written in the wrong place is seen.
namespace staff_fixture {

using FieldText = std::pair<staff::Field, QString>;

inline Record person(std::initializer_list<FieldText> fields) {
    Record record(staff::kLayout);
    for (const auto& [field, text] : fields)
        record.setText(field, text);
    return record;
}

// "<field name>-<tag>", cut to the field's capacity (one-character fields get the tag's first letter).
inline QString distinctText(int field, const QString& tag) {
    const int capacity = staff::kLayout.capacity(field);
    if (capacity < 3)
        return (tag + QString::number(field % 10)).left(capacity);
    return (QString::fromLatin1(staff::kLayout.name(field)) + QLatin1Char('-') + tag).right(capacity);
}

inline Record distinctPerson(const QString& tag) {
    Record record(staff::kLayout);
    for (int field = 0; field < staff::FieldCount; ++field)
        record.setText(field, distinctText(field, tag));
    return record;
}

inline void writePeople(const Harness& harness, const std::vector<Record>& records) {
    QByteArray bytes;
    for (const Record& record : records)
        bytes += record.bytes();
    harness.writeFile(staff::kArchiveName, bytes);
}

} // namespace staff_fixture
