/*
 * Lays out the sale sheet in two steps: saleSheetValues turns the card's texts into twelve
 * strings, and buildSaleSheet has addBlock draw them twice on one page. Positions are written in
 * millimetres and become report units in mm and mmPoint. The values, kCaptions and kMemos share
 * one row index, so a row added, moved or removed in one must change in the others, along with the
 * row count.
 */
#include "sales/sale_sheet.h"

#include "core/dates.h"
#include "core/text.h"

namespace sales {
namespace {

using platform::kReportUnitsPerMm;

const QColor kLightSteelBlue(0xB0, 0xC4, 0xDE);
const QColor kGold(0xFF, 0xD7, 0x00);
const QString kSheetName = QStringLiteral("Scheda articolo");

QRectF mm(double left, double top, double width, double height) {
    return QRectF(left * kReportUnitsPerMm, top * kReportUnitsPerMm, width * kReportUnitsPerMm,
                  height * kReportUnitsPerMm);
}

QPointF mmPoint(double left, double top) {
    return QPointF(left * kReportUnitsPerMm, top * kReportUnitsPerMm);
}

platform::ReportFont arial(double points) {
    return platform::ReportFont{QStringLiteral("Arial"), points};
}

const char* const kCaptions[12] = {
    "Data vendita:",          "Articolo acquistato:",    "Descrizione:",    "Modalità di consegna:",
    "Modalità di pagamento:", "Cognome e nome cliente:", "Codice fiscale:", "Recapito preferenziale:",
    "Tel. cellulare:",        "Indirizzo e-mail:",       "Note:",           "Operatore / Agente:",
};
// The names of the value texts, completed by the suffix of the copy: "txtNote" becomes "txtNote_A"
// and "txtNote_B".
const char* const kMemos[12] = {"txtData",      "txtArticolo", "txtDescrizione", "txtConsegna",
                                "txtPagamento", "txtCliente",  "txtCodFisc",     "txtRecapito",
                                "txtTelCel",    "txtEmail",    "txtNote",        "txtOperatore"};

// The white rectangle goes in first and the four border lines after it.
void framedRow(platform::ReportPage& page, const QRectF& rect) {
    page.addRectangle(rect, Qt::white);
    page.addLine(rect.topLeft(), rect.topRight());
    page.addLine(rect.bottomLeft(), rect.bottomRight());
    page.addLine(rect.topLeft(), rect.bottomLeft());
    page.addLine(rect.topRight(), rect.bottomRight());
}

// Every vertical position adds `shift`, so one set of measures serves both copies, and `suffix`
// keeps their element names apart.
void addBlock(platform::ReportPage& page, const SaleSheetValues& values, double shift, const char* suffix,
              const QString& signature, const QString& copyLabel) {
    page.addText(QStringLiteral("titScheda") + QLatin1String(suffix), mm(1, 1 + shift, 188, 5.8),
                 QStringLiteral("SCHEDA ARTICOLO"), arial(9), Qt::AlignCenter)
        .background = kLightSteelBlue;
    for (int row = 0; row < 12; ++row) {
        // Rows start every 5 mm and are 4.6 high, which leaves a gap of 0.4: unshifted, the first
        // starts at 7 and the twelfth at 7 + 55 = 62, ending at 66.6.
        const double top = 7 + shift + 5 * row;
        framedRow(page, mm(1, top, 188, 4.6));
        page.addText(QStringLiteral("titRiga%1").arg(row + 1, 2, 10, QLatin1Char('0')) +
                         QLatin1String(suffix),
                     mm(2, top, 37.8, 4.6), QString::fromUtf8(kCaptions[row]), arial(7));
        page.addText(QLatin1String(kMemos[row]) + QLatin1String(suffix), mm(44, top, 144, 4.6), values[row],
                     arial(7));
    }
    // The line between captions and values. Its length of 59.6 is eleven steps of 5 plus one row
    // height of 4.6, so it must follow the number of rows.
    page.addLine(mmPoint(42, 7 + shift), mmPoint(42, 7 + shift + 59.6));
    page.addText(QStringLiteral("titFirma") + QLatin1String(suffix), mm(1, 71 + shift, 58, 4.6), signature,
                 arial(7), Qt::AlignCenter);
    page.addLine(mmPoint(1, 80 + shift), mmPoint(59, 80 + shift));
    page.addText(QStringLiteral("titCopia") + QLatin1String(suffix), mm(109, 74 + shift, 80, 5.8), copyLabel,
                 arial(9), Qt::AlignCenter)
        .background = kLightSteelBlue;
}

} // namespace

SaleSheetValues saleSheetValues(const SaleTexts& sale) {
    const auto t = [&sale](Field field) { return trimText(sale[field]); };
    // The order is that of kCaptions. The first two entries join several fields, as in "05 Marzo
    // 2024   -   Ora:  09:30"; their fixed wording stays even when the fields are empty.
    return {
        t(GiornoRit) + QLatin1Char(' ') + t(MeseRit) + QLatin1Char(' ') + t(AnnoRit) +
            QStringLiteral("   -   Ora:  ") + t(OreRit) + QLatin1Char(':') + t(MinutiRit),
        QStringLiteral("Codice:  ") + t(Codice) + QStringLiteral("   -   Importo:  € ") + t(Importo) +
            QStringLiteral("   -   Tipologia:  ") + t(Tipologia),
        t(Descrizione),
        t(Consegna),
        t(Pagamento),
        t(Cliente),
        t(CodFisc),
        t(Recapito),
        t(TelCel),
        t(Email),
        t(Note),
        t(Operatore),
    };
}

platform::ReportDocument buildSaleSheet(const SaleSheetValues& values, const QDateTime& printedAt) {
    platform::ReportDocument document;
    document.name = kSheetName;
    document.title = kSheetName;

    platform::ReportPage page;
    page.orientation = QPageLayout::Portrait;
    // Margins of 10 mm leave 190 of the 210 mm width of an A4 sheet, the length of the dividing
    // line below.
    page.marginMm = 10;
    addBlock(page, values, 0, "_A", QStringLiteral("FIRMA DELL'OPERATORE / AGENTE:"),
             QStringLiteral("COPIA PER IL CLIENTE"));
    // The line between the two copies, with an arrowhead at each end.
    page.addLine(mmPoint(0, 95), mmPoint(190, 95));
    page.addLine(mmPoint(0, 95), mmPoint(2, 94));
    page.addLine(mmPoint(0, 95), mmPoint(2, 96));
    page.addLine(mmPoint(190, 95), mmPoint(188, 94));
    page.addLine(mmPoint(190, 95), mmPoint(188, 96));
    // Shifted by 108, the second copy runs from its title at 109 to its signature line at 188,
    // between the dividing line at 95 and the footer at 270.
    addBlock(page, values, 108, "_B", QStringLiteral("FIRMA DEL CLIENTE:"),
             QStringLiteral("COPIA PER LA DITTA"));

    const QString footer = QStringLiteral("Stampa eseguita in data ") + formatDate(printedAt.date()) +
                           QStringLiteral(" alle ore ") + formatTime(printedAt.time());
    page.addText(QStringLiteral("txtCalce"), mm(1, 270, 188, 5.8), footer, arial(8), Qt::AlignCenter)
        .background = kGold;
    // The page is moved into the document, so everything must be added to it before this.
    document.pages.push_back(std::move(page));
    return document;
}

} // namespace sales
