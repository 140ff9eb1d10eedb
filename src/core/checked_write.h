#pragma once
#include <QByteArrayView>
#include <QString>

class QFileDevice;

// Writes that report a full disk or a short write instead of leaving a cut file unnoticed: the
// archives write their records through it, and every other file the program makes (a PDF) too.

// Writes the bytes at the file's position and hands them to the system; true only when every byte
// went.
bool writeChecked(QFileDevice& file, QByteArrayView bytes);

// Creates or empties the file and writes the bytes into it; false when it cannot be opened, written
// whole or closed cleanly. What was written before a failure stays.
bool writeWholeFile(const QString& path, QByteArrayView bytes);
