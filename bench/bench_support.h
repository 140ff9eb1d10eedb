#pragma once
// What every benchmark shares: the timing, the seeded text maker, the chunked record writer, the
// plain read and write the timings are measured against, the report line and the program folder.

#include "core/app_folder.h"
#include "core/record.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace bench {

// The best of a few runs, in milliseconds: the machine's noise only ever adds time. `prepare` runs
// before each run, outside the timing.
inline double bestTime(const std::function<void()>& work, const std::function<void()>& prepare = {},
                       int runs = 5) {
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// Repeatable texts from a fixed seed.
class TextMaker {
public:
    explicit TextMaker(unsigned seed) : m_random(seed) {}
    QString pick(const QStringList& words) { return words[int(m_random() % words.size())]; }
    int number(int below) { return int(m_random() % unsigned(below)); }
    QString words(const QStringList& from, int count) {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << pick(from);
        return out.join(QLatin1Char(' '));
    }

private:
    std::mt19937 m_random;
};

// Writes records to a new file in chunks of 4 MB; any failure ends the benchmark with `what`.
class RecordFileWriter {
public:
    RecordFileWriter(const QString& path, const char* what) : m_file(path), m_what(what) {
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot create %s", m_what);
    }
    void add(const Record& record) {
        m_chunk += record.bytes();
        if (m_chunk.size() >= (1 << 22))
            flush();
    }
    void finish() {
        flush();
        m_file.close();
    }

private:
    void flush() {
        if (m_file.write(m_chunk) != m_chunk.size())
            qFatal("cannot write %s", m_what);
        m_chunk.clear();
    }
    QFile m_file;
    const char* m_what;
    QByteArray m_chunk;
};

inline qint64 plainRead(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 total = 0;
    unsigned char check = 0;
    for (qint64 got; (got = file.read(buffer.data(), buffer.size())) > 0;) {
        total += got;
        check ^= static_cast<unsigned char>(buffer[0]);
    }
    return total + check;
}

inline void plainWrite(const QString& path, qint64 bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    const QByteArray buffer(1 << 20, 'x');
    for (qint64 left = bytes; left > 0; left -= buffer.size()) {
        const qint64 piece = std::min<qint64>(left, buffer.size());
        if (file.write(buffer.constData(), piece) != piece)
            qFatal("write failed");
    }
    file.close();
}

inline void report(const char* what, double ms, double reference, const char* target, int width = 44) {
    std::printf("%-*s %9.1f ms  %5.2f x plain read   %s\n", width, what, ms, ms / reference, target);
}

// Before the QApplication: the offscreen platform unless another is asked for.
inline void preferOffscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The program folder: a folder given on the command line is used and kept; otherwise `temporary`.
inline void useProgramFolder(const QTemporaryDir& temporary) {
    const QStringList arguments = QCoreApplication::arguments();
    const QString folder = arguments.size() > 1 ? arguments[1] : temporary.path();
    if (folder.isEmpty())
        qFatal("no temporary folder");
    core::setExecutableFolder(folder);
}

} // namespace bench
