/*
 * Prepares the printed sheet of an article in two steps. articleSheetRows pairs fixed captions
 * with the trimmed texts of the card, and buildArticleSheet places those pairs on one page between
 * a title and a footer. Positions are written in centimetres and turned into report units on the
 * way. The logo is painted in code, so no picture file is needed.
 */
#include "warehouse/article_sheet.h"

#include "core/dates.h"
#include "core/text.h"

#include <QPainter>

namespace warehouse {
namespace {

const QColor kDarkOrange(0xFF, 0x8C, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);
const QString kSheetName = QStringLiteral("Scheda informativa");

// Report units are pixels at 96 per inch: one centimetre is 37.795 units.
constexpr double kCm = 37.795;

// Scales position and size alike: a width of 1.7 cm becomes 1.7 * 37.795, about 64 units.
QRectF cm(double left, double top, double width, double height) {
    return QRectF(left * kCm, top * kCm, width * kCm, height * kCm);
}

// Pads the row number to two digits, so row 7 of "titCampo" is "titCampo07" and row 24 is
// "titCampo24".
QString rowName(const char* stem, int row) {
    return QLatin1String(stem) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

// A box of shelves: the warehouse's mark in the corner of the sheet.
QImage articleSheetLogo() {
    // About four times the 64 by 49 units of the picture's frame on the page, so the proportions
    // match and the detail is finer than the screen's.
    QImage image(257, 197, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without this fill the corners outside the rounded box
    // would show them.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTeal);
    painter.drawRoundedRect(QRectF(4, 4, 249, 189), 22, 22);
    painter.setBrush(kDarkOrange);
    // Squares of 52 every 62 leave gaps of 10. The lower row ends at 40 + 62 + 52 = 154, just
    // above the shelf line, which is 6 thick around 160.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            painter.drawRect(QRectF(40 + column * 62, 40 + row * 62, 52, 52));
    painter.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(30, 160), QPointF(227, 160));
    return image;
}

// Titles, captions and the footer: white on a fill.
void fillWhiteOn(platform::ReportItem& item, const QColor& fill) {
    item.background = fill;
    item.color = Qt::white;
}

} // namespace

ArticleSheetRows articleSheetRows(const ArticleTexts& texts) {
    const auto value = [&texts](Field field) { return trimText(texts[field]); };
    // The order is that of the printed page, not of Field. Consumo, Aderenza, Rumore and Onde are
    // printed as height, width, length and expiry, so go by the captions here and not by the field
    // names.
    return {{
        {QStringLiteral("Codice articolo:"), value(Codice)},
        {QStringLiteral("Tipologia:"), value(Tipologia)},
        {QStringLiteral("Marca:"), value(Marca)},
        {QStringLiteral("Modello:"), value(Modello)},
        {QStringLiteral("Descrizione:"), value(Descrizione)},
        {QStringLiteral("Accessori:"), value(Accessori)},
        {QStringLiteral("Fornitore:"), value(Fornitore)},
        {QStringLiteral("Recapito preferenziale:"), value(Recapiti)},
        {QStringLiteral("Data acquisto:"), value(Data)},
        {QStringLiteral("Documento acquisto:"), value(Documento)},
        {QStringLiteral("Modalità ordine merce:"), value(Ordine)},
        {QStringLiteral("Giacenza:"), value(Giacenza)},
        {QStringLiteral("Costo:"), value(Costo)},
        {QStringLiteral("Valore (costo x giacenza):"), value(Valore)},
        {QStringLiteral("Preavviso sottoscorta:"), value(Sottoscorta) + QStringLiteral(" pezzi rimasti")},
        {QStringLiteral("Prezzo:"), value(Prezzo)},
        {QStringLiteral("Aliquota IVA:"), value(PercIva)},
        {QStringLiteral("Prezzo con IVA:"), value(Prezzo_con_Iva)},
        {QStringLiteral("Collocazione in magazzino:"), value(Collocazione)},
        {QStringLiteral("Altezza:"), value(Consumo)},
        {QStringLiteral("Larghezza:"), value(Aderenza)},
        {QStringLiteral("Lunghezza:"), value(Rumore)},
        {QStringLiteral("Scadenza:"), value(Onde)},
        {QStringLiteral("Note:"), value(Note)},
    }};
}

platform::ReportDocument buildArticleSheet(const ArticleSheetRows& rows, const QDateTime& printedAt) {
    platform::ReportDocument document;
    document.name = kSheetName;
    document.title = kSheetName;
    document.subject = kSheetName;
    document.author = QStringLiteral("Lumetra Software");

    platform::ReportPage page;
    page.orientation = QPageLayout::Portrait;
    page.marginMm = 10;
    page.addPicture(QStringLiteral("imgLogo"), cm(0.3, 0.3, 1.7, 1.3), articleSheetLogo());
    // addText hands back the item it has placed, and fillWhiteOn then colours it on the page.
    fillWhiteOn(page.addText(QStringLiteral("txtTitolo"), cm(2.3, 0.3, 16.5, 0.9),
                             QStringLiteral("SCHEDA ARTICOLO"),
                             platform::ReportFont{QStringLiteral("Arial"), 16}, Qt::AlignCenter),
                kDarkOrange);
    page.addLine(QPointF(2.3 * kCm, 1.6 * kCm), QPointF(18.8 * kCm, 1.6 * kCm));

    // Counts from 1 because the item names do; the array is read at k - 1. The 24 is the size of
    // ArticleSheetRows and must change with it.
    for (int k = 1; k <= 24; ++k) {
        // One row per centimetre: the first starts at 2.4 and the last at 25.4, ending at 26.0,
        // above the closing line at 26.5.
        const double top = 2.4 + (k - 1);
        const ArticleSheetRow& row = rows[k - 1];
        fillWhiteOn(page.addText(rowName("titCampo", k), cm(0.3, top, 5.2, 0.6), row.caption,
                                 platform::ReportFont{QStringLiteral("Arial"), 9},
                                 Qt::AlignLeft | Qt::AlignVCenter),
                    kTeal);
        // Starts half a centimetre after the caption ends at 5.5 and runs to 18.8, the right edge
        // shared by the title and both lines.
        page.addText(rowName("txtCampo", k), cm(6.0, top, 12.8, 0.6), row.value,
                     platform::ReportFont{QStringLiteral("Arial"), 10}, Qt::AlignLeft | Qt::AlignVCenter);
    }

    page.addLine(QPointF(0.3 * kCm, 26.5 * kCm), QPointF(18.8 * kCm, 26.5 * kCm));
    // The moment comes from the caller, so the same rows and time give the same footer text.
    const QString footer = QStringLiteral("Stampa eseguita in data ") + formatDate(printedAt.date()) +
                           QStringLiteral(" alle ore ") + formatTime(printedAt.time());
    fillWhiteOn(page.addText(QStringLiteral("txtCalce"), cm(0.3, 26.9, 18.5, 0.6), footer,
                             platform::ReportFont{QStringLiteral("Arial"), 10}, Qt::AlignCenter),
                kDarkOrange);

    document.pages.push_back(std::move(page));
    return document;
}

} // namespace warehouse
