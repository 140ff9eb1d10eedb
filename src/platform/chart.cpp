/*
 * Lays out and paints bar and pie charts, on screen and on paper. chartGeometry first works out
 * every rectangle, tick and angle without a painter; the paint functions then draw from that
 * result, so a change of position belongs in the layout half. paintChart joins the two and serves
 * both ChartView and paintChartPage. Printing goes through a ChartPrinter, either the one set by
 * setChartPrinter or a dialog made for the call, which is asked once for the copies and then runs
 * one job per copy.
 */
#include "platform/chart.h"

#include "core/numbers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace platform {
namespace {

constexpr double kMargin = 10;
constexpr double kGap = 6;
const ChartFont kSmallFont{QStringLiteral("Verdana"), 8, false};
const ChartFont kLegendFont{QStringLiteral("Verdana"), 9, false};
const QColor kMarkFill(255, 255, 225);
const QColor kWallFill(236, 236, 236);
const QColor kFloorFill(214, 214, 214);
const QColor kGridColour(180, 180, 180);
const QColor kOutline(40, 40, 40);

// Pixel-sized: the painter is scaled to chart units, so a point size would be scaled twice.
QFont fontFor(const ChartFont& chartFont) {
    QFont font(chartFont.family);
    // Chart units are 96 to the inch and points 72: 9 points give 12 pixels, 8 give 10.67, rounded
    // to 11. The lower limit of 1 is there because Qt does not accept a pixel size of zero.
    font.setPixelSize(std::max(1, int(std::lround(chartFont.pointSize * 96.0 / 72.0))));
    font.setBold(chartFont.bold);
    return font;
}

// NaN and infinity count as zero in the layout, so that one such value cannot spoil the axis or
// the pie's total. The marks are still made from the value as given.
double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0;
}

// A step of 1, 2 or 5 times a power of ten giving five to ten intervals over the range.
double niceStep(double range) {
    // The range must be above zero, or the logarithm has no usable result; layOutBars sees to
    // that. The eighth is then rounded up: a range of 42 gives 5.25, whose magnitude is 1, so the
    // factor becomes 10 and the step 10.
    const double raw = range / 8;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double normal = raw / magnitude;
    const double factor = normal <= 1 ? 1 : normal <= 2 ? 2 : normal <= 5 ? 5 : 10;
    return factor * magnitude;
}

struct Frame {
    QRectF plot;
};

// Title at the top, foot at the bottom, the legend above the foot; what is left is the plot.
Frame layOutFrame(const ChartData& data, const QRectF& area, ChartGeometry& geometry) {
    // top and bottom close in on each other as title, foot and legend take their share, so the
    // order of these blocks decides what lies outermost. An empty text takes no space and leaves
    // its rectangle unset.
    double top = area.top() + kMargin;
    double bottom = area.bottom() - kMargin;
    const double width = std::max(0.0, area.width() - 2 * kMargin);
    const double left = area.left() + kMargin;

    if (!data.title.isEmpty()) {
        const double height = QFontMetricsF(fontFor(data.titleFont)).height();
        geometry.titleRect = QRectF(left, top, width, height);
        top += height + kGap;
    }
    if (!data.foot.isEmpty()) {
        const double height = QFontMetricsF(fontFor(data.footFont)).height();
        geometry.footRect = QRectF(left, bottom - height, width, height);
        bottom -= height + kGap;
    }

    // The legend flows in rows, centred; its title starts the first row.
    const QFontMetricsF metrics(fontFor(kLegendFont));
    const double rowHeight = metrics.height() + 4;
    const double swatch = metrics.height() * 0.75;
    struct Piece {
        double width;
        int entry; // -1 for the title
    };
    // The rows are collected first and placed afterwards, because the legend stands on the foot
    // and its top is known only once the rows are counted.
    std::vector<std::vector<Piece>> rows(1);
    double rowWidth = 0;
    auto place = [&](double pieceWidth, int entry) {
        // A piece starts a new row when it would pass the width, but not if the row is still
        // empty, so a piece wider than the chart gets a row to itself. With a width of 300, pieces
        // of 120, 120 and 90 break before the third.
        if (!rows.back().empty() && rowWidth + pieceWidth > width) {
            rows.emplace_back();
            rowWidth = 0;
        }
        rows.back().push_back({pieceWidth, entry});
        rowWidth += pieceWidth;
    };
    if (!data.legendTitle.isEmpty())
        place(metrics.horizontalAdvance(data.legendTitle) + 12, -1);
    for (int i = 0; i < int(data.points.size()); ++i)
        place(swatch + 4 + metrics.horizontalAdvance(data.points[size_t(i)].label) + 14, i);
    // Without a legend title and without points the first row stays empty, and the legend takes no
    // height.
    if (!rows.front().empty()) {
        const double legendHeight = double(rows.size()) * rowHeight;
        double y = bottom - legendHeight;
        for (const auto& row : rows) {
            double used = 0;
            for (const Piece& piece : row)
                used += piece.width;
            double x = left + std::max(0.0, (width - used) / 2);
            for (const Piece& piece : row) {
                if (piece.entry < 0) {
                    geometry.legendTitleRect = QRectF(x, y, piece.width, rowHeight);
                } else {
                    const ChartPoint& point = data.points[size_t(piece.entry)];
                    ChartLegendEntry entry;
                    entry.swatch = QRectF(x, y + (rowHeight - swatch) / 2, swatch, swatch);
                    entry.textRect = QRectF(x + swatch + 4, y, piece.width - swatch - 4, rowHeight);
                    entry.text = point.label;
                    entry.color = point.color;
                    geometry.legend.push_back(entry);
                }
                x += piece.width;
            }
            y += rowHeight;
        }
        bottom -= legendHeight + kGap;
    }
    return {QRectF(left, top, width, std::max(0.0, bottom - top))};
}

// Sizes a mark to its text, with 4 units of padding left and right and 2 above and below. side
// names the edge of the mark that touches the anchor: with AlignLeft the mark extends to the right
// of it.
QRectF markRectAround(const QString& text, const QPointF& anchor, Qt::Alignment side) {
    const QFontMetricsF metrics(fontFor(kSmallFont));
    const QSizeF size(metrics.horizontalAdvance(text) + 8, metrics.height() + 4);
    QRectF rect(QPointF(0, 0), size);
    if (side & Qt::AlignBottom) // the mark's bottom edge on the anchor
        rect.moveCenter(QPointF(anchor.x(), anchor.y() - size.height() / 2));
    else if (side & Qt::AlignTop)
        rect.moveCenter(QPointF(anchor.x(), anchor.y() + size.height() / 2));
    else if (side & Qt::AlignLeft)
        rect.moveCenter(QPointF(anchor.x() + size.width() / 2, anchor.y()));
    else
        rect.moveCenter(QPointF(anchor.x() - size.width() / 2, anchor.y()));
    return rect;
}

void layOutBars(const ChartData& data, const QRectF& plot, ChartGeometry& geometry) {
    const QFontMetricsF metrics(fontFor(kSmallFont));
    // Both limits start at zero, so the axis contains the zero line from which the bars grow, even
    // when the values all lie on one side of it.
    double low = 0;
    double high = 0;
    for (const ChartPoint& point : data.points) {
        low = std::min(low, finiteOrZero(point.value));
        high = std::max(high, finiteOrZero(point.value));
    }
    // With no points, or only zeros, the range would be zero; the axis then runs from 0 to 1.
    if (high - low <= 0 || !std::isfinite(high - low))
        high = low + 1;
    const double step = niceStep(high - low);
    // The limits are widened to whole steps. Values from -5 to 37 give a step of 10 and an axis
    // from -10 to 40.
    geometry.axisLow = std::floor(low / step) * step;
    geometry.axisHigh = std::ceil(high / step) * step;
    if (geometry.axisHigh <= geometry.axisLow)
        geometry.axisHigh = geometry.axisLow + step;

    std::vector<QString> tickTexts;
    double axisWidth = 0;
    // The extra half step keeps the last tick when the running sum ends slightly above axisHigh.
    for (double value = geometry.axisLow; value <= geometry.axisHigh + step / 2; value += step) {
        // Sums of steps drift; ticks show the value the step gives.
        const double tick = std::round(value / step) * step;
        tickTexts.push_back(formatNumber(tick));
        // The height is filled in further down. It depends on the plane, whose bottom depends on
        // whether the labels stand upright, which depends on the slot width and so on the widest
        // tick text measured in this loop.
        geometry.ticks.push_back({tick, 0, tickTexts.back()});
        axisWidth = std::max(axisWidth, metrics.horizontalAdvance(tickTexts.back()));
    }
    axisWidth += 8;

    const double depth = std::min(plot.width(), plot.height()) * 0.06;
    // Up and to the right, as y grows downwards.
    geometry.depth = QPointF(depth, -depth);
    // A mark is the text height plus 4 and stands 3 away from its bar, so 8 above the text height
    // holds both with one unit to spare.
    const double markHeight = data.marks ? metrics.height() + 8 : 0;
    const bool negatives = low < 0;

    const int count = int(data.points.size());
    const double planeWidth = std::max(0.0, plot.width() - axisWidth - depth);
    const double slot = count > 0 ? planeWidth / count : planeWidth;
    double widestLabel = 0;
    for (const ChartPoint& point : data.points)
        widestLabel = std::max(widestLabel, metrics.horizontalAdvance(point.label));
    // One label too wide for its slot turns them all, so that the row stays uniform. The labels
    // then need the widest text as height instead of one line.
    geometry.labelsUpright = widestLabel > slot - 4;
    const double labelHeight = (geometry.labelsUpright ? widestLabel : metrics.height()) + 6;

    const double planeTop = plot.top() + markHeight + depth;
    // In a very low plot the labels and marks can need more than there is; the plane then shrinks
    // to zero height instead of turning over.
    const double planeBottom = std::max(planeTop, plot.bottom() - labelHeight - (negatives ? markHeight : 0));
    geometry.frontPlane = QRectF(QPointF(plot.left() + axisWidth, planeTop),
                                 QPointF(plot.left() + axisWidth + planeWidth, planeBottom));
    const QRectF& plane = geometry.frontPlane;
    const double span = geometry.axisHigh - geometry.axisLow;
    // axisLow lies on the plane's bottom edge and axisHigh on its top. With an axis from -10 to 40
    // and a plane 300 high, zero lies 10 / 50 * 300 = 60 above the bottom.
    auto yOf = [&](double value) {
        return plane.bottom() - (value - geometry.axisLow) / span * plane.height();
    };
    geometry.zeroY = yOf(0);
    for (ChartTick& tick : geometry.ticks)
        tick.y = yOf(tick.value);

    // The bar takes the middle 60 percent of its slot: a slot of 50 gives a bar of 30 with 10 free
    // on each side.
    const double barWidth = slot * 0.6;
    const double labelTop = plane.bottom() + (negatives ? markHeight : 0) + 4;
    for (int i = 0; i < count; ++i) {
        const ChartPoint& point = data.points[size_t(i)];
        const double value = finiteOrZero(point.value);
        ChartBar bar;
        bar.color = point.color;
        bar.value = point.value;
        bar.label = point.label;
        const double x = plane.left() + slot * i + (slot - barWidth) / 2;
        const double y = yOf(value);
        // Taking the smaller and larger y keeps the height from going negative: a positive bar
        // ends at zeroY, a negative one starts there.
        bar.front = QRectF(QPointF(x, std::min(y, geometry.zeroY)),
                           QPointF(x + barWidth, std::max(y, geometry.zeroY)));
        if (data.marks) {
            bar.markText = formatNumber(point.value);
            // Above a positive bar the mark has to clear the slanted top face, hence the shift by
            // the depth and by half of it sideways. Under a negative bar there is no such face.
            if (value >= 0)
                bar.markRect = markRectAround(
                    bar.markText, QPointF(x + barWidth / 2 + depth / 2, bar.front.top() - depth - 3),
                    Qt::AlignBottom);
            else
                bar.markRect = markRectAround(bar.markText, QPointF(x + barWidth / 2, bar.front.bottom() + 3),
                                              Qt::AlignTop);
        }
        const double slotLeft = plane.left() + slot * i;
        // The rectangle is the one the turned text covers on the chart: as wide as a line is high,
        // and as high as the text is long.
        if (geometry.labelsUpright)
            bar.labelRect = QRectF(slotLeft + (slot - metrics.height()) / 2, labelTop, metrics.height(),
                                   metrics.horizontalAdvance(point.label));
        else
            bar.labelRect = QRectF(slotLeft, labelTop, slot, metrics.height());
        geometry.bars.push_back(bar);
    }
}

// Angles run anticlockwise from three o'clock, as in QPainterPath's arcs; the sine is subtracted
// because y grows downwards.
QPointF onEllipse(const QRectF& rect, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return QPointF(rect.center().x() + rect.width() / 2 * std::cos(radians),
                   rect.center().y() - rect.height() / 2 * std::sin(radians));
}

void layOutPie(const ChartData& data, const QRectF& plot, ChartGeometry& geometry) {
    const QFontMetricsF metrics(fontFor(kSmallFont));
    double widestMark = 0;
    double total = 0;
    for (const ChartPoint& point : data.points) {
        // A slice shows the size of a value without its sign, while its mark keeps the sign.
        // Values 30 and -10 make a total of 40 and slices of 270 and 90 degrees.
        total += std::fabs(finiteOrZero(point.value));
        if (data.marks)
            widestMark = std::max(widestMark, metrics.horizontalAdvance(formatNumber(point.value)) + 8);
    }
    // Finite values can still add up to infinity; a zero total then leads to the empty dish in
    // paintPie.
    if (!std::isfinite(total))
        total = 0;
    const double sideMargin = widestMark + 24;
    const double markHeight = metrics.height() + 4;
    const double topMargin = data.marks ? markHeight + 16 : 8;
    // Seen from above at an angle: the ellipse is about half as tall as wide, with a tenth of its
    // width as thickness.
    constexpr double kAspect = 0.55;
    constexpr double kThickness = 0.1;
    // The largest width that fits both ways. The height needed is 0.65 of the width, rim included,
    // so a plot of 400 by 260 without marks allows min(352, 244 / 0.65) = 352.
    const double width = std::max(0.0, std::min(plot.width() - 2 * sideMargin,
                                                (plot.height() - 2 * topMargin) / (kAspect + kThickness)));
    const double height = width * kAspect;
    geometry.pieThickness = width * kThickness;
    // The top face and the rim are centred together, so the ellipse itself sits half a thickness
    // above the middle.
    geometry.pieRect = QRectF(plot.center().x() - width / 2,
                              plot.center().y() - (height + geometry.pieThickness) / 2, width, height);

    // From twelve o'clock, clockwise, in the order of the points.
    double angle = 90;
    for (const ChartPoint& point : data.points) {
        ChartSlice slice;
        slice.color = point.color;
        slice.value = point.value;
        slice.spanDegrees = total > 0 ? std::fabs(finiteOrZero(point.value)) / total * 360 : 0;
        // Arcs are drawn anticlockwise, so a slice starts at its clockwise end. Adding 720 keeps
        // fmod's argument positive: after 270 degrees the second slice of 90 gives -180 - 90 + 720
        // = 450, so it starts at 90. The start is below 360, but start plus span may exceed it.
        slice.startDegrees = std::fmod(angle - slice.spanDegrees + 720, 360);
        angle -= slice.spanDegrees;
        if (data.marks && slice.spanDegrees > 0) {
            slice.markText = formatNumber(point.value);
            const double middle = slice.startDegrees + slice.spanDegrees / 2;
            // In the lower half the rim hangs below the top face, so the leader is moved down by
            // the thickness to begin at the rim's foot.
            const double below = std::sin(middle * std::numbers::pi / 180) < 0 ? geometry.pieThickness : 0;
            slice.leaderFrom = onEllipse(geometry.pieRect, middle) + QPointF(0, below);
            constexpr double kLeader = 16;
            const QRectF outer = geometry.pieRect.adjusted(-kLeader, -kLeader, kLeader, kLeader);
            slice.leaderTo = onEllipse(outer, middle) + QPointF(0, below);
            const bool right = std::cos(middle * std::numbers::pi / 180) >= 0;
            slice.markRect =
                markRectAround(slice.markText, slice.leaderTo, right ? Qt::AlignLeft : Qt::AlignRight);
        }
        // A slice without span is added too, so that slices and points share the same index; the
        // painting loops skip it.
        geometry.slices.push_back(slice);
    }
}

// Leaves its own pen, brush and font on the painter, so callers set theirs again before drawing
// more. An empty text means that no mark was laid out.
void drawMark(QPainter& painter, const QRectF& rect, const QString& text) {
    if (text.isEmpty())
        return;
    painter.setPen(QPen(kOutline, 0.6));
    painter.setBrush(kMarkFill);
    painter.drawRect(rect);
    painter.setFont(fontFor(kSmallFont));
    painter.setPen(Qt::black);
    painter.drawText(rect, Qt::AlignCenter, text);
}

void paintBars(QPainter& painter, const ChartGeometry& geometry) {
    const QRectF& plane = geometry.frontPlane;
    const QPointF depth = geometry.depth;
    painter.setPen(QPen(kGridColour, 0.8));
    painter.setBrush(kWallFill);
    // The walls and floor come first, then grid, bars, marks and labels: what is painted later
    // covers what lies behind it.
    painter.drawRect(plane.translated(depth));
    painter.drawPolygon(QPolygonF(
        {plane.topLeft(), plane.topLeft() + depth, plane.bottomLeft() + depth, plane.bottomLeft()}));
    painter.setBrush(kFloorFill);
    painter.drawPolygon(QPolygonF(
        {plane.bottomLeft(), plane.bottomLeft() + depth, plane.bottomRight() + depth, plane.bottomRight()}));

    const QFont small = fontFor(kSmallFont);
    const double textHeight = QFontMetricsF(small).height();
    painter.setFont(small);
    for (const ChartTick& tick : geometry.ticks) {
        // The zero line is darker. The exact comparison works because layOutBars makes each tick a
        // whole multiple of the step, so this one is truly zero and not a small remainder.
        painter.setPen(QPen(tick.value == 0 ? kOutline : kGridColour, 0.8));
        painter.drawLine(QPointF(plane.left(), tick.y), QPointF(plane.left(), tick.y) + depth);
        painter.drawLine(QPointF(plane.left(), tick.y) + depth, QPointF(plane.right(), tick.y) + depth);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(plane.left() - 200 - 6, tick.y - textHeight / 2, 200, textHeight),
                         Qt::AlignRight | Qt::AlignVCenter, tick.text);
    }

    // Left to right: each bar hides the right side of the one before it.
    for (const ChartBar& bar : geometry.bars) {
        const QRectF& front = bar.front;
        painter.setPen(QPen(kOutline, 0.6));
        painter.setBrush(bar.color.darker(150));
        painter.drawPolygon(QPolygonF(
            {front.topRight(), front.topRight() + depth, front.bottomRight() + depth, front.bottomRight()}));
        painter.setBrush(bar.color.lighter(125));
        painter.drawPolygon(QPolygonF(
            {front.topLeft(), front.topLeft() + depth, front.topRight() + depth, front.topRight()}));
        painter.setBrush(bar.color);
        painter.drawRect(front);
    }
    // The marks wait until the bars are all painted, or the next bar could cover the mark of the
    // one before.
    for (const ChartBar& bar : geometry.bars)
        drawMark(painter, bar.markRect, bar.markText);

    painter.setPen(Qt::black);
    painter.setFont(small);
    for (const ChartBar& bar : geometry.bars) {
        if (!geometry.labelsUpright) {
            painter.drawText(bar.labelRect, Qt::AlignHCenter | Qt::AlignTop, bar.label);
            continue;
        }
        painter.save();
        // The origin moves to the bottom left corner of the label before the turn, so the text
        // reads upwards from there. Width and height change places because the axes are turned,
        // and restore undoes this for the next label.
        painter.translate(bar.labelRect.left(), bar.labelRect.bottom());
        painter.rotate(-90);
        painter.drawText(QRectF(0, 0, bar.labelRect.height(), bar.labelRect.width()),
                         Qt::AlignLeft | Qt::AlignVCenter, bar.label);
        painter.restore();
    }
}

// The visible part of the pie's rim under the angles [from, to]: only where the rim faces the
// viewer, the lower half of the ellipse (180 to 360 degrees).
void addRim(QPainterPath& path, const QRectF& top, double thickness, double from, double to) {
    // A slice can pass 360 degrees, so the front half is looked for at 180 to 360 and again at 540
    // to 720. A slice from 300 to 600 shows two pieces of rim, 300 to 360 and 540 to 600.
    for (double turn : {0.0, 360.0}) {
        const double a = std::max(from, 180 + turn);
        const double b = std::min(to, 360 + turn);
        if (b <= a)
            continue;
        path.arcMoveTo(top, a);
        path.arcTo(top, a, b - a);
        path.lineTo(path.currentPosition() + QPointF(0, thickness));
        // The lower edge runs backwards, from b to a, so that closing the path draws the upright
        // edge at a and the outline does not cross itself.
        path.arcTo(top.translated(0, thickness), b, a - b);
        path.closeSubpath();
    }
}

void paintPie(QPainter& painter, const ChartGeometry& geometry) {
    const QRectF& top = geometry.pieRect;
    const double thickness = geometry.pieThickness;
    double total = 0;
    for (const ChartSlice& slice : geometry.slices)
        total += slice.spanDegrees;
    // Reached without points, with zeros only, or when the total was not finite.
    if (total <= 0) {
        // Nothing to share out: an empty dish.
        QPainterPath rim;
        addRim(rim, top, thickness, 180, 360);
        painter.setPen(QPen(kGridColour, 0.8));
        painter.setBrush(kFloorFill);
        painter.drawPath(rim);
        painter.setBrush(Qt::white);
        painter.drawEllipse(top);
        return;
    }
    painter.setPen(QPen(kOutline, 0.6));
    // The rims are painted before the top faces and the marks last, so that no slice covers a
    // neighbour's leader or mark.
    for (const ChartSlice& slice : geometry.slices) {
        if (slice.spanDegrees <= 0)
            continue;
        QPainterPath rim;
        addRim(rim, top, thickness, slice.startDegrees, slice.startDegrees + slice.spanDegrees);
        painter.setBrush(slice.color.darker(150));
        painter.drawPath(rim);
    }
    for (const ChartSlice& slice : geometry.slices) {
        if (slice.spanDegrees <= 0)
            continue;
        // The path starts at the centre, so arcTo adds the first straight edge and closing the
        // path adds the second.
        QPainterPath wedge(top.center());
        wedge.arcTo(top, slice.startDegrees, slice.spanDegrees);
        wedge.closeSubpath();
        painter.setBrush(slice.color);
        painter.drawPath(wedge);
    }
    for (const ChartSlice& slice : geometry.slices) {
        if (slice.markText.isEmpty())
            continue;
        painter.setPen(QPen(kOutline, 0.6));
        painter.drawLine(slice.leaderFrom, slice.leaderTo);
        drawMark(painter, slice.markRect, slice.markText);
    }
}

// The conditions must match those in layOutFrame, which sets a rectangle only for a text that is
// not empty.
void paintFrame(QPainter& painter, const ChartData& data, const ChartGeometry& geometry) {
    if (!data.title.isEmpty()) {
        painter.setFont(fontFor(data.titleFont));
        painter.setPen(data.titleColor);
        painter.drawText(geometry.titleRect, Qt::AlignCenter, data.title);
    }
    if (!data.foot.isEmpty()) {
        painter.setFont(fontFor(data.footFont));
        painter.setPen(data.footColor);
        painter.drawText(geometry.footRect, Qt::AlignCenter, data.foot);
    }
    painter.setFont(fontFor(kLegendFont));
    if (!data.legendTitle.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(geometry.legendTitleRect, Qt::AlignLeft | Qt::AlignVCenter, data.legendTitle);
    }
    for (const ChartLegendEntry& entry : geometry.legend) {
        painter.setPen(QPen(kOutline, 0.6));
        painter.setBrush(entry.color);
        painter.drawRect(entry.swatch);
        painter.setPen(Qt::black);
        painter.drawText(entry.textRect, Qt::AlignLeft | Qt::AlignVCenter, entry.text);
    }
}

// Borrowed, not owned: the printer must live for as long as it is set here. Null means that
// printChart uses the print dialog.
ChartPrinter* activePrinter = nullptr;

// The print dialog and the printer it set up.
class DialogChartPrinter : public ChartPrinter {
public:
    explicit DialogChartPrinter(QWidget* parent) : m_printer(QPrinter::HighResolution), m_parent(parent) {}

    // copies goes in as the dialog's starting number and comes out as the user's choice; if the
    // dialog is cancelled it stays as it was.
    bool choose(int& copies) override {
        m_printer.setCopyCount(copies);
        m_printer.setPageOrientation(QPageLayout::Landscape);
        QPrintDialog dialog(&m_printer, m_parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The count must be read before it is reset. Left at 3, the printer would repeat each of
        // printChart's three jobs three times, nine copies in all.
        copies = m_printer.copyCount();
        // Each copy is a job of its own.
        m_printer.setCopyCount(1);
        return true;
    }

    bool printJob(const ChartData& data, QPageLayout::Orientation orientation) override {
        m_printer.setPageOrientation(orientation);
        return paintChartPage(m_printer, data);
    }

private:
    QPrinter m_printer;
    QWidget* m_parent;
};

} // namespace

// The frame must come first: it fills in the title, foot and legend and returns the space left for
// the plot.
ChartGeometry chartGeometry(const ChartData& data, const QRectF& area) {
    ChartGeometry geometry;
    const Frame frame = layOutFrame(data, area, geometry);
    if (data.kind == ChartKind::Bars)
        layOutBars(data, frame.plot, geometry);
    else
        layOutPie(data, frame.plot, geometry);
    return geometry;
}

void paintChart(QPainter& painter, const ChartData& data, const QRectF& area) {
    const ChartGeometry geometry = chartGeometry(data, area);
    // The caller gets its pen, brush and font back, whatever the functions below set.
    painter.save();
    painter.fillRect(area, Qt::white);
    paintFrame(painter, data, geometry);
    if (data.kind == ChartKind::Bars)
        paintBars(painter, geometry);
    else
        paintPie(painter, geometry);
    painter.restore();
}

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 240);
}

// Like the other setters, it changes the data and only schedules a repaint. Qt merges pending
// updates, so adding many points in a row does not paint once for each.
void ChartView::setData(const ChartData& data) {
    m_data = data;
    update();
}

// Removes the points alone; title, foot, legend title and kind stay for the next set.
void ChartView::clearPoints() {
    m_data.points.clear();
    update();
}

void ChartView::addPoint(const QString& label, double value, const QColor& color) {
    m_data.points.push_back({label, value, color});
    update();
}

void ChartView::setKind(ChartKind kind) {
    m_data.kind = kind;
    update();
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintChart(painter, m_data, QRectF(rect()));
}

bool paintChartPage(QPagedPaintDevice& device, const ChartData& data) {
    QPainter painter;
    // Fails when the device cannot be opened for painting, and then nothing has been drawn.
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const int dpi = device.logicalDpiX();
    // Brings chart units to the device's resolution: at 1200 dpi the scale is 12.5, and a
    // printable width of 12000 pixels becomes 960 units. Text and lines so keep their size on any
    // printer.
    const double scale = dpi / 96.0;
    painter.scale(scale, scale);
    const QRectF page = device.pageLayout().paintRectPixels(dpi);
    paintChart(painter, data, QRectF(QPointF(0, 0), page.size() / scale));
    // The result counts, since an error may show only when the page is finished.
    return painter.end();
}

void setChartPrinter(ChartPrinter* printer) {
    activePrinter = printer;
}

ChartPrintOutcome printChart(const ChartData& data, int copies, QWidget* parent) {
    ChartPrintOutcome outcome;
    // A count below 1 returns before a printer is made or a dialog opens, with the same untouched
    // outcome as a cancelled dialog.
    if (copies < 1)
        return outcome;
    // Made only when no printer is set, and declared at this level so that it outlives the
    // reference taken below.
    std::optional<DialogChartPrinter> dialogPrinter;
    if (!activePrinter)
        dialogPrinter.emplace(parent);
    ChartPrinter& printer = activePrinter ? *activePrinter : *dialogPrinter;
    if (!printer.choose(copies))
        return outcome;
    for (int copy = 0; copy < copies; ++copy) {
        // The first failure ends the run. If the second of three copies fails, jobs is one higher
        // than at the start and failed is set.
        if (!printer.printJob(data, QPageLayout::Landscape)) {
            outcome.failed = true;
            break;
        }
        ++outcome.jobs;
    }
    return outcome;
}

} // namespace platform
