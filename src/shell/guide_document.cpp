#include "shell/guide_document.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>

namespace {

constexpr double kMarginMm = 15;
constexpr double kParagraphGap = 10;
constexpr double kFooterHeight = 28;
const int kTextFlags = Qt::TextWordWrap | Qt::AlignJustify | Qt::AlignTop;

const platform::ReportFont kTitleFont{QStringLiteral("Arial"), 18, true, false};
const platform::ReportFont kTextFont{QStringLiteral("Arial"), 11, false, false};
const platform::ReportFont kFooterFont{QStringLiteral("Arial"), 9, false, false};

// Heights are measured in report units, on a device of 96 dots per inch like the report's own.
class TextMeasure {
public:
    TextMeasure() : m_device(1, 1, QImage::Format_RGB32) {
        const int dotsPerMeter = int(std::lround(96 / 0.0254));
        m_device.setDotsPerMeterX(dotsPerMeter);
        m_device.setDotsPerMeterY(dotsPerMeter);
    }

    double height(const QString& text, const platform::ReportFont& reportFont, double width) const {
        QFont font(reportFont.family);
        font.setPointSizeF(reportFont.pointSize);
        font.setBold(reportFont.bold);
        const QFontMetricsF metrics(font, &m_device);
        // A little narrower than the frame, so that a printer's own metrics never need one line more.
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, width * 0.97, 1e6), kTextFlags, text);
        return std::ceil(bounds.height()) + 2;
    }

private:
    QImage m_device;
};

platform::ReportPage newPage() {
    platform::ReportPage page;
    page.marginMm = kMarginMm;
    return page;
}

} // namespace

platform::ReportDocument buildGuideDocument(const QString& title, const QStringList& paragraphs) {
    platform::ReportDocument document;
    document.name = QStringLiteral("Guida");
    document.title = title;
    document.author = QStringLiteral("Corvinaro");

    const TextMeasure measure;
    platform::ReportPage page = newPage();
    const QSizeF area = page.printableSize();
    const double bottom = area.height() - kFooterHeight;

    const double titleHeight = measure.height(title, kTitleFont, area.width());
    page.addText(QStringLiteral("titolo"), QRectF(0, 0, area.width(), titleHeight), title, kTitleFont,
                 Qt::AlignHCenter | Qt::AlignTop)
        .wordWrap = true;
    page.addLine(QPointF(0, titleHeight + 6), QPointF(area.width(), titleHeight + 6), 1.5,
                 QColor(22, 60, 130));
    double y = titleHeight + 6 + 2 * kParagraphGap;

    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const double height = measure.height(paragraphs[i], kTextFont, area.width());
        // A paragraph taller than a whole page stays on a page of its own.
        if (y + height > bottom && y > 0) {
            document.pages.push_back(page);
            page = newPage();
            y = 0;
        }
        platform::ReportItem& item = page.addText(
            QStringLiteral("paragrafo%1").arg(i + 1, 2, 10, QLatin1Char('0')),
            QRectF(0, y, area.width(), height), paragraphs[i], kTextFont, Qt::AlignJustify | Qt::AlignTop);
        item.wordWrap = true;
        y += height + kParagraphGap;
    }
    document.pages.push_back(page);

    const int count = int(document.pages.size());
    for (int n = 0; n < count; ++n)
        document.pages[std::size_t(n)].addText(QStringLiteral("pagina"),
                                               QRectF(0, area.height() - kFooterHeight + 8, area.width(), 20),
                                               QStringLiteral("Pagina %1 di %2").arg(n + 1).arg(count),
                                               kFooterFont, Qt::AlignHCenter | Qt::AlignBottom);
    return document;
}
