/*
 * Turns the texts of the customer card into a one-page report. customerSheetRows trims and joins
 * the boxes into caption and value pairs, and buildCustomerSheet sets those pairs at fixed
 * positions between a heading with the logo and a dated footer. Both only build data and print
 * nothing themselves. The two colours defined here serve the page and the logo alike.
 */
#include "customers/customer_sheet.h"

#include "core/dates.h"
#include "core/text.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace customers {
namespace {

const QColor kDarkOrange(0xFF, 0x8C, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);
const QString kAuthor = QStringLiteral("Lumetra Software");
const QString kSheetName = QStringLiteral("Scheda informativa");

// The common left and right edges, 11.34 and 710.55. The title and the value column end on the
// same right edge: 86.93 + 623.62 and 226.77 + 483.78 both give 710.55.
constexpr double kLeft = 11.34;
constexpr double kRight = 11.34 + 699.21;
constexpr double kFirstRowTop = 90.71;
// Row k starts at 90.71 + (k - 1) * 37.795, so the 24th runs from about 960.00 to 982.68. The
// footer line at 1001.58 leaves no room for a 25th row.
constexpr double kRowStep = 37.795;
constexpr double kRowHeight = 22.68;

// Pads the number to two digits: "titCampo" and 3 give "titCampo03".
QString rowName(const char* stem, int row) {
    return QLatin1String(stem) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

} // namespace

// The order here is the order on paper, because buildCustomerSheet places the rows by position.
// Where two boxes share a row their texts are joined even when empty: a town row without texts
// holds a single space, and the card row keeps its fixed words.
CustomerSheetRows customerSheetRows(const CardBoxTexts& boxes) {
    const auto box = [&boxes](Field field) { return trimText(boxes[field]); };
    return {{
        {QStringLiteral("Cognome e nome:"), box(Cliente)},
        {QStringLiteral("Data di nascita:"), box(DataNasc)},
        {QStringLiteral("Comune di nascita:"), box(ComuneNasc) + QLatin1Char(' ') + box(ProvNasc)},
        {QStringLiteral("Sesso:"), box(Sesso)},
        {QStringLiteral("Recapito preferenziale:"), box(Recapito)},
        {QStringLiteral("Indirizzo di residenza:"), box(IndirizzoRes)},
        {QStringLiteral("Comune di residenza:"), box(ComuneRes) + QLatin1Char(' ') + box(ProvRes)},
        {QStringLiteral("Modalità pagamento:"), box(Estremi)},
        {QStringLiteral("Tel. casa:"), box(TelCasa)},
        {QStringLiteral("Tel. ufficio:"), box(TelUff)},
        {QStringLiteral("Tel. cellulare:"), box(TelCel)},
        {QStringLiteral("Fax:"), box(Fax)},
        {QStringLiteral("E-mail:"), box(Email)},
        {QStringLiteral("Codice fiscale:"), box(CodFisc)},
        {QStringLiteral("Partita IVA:"), box(PartitaIva)},
        {QStringLiteral("Carta di credito:"),
         QStringLiteral("N. ") + box(Carta) + QStringLiteral("  -  Scadenza: ") + box(ScadeCarta)},
        {QStringLiteral("IBAN:"), box(Iban)},
        {QStringLiteral("Estremi documento:"), box(Documento)},
        {QStringLiteral("Occupazione:"), box(Occupazione)},
        {QStringLiteral("Titoli e qualifiche:"), box(Titoli)},
        {QStringLiteral("Prodotti e servizi:"), box(Prodotti)},
        {QStringLiteral("Zona di appartenenza:"), box(Zona)},
        {QStringLiteral("Questioni in sospeso:"), box(Questioni)},
        {QStringLiteral("Note:"), box(Note)},
    }};
}

platform::ReportDocument buildCustomerSheet(const CustomerSheetRows& rows, const QDateTime& printedAt) {
    platform::ReportDocument document;
    document.name = kSheetName;
    document.title = kSheetName;
    document.subject = kSheetName;
    document.author = kAuthor;

    platform::ReportPage page;
    page.orientation = QPageLayout::Portrait;
    page.marginMm = 10;
    page.addPicture(QStringLiteral("imgLogo"), QRectF(11.34, 11.34, 64.25, 49.13), customerSheetLogo());
    page.addText(QStringLiteral("txtTitolo"), QRectF(86.93, 11.34, 623.62, 34.02),
                 QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"),
                 platform::ReportFont{QStringLiteral("Arial"), 16}, Qt::AlignCenter)
        .background = kDarkOrange;
    page.addLine(QPointF(kLeft, 60.47), QPointF(kRight, 60.47));

    // k counts from 1 for the item names, while the array and the vertical offset need k - 1.
    for (int k = 1; k <= 24; ++k) {
        const double top = kFirstRowTop + (k - 1) * kRowStep;
        const CustomerSheetRow& row = rows[k - 1];
        page.addText(rowName("titCampo", k), QRectF(11.34, top, 196.54, kRowHeight), row.caption,
                     platform::ReportFont{QStringLiteral("Arial"), 9}, Qt::AlignLeft | Qt::AlignVCenter)
            .background = kTeal;
        page.addText(rowName("txtCampo", k), QRectF(226.77, top, 483.78, kRowHeight), row.value,
                     platform::ReportFont{QStringLiteral("Arial"), 10}, Qt::AlignLeft | Qt::AlignVCenter);
    }

    page.addLine(QPointF(kLeft, 1001.58), QPointF(kRight, 1001.58));
    const QString footer = QStringLiteral("Stampa eseguita in data ") + formatDate(printedAt.date()) +
                           QStringLiteral(" alle ore ") + formatTime(printedAt.time());
    page.addText(QStringLiteral("txtCalce"), QRectF(11.34, 1016.69, 699.21, 22.68), footer,
                 platform::ReportFont{QStringLiteral("Arial"), 10}, Qt::AlignCenter)
        .background = kDarkOrange;

    document.pages.push_back(std::move(page));
    return document;
}

QImage customerSheetLogo() {
    // Drawn at four times its printed size, so that it stays sharp on paper.
    QImage image(257, 197, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before the badge is drawn; the
    // corners outside the badge stay transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF badge(4, 4, 249, 189);
    QLinearGradient fill(badge.topLeft(), badge.bottomRight());
    fill.setColorAt(0, kTeal.lighter(125));
    fill.setColorAt(1, kTeal.darker(140));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(badge, 22, 22);

    // A rising sun over a horizon: a plain, recognisable mark.
    painter.setBrush(kDarkOrange);
    painter.drawEllipse(QPointF(128.5, 92), 38, 38);
    // The sun is a full circle from y 54 to 130. This rectangle hides its lower half with the
    // badge's own gradient, which is fixed to image coordinates and so blends in without a visible
    // edge. It has to come after the sun and before the horizon line.
    painter.setBrush(fill);
    painter.drawRect(QRectF(40, 92, 177, 44));
    painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(48, 96), QPointF(209, 96));

    QFont font(QStringLiteral("Arial"));
    // A size in pixels ties the lettering to the image, whatever resolution the image reports.
    font.setPixelSize(34);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(4, 112, 249, 70), Qt::AlignCenter, QStringLiteral("LUMETRA"));
    return image;
}

} // namespace customers
