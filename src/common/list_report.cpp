/*
 * Lays out text lines as landscape pages with a header and a footer band, and prints them.
 * printListReport has buildListReport make the document and passes it to the platform's printing.
 * buildListReport measures how many lines fit, then fills page after page, with listPage drawing
 * the bands and addBlock the lines between them. The measuring and the drawing share the band
 * height, the padding and the line pitch, so a change to one of these constants reaches both.
 */
#include "common/list_report.h"

#include "core/dates.h"
#include "platform/messages.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor kSlateGrey(0x70, 0x80, 0x90);
constexpr double kBandHeight = 30.24;
// The data band is always this much taller than its block of lines.
constexpr double kDataBandPadding = 10;

// Orientation and margin are set before the printable size is read, because the footer's position
// and the band widths come from it.
platform::ReportPage listPage(const QString& title, const QString& footer) {
    platform::ReportPage page;
    page.orientation = QPageLayout::Landscape;
    page.marginMm = 10;
    const QSizeF area = page.printableSize();

    page.addRectangle(QRectF(0, 0, area.width(), kBandHeight), Qt::transparent).name =
        QStringLiteral("PageHeader");
    platform::ReportItem& heading =
        page.addText(QStringLiteral("txtTitolo"), QRectF(7.56, 3.78, 1031.81, 18.90), title,
                     platform::ReportFont{QStringLiteral("Verdana"), 9, true}, Qt::AlignCenter);
    heading.color = Qt::white;
    heading.background = kSlateGrey;

    // The footer band ends at the bottom of the printable area. Its text starts 7.56 lower and is
    // 18.90 high, which leaves 3.78 of the 30.24 below it.
    const double footerTop = area.height() - kBandHeight;
    page.addRectangle(QRectF(0, footerTop, area.width(), kBandHeight), Qt::transparent).name =
        QStringLiteral("PageFooter");
    platform::ReportItem& foot =
        page.addText(QStringLiteral("txtPagina"), QRectF(11.34, footerTop + 7.56, 1028.03, 18.90), footer,
                     platform::ReportFont{QStringLiteral("Verdana"), 8, true}, Qt::AlignCenter);
    foot.color = Qt::white;
    foot.background = kSlateGrey;
    return page;
}

// The block starts directly under the header band. An empty list gives a block of height 0 in a
// band as high as the padding.
void addBlock(platform::ReportPage& page, const QStringList& lines) {
    const double blockHeight = lines.size() * kListReportLinePitch;
    page.addRectangle(QRectF(0, kBandHeight, page.printableSize().width(), blockHeight + kDataBandPadding),
                      Qt::transparent)
        .name = QStringLiteral("MasterData");
    platform::ReportItem& block =
        page.addText(QStringLiteral("txtRiepilogo"), QRectF(11.34, kBandHeight, 1031.81, blockHeight),
                     lines.join(QLatin1Char('\n')), platform::ReportFont{QStringLiteral("Courier New"), 8},
                     Qt::AlignLeft | Qt::AlignVCenter);
    block.linePitch = kListReportLinePitch;
    // A wrapped line would take two printed lines and break the height computed from the number of
    // lines.
    block.wordWrap = false;
}

} // namespace

platform::ReportDocument buildListReport(const QString& title, const QStringList& lines,
                                         const QDateTime& printedAt, bool withAuthor) {
    platform::ReportDocument document;
    document.name = QStringLiteral("Riepilogo dati");
    document.title = title;
    if (withAuthor)
        document.author = QStringLiteral("Lumetra Software");

    const QString footer = QStringLiteral("Stampa eseguita in data ") + formatDate(printedAt.date());
    platform::ReportPage first = listPage(title, footer);
    const double room = first.printableSize().height() - 2 * kBandHeight - kDataBandPadding;
    // Rounded down so that no line is cut: a room of 600 at a pitch of 14 would give 42. The
    // minimum of 1 guarantees that the loop below advances and ends.
    const qsizetype perPage = std::max<qsizetype>(1, qsizetype(std::floor(room / kListReportLinePitch)));

    // One list line is one printed line: a line break inside a line would shift every line after it.
    QStringList printable;
    printable.reserve(lines.size());
    // Each line is copied, as the caller's list is const. A "\r\n" pair becomes two blanks.
    for (QString line : lines) {
        line.replace(QLatin1Char('\r'), QLatin1Char(' '));
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        printable.append(line);
    }

    qsizetype next = 0;
    // The body runs before the test, so an empty list still prints one page with title and footer.
    // With 40 lines to a page, 100 lines make pages of 40, 40 and 20, and 80 make two with no
    // empty third.
    do {
        // The page built for measuring serves as the first one; the later ones are made afresh.
        platform::ReportPage page = document.pages.empty() ? first : listPage(title, footer);
        const qsizetype count = std::min(perPage, printable.size() - next);
        addBlock(page, printable.mid(next, count));
        next += count;
        document.pages.push_back(std::move(page));
    } while (next < printable.size());
    return document;
}

const QString kListPrintFailureText =
    QStringLiteral("Attenzione: non è stato possibile completare la stampa del riepilogo.");

// The footer carries the date of this call. When printing reports failure the user is warned here,
// so a caller that gets false need not show a message of its own.
bool printListReport(QWidget* parent, const QString& title, const QStringList& lines, bool withAuthor) {
    if (platform::printReport(buildListReport(title, lines, QDateTime::currentDateTime(), withAuthor),
                              parent))
        return true;
    platform::showWarning(kListPrintFailureText);
    return false;
}
