/*
 * Supplies the static table that ties each filter box, by pointer to member, to its object name,
 * caption and record field, so the same rows serve every window that derives from ArticleFilters.
 */
#include "warehouse/article_filters.h"

#include "warehouse/article_record.h"

using namespace warehouse;

std::span<const SearchFilterRow<ArticleFilters>> articleFilterRows() {
    using Row = SearchFilterRow<ArticleFilters>;
    // Static storage keeps the rows alive after the return, since the span only points at them.
    // The rows follow the page, so Descrizione comes before Accessori although the record stores
    // them the other way round.
    static const Row rows[] = {
        {&ArticleFilters::txtCodice, "txtCodice", "Codice articolo:", Codice},
        {&ArticleFilters::txtTipologia, "txtTipologia", "Tipologia:", Tipologia},
        {&ArticleFilters::txtMarca, "txtMarca", "Marca:", Marca},
        {&ArticleFilters::txtModello, "txtModello", "Modello:", Modello},
        {&ArticleFilters::txtDescrizione, "txtDescrizione", "Descrizione:", Descrizione},
        {&ArticleFilters::txtAccessori, "txtAccessori", "Accessori:", Accessori},
        {&ArticleFilters::txtFornitore, "txtFornitore", "Fornitore:", Fornitore},
        {&ArticleFilters::txtDocumento, "txtDocumento", "Estremi documento di acquisto:", Documento},
        {&ArticleFilters::txtCollocazione, "txtCollocazione", "Collocazione in magazzino:", Collocazione},
        {&ArticleFilters::txtNote, "txtNote", "Note:", Note},
    };
    return rows;
}
