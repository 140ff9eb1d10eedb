/*
 * Turns a document of pages with positioned items into paper, an on-screen preview or a PDF file
 * through one painting path: paintDocument steps through the pages and paintReportPage scales each
 * from 96 units per inch to the device's resolution. Pages are A4 with one margin for all four
 * sides. An installed sink takes over printing and previewing before any dialog is made, but has
 * no part in PDF writing. The PDF is built in memory, then extended with author and subject, and
 * only then written to its path.
 */
#include "platform/report.h"

#include "core/checked_write.h"
#include "platform/modal.h"

#include <algorithm>

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace platform {
namespace {

ReportSink* activeSink = nullptr;

QPageLayout layoutFor(const ReportPage& page) {
    return QPageLayout(QPageSize(QPageSize::A4), page.orientation,
                       QMarginsF(page.marginMm, page.marginMm, page.marginMm, page.marginMm),
                       QPageLayout::Millimeter);
}

QRectF scaled(const QRectF& r, double f) {
    return QRectF(r.x() * f, r.y() * f, r.width() * f, r.height() * f);
}

// Points on a device of `dpi`: the painter sizes point fonts by its device's logical resolution,
// which may differ from the resolution the page is painted at (an image, a scaled preview).
QFont fontFor(const ReportFont& f, double pointScale) {
    QFont font(f.family);
    font.setPointSizeF(f.pointSize * pointScale);
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    return font;
}

void paintText(QPainter& painter, const ReportItem& item, double f, double pointScale) {
    // The background covers the whole rectangle; the padding taken off below narrows only the
    // text, at left and right.
    const QRectF filled = scaled(item.rect, f);
    if (item.background.alpha() > 0)
        painter.fillRect(filled, item.background);
    painter.setFont(fontFor(item.font, pointScale));
    painter.setPen(item.color);
    const QRectF rect = filled.adjusted(item.padding * f, 0, -item.padding * f, 0);
    // With a fixed pitch each line gets its own strip, whatever the font's line height. A pitch of
    // 16 units at 600 dpi is 100 device pixels, so the third line starts 200 below the top. Word
    // wrap does not apply here.
    if (item.linePitch > 0) {
        const QStringList lines = item.text.split(QLatin1Char('\n'));
        const double pitch = item.linePitch * f;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QRectF lineRect(rect.x(), rect.y() + i * pitch, rect.width(), pitch);
            painter.drawText(lineRect, int(item.alignment) | Qt::TextSingleLine, lines[i]);
        }
        return;
    }
    const int flags = int(item.alignment) | (item.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    painter.drawText(rect, flags, item.text);
}

// Pages first to last, from 0; all of them by default.
void paintDocument(QPainter& painter, QPagedPaintDevice& device, const ReportDocument& document, double dpi,
                   size_t first = 0, size_t last = size_t(-1)) {
    // With no pages, size() - 1 wraps round to the largest size_t, which is why the loop also
    // checks i against the size.
    last = std::min(last, document.pages.size() - 1);
    const ReportPage* previous = nullptr;
    for (size_t i = first; i <= last && i < document.pages.size(); ++i) {
        const ReportPage& page = document.pages[i];
        // The first page painted needs no newPage, as beginning the painter has already opened it
        // with the layout the caller set. For later pages the layout must be set before newPage to
        // take effect on the new page.
        if (previous) {
            // Some engines refuse a layout change while printing; change it only where pages differ.
            if (page.orientation != previous->orientation || page.marginMm != previous->marginMm)
                device.setPageLayout(layoutFor(page));
            device.newPage();
        }
        previous = &page;
        paintReportPage(painter, page, dpi);
    }
}

// A PDF text string in UTF-16, as hex.
QByteArray pdfText(const QString& text) {
    // Each UTF-16 unit becomes four hex digits after the byte-order mark, so "Aè" gives
    // <FEFF004100E8>. Hex also spares escaping brackets and backslashes.
    QByteArray bytes("<FEFF");
    for (const QChar c : text)
        bytes += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return bytes + '>';
}

// Takes the text from the key to the next '/' or '>', trimmed: from "/Size 12 /Info 2 0 R" the key
// Info gives "2 0 R". A missing key gives an empty result, which the caller treats as a reason to
// stop.
QByteArray trailerValue(const QByteArray& trailer, const char* key) {
    const QByteArray name = QByteArray("/") + key;
    const qsizetype at = trailer.indexOf(name);
    if (at < 0)
        return QByteArray();
    qsizetype end = at + name.size();
    while (end < trailer.size() && trailer[end] != '/' && trailer[end] != '>')
        ++end;
    return trailer.mid(at + name.size(), end - at - name.size()).trimmed();
}

// QPdfWriter has no author or subject of its own: an incremental update appended to the written
// bytes replaces the document information with one that adds them. Any surprise in the bytes leaves
// them as written.
void addAuthorAndSubject(QByteArray& pdf, const ReportDocument& document) {
    if (document.author.isEmpty() && document.subject.isEmpty())
        return;
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startAt < trailerAt)
        return;
    const QByteArray trailer = pdf.mid(trailerAt, startAt - trailerAt);
    const QByteArray size = trailerValue(trailer, "Size");
    const QByteArray root = trailerValue(trailer, "Root");
    const QByteArray info = trailerValue(trailer, "Info");
    const qsizetype eofAt = pdf.indexOf("%%EOF", startAt);
    if (eofAt < 0)
        return;
    // The 9 skips the word "startxref"; what remains before the end mark is the offset of the
    // existing cross-reference table, needed for /Prev below.
    const QByteArray previousXref = pdf.mid(startAt + 9, eofAt - startAt - 9).trimmed();
    // A reference such as "2 0 R" splits into object number, generation and "R". An empty one
    // splits into a single part and fails the size check.
    const QList<QByteArray> infoRef = info.split(' ');
    if (size.isEmpty() || root.isEmpty() || infoRef.size() != 3 || previousXref.isEmpty())
        return;
    // The leading line break keeps a search for object 2 from matching the end of "12 0 obj".
    const QByteArray objectHead = "\n" + infoRef[0] + ' ' + infoRef[1] + " obj\n<<";
    const qsizetype bodyAt = pdf.indexOf(objectHead);
    const qsizetype bodyEnd = bodyAt < 0 ? -1 : pdf.indexOf(">>\nendobj", bodyAt);
    if (bodyEnd < 0)
        return;
    // The old entries are copied into the new object, because it replaces the old one as a whole
    // and the title would otherwise be lost.
    const QByteArray body = pdf.mid(bodyAt + objectHead.size(), bodyEnd - bodyAt - objectHead.size());

    QByteArray update;
    // One past the old end, as the update begins with a line break and the offset must point at
    // the object number itself.
    const qsizetype objectAt = pdf.size() + 1;
    update += '\n' + infoRef[0] + ' ' + infoRef[1] + " obj\n<<" + body;
    if (!document.author.isEmpty())
        update += "/Author " + pdfText(document.author) + '\n';
    if (!document.subject.isEmpty())
        update += "/Subject " + pdfText(document.subject) + '\n';
    update += ">>\nendobj\n";
    // Must be taken before the table is appended: it is the offset at which "xref" will stand.
    const qsizetype xrefAt = pdf.size() + update.size();
    // A table with one entry, for the replaced object. The entry has a fixed width of 20 bytes, so
    // offset 5001 is written as 0000005001 and the space before the line break counts.
    update += "xref\n" + infoRef[0] + " 1\n" + QByteArray::number(objectAt).rightJustified(10, '0') + ' ' +
              infoRef[1].rightJustified(5, '0') + " n \n";
    // Size stays the same because no object number is added, and /Prev leads readers to the older
    // table for all other objects.
    update += "trailer\n<<\n/Size " + size + "\n/Info " + info + "\n/Root " + root + "\n/Prev " +
              previousXref + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    pdf += update;
}

} // namespace

// The paper less the margin on both sides, in report units. With 10 mm margins a portrait page
// leaves 190 by 277 mm, a landscape one 277 by 190.
QSizeF ReportPage::printableSize() const {
    const QSizeF paper = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    QSizeF size = orientation == QPageLayout::Portrait ? paper : paper.transposed();
    return QSizeF((size.width() - 2 * marginMm) * kReportUnitsPerMm,
                  (size.height() - 2 * marginMm) * kReportUnitsPerMm);
}

// Returns the stored item, so that the caller can go on to set its padding, colours or line pitch.
// Use the reference before adding another item.
ReportItem& ReportPage::addText(const QString& name, const QRectF& rect, const QString& text,
                                const ReportFont& font, Qt::Alignment alignment) {
    ReportItem item;
    item.kind = ReportItem::Kind::Text;
    item.name = name;
    item.rect = rect;
    item.text = text;
    item.font = font;
    item.alignment = alignment;
    items.push_back(item);
    return items.back();
}

// The two ends are kept as the rectangle's corners. A line from (10, 50) to (30, 20) has a height
// of -30, and normalizing the rectangle would turn it into the other diagonal.
ReportItem& ReportPage::addLine(const QPointF& from, const QPointF& to, double width, const QColor& color) {
    ReportItem item;
    item.kind = ReportItem::Kind::Line;
    item.rect = QRectF(from, to);
    item.lineWidth = width;
    item.color = color;
    items.push_back(item);
    return items.back();
}

ReportItem& ReportPage::addPicture(const QString& name, const QRectF& rect, const QImage& image) {
    ReportItem item;
    item.kind = ReportItem::Kind::Picture;
    item.name = name;
    item.rect = rect;
    item.image = image;
    items.push_back(item);
    return items.back();
}

ReportItem& ReportPage::addRectangle(const QRectF& rect, const QColor& fill) {
    ReportItem item;
    item.kind = ReportItem::Kind::Rectangle;
    item.rect = rect;
    item.background = fill;
    items.push_back(item);
    return items.back();
}

// Where several items share a name, the first one added is found.
const ReportItem* ReportPage::find(const QString& name) const {
    for (const ReportItem& item : items)
        if (item.name == name)
            return &item;
    return nullptr;
}

void paintReportPage(QPainter& painter, const ReportPage& page, double dpi) {
    const double f = dpi / 96.0;
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    // Corrects fonts when the page is painted at another resolution than the device reports. At
    // 600 dpi on a 96 dpi device the factor is 6.25: a 9 point font is set as 56.25 points and
    // comes out 75 pixels high, as 9 points are at 600 dpi.
    const double pointScale = deviceDpi > 0 ? dpi / deviceDpi : 1.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Items are painted in the order added and later ones cover earlier ones, so a filled
    // rectangle has to be added before the text that stands on it.
    for (const ReportItem& item : page.items) {
        switch (item.kind) {
        case ReportItem::Kind::Text:
            paintText(painter, item, f, pointScale);
            break;
        case ReportItem::Kind::Line:
            painter.setPen(QPen(item.color, item.lineWidth * f));
            painter.drawLine(item.rect.topLeft() * f, item.rect.bottomRight() * f);
            break;
        case ReportItem::Kind::Picture:
            if (!item.image.isNull())
                painter.drawImage(scaled(item.rect, f), item.image);
            break;
        case ReportItem::Kind::Rectangle:
            painter.fillRect(scaled(item.rect, f), item.background);
            break;
        }
    }
    painter.restore();
}

// Without a sink, an empty document, a cancelled dialog and a range past the last page all return
// true with nothing printed; false is kept for a painter that cannot begin or end.
bool printReport(const ReportDocument& document, QWidget* parent) {
    if (activeSink)
        return activeSink->print(document);
    if (document.pages.empty())
        return true;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.name);
    printer.setPageLayout(layoutFor(document.pages.front()));
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, int(document.pages.size()));
    showModal(&dialog);
    if (dialog.result() != QDialog::Accepted)
        return true;
    size_t first = 0;
    size_t last = document.pages.size() - 1;
    // The dialog counts pages from 1: a range of 2 to 4 becomes indexes 1 to 3. An end before the
    // start prints the start page alone, and an end past the document is cut back in
    // paintDocument.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = size_t(printer.fromPage() - 1);
        last = size_t(std::max(printer.toPage(), printer.fromPage()) - 1);
        if (first >= document.pages.size())
            return true;
    }
    // The pages are laid out for their own paper and orientation, whatever the dialog's settings.
    printer.setPageLayout(layoutFor(document.pages[first]));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    paintDocument(painter, printer, document, printer.resolution(), first, last);
    return painter.end();
}

void previewReport(const ReportDocument& document, QWidget* parent) {
    if (activeSink) {
        activeSink->preview(document);
        return;
    }
    if (document.pages.empty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.name);
    printer.setPageLayout(layoutFor(document.pages.front()));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(document.name);
    dialog.resize(1000, 700);
    // The dialog asks for the pages again whenever its preview has to be redrawn, so the handler
    // sets the first page's layout each time, undoing a change made in the dialog or left by a
    // later page. Holding the document by reference works because the dialog does not outlive this
    // call.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&document](QPrinter* target) {
        target->setPageLayout(layoutFor(document.pages.front()));
        QPainter painter(target);
        paintDocument(painter, *target, document, target->resolution());
    });
    showModal(&dialog);
}

bool writeReportPdf(const ReportDocument& document, const QString& path) {
    // Unlike printing, an empty document counts as a failure here, since no file is written.
    if (document.pages.empty())
        return false;
    // The whole document is made in memory and written once, checked: QPdfWriter reports no failed
    // write of its own, so a full disk would otherwise leave a cut file that looks written.
    QByteArray pdf;
    {
        // The inner block ends the painter, the writer and the buffer, in that order, before the
        // bytes are touched again; the update below needs the finished trailer.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setTitle(document.title);
        writer.setCreator(document.author);
        writer.setPageLayout(layoutFor(document.pages.front()));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        paintDocument(painter, writer, document, writer.resolution());
        if (!painter.end())
            return false;
    }
    addAuthorAndSubject(pdf, document);
    return writeWholeFile(path, pdf);
}

void setReportSink(ReportSink* sink) {
    activeSink = sink;
}

} // namespace platform
