/*
 * Tests the chart code on three levels: the computed layout, the pixels and PDF pages painted from
 * it, and the print run with its copies. The pixel tests ask chartGeometry where a shape lies and
 * then look for its colour there in the image, so layout and painting are checked against each
 * other. The print tests replace the real printer with a recording one that registers itself for
 * as long as it lives. A main function of its own runs both test classes.
 */
#include "pdf_reading.h"
#include "platform/chart.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using platform::ChartData;
using platform::ChartGeometry;
using platform::ChartKind;

namespace {

// The common drawing area in chart units. Layout and image must use the same rectangle, or the
// points probed would miss their shapes.
const QRectF kArea(0, 0, 1200, 800);

// No two colours are equal, so the colour of one pixel tells which month was painted there.
const QColor kColours[12] = {
    QColor(255, 0, 0),     QColor(0, 0, 255),     QColor(255, 228, 196), QColor(255, 0, 255),
    QColor(192, 220, 192), QColor(255, 255, 0),   QColor(0, 255, 0),     QColor(192, 192, 192),
    QColor(240, 251, 255), QColor(135, 206, 235), QColor(128, 0, 0),     QColor(0, 128, 0),
};

// The list must hold at least twelve values, because it is indexed without a check.
ChartData twelveMonths(const std::vector<double>& values, ChartKind kind = ChartKind::Bars) {
    static const char* labels[12] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                     "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    ChartData data;
    data.title = QStringLiteral("Statistiche entrate mensili");
    data.titleColor = QColor(208, 68, 152);
    data.foot = QStringLiteral("Tutti gli importi sono arrotondati all'euro");
    data.footColor = QColor(114, 148, 249);
    data.legendTitle = QStringLiteral("Entrate mensili:");
    data.kind = kind;
    for (int i = 0; i < 12; ++i)
        data.points.push_back({QString::fromLatin1(labels[i]), values[size_t(i)], kColours[i]});
    return data;
}

// Chosen for its extremes: a zero in April, a 1 in June beside the peak of 980 in May, and a total
// of 3041 for the pie.
const std::vector<double> kYear = {120, 300, 45, 0, 980, 10, 1, 500, 250, 75, 60, 700};

QImage render(const ChartData& data, double scale = 1) {
    QImage image((kArea.size() * scale).toSize(), QImage::Format_RGB32);
    // Black at first, so a white pixel later proves that paintChart itself filled the background.
    image.fill(Qt::black);
    QPainter painter(&image);
    // The chart is still painted over kArea; at scale 3 the same units cover an image of 3600 by
    // 2400 pixels.
    painter.scale(scale, scale);
    platform::paintChart(painter, data, kArea);
    painter.end();
    return image;
}

// Also for rectangles without height (a bar of no value).
bool inside(const QRectF& outer, const QRectF& inner) {
    // The edges are compared by hand because QRectF::contains rejects a rectangle without height.
    // The slack absorbs rounding errors only.
    constexpr double slack = 0.01;
    return inner.left() >= outer.left() - slack && inner.right() <= outer.right() + slack &&
           inner.top() >= outer.top() - slack && inner.bottom() <= outer.bottom() + slack;
}

// A point well inside a slice of the pie's top face.
QPoint insideSlice(const ChartGeometry& geometry, int index) {
    const auto& slice = geometry.slices[size_t(index)];
    // The angle halfway through the slice, in radians. A quarter of the pie's width or height is
    // half a radius, which keeps the point away from both the centre and the rim.
    const double middle = (slice.startDegrees + slice.spanDegrees / 2) * M_PI / 180;
    const QPointF centre = geometry.pieRect.center();
    // Angles run counter-clockwise while y grows downwards, so the sine is subtracted: a middle of
    // 90 degrees gives a point straight above the centre.
    return QPoint(int(centre.x() + geometry.pieRect.width() / 4 * std::cos(middle)),
                  int(centre.y() - geometry.pieRect.height() / 4 * std::sin(middle)));
}

} // namespace

class ChartTest : public QObject {
    Q_OBJECT

private slots:
    void barsAreProportionalInTheOrderAdded() {
        const ChartGeometry geometry = platform::chartGeometry(twelveMonths(kYear), kArea);
        QCOMPARE(int(geometry.bars.size()), 12);
        // The first bar, worth 120, sets the scale and every other bar must follow it: the one for
        // 300 has to be two and a half times as high.
        const double perUnit = geometry.bars[0].front.height() / kYear[0];
        QVERIFY(perUnit > 0);
        for (int i = 0; i < 12; ++i) {
            const auto& bar = geometry.bars[size_t(i)];
            QVERIFY2(std::fabs(bar.front.height() - kYear[size_t(i)] * perUnit) < 1e-6,
                     qPrintable(bar.label));
            // Positive bars and the empty one all stand on the zero line, whatever their height.
            QCOMPARE(bar.front.bottom(), geometry.zeroY);
            QCOMPARE(bar.color, kColours[i]);
            QCOMPARE(bar.markText, QString::number(kYear[size_t(i)]));
            if (i > 0)
                QVERIFY(bar.front.left() > geometry.bars[size_t(i - 1)].front.right());
            QVERIFY(inside(geometry.frontPlane, bar.front));
            QVERIFY(inside(kArea, bar.markRect));
            QVERIFY(inside(kArea, bar.labelRect));
            // Labels and marks never cover the bars.
            QVERIFY(!bar.labelRect.intersects(bar.front));
            QVERIFY(bar.markRect.bottom() <= bar.front.top());
        }
        // A value of zero still gets a bar, with its label and mark but no height, so the indexes
        // of bars and points stay the same.
        QCOMPARE(geometry.bars[3].front.height(), 0.0);
        QCOMPARE(geometry.bars[1].label, QStringLiteral("Febbraio"));
        // The axis reaches the highest value, and its ticks climb evenly.
        QVERIFY(geometry.axisHigh >= 980);
        QVERIFY(geometry.ticks.size() >= 3);
        QCOMPARE(geometry.ticks.front().y, geometry.frontPlane.bottom());
        // The last tick lies on the top edge of the plane, which ties the scale of the axis to the
        // drawn area.
        QVERIFY(std::fabs(geometry.ticks.back().y - geometry.frontPlane.top()) < 1e-6);
    }

    void titleFootAndLegendAreLaidOutApart() {
        const ChartGeometry geometry = platform::chartGeometry(twelveMonths(kYear), kArea);
        QVERIFY(geometry.titleRect.bottom() <= geometry.frontPlane.top());
        QCOMPARE(int(geometry.legend.size()), 12);
        for (int i = 0; i < 12; ++i) {
            const auto& entry = geometry.legend[size_t(i)];
            QCOMPARE(entry.color, kColours[i]);
            // Going down the page, the order is bars, month labels, legend and foot, with none
            // reaching into the next.
            QVERIFY(entry.swatch.top() > geometry.bars[size_t(i)].labelRect.bottom());
            QVERIFY(entry.textRect.bottom() <= geometry.footRect.top());
            QVERIFY(inside(kArea, entry.textRect));
        }
        QVERIFY(!geometry.legendTitleRect.isEmpty());
        // The legend's title stands to the left of its first entry, not above it.
        QVERIFY(geometry.legendTitleRect.right() <= geometry.legend.front().swatch.left());
        QVERIFY(inside(kArea, geometry.footRect));
    }

    void narrowChartsWriteTheLabelsUpright() {
        // Twelve bars in 420 units leave at most 35 for each, too little for a name like
        // "Settembre" written across.
        const QRectF narrow(0, 0, 420, 600);
        const ChartGeometry geometry = platform::chartGeometry(twelveMonths(kYear), narrow);
        QVERIFY(geometry.labelsUpright);
        for (const auto& bar : geometry.bars) {
            QVERIFY(bar.labelRect.height() > bar.labelRect.width());
            QVERIFY(!bar.labelRect.intersects(bar.front));
        }
        // The same data in the wide area keeps its labels level, so it is the width that decides.
        QVERIFY(!platform::chartGeometry(twelveMonths(kYear), kArea).labelsUpright);
    }

    void negativeAndAllZeroYearsDrawWithoutFault() {
        std::vector<double> withLoss = kYear;
        withLoss[4] = -400;
        const ChartGeometry loss = platform::chartGeometry(twelveMonths(withLoss), kArea);
        QVERIFY(loss.axisLow <= -400);
        const auto& negative = loss.bars[4];
        // A loss hangs down from the zero line, so here the top of the bar lies on the line and
        // the height is the absolute value.
        QCOMPARE(negative.front.top(), loss.zeroY);
        const double perUnit = loss.bars[0].front.height() / withLoss[0];
        QVERIFY(std::fabs(negative.front.height() - 400 * perUnit) < 1e-6);
        // The order is mirrored below the line: first the bar, then its mark, then the month
        // label, so nothing covers the bar.
        QVERIFY(negative.markRect.top() >= negative.front.bottom());
        QVERIFY(negative.markRect.bottom() <= negative.labelRect.top());
        QCOMPARE(negative.markText, QStringLiteral("-400"));

        const std::vector<double> zeros(12, 0.0);
        const ChartGeometry empty = platform::chartGeometry(twelveMonths(zeros), kArea);
        QCOMPARE(empty.axisLow, 0.0);
        // With nothing but zeros the axis must still have an extent, or scaling the values would
        // divide by zero.
        QVERIFY(empty.axisHigh > 0);
        for (const auto& bar : empty.bars) {
            QCOMPARE(bar.front.height(), 0.0);
            QCOMPARE(bar.front.bottom(), empty.frontPlane.bottom());
            QCOMPARE(bar.markText, QStringLiteral("0"));
        }
        const ChartGeometry emptyPie = platform::chartGeometry(twelveMonths(zeros, ChartKind::Pie), kArea);
        for (const auto& slice : emptyPie.slices) {
            // The total is zero here, so a plain share would be 0 / 0; the slices must come out as
            // 0 degrees and not as NaN.
            QCOMPARE(slice.spanDegrees, 0.0);
            QVERIFY(slice.markText.isEmpty());
        }
        // Nothing to paint from at all, or no room: still no fault.
        ChartData none;
        for (const ChartData& data : {twelveMonths(withLoss), twelveMonths(withLoss, ChartKind::Pie),
                                      twelveMonths(zeros), twelveMonths(zeros, ChartKind::Pie), none}) {
            // The corner must be white even for the chart without any points: the background is
            // painted before there is any data to draw.
            QCOMPARE(render(data).pixelColor(5, 5), QColor(Qt::white));
            // Eight units leave no room for title, legend or bars. No result is compared; the call
            // only has to return.
            QImage tiny(8, 8, QImage::Format_RGB32);
            QPainter painter(&tiny);
            platform::paintChart(painter, data, QRectF(0, 0, 8, 8));
        }
    }

    void pieAnglesShareOutTheWholeTurn() {
        const ChartGeometry geometry = platform::chartGeometry(twelveMonths(kYear, ChartKind::Pie), kArea);
        QCOMPARE(int(geometry.slices.size()), 12);
        double total = 0;
        double sum = 0;
        for (double value : kYear)
            total += value;
        // Clockwise from twelve o'clock, each slice starting where the one before ended.
        double end = 90;
        for (int i = 0; i < 12; ++i) {
            const auto& slice = geometry.slices[size_t(i)];
            QVERIFY(std::fabs(slice.spanDegrees - kYear[size_t(i)] / total * 360) < 1e-9);
            // The angles may differ by whole turns, so they are compared modulo 360, with 720
            // added to keep the dividend positive. Rounding can leave the remainder just below 360
            // instead of near 0, and both count as equal.
            QVERIFY(std::fabs(std::fmod(slice.startDegrees + slice.spanDegrees - end + 720, 360)) < 1e-9 ||
                    std::fabs(std::fmod(slice.startDegrees + slice.spanDegrees - end + 720, 360) - 360) <
                        1e-9);
            QCOMPARE(slice.color, kColours[i]);
            // An empty slice has no mark, since there is nothing it could point to; the bars do
            // write their "0".
            QCOMPARE(slice.markText.isEmpty(), kYear[size_t(i)] == 0);
            if (!slice.markText.isEmpty())
                QVERIFY2(inside(kArea, slice.markRect), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                                       .arg(slice.markRect.left())
                                                                       .arg(slice.markRect.top())
                                                                       .arg(slice.markRect.right())
                                                                       .arg(slice.markRect.bottom())));
            end = slice.startDegrees;
            sum += slice.spanDegrees;
        }
        QVERIFY(std::fabs(sum - 360) < 1e-9);
        // The solid pie reaches below its top face by its thickness, and that part has to fit into
        // the area too.
        QVERIFY(inside(kArea, geometry.pieRect.adjusted(0, 0, 0, geometry.pieThickness)));

        // A loss takes its share by its size.
        std::vector<double> withLoss(12, 0.0);
        withLoss[0] = 300;
        withLoss[1] = -100;
        const ChartGeometry loss = platform::chartGeometry(twelveMonths(withLoss, ChartKind::Pie), kArea);
        // The shares are taken from absolute values: 300 of 400 gives 270 degrees and 100 of 400
        // gives 90. The mark still shows the sign.
        QVERIFY(std::fabs(loss.slices[0].spanDegrees - 270) < 1e-9);
        QVERIFY(std::fabs(loss.slices[1].spanDegrees - 90) < 1e-9);
        QCOMPARE(loss.slices[1].markText, QStringLiteral("-100"));
    }

    void thePictureShowsTheShapesAndIsWrittenToAFile() {
        QTemporaryDir dir;
        const ChartData bars = twelveMonths(kYear);
        const ChartData pie = twelveMonths(kYear, ChartKind::Pie);
        const QString barsFile = dir.filePath(QStringLiteral("barre.png"));
        const QString pieFile = dir.filePath(QStringLiteral("torta.png"));
        // PNG loses nothing, so the colours read back from the file can be compared exactly.
        QVERIFY(render(bars).save(barsFile));
        QVERIFY(render(pie).save(pieFile));

        const QImage barsImage(barsFile);
        QCOMPARE(barsImage.size(), kArea.size().toSize());
        const ChartGeometry barShapes = platform::chartGeometry(bars, kArea);
        // Months with clearly visible bars; April has no front to probe and June, worth 1, hardly
        // any.
        for (int i : {0, 1, 4, 11})
            QCOMPARE(barsImage.pixelColor(barShapes.bars[size_t(i)].front.center().toPoint()), kColours[i]);
        bool titleColourSeen = false;
        const QRect title = barShapes.titleRect.toRect();
        // The edges of letters may be blended with the background, so the search goes on until one
        // pixel has exactly the title's colour.
        for (int x = title.left(); x < title.right() && !titleColourSeen; ++x)
            for (int y = title.top(); y < title.bottom() && !titleColourSeen; ++y)
                titleColourSeen = barsImage.pixelColor(x, y) == QColor(208, 68, 152);
        QVERIFY(titleColourSeen);
        QCOMPARE(barsImage.pixelColor(barShapes.legend[1].swatch.center().toPoint()), kColours[1]);

        const QImage pieImage(pieFile);
        const ChartGeometry pieShapes = platform::chartGeometry(pie, kArea);
        // The three widest of the large slices, about 35, 116 and 83 degrees, so the probed points
        // lie well clear of the neighbours.
        for (int i : {1, 4, 11})
            QCOMPARE(pieImage.pixelColor(insideSlice(pieShapes, i)), kColours[i]);
        // Below the top face, in front, the rim shows in a darker shade of the slice there.
        const QPoint rim(int(pieShapes.pieRect.center().x()),
                         int(pieShapes.pieRect.bottom() + pieShapes.pieThickness / 2));
        QVERIFY(pieImage.pixelColor(rim) != QColor(Qt::white));
    }

    // The printer's painter is scaled to chart units: the same drawing, only finer.
    void aScaledPainterDrawsTheSameChart() {
        for (ChartKind kind : {ChartKind::Bars, ChartKind::Pie}) {
            const ChartData data = twelveMonths(kYear, kind);
            const QImage screen = render(data);
            const QImage print = render(data, 3);
            const ChartGeometry geometry = platform::chartGeometry(data, kArea);
            std::vector<QPointF> probes;
            // Bars up to 4 units high are left out, because their centre would lie too close to an
            // edge to compare colours.
            for (const auto& bar : geometry.bars)
                if (bar.front.height() > 4)
                    probes.push_back(bar.front.center());
            if (kind == ChartKind::Pie)
                probes.push_back(insideSlice(geometry, 4));
            // A point in chart units is multiplied by the scale to find the same place in the
            // larger image.
            for (const QPointF& probe : probes)
                QCOMPARE(print.pixelColor((probe * 3).toPoint()), screen.pixelColor(probe.toPoint()));
        }
    }

    // What a print job paints: a landscape page with the chart across it.
    void aPrintedPageHoldsTheChart() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("grafico.pdf"));
        {
            // The writer lives in this block only, so the PDF is finished and closed before its
            // words are read.
            QPdfWriter writer(file);
            writer.setResolution(300);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageOrientation(QPageLayout::Landscape);
            QVERIFY(platform::paintChartPage(writer, twelveMonths(kYear)));
        }
        const auto words = pdf_reading::words(file);
        QList<pdf_reading::Word> title;
        for (const auto& word : words)
            if (word.text == QStringLiteral("Statistiche") || word.text == QStringLiteral("Settembre"))
                title << word;
        QCOMPARE(title.size(), 3); // the title, the month under its bar and in the legend
        for (const auto& word : title) {
            QCOMPARE(word.page, 1);
            // Landscape A4 is 842 points wide; the words lie on it.
            QVERIFY(word.box.right() < 842 && word.box.bottom() < 595);
        }
        // The title is centred across the page.
        double left = -1;
        double right = -1;
        for (const auto& word : words) {
            // Only words in the top 60 points count, which limits the search to the title line.
            if (word.box.top() > 60)
                continue;
            if (word.text == QStringLiteral("Statistiche"))
                left = word.box.left();
            if (word.text == QStringLiteral("mensili"))
                right = word.box.right();
        }
        QVERIFY(left > 0 && right > left);
        // The middle between the title's first and last word may lie up to 10 points from 421,
        // half the page width.
        QVERIFY(std::fabs((left + right) / 2 - 842 / 2.0) < 10);
    }

    void theViewPaintsItsSeries() {
        platform::ChartView view;
        view.resize(900, 600);
        view.setData(twelveMonths(kYear));
        // Removes the points alone; the title set through setData must still be there afterwards,
        // as checked below.
        view.clearPoints();
        view.addPoint(QStringLiteral("Gennaio"), 10, Qt::red);
        view.addPoint(QStringLiteral("Febbraio"), 20, Qt::blue);
        view.setKind(ChartKind::Pie);
        QCOMPARE(int(view.data().points.size()), 2);
        QCOMPARE(view.data().kind, ChartKind::Pie);
        QCOMPARE(view.data().title, QStringLiteral("Statistiche entrate mensili"));
        // Grabbing paints the widget without showing it, and the layout for the same rectangle
        // then tells where to probe.
        const QImage image = view.grab().toImage();
        const ChartGeometry geometry = platform::chartGeometry(view.data(), QRectF(view.rect()));
        // February holds two thirds, from twelve o'clock clockwise: the left of the pie is blue.
        const QPointF left = geometry.pieRect.center() - QPointF(geometry.pieRect.width() / 4, 0);
        QCOMPARE(image.pixelColor(left.toPoint()), QColor(Qt::blue));
    }
};

namespace {

// Stands in for the printer and its dialog, and records what it is asked to do. It registers
// itself on construction and clears the registration on destruction, so no pointer to a dead
// object stays behind; only one should exist at a time.
class RecordingPrinter : public platform::ChartPrinter {
public:
    RecordingPrinter() { platform::setChartPrinter(this); }
    ~RecordingPrinter() override { platform::setChartPrinter(nullptr); }

    bool cancel = false;
    int userCopies = -1; // the copies the user leaves in the dialog; -1 keeps the proposed ones
    // The index of the job to refuse, counted from 0; -1 refuses none.
    int failingJob = -1;
    QList<int> proposed;
    QList<QPageLayout::Orientation> jobs;
    QList<ChartKind> kinds;

    bool choose(int& copies) override {
        // Recorded before the cancel check, so a cancelled dialog still counts as shown.
        proposed.append(copies);
        if (cancel)
            return false;
        // The number is passed by reference: what is written here becomes the number of jobs to
        // print.
        if (userCopies >= 0)
            copies = userCopies;
        return true;
    }
    bool printJob(const ChartData& data, QPageLayout::Orientation orientation) override {
        // A refused job is not recorded, so the count stays the same and any later job would be
        // refused as well.
        if (int(jobs.size()) == failingJob)
            return false;
        jobs.append(orientation);
        kinds.append(data.kind);
        return true;
    }
};

} // namespace

class ChartPrintTest : public QObject {
    Q_OBJECT

private slots:
    void oneLandscapeJobPerCopyTheDialogKeeps() {
        struct Case {
            const char* name;
            int copies;
            bool cancel;
            int userCopies;
            int failingJob;
            int expectedJobs;
            bool dialogShown;
            bool failed;
        };
        // In the second case 5 copies are proposed, the dialog changes them to 2 and two jobs
        // follow. In the last, job 0 is recorded and job 1 refused, so one job is counted, the run
        // is marked as failed and the third copy is never recorded.
        const Case cases[] = {
            {"three copies", 3, false, -1, -1, 3, true, false},
            {"user asks for two", 5, false, 2, -1, 2, true, false},
            {"cancelled", 3, true, -1, -1, 0, true, false},
            {"no copies", 0, false, -1, -1, 0, false, false},
            {"second job fails", 3, false, -1, 1, 1, true, true},
        };
        for (const Case& c : cases) {
            // A new printer for each case, so its lists start empty and the settings of one case
            // cannot reach the next.
            RecordingPrinter printer;
            printer.cancel = c.cancel;
            printer.userCopies = c.userCopies;
            printer.failingJob = c.failingJob;
            const auto outcome = platform::printChart(twelveMonths(kYear, ChartKind::Pie), c.copies, nullptr);
            QVERIFY2(outcome.jobs == c.expectedJobs, c.name);
            QVERIFY2(outcome.failed == c.failed, c.name);
            QVERIFY2(int(printer.jobs.size()) == c.expectedJobs, c.name);
            // With no copies to print the dialog must not appear at all, so nothing is recorded as
            // proposed.
            QVERIFY2(printer.proposed == (c.dialogShown ? QList<int>{c.copies} : QList<int>{}), c.name);
            for (int i = 0; i < int(printer.jobs.size()); ++i) {
                QVERIFY2(printer.jobs[i] == QPageLayout::Landscape, c.name);
                QVERIFY2(printer.kinds[i] == ChartKind::Pie, c.name);
            }
        }
    }
};

int main(int argc, char** argv) {
    // Fonts, widgets and painting need the application object, so it is created before either test
    // class.
    QApplication app(argc, argv);
    int status = 0;
    {
        ChartTest test;
        // Each run returns its number of failures. They are combined with OR, so a good second run
        // cannot hide a failure in the first.
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        ChartPrintTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "test_chart.moc"
