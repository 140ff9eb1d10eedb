/*
 * Defines the sale columns and decides which sales a list window shows. The column table gives
 * grid and export one shared order, while selects() tests a sale's day, month and year texts
 * against a selection. The month names offered here in capitals have to be lowered again before
 * they go into a selection, because selects() compares lower-case text.
 */
#include "sales/sales_grid.h"

#include "core/dates.h"
#include "core/text.h"
#include "sales/sale_record.h"

namespace sales {
namespace {

// The flag true marks an editable column. The two headings and the two widths of a row can differ:
// "Operatore / Agente" becomes "Operatore o agente", and "Codice articolo" has 180 and 200.
const ExportColumn kColumns[] = {
    {"Data vendita", 150, false, {DataRit}, "Data vendita", 150},
    {"Ora vendita", 150, true, {OraRit}, "Ora vendita", 150},
    {"Codice articolo", 180, false, {Codice}, "Codice articolo", 200},
    {"Tipologia", 250, false, {Tipologia}, "Tipologia", 250},
    {"Descrizione", 300, false, {Descrizione}, "Descrizione", 300},
    {"Importo in euro", 150, false, {Importo}, "Importo in euro", 200},
    {"Modalità di consegna", 250, false, {Consegna}, "Modalità di consegna", 250},
    {"Modalità di pagamento", 250, false, {Pagamento}, "Modalità di pagamento", 250},
    {"Cognome e nome cliente", 250, false, {Cliente}, "Cognome e nome cliente", 250},
    {"Codice fiscale", 180, false, {CodFisc}, "Codice fiscale", 200},
    {"Zona di appartenenza", 250, false, {Zona}, "Zona di appartenenza", 250},
    {"Recapito preferenziale", 220, false, {Recapito}, "Recapito preferenziale", 200},
    {"Tel. cellulare", 220, true, {TelCel}, "Tel. cellulare", 200},
    {"Indirizzo e-mail", 250, false, {Email}, "Indirizzo e-mail", 250},
    {"Note", 300, true, {Note}, "Note", 300},
    {"Operatore / Agente", 250, true, {Operatore}, "Operatore o agente", 250},
};

} // namespace

std::span<const ExportColumn> salesColumns() {
    return kColumns;
}

QStringList upperMonthNames() {
    QStringList names;
    for (const QString& name : MonthNames())
        names << upperAZ(name);
    return names;
}

bool selects(const SalesSelection& selection, const RecordView& sale) {
    switch (selection.period) {
    case SalesSelection::Period::Day:
        // A day has to match in month and year too, hence the fall through. The comparison is by
        // text: a stored "05" matches the day "05", a stored "5" does not.
        if (lowerAZ(sale.trimmed(GiornoRit)) != selection.day)
            return false;
        [[fallthrough]];
    case SalesSelection::Period::Month:
        if (lowerAZ(sale.trimmed(MeseRit)) != selection.month)
            return false;
        return sale.trimmed(AnnoRit) == selection.year;
    case SalesSelection::Period::Year:
        return lowerAZ(sale.trimmed(AnnoRit)) == selection.year;
    }
    return false;
}

} // namespace sales
