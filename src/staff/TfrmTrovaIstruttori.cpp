/*
 * Describes the staff search to the shared SearchWindow: archive, layout, result line, texts and
 * the table of pick branches. The filter table ties each box to its caption and record field, and
 * the constructor hands it over once the base window is built. A new filter needs a member in the
 * header and a row in the table.
 */
#include "staff/TfrmTrovaIstruttori.h"

#include "staff/staff_lines.h"
#include "staff/staff_record.h"

TfrmTrovaIstruttori* frmTrovaIstruttori = nullptr;

using namespace staff;

namespace {

using Row = SearchFilterRow<TfrmTrovaIstruttori>;
// In screen and Enter order; the captions, not the box names, tell what each looks in.
const Row kFilters[] = {
    {&TfrmTrovaIstruttori::txtCognome, "txtCognome", "Cognome:", Cognome},
    {&TfrmTrovaIstruttori::txtNome, "txtNome", "Nome:", Nome},
    {&TfrmTrovaIstruttori::txtCodice, "txtCodice", "Mansione:", Codice},
    {&TfrmTrovaIstruttori::txtCategoria, "txtCategoria", "Categoria:", Categoria},
    {&TfrmTrovaIstruttori::txtCodFisc, "txtCodFisc", "Codice fiscale:", CodFisc},
    {&TfrmTrovaIstruttori::txtIva, "txtIva", "Partita IVA:", Iva},
    {&TfrmTrovaIstruttori::txtFamiliari, "txtFamiliari", "Giorni e orari disponibilità:", Familiari},
    {&TfrmTrovaIstruttori::txtProdotti, "txtProdotti", "Equipaggiamento assegnato:", Prodotti},
    {&TfrmTrovaIstruttori::txtAcquisto, "txtAcquisto", "Tipo contratto:", Acquisto},
    {&TfrmTrovaIstruttori::txtNote, "txtNote", "Note:", Note},
};

} // namespace

// The table is created on the first call and shared by all search windows, so an area can register
// its branch before any such window exists.
TagTable<TfrmTrovaIstruttori::PickBranch>& TfrmTrovaIstruttori::pickBranches() {
    static TagTable<PickBranch> branches;
    return branches;
}

TfrmTrovaIstruttori::TfrmTrovaIstruttori(QWidget* parent)
    : SearchWindow(parent, {.caption = QStringLiteral(" Trova operatori e agenti in archivio"),
                            .archive = [] { return kArchiveName; },
                            .layout = &kLayout,
                            .line = &staffSearchLine,
                            .countText = QStringLiteral("Il presente riepilogo contiene %1 schede."),
                            .designCountText = QStringLiteral("Il presente elenco contiene 0 schede."),
                            .printTitle = QStringLiteral("Riepilogo operatori e agenti in archivio"),
                            .branches = &pickBranches(),
                            .searchButtonFirst = false}) {
    // The rows hold pointers to members, so the table can be constant and shared; passing this
    // tells addFilters in which window the ten boxes belong.
    addFilters(this, kFilters);
}
