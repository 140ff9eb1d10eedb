/*
 * Configures the shared search window for the customer archive and gives it ten filter boxes, each
 * tied to one record field. The constructor first passes the settings to SearchWindow, then adds
 * the filters from a table. What happens to a chosen customer is left to branches that other areas
 * register in a table shared by all instances.
 */
#include "customers/TfrmTrovaClienti.h"

#include "customers/customer_lines.h"
#include "customers/customer_record.h"

TfrmTrovaClienti* frmTrovaClienti = nullptr;

using namespace customers;

namespace {

using Row = SearchFilterRow<TfrmTrovaClienti>;
// Each row ties a member pointer of this window to an object name, a label and the field it
// searches. The four parts must agree: a wrong field would still compile but search other data
// than the label says.
const Row kFilters[] = {
    {&TfrmTrovaClienti::txtCliente, "txtCliente", "Cognome e nome cliente:", Cliente},
    {&TfrmTrovaClienti::txtComuneRes, "txtComuneRes", "Comune di residenza:", ComuneRes},
    {&TfrmTrovaClienti::txtPartitaIva, "txtPartitaIva", "Partita IVA:", PartitaIva},
    {&TfrmTrovaClienti::txtCodFisc, "txtCodFisc", "Codice fiscale:", CodFisc},
    {&TfrmTrovaClienti::txtDocumento, "txtDocumento", "Estremi documento:", Documento},
    {&TfrmTrovaClienti::txtOccupazione, "txtOccupazione", "Occupazione:", Occupazione},
    {&TfrmTrovaClienti::txtProdotti, "txtProdotti", "Prodotti e servizi di interesse:", Prodotti},
    {&TfrmTrovaClienti::txtZona, "txtZona", "Zona di appartenenza:", Zona},
    {&TfrmTrovaClienti::txtQuestioni, "txtQuestioni", "Questioni in sospeso:", Questioni},
    {&TfrmTrovaClienti::txtNote, "txtNote", "Note:", Note},
};

} // namespace

// The table is created on the first call, so an area may register its branch even during static
// initialisation, whatever the order in which the source files start up.
TagTable<TfrmTrovaClienti::PickBranch>& TfrmTrovaClienti::pickBranches() {
    static TagTable<PickBranch> branches;
    return branches;
}

// The window receives the address of the branch table, not a copy, so it refers to the same table
// that the areas register in.
TfrmTrovaClienti::TfrmTrovaClienti(QWidget* parent)
    : SearchWindow(parent, {.caption = QStringLiteral(" Trova clienti in archivio"),
                            .archive = [] { return kArchiveName; },
                            .layout = &kLayout,
                            .line = &customerSearchLine,
                            .countText = QStringLiteral("Il presente riepilogo contiene %1 schede."),
                            .designCountText = QString(),
                            .printTitle = QStringLiteral("Riepilogo clienti"),
                            .branches = &pickBranches(),
                            .searchButtonFirst = true}) {
    // Runs in the body because the base window must be complete first. The box pointers have no
    // value of their own before this call, so nothing may use them earlier.
    addFilters(this, kFilters);
}
