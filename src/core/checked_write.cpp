/*
 * Writes bytes and tells the caller whether all of them reached the system.
 */
#include "core/checked_write.h"

#include <QFile>

bool writeChecked(QFileDevice& file, QByteArrayView bytes) {
    return file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush();
}

bool writeWholeFile(const QString& path, QByteArrayView bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = writeChecked(file, bytes);
    // Closed before the error is read, so a failed close counts as well.
    file.close();
    return written && file.error() == QFileDevice::NoError;
}
