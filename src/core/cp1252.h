#pragma once
#include <QByteArray>
#include <QString>

// Windows-1252, one byte per character. A character the code page cannot hold becomes "?".
QByteArray toCp1252(const QString& text);
QString fromCp1252(const char* bytes, qsizetype length);
inline QString fromCp1252(const QByteArray& bytes) {
    return fromCp1252(bytes.constData(), bytes.size());
}
// true when every character of the text has a place in the code page.
bool fitsCp1252(const QString& text);
