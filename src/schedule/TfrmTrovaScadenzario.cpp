/*
 * Describes the schedule search to the shared SearchWindow as data: a setup with the open year's
 * archive, the row layout, the result line and the texts, and a table tying each filter's line
 * edit to its label and record field. The setup goes to the base class first and the filters are
 * added afterwards; the searching itself is left to the base.
 */
#include "schedule/TfrmTrovaScadenzario.h"

#include "schedule/schedule_lists.h"
#include "schedule/schedule_record.h"
#include "schedule/schedule_rules.h"

TfrmTrovaScadenzario* frmTrovaScadenzario = nullptr;

using namespace schedule;

namespace {

// The filters in screen and Enter order.
const SearchFilterRow<TfrmTrovaScadenzario> kFilters[] = {
    {&TfrmTrovaScadenzario::txtData, "txtData", "Data scadenza (gg/mm/aaaa):", Data},
    {&TfrmTrovaScadenzario::txtOra, "txtOra", "Ora appuntamento (HH:MM):", Ora},
    {&TfrmTrovaScadenzario::txtPagatore, "txtPagatore", "Cognome e nome cliente:", Pagatore},
    {&TfrmTrovaScadenzario::txtCodFisc, "txtCodFisc", "Codice fiscale:", CodFisc},
    {&TfrmTrovaScadenzario::txtNumTessera, "txtNumTessera", "Zona di appartenenza:", NumTessera},
    {&TfrmTrovaScadenzario::txtCarica, "txtCarica", "Questioni in sospeso:", Carica},
    {&TfrmTrovaScadenzario::txtAnticipi, "txtAnticipi", "Operatore telefonico:", Anticipi},
    {&TfrmTrovaScadenzario::txtBeneficiario, "txtBeneficiario", "Agente incaricato:", Beneficiario},
    {&TfrmTrovaScadenzario::txtDettagli, "txtDettagli", "Causale scadenza:", Dettagli},
    {&TfrmTrovaScadenzario::txtNote, "txtNote", "Note:", Note},
};

} // namespace

// The table is a function-local static, built on the first call, so code that registers a branch
// during static initialisation elsewhere still finds it constructed. Each search window receives
// the address of this same table.
TagTable<PickBranch>& TfrmTrovaScadenzario::pickBranches() {
    static TagTable<PickBranch> branches;
    return branches;
}

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget* parent)
    : SearchWindow(parent, {.caption = QStringLiteral(" Trova scadenze e appuntamenti in archivio"),
                            .archive = &openYearFile,
                            .layout = &kLayout,
                            .line = &scheduleLine,
                            .countText = QStringLiteral("Il presente elenco contiene %1 schede."),
                            .designCountText = QStringLiteral("Il presente elenco contiene 0 schede."),
                            .printTitle = QStringLiteral("Riepilogo scadenze e appuntamenti"),
                            .branches = &pickBranches()}) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The table holds member pointers, so it needs this object to reach the actual line edits.
    addFilters(this, kFilters);
}
