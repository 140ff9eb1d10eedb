/*
 * Turns the texts of one schedule card into a printable report. scheduleSheetRows pairs fixed
 * captions with trimmed card fields; buildScheduleSheet hands those rows to the customer sheet's
 * builder and then changes the title in the finished document. Nothing is kept between calls.
 */
#include "schedule/schedule_sheet.h"

#include "core/text.h"

namespace schedule {

// Caption and field name often differ, as with "Luogo appuntamento:" reading Complessivo, so go by
// the caption when changing a row. Twenty rows carry data and four blank ones make up the 24. Hour
// "09" and minutes "30" print as "09:30"; when both are empty the colon still prints.
customers::CustomerSheetRows scheduleSheetRows(const CardTexts& card) {
    const auto box = [&card](Field field) { return trimText(card[field]); };
    const QString blank = QStringLiteral(" ");
    return {{
        {QStringLiteral("Data scadenza:"), box(Giorno) + blank + box(Mese) + blank + box(Anno)},
        {QStringLiteral("Ora appuntamento:"), box(OreApp) + QLatin1Char(':') + box(MinutiApp)},
        {QStringLiteral("Giorni preavviso:"), box(Avviso)},
        {QStringLiteral("Cognome e nome cliente:"), box(Pagatore)},
        {QStringLiteral("Codice fiscale:"), box(CodFisc)},
        {QStringLiteral("Zona di appartenenza:"), box(NumTessera)},
        {QStringLiteral("Questioni in sospeso:"), box(Carica)},
        {QStringLiteral("Tel. cellulare:"), box(TelCel)},
        {QStringLiteral("Recapito preferenziale:"), box(Recapito)},
        {QStringLiteral("Operatore telefonico:"), box(Anticipi)},
        {QStringLiteral("Luogo appuntamento:"), box(Complessivo)},
        {QStringLiteral("Durata prevista:"), box(Rateazione)},
        {QStringLiteral("Agente incaricato:"), box(Beneficiario)},
        {QStringLiteral("Causale scadenza:"), box(Dettagli)},
        {QStringLiteral("Modalità di pagamento:"), box(Officina)},
        {QStringLiteral("Importo in euro:"), box(Costo)},
        {QStringLiteral("Estremi ricevuta:"), box(Contatto)},
        {QStringLiteral("Note:"), box(Note)},
        {QStringLiteral("Appuntamento da confermare:"), box(DaConfermare)},
        {QStringLiteral("Pagamento effettuato:"), box(Effettuata)},
        {blank, blank},
        {blank, blank},
        {blank, blank},
        {blank, blank},
    }};
}

platform::ReportDocument buildScheduleSheet(const CardTexts& card, const QDateTime& printedAt) {
    // One template for the cards' sheets: the customer sheet's page with this sheet's title.
    platform::ReportDocument document = customers::buildCustomerSheet(scheduleSheetRows(card), printedAt);
    // The title is found by item name on the first page, so the builder must return at least one
    // page. Without a "txtTitolo" item the customer sheet's title would stay.
    for (platform::ReportItem& item : document.pages.front().items)
        if (item.name == QStringLiteral("txtTitolo"))
            item.text = kScheduleSheetTitle;
    return document;
}

} // namespace schedule
