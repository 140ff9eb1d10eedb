#include "platform/report.h"

#include "platform/modal.h"

#include <QFile>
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

QFont fontFor(const ReportFont& f) {
    QFont font(f.family);
    font.setPointSizeF(f.pointSize);
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    return font;
}

void paintText(QPainter& painter, const ReportItem& item, double f) {
    const QRectF rect = scaled(item.rect, f);
    if (item.background.alpha() > 0)
        painter.fillRect(rect, item.background);
    painter.setFont(fontFor(item.font));
    painter.setPen(item.color);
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

void paintDocument(QPainter& painter, QPagedPaintDevice& device, const ReportDocument& document, double dpi) {
    bool first = true;
    for (const ReportPage& page : document.pages) {
        if (!first) {
            device.setPageLayout(layoutFor(page));
            device.newPage();
        }
        first = false;
        paintReportPage(painter, page, dpi);
    }
}

} // namespace

QSizeF ReportPage::printableSize() const {
    const QSizeF paper = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    QSizeF size = orientation == QPageLayout::Portrait ? paper : paper.transposed();
    return QSizeF((size.width() - 2 * marginMm) * kReportUnitsPerMm,
                  (size.height() - 2 * marginMm) * kReportUnitsPerMm);
}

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

const ReportItem* ReportPage::find(const QString& name) const {
    for (const ReportItem& item : items)
        if (item.name == name)
            return &item;
    return nullptr;
}

void paintReportPage(QPainter& painter, const ReportPage& page, double dpi) {
    const double f = dpi / 96.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ReportItem& item : page.items) {
        switch (item.kind) {
        case ReportItem::Kind::Text:
            paintText(painter, item, f);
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

bool printReport(const ReportDocument& document, QWidget* parent) {
    if (activeSink)
        return activeSink->print(document);
    if (document.pages.empty())
        return true;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.name);
    printer.setPageLayout(layoutFor(document.pages.front()));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return true;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    paintDocument(painter, printer, document, printer.resolution());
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
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&document](QPrinter* target) {
        QPainter painter(target);
        paintDocument(painter, *target, document, target->resolution());
    });
    showModal(&dialog);
}

bool writeReportPdf(const ReportDocument& document, const QString& path) {
    if (document.pages.empty())
        return false;
    // QPdfWriter gives no error of its own for a file it cannot write: check the file first.
    {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            return false;
    }
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setTitle(document.title);
    writer.setCreator(document.author);
    writer.setPageLayout(layoutFor(document.pages.front()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    paintDocument(painter, writer, document, writer.resolution());
    return painter.end();
}

void setReportSink(ReportSink* sink) {
    activeSink = sink;
}

} // namespace platform
