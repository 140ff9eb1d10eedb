#pragma once
#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

class QPainter;
class QWidget;

// The report engine: pages of positioned items on A4, painted alike on screen, printer and PDF.
//
// Positions and sizes are report units, pixels at 96 per inch, measured from the top-left corner of
// the printable area (the page inside its margins). Font sizes are points.
namespace platform {

constexpr double kReportUnitsPerMm = 96.0 / 25.4;

struct ReportFont {
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool bold = false;
    bool underline = false;
};

struct ReportItem {
    enum class Kind { Text, Line, Picture, Rectangle };
    Kind kind = Kind::Text;
    QString name;
    // A line runs from the rectangle's top-left to its bottom-right corner.
    QRectF rect;
    QString text;
    ReportFont font;
    QColor color = Qt::black;
    QColor background = Qt::transparent;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    // Above 0, the text's lines are set this many units apart, from the top of the rectangle.
    double linePitch = 0;
    // Blank kept inside the rectangle's left and right edges, so that text never touches a fill.
    double padding = 2;
    double lineWidth = 1;
    QImage image;
};

struct ReportPage {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double marginMm = 10;
    std::vector<ReportItem> items;

    // The printable area in report units.
    QSizeF printableSize() const;

    ReportItem& addText(const QString& name, const QRectF& rect, const QString& text, const ReportFont& font,
                        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    ReportItem& addLine(const QPointF& from, const QPointF& to, double width = 1,
                        const QColor& color = Qt::black);
    ReportItem& addPicture(const QString& name, const QRectF& rect, const QImage& image);
    ReportItem& addRectangle(const QRectF& rect, const QColor& fill);

    // The item of that name, or nullptr.
    const ReportItem* find(const QString& name) const;
};

struct ReportDocument {
    QString name;
    QString author;
    // Title of the PDF document.
    QString title;
    std::vector<ReportPage> pages;
    // Subject of the PDF document; none when empty.
    QString subject;
};

// Paints one page on a painter whose device resolution is dpi and whose origin is the top-left of
// the printable area. Positions are scaled by dpi / 96 and fonts follow the same dpi, whatever the
// device's own logical resolution.
void paintReportPage(QPainter& painter, const ReportPage& page, double dpi);

// The print dialog, then the pages to the chosen printer. false when printing failed; a cancelled
// dialog is not a failure.
bool printReport(const ReportDocument& document, QWidget* parent);

// The preview window: print, zoom, pages and close, no editing. Shown modally. Each page keeps its
// own orientation whatever the user picks in the dialog.
void previewReport(const ReportDocument& document, QWidget* parent);

// Writes the pages as a PDF file, replacing any earlier file. The document's title, subject and
// author become the file's; the author is also its creator. false on failure, a full disk or a
// short write included.
bool writeReportPdf(const ReportDocument& document, const QString& path);

// Tests record what would be printed or previewed instead of showing the dialogs.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    // The answer is the outcome of the print (false for a failed print).
    virtual bool print(const ReportDocument& document) = 0;
    virtual void preview(const ReportDocument& document) = 0;
};
void setReportSink(ReportSink* sink);

} // namespace platform
