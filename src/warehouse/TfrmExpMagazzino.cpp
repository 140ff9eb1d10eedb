/*
 * Sets up the window that exports the article archive to Excel. The code here is mostly data: a
 * table pairs archive fields with grid and sheet titles and widths, and the constructor passes it
 * to ExportWindow with the archive name, layout, file names, help texts and callbacks. The window
 * adds no behaviour of its own in this constructor.
 */
#include "warehouse/TfrmExpMagazzino.h"

#include "shell/TMisc.h"
#include "shell/TfrmGuida.h"
#include "warehouse/article_record.h"
#include "warehouse/warehouse_help.h"

TfrmExpMagazzino* frmExpMagazzino = nullptr;

namespace warehouse {

namespace {

// Grid title, grid width, editable, cell, sheet title, sheet width. The threshold and the
// attachments are neither shown nor exported.
const ExportColumn kExportColumns[] = {
    {"Codice articolo", 150, false, {Codice}, "Codice articolo", 250},
    {"Tipologia", 150, false, {Tipologia}, "Tipologia", 250},
    {"Marca", 150, false, {Marca}, "Marca", 250},
    {"Modello", 150, false, {Modello}, "Modello", 250},
    {"Descrizione", 350, false, {Descrizione}, "Descrizione", 400},
    {"Accessori", 350, true, {Accessori}, "Accessori", 400},
    {"Fornitore", 200, false, {Fornitore}, "Fornitore", 250},
    {"Recapito preferenziale", 250, false, {Recapiti}, "Recapito preferenziale", 250},
    {"Data acquisto", 100, false, {Data}, "Data acquisto", 200},
    {"Estremi documento di acquisto", 350, false, {Documento}, "Estremi documento acquisto", 350},
    {"Modalità ordine merce", 250, false, {Ordine}, "Modalità ordine merce", 350},
    {"Giacenza", 100, false, {Giacenza}, "Giacenza", 200},
    {"Costo", 100, false, {Costo}, "Costo", 200},
    {"Valore", 100, false, {Valore}, "Valore", 200},
    {"Prezzo senza IVA", 100, false, {Prezzo}, "Prezzo senza IVA", 200},
    {"Perc. IVA", 100, false, {PercIva}, "Perc. IVA", 150},
    {"Prezzo con IVA", 100, false, {Prezzo_con_Iva}, "Prezzo con IVA", 200},
    {"Collocazione in magazzino", 300, false, {Collocazione}, "Collocazione in magazzino", 350},
    {"Altezza", 200, true, {Consumo}, "Altezza", 200},
    {"Larghezza", 200, true, {Aderenza}, "Larghezza", 200},
    {"Lunghezza", 200, true, {Rumore}, "Lunghezza", 200},
    {"Scadenza", 200, true, {Onde}, "Scadenza", 200},
    {"Note", 350, false, {Note}, "Note", 400},
};
// The count is fixed on purpose: adding or dropping a column stops the build until the number here
// is changed too.
static_assert(std::size(kExportColumns) == 23);

} // namespace

// The span does not own the columns. It points into the constant table above, which lives as long
// as the program, so callers may keep it.
std::span<const ExportColumn> exportColumns() {
    return kExportColumns;
}

} // namespace warehouse

// Designated initialisers must follow the order in which the members are declared, so an entry
// added here has to go in its declared place. The layout is passed by address and must outlive the
// window, as the namespace constant does. Grid and sheet titles come from separate table entries
// and may differ, so a renamed column needs both changed. The height, width, length and expiry
// columns read Consumo, Aderenza, Rumore and Onde, the same pairing that the extra data dialog
// uses.
TfrmExpMagazzino::TfrmExpMagazzino(QWidget* parent)
    : ExportWindow(parent,
                   {.caption = QStringLiteral(" Esporta archivio prodotti e servizi in Microsoft Excel"),
                    .columns = warehouse::exportColumns(),
                    .designRows = 10,
                    .fileName = warehouse::kExportFileName,
                    .sheetName = warehouse::kExportSheetName,
                    .helpTitle = warehouse::kExportHelpTitle,
                    .helpParagraphs = warehouse::exportHelpParagraphs(),
                    .archive = [] { return warehouse::kArchiveName; },
                    .layout = &warehouse::kLayout,
                    .keep = {},
                    .open = &TMisc::Open,
                    .help = &showHelp}) {}
