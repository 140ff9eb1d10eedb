/*
 * Reads and writes fixed-size records by number in one file that the constructor opens. The number
 * of records is worked out from the file's size on each call, and single reads and writes both
 * find their place through seekRecord.
 */
#include "core/archive.h"

#include "core/app_folder.h"
#include "core/checked_write.h"

#include <QDir>
#include <algorithm>

const QString kArchiveErrorText = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

QString archivePath(const QString& nameOrPath) {
    if (QDir::isAbsolutePath(nameOrPath))
        return nameOrPath;
    return core::executableFolder() + nameOrPath;
}

// The layout is kept by reference, so it has to outlive the archive.
Archive::Archive(const QString& nameOrPath, const RecordLayout& layout)
    : m_layout(layout), m_file(archivePath(nameOrPath)) {
    // An empty name would open the program's folder itself.
    if (nameOrPath.isEmpty() || !m_file.open(QIODevice::ReadWrite))
        throw ArchiveError("cannot open " + nameOrPath.toStdString());
}

Archive::~Archive() {
    m_file.close();
}

int Archive::count() const {
    // With records of 100 bytes, a file of 250 bytes holds 2.
    return int(m_file.size() / m_layout.size());
}

void Archive::seekRecord(int n) {
    // Widened to 64 bits before multiplying, so large files do not overflow an int. Record 3 of
    // 100 bytes starts at byte 200.
    if (!m_file.seek(qint64(n - 1) * m_layout.size()))
        throw ArchiveError("cannot position");
}

Record Archive::read(int n) {
    if (n < 1 || n > count())
        throw ArchiveError("no such record");
    seekRecord(n);
    QByteArray bytes = m_file.read(m_layout.size());
    if (bytes.size() != m_layout.size())
        throw ArchiveError("short read");
    return Record(m_layout, std::move(bytes));
}

void Archive::forEach(const std::function<void(const RecordView&, int number)>& visit) {
    // Taken once, so records appended during the scan are not visited. The chunks are read one
    // after another without a new seek, so the visitor must not move this archive's file position
    // through read, write or append.
    const int total = count();
    const int size = m_layout.size();
    // Large reads: a scan costs about what reading the file's bytes costs.
    const int perChunk = std::max(1, (1 << 20) / size);
    seekRecord(1);
    QByteArray chunk;
    for (int first = 1; first <= total; first += perChunk) {
        const int records = std::min(perChunk, total - first + 1);
        chunk.resize(qsizetype(records) * size);
        if (m_file.read(chunk.data(), chunk.size()) != chunk.size())
            throw ArchiveError("short read");
        for (int i = 0; i < records; ++i)
            visit(RecordView(m_layout, chunk.constData() + qsizetype(i) * size), first + i);
    }
}

void Archive::writeAt(int n, const Record& record) {
    seekRecord(n);
    if (!writeChecked(m_file, record.bytes()))
        throw ArchiveError("write failed");
}

void Archive::write(int n, const Record& record) {
    // Beyond the last record a write would leave a gap of empty records.
    if (n < 1 || n > count())
        throw ArchiveError("no such record");
    writeAt(n, record);
}

int Archive::append(const Record& record) {
    // A cut record at the end is overwritten: with 250 bytes and records of 100, the new one
    // starts at byte 200.
    const int n = count() + 1;
    writeAt(n, record);
    return n;
}

void Archive::close() {
    // A second call does nothing.
    if (!m_file.isOpen())
        return;
    const bool flushed = m_file.flush();
    m_file.close();
    if (!flushed || m_file.error() != QFileDevice::NoError)
        throw ArchiveError("close failed");
}
