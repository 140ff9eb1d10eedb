#include "sales/sales_grid.h"

#include "common/data_grid.h"
#include "core/archive.h"
#include "core/dates.h"
#include "core/text.h"
#include "sales/year_files.h"

namespace sales {

const std::vector<SalesGridColumn>& salesGridColumns() {
    static const std::vector<SalesGridColumn> columns = {
        {"N.", 60, false, "", 0, FieldCount},
        {"Data vendita", 150, false, "Data vendita", 150, DataRit},
        {"Ora vendita", 150, true, "Ora vendita", 150, OraRit},
        {"Codice articolo", 180, false, "Codice articolo", 200, Codice},
        {"Tipologia", 250, false, "Tipologia", 250, Tipologia},
        {"Descrizione", 300, false, "Descrizione", 300, Descrizione},
        {"Importo in euro", 150, false, "Importo in euro", 200, Importo},
        {"Modalità di consegna", 250, false, "Modalità di consegna", 250, Consegna},
        {"Modalità di pagamento", 250, false, "Modalità di pagamento", 250, Pagamento},
        {"Cognome e nome cliente", 250, false, "Cognome e nome cliente", 250, Cliente},
        {"Codice fiscale", 180, false, "Codice fiscale", 200, CodFisc},
        {"Zona di appartenenza", 250, false, "Zona di appartenenza", 250, Zona},
        {"Recapito preferenziale", 220, false, "Recapito preferenziale", 200, Recapito},
        {"Tel. cellulare", 220, true, "Tel. cellulare", 200, TelCel},
        {"Indirizzo e-mail", 250, false, "Indirizzo e-mail", 250, Email},
        {"Note", 300, true, "Note", 300, Note},
        {"Operatore / Agente", 250, true, "Operatore o agente", 250, Operatore},
    };
    return columns;
}

std::vector<SheetColumn> salesExportColumns() {
    std::vector<SheetColumn> columns;
    for (std::size_t c = 1; c < salesGridColumns().size(); ++c)
        columns.push_back(
            {QString::fromUtf8(salesGridColumns()[c].exportTitle), salesGridColumns()[c].exportWidth});
    return columns;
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

bool fillSalesGrid(GridModel& grid, const QString& yearFile, const SalesSelection& selection) {
    const std::vector<SalesGridColumn>& columns = salesGridColumns();
    try {
        Archive archive(yearArchiveName(yearFile), kLayout);
        if (archive.count() == 0) {
            archive.close();
            return false;
        }
        // Two passes: the grid is sized once, then filled in place.
        int rows = 0;
        archive.forEach([&](const RecordView& sale, int) {
            if (selects(selection, sale))
                ++rows;
        });
        GridFill fill(grid, rows);
        int row = 0;
        try {
            archive.forEach([&](const RecordView& sale, int) {
                if (!selects(selection, sale) || row >= rows)
                    return;
                fill.set(row, 0, QString::number(row + 1));
                for (std::size_t c = 1; c < columns.size(); ++c)
                    fill.set(row, int(c), sale.trimmed(columns[c].field));
                ++row;
            });
        } catch (const ArchiveError&) {
            return false;
        }
        archive.close();
        return true;
    } catch (const ArchiveError&) {
        return false;
    }
}

} // namespace sales
