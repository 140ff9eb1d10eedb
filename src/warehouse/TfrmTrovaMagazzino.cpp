#include "warehouse/TfrmTrovaMagazzino.h"

#include "warehouse/article_lines.h"
#include "warehouse/article_record.h"

TfrmTrovaMagazzino* frmTrovaMagazzino = nullptr;

using namespace warehouse;

namespace {

using Row = SearchFilterRow<TfrmTrovaMagazzino>;
const Row kFilters[] = {
    {&TfrmTrovaMagazzino::txtCodice, "txtCodice", "Codice articolo:", Codice},
    {&TfrmTrovaMagazzino::txtTipologia, "txtTipologia", "Tipologia:", Tipologia},
    {&TfrmTrovaMagazzino::txtMarca, "txtMarca", "Marca:", Marca},
    {&TfrmTrovaMagazzino::txtModello, "txtModello", "Modello:", Modello},
    {&TfrmTrovaMagazzino::txtDescrizione, "txtDescrizione", "Descrizione:", Descrizione},
    {&TfrmTrovaMagazzino::txtAccessori, "txtAccessori", "Accessori:", Accessori},
    {&TfrmTrovaMagazzino::txtFornitore, "txtFornitore", "Fornitore:", Fornitore},
    {&TfrmTrovaMagazzino::txtDocumento, "txtDocumento", "Estremi documento di acquisto:", Documento},
    {&TfrmTrovaMagazzino::txtCollocazione, "txtCollocazione", "Collocazione in magazzino:", Collocazione},
    {&TfrmTrovaMagazzino::txtNote, "txtNote", "Note:", Note},
};

} // namespace

TagTable<PickBranch>& TfrmTrovaMagazzino::pickBranches() {
    static TagTable<PickBranch> branches;
    return branches;
}

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget* parent)
    : SearchWindow(parent, {.caption = QStringLiteral(" Trova articoli in magazzino"),
                            .archive = [] { return kArchiveName; },
                            .layout = &kLayout,
                            .line = &articleSearchLine,
                            .countText = QStringLiteral("Il presente elenco contiene %1 schede."),
                            .designCountText = QStringLiteral("Il presente elenco contiene 0 schede."),
                            .printTitle = QStringLiteral("Riepilogo articoli in magazzino"),
                            .branches = &pickBranches(),
                            .searchButtonFirst = true}) {
    addFilters(this, kFilters);
}
