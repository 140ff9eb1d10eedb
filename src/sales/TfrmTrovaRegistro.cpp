/*
 * Configures the shared search window for the sales register. The constructor hands the base class
 * the archive to read, the record layout, the line format and the texts, then adds one search box
 * per row of the filter table.
 */
#include "sales/TfrmTrovaRegistro.h"

#include "core/text.h"
#include "sales/TfrmRegistro.h"
#include "sales/sale_lines.h"
#include "sales/sale_record.h"

#include <QLabel>

TfrmTrovaRegistro* frmTrovaRegistro = nullptr;

using namespace sales;

namespace {

using Row = SearchFilterRow<TfrmTrovaRegistro>;
// Each row ties a box of the window to its object name, its caption and the record field it
// searches. A new filter needs a row here and a matching QLineEdit member in the class.
const Row kFilters[] = {
    {&TfrmTrovaRegistro::txtDataRit, "txtDataRit", "Data vendita (gg/mm/aaaa):", DataRit},
    {&TfrmTrovaRegistro::txtMeseRit, "txtMeseRit", "Mese vendita (in lettere):", MeseRit},
    {&TfrmTrovaRegistro::txtCodice, "txtCodice", "Codice articolo:", Codice},
    {&TfrmTrovaRegistro::txtTipologia, "txtTipologia", "Tipologia:", Tipologia},
    {&TfrmTrovaRegistro::txtDescrizione, "txtDescrizione", "Descrizione:", Descrizione},
    {&TfrmTrovaRegistro::txtOperatore, "txtOperatore", "Operatore / Agente:", Operatore},
    {&TfrmTrovaRegistro::txtCliente, "txtCliente", "Cognome e nome cliente:", Cliente},
    {&TfrmTrovaRegistro::txtCodFisc, "txtCodFisc", "Codice fiscale:", CodFisc},
    {&TfrmTrovaRegistro::txtZona, "txtZona", "Zona di appartenenza:", Zona},
    {&TfrmTrovaRegistro::txtNote, "txtNote", "Note:", Note},
};

} // namespace

// The table is created on the first call, so callers can register branches before a search window
// exists. Every instance shares it.
TagTable<TfrmTrovaRegistro::PickBranch>& TfrmTrovaRegistro::pickBranches() {
    static TagTable<PickBranch> branches;
    return branches;
}

// The archive is given as a function, so the path is read from the sale card when asked for;
// without a card it is empty.
TfrmTrovaRegistro::TfrmTrovaRegistro(QWidget* parent)
    : SearchWindow(
          parent, {.caption = QStringLiteral(" Trova scheda in Registro vendite"),
                   .archive = [] { return frmRegistro ? trimText(frmRegistro->lblFile->text()) : QString(); },
                   .layout = &kLayout,
                   .line = &saleSearchLine,
                   .countText = QStringLiteral("Il presente riepilogo contiene %1 schede."),
                   .designCountText = QString(),
                   .printTitle = QStringLiteral("Riepilogo vendite"),
                   .branches = &pickBranches(),
                   .searchButtonFirst = false}) {
    addFilters(this, kFilters);
}
