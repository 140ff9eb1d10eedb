/*
 * Sets up the article search by describing the archive and its texts to SearchWindow and then
 * adding the article filters.
 */
#include "warehouse/TfrmTrovaMagazzino.h"

#include "warehouse/article_lines.h"
#include "warehouse/article_record.h"

TfrmTrovaMagazzino* frmTrovaMagazzino = nullptr;

using namespace warehouse;

// The table is created at the first call, so it can be filled before any search window exists, and
// all windows share it.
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
    // Runs after both bases are built, since the filters are attached to this very object.
    addFilters<ArticleFilters>(this, articleFilterRows());
}
