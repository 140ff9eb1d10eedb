#pragma once
#include "core/record.h"

#include <QString>
#include <QVarLengthArray>

// Builds one line of a result list from a record: fields trimmed, in columns padded with blanks or
// cut to their width, between fixed texts. It copies the stored bytes and decodes the whole line
// once, so that lists of a hundred thousand lines build quickly.
//
//   ListLineMaker(record).column(Cliente, 26).text("  Tel. ").column(Recapito, 15).line()
class ListLineMaker {
public:
    explicit ListLineMaker(const RecordView& record) : m_record(record) {}

    // The field's trimmed text, padded with blanks or cut to the width.
    ListLineMaker& column(int field, int width);
    // Two fields' trimmed texts joined by one blank ("surname name"), padded with blanks or cut to
    // the width.
    ListLineMaker& joined(int first, int second, int width);
    // The field's trimmed text, whole.
    ListLineMaker& whole(int field);
    // A text of the window's own (a computed value), padded with blanks or cut to the width.
    ListLineMaker& column(const QString& value, int width);
    // A fixed part of the line, in plain ASCII.
    ListLineMaker& text(const char* ascii);
    // A fixed part of the line; a character outside Windows-1252 shows as "?".
    ListLineMaker& text(const QString& value);

    QString line() const;

private:
    void append(QByteArrayView bytes, int width);

    const RecordView& m_record;
    QVarLengthArray<char, 1024> m_bytes;
};
