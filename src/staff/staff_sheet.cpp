/*
 * Lays out the printed staff sheet in two steps. staffSheetRows turns the card's box texts into
 * caption, name and value triples, and buildStaffSheet places such triples on one page between a
 * title band and a footer band with the print time. Row positions follow from the row index and
 * the three row constants, while the bands sit at fixed heights, so a change to the row count or
 * step has to be checked against the footer. Measures are written in millimetres and converted by
 * mm just before they reach the page.
 */
#include "staff/staff_sheet.h"

#include "core/dates.h"
#include "core/text.h"

namespace staff {
namespace {

const QColor kLightSteelBlue(0xB0, 0xC4, 0xDE);
const QColor kGold(0xFF, 0xD7, 0x00);

constexpr double mm(double millimetres) {
    return millimetres * platform::kReportUnitsPerMm;
}

QRectF mmRect(double left, double top, double width, double height) {
    return QRectF(mm(left), mm(top), mm(width), mm(height));
}

// A thin frame drawn as its four sides.
void addFrame(platform::ReportPage& page, const QRectF& r) {
    page.addLine(r.topLeft(), r.topRight());
    page.addLine(r.bottomLeft(), r.bottomRight());
    page.addLine(r.topLeft(), r.bottomLeft());
    page.addLine(r.topRight(), r.bottomRight());
}

// Millimetres. The title band ends at 1 + 5.8 = 6.8, just above the first row at 7. A step of 5
// with a height of 4.6 leaves 0.4 between one frame and the next.
constexpr double kRowTop = 7;
constexpr double kRowStep = 5;
constexpr double kRowHeight = 4.6;

} // namespace

// The order of the entries is the order on the page. The array type fixes the count at 41: one
// entry too many does not compile, but one too few compiles and leaves an empty row at the end.
StaffSheetRows staffSheetRows(const CardTexts& boxes) {
    const auto box = [&boxes](Field field) { return trimText(boxes[field]); };
    // The space goes in even when one part is empty, so a surname alone ends in a blank.
    const auto joined = [&box](Field first, Field second) {
        return box(first) + QLatin1Char(' ') + box(second);
    };
    // Captions go through UTF-8 because some hold accents or the euro sign; the value names are
    // plain ASCII.
    const auto row = [&box](const char* caption, const char* name, Field field) {
        return StaffSheetRow{QString::fromUtf8(caption), QString::fromLatin1(name), box(field)};
    };
    return {{
        {QStringLiteral("Cognome e nome:"), QStringLiteral("txtIstruttore"), joined(Cognome, Nome)},
        row("Codice fiscale:", "txtCodFisc", CodFisc),
        row("Sesso:", "txtSesso", Sesso),
        row("Data di nascita:", "txtDataNasc", DataNasc),
        {QStringLiteral("Comune di nascita:"), QStringLiteral("txtComuneNasc"), joined(ComuneNasc, ProvNasc)},
        row("Partita IVA:", "txtIva", Iva),
        row("Via e numero civico:", "txtIndirizzo", Indirizzo),
        row("CAP:", "txtCap", Cap),
        {QStringLiteral("Comune di residenza:"), QStringLiteral("txtComuneRes"), joined(ComuneRes, ProvRes)},
        row("Stato civile:", "txtStato", Stato),
        row("Giorni e orari disponibilità:", "txtFamiliari", Familiari),
        row("Recapito preferenziale:", "txtRecapito", Recapito),
        row("Tel. casa:", "txtTelCasa", TelCasa),
        row("Tel cellulare:", "txtTelCel", TelCel),
        row("Tel. ufficio:", "txtTelUff", TelUff),
        row("Fax:", "txtFax", Fax),
        row("E-mail:", "txtEmail", Email),
        row("Qualifica principale:", "txtQualifiche", Qualifiche),
        row("Altri titoli:", "txtProfessione", Professione),
        row("IBAN:", "txtIban", Iban),
        row("Intestatario C/C:", "txtIntestatario", Intestatario),
        row("Banca:", "txtBanca", Banca),
        row("Carta di credito n.", "txtCarta", Carta),
        row("Scadenza carta di credito:", "txtScadeCarta", ScadeCarta),
        row("Equipaggiamento assegnato:", "txtProdotti", Prodotti),
        row("Modalità di pagamento:", "txtPagamento", Pagamento),
        row("Note:", "txtNote", Note),
        row("Tipo documento:", "txtTipoDoc", TipoDoc),
        row("Numero documento:", "txtNumDoc", NumDoc),
        row("Ente di rilascio:", "txtEnteRil", EnteRil),
        row("Data di rilascio:", "txtDataRil", DataRil),
        row("Data di scadenza:", "txtDataSca", DataSca),
        row("Mansione:", "txtCodice", Codice),
        row("Categoria:", "txtCategoria", Categoria),
        row("Livello:", "txtZona", Zona),
        row("Tipo di contratto:", "txtAcquisto", Acquisto),
        row("Data assunzione:", "txtDecorrenza", Decorrenza),
        row("Prossima scadenza:", "txtScadenza", Scadenza),
        row("Compenso totale: €", "txtTotale", Totale),
        row("Frazionamento:", "txtFrazionamento", Frazionamento),
        row("Importo rata: €", "txtRata", Rata),
    }};
}

// Takes finished rows and a given time and reads neither the card nor the clock, so the same
// arguments give the same page.
platform::ReportDocument buildStaffSheet(const StaffSheetRows& rows, const QDateTime& printedAt) {
    platform::ReportDocument document;
    document.name = QStringLiteral("Scheda Dipendente");
    document.title = document.name;
    document.author = QStringLiteral("Lumetra Software");

    platform::ReportPage page;
    page.orientation = QPageLayout::Portrait;
    page.marginMm = 10;
    const platform::ReportFont rowFont{QStringLiteral("Arial"), 7};

    page.addRectangle(mmRect(1, 1, 188, 5.8), kLightSteelBlue);
    page.addText(QStringLiteral("txtTitolo"), mmRect(1, 2, 188, 3.8),
                 QStringLiteral("SCHEDA INFORMATIVA DIPENDENTE"),
                 platform::ReportFont{QStringLiteral("Arial"), 9}, Qt::AlignCenter);

    // k counts from 1 because it also numbers the caption names, padded to two digits: titCampo01
    // to titCampo41. The array index is therefore k - 1.
    for (int k = 1; k <= int(rows.size()); ++k) {
        // Row 1 starts at 7 and row 41 at 7 + 5 * 40 = 207.
        const double top = kRowTop + kRowStep * (k - 1);
        const StaffSheetRow& row = rows[std::size_t(k - 1)];
        addFrame(page, mmRect(1, top, 188, kRowHeight));
        page.addText(QStringLiteral("titCampo%1").arg(k, 2, 10, QLatin1Char('0')),
                     mmRect(2, top + 0.5, 37.8, 3.5), row.caption, rowFont);
        // The caption ends at 2 + 37.8 = 39.8 and the value starts at 44, which leaves room for
        // the dividing line at 42.
        page.addText(row.valueName, mmRect(44, top + 0.5, 144, 3.5), row.value, rowFont);
    }
    // The bottom edge of the last frame: 7 + 5 * 40 + 4.6 = 211.6. The divider is drawn once over
    // the full height, gaps between the frames included.
    const double rowsBottom = kRowTop + kRowStep * (int(rows.size()) - 1) + kRowHeight;
    page.addLine(QPointF(mm(42), mm(kRowTop)), QPointF(mm(42), mm(rowsBottom)));

    // The footer does not move with the rows. A 42nd row would end at 216.6 and still clear it; a
    // 43rd would start at 217, on top of the band.
    page.addRectangle(mmRect(1, 217, 188, 5.8), kGold);
    const QString footer = QStringLiteral("Stampa eseguita in data ") + formatDate(printedAt.date()) +
                           QStringLiteral(" alle ore ") + formatTime(printedAt.time());
    page.addText(QStringLiteral("txtCalce"), mmRect(1, 218, 188, 3.8), footer,
                 platform::ReportFont{QStringLiteral("Arial"), 8}, Qt::AlignCenter);

    // The page is moved into the document, so anything still to be drawn has to be added before
    // this.
    document.pages.push_back(std::move(page));
    return document;
}

} // namespace staff
