#pragma once
#include <QColor>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// A small chart of one series: its points drawn as orthogonal 3D bars or as a 3D pie, with the
// points' labels, value marks, a title, a foot and a legend. The same painting serves the screen and
// the printer.
//
// Positions and sizes are chart units, pixels at 96 per inch; font sizes are points. A painter on
// another device is scaled to chart units before painting, so a printed chart looks as on screen.
namespace platform {

struct ChartFont {
    QString family = QStringLiteral("Verdana");
    double pointSize = 9;
    bool bold = false;
};

struct ChartPoint {
    QString label;
    double value = 0;
    QColor color;
};

enum class ChartKind { Bars, Pie };

struct ChartData {
    QString title;
    ChartFont titleFont{QStringLiteral("Verdana"), 20, true};
    QColor titleColor = Qt::black;
    QString foot;
    ChartFont footFont{QStringLiteral("Verdana"), 11, true};
    QColor footColor = Qt::black;
    QString legendTitle;
    ChartKind kind = ChartKind::Bars;
    bool marks = true;
    // In the order added: the chart never sorts them.
    std::vector<ChartPoint> points;
};

// The shapes a chart is painted from, computed for an area; tests check the drawing through them.
struct ChartBar {
    // The front face; its height is the value's share of the axis.
    QRectF front;
    QColor color;
    double value = 0;
    QString label;
    QRectF labelRect;
    QString markText;
    QRectF markRect;
};

struct ChartSlice {
    // Qt's angles: degrees counter-clockwise from three o'clock; spans are never negative.
    double startDegrees = 0;
    double spanDegrees = 0;
    QColor color;
    double value = 0;
    QString markText;
    QRectF markRect;
    // The mark's leader line, from the pie's edge to the mark.
    QPointF leaderFrom;
    QPointF leaderTo;
};

struct ChartLegendEntry {
    QRectF swatch;
    QRectF textRect;
    QString text;
    QColor color;
};

struct ChartTick {
    double value = 0;
    double y = 0;
    QString text;
};

struct ChartGeometry {
    QRectF titleRect;
    QRectF footRect;
    QRectF legendTitleRect;
    std::vector<ChartLegendEntry> legend;

    // Bars: the front plane of the axes, the offset of the back plane (right and up), the axis.
    QRectF frontPlane;
    QPointF depth;
    double axisLow = 0;
    double axisHigh = 1;
    double zeroY = 0;
    std::vector<ChartTick> ticks;
    bool labelsUpright = false; // month labels written bottom to top when they do not fit across
    std::vector<ChartBar> bars;

    // Pie: the top face's ellipse and the thickness below it.
    QRectF pieRect;
    double pieThickness = 0;
    std::vector<ChartSlice> slices;
};

ChartGeometry chartGeometry(const ChartData& data, const QRectF& area);

// Paints the chart inside the area, on a white ground; the painter works in chart units.
void paintChart(QPainter& painter, const ChartData& data, const QRectF& area);

// The chart as a control of a window.
class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);

    const ChartData& data() const { return m_data; }
    void setData(const ChartData& data);

    // The series.
    void clearPoints();
    void addPoint(const QString& label, double value, const QColor& color);
    void setKind(ChartKind kind);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartData m_data;
};

// Printing a chart: the print dialog with a proposed number of copies, then one print job per copy
// the dialog ends with, each a landscape page with the chart filling it. A test installs a
// ChartPrinter that records the jobs instead.
class ChartPrinter {
public:
    virtual ~ChartPrinter() = default;
    // The print dialog: false when cancelled; the user may change the copies.
    virtual bool choose(int& copies) = 0;
    // One job of one page; false when it failed.
    virtual bool printJob(const ChartData& data, QPageLayout::Orientation orientation) = 0;
};

// nullptr restores the real printer.
void setChartPrinter(ChartPrinter* printer);

// One page of a printer (or of a PDF) with the chart filling its printable area; false when the
// device cannot be painted on.
bool paintChartPage(QPagedPaintDevice& device, const ChartData& data);

struct ChartPrintOutcome {
    int jobs = 0;
    bool failed = false;
};

// Nothing is shown or printed for fewer than one copy.
ChartPrintOutcome printChart(const ChartData& data, int copies, QWidget* parent);

} // namespace platform
