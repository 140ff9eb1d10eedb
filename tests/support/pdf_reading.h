#pragma once
// Reads back a PDF the program wrote, through poppler's command-line tools.
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace pdf_reading {

inline QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the whole file, laid out as on the page.
inline QString text(const QString& path) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// The text of one page (from 1).
inline QString pageText(const QString& path, int page) {
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), path, QStringLiteral("-")});
}

struct Word {
    int page = 0; // from 1
    QString text;
    QRectF box; // points, from the top-left corner of the paper
};

inline QList<Word> words(const QString& path) {
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> found;
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        const double x0 = match.captured(1).toDouble(), y0 = match.captured(2).toDouble();
        const double x1 = match.captured(3).toDouble(), y1 = match.captured(4).toDouble();
        found.append({page, match.captured(5), QRectF(QPointF(x0, y0), QPointF(x1, y1))});
    }
    return found;
}

// pdfinfo's fields: "Pages", "Title", "Author", "Subject", "Creator", ... With pages, also
// "Page 1 size" and so on.
inline QMap<QString, QString> info(const QString& path, bool withPages = false) {
    QStringList arguments;
    if (withPages)
        arguments << QStringLiteral("-f") << QStringLiteral("1") << QStringLiteral("-l")
                  << QStringLiteral("99");
    arguments << path;
    QMap<QString, QString> fields;
    for (const QString& line : run(QStringLiteral("pdfinfo"), arguments).split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            fields.insert(line.left(colon).simplified(), line.mid(colon + 1).trimmed());
    }
    return fields;
}

// A rectangle in report units (96 per inch, from the printable area) in points from the paper's
// corner, for a page whose margins are marginMm.
inline QRectF reportToPoints(const QRectF& rect, double marginMm = 10) {
    const double margin = marginMm / 25.4 * 72;
    const double f = 72.0 / 96.0;
    return QRectF(margin + rect.x() * f, margin + rect.y() * f, rect.width() * f, rect.height() * f);
}

} // namespace pdf_reading
