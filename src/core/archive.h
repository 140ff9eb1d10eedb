#pragma once
#include "core/record.h"

#include <QFile>
#include <QString>
#include <functional>
#include <stdexcept>

// An archive file: records of one size, one after the other. Records keep
// the order in which they were appended; they are overwritten in place or appended, never removed.
//
// Every failure throws ArchiveError; the window turns it into the archive message. The file is open
// only while the Archive object lives.

class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one message for a failed access to an archive.
extern const QString kArchiveErrorText;

// Where an archive lies: a full path (a year file named by a window's lblFile) as it stands, a
// file name ("Clienti.pro") in the folder of the executable.
QString archivePath(const QString& nameOrPath);

class Archive {
public:
    // Opens the file (a name or a full path, as archivePath) for reading and writing, creating it
    // empty when it is missing.
    Archive(const QString& nameOrPath, const RecordLayout& layout);
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    // Whole records; a trailing piece shorter than a record does not count.
    int count() const;

    // Record n, 1-based.
    Record read(int n);

    // Every record in file order; the visitor gets the record and its number.
    void forEach(const std::function<void(const RecordView&, int number)>& visit);

    // Overwrites record n, which must already exist.
    void write(int n, const Record& record);

    // Writes the record after the last one and returns its number.
    int append(const Record& record);

    // Releases the file, reporting a write that did not reach it.
    void close();

private:
    void seekRecord(int n);
    void writeAt(int n, const Record& record);

    const RecordLayout& m_layout;
    QFile m_file;
};
