/*
 * Holds the column table of the staff export and hands it, with the file names, help texts and
 * callbacks, to the shared ExportWindow. One table describes both the grid and the sheet, so
 * title, width, editability and source fields of a column are changed in a single row. The
 * functions in the staff namespace give access to the table, and the constructor passes its
 * columns on.
 */
#include "staff/TfrmExpIstruttori.h"

#include "shell/TMisc.h"
#include "shell/TfrmGuida.h"
#include "staff/staff_help.h"
#include "staff/staff_record.h"

TfrmExpIstruttori* frmExpIstruttori = nullptr;

namespace staff {

namespace {

// Grid title, grid width, editable, cell, sheet title, sheet width (the file's widths differ).
const ExportColumn kExportColumns[] = {
    {"Cognome e nome", 250, false, {Cognome, Nome}, "Cognome e nome", 250},
    {"Codice fiscale", 150, false, {CodFisc}, "Codice fiscale", 200},
    {"Data di nascita", 120, false, {DataNasc}, "Data di nascita", 200},
    {"Comune / Stato estero di nascita", 250, false, {ComuneNasc}, "Comune / Stato estero di nascita", 250},
    {"Partita IVA", 150, true, {Iva}, "Partita IVA", 200},
    {"Indirizzo di residenza", 250, false, {Indirizzo}, "Indirizzo di residenza", 250},
    {"Comune di residenza", 250, true, {ComuneRes}, "Comune di residenza", 250},
    {"Recapito preferenziale", 200, false, {Recapito}, "Recapito preferenziale", 250},
    {"Tel. casa", 200, true, {TelCasa}, "Tel. casa", 200},
    {"Tel. cellulare", 200, false, {TelCel}, "Tel. cellulare", 200},
    {"E-mail", 250, false, {Email}, "E-mail", 250},
    {"Categoria", 250, false, {Categoria}, "Categoria", 250},
    {"Qualifica principale", 250, false, {Qualifiche}, "Qualifica principale", 250},
    {"Giorni e orari disponibilità", 300, false, {Familiari}, "Giorni e orari disponibilità", 300},
    {"IBAN", 250, true, {Iban}, "IBAN", 300},
    {"Intestatario C/C", 250, false, {Intestatario}, "Intestatario C/C", 250},
    {"Modalità di pagamento", 250, false, {Pagamento}, "Modalità di pagamento", 250},
    {"Equipaggiamento assegnato", 300, false, {Prodotti}, "Equipaggiamento assegnato", 300},
    {"Tipo documento", 250, true, {TipoDoc}, "Tipo documento", 250},
    {"Numero documento", 200, true, {NumDoc}, "Numero documento", 250},
    {"Ente rilascio", 250, true, {EnteRil}, "Ente rilascio", 250},
    {"Data rilascio", 200, true, {DataRil}, "Data rilascio", 200},
    {"Data scadenza", 200, false, {DataSca}, "Data scadenza", 200},
    {"Mansione", 250, true, {Codice}, "Mansione", 250},
    {"Note", 300, true, {Note}, "Note", 300},
};
// The grid numbers these columns 1 to 25, with 0 for the row number. Adding or dropping a row
// stops the build here until the count is changed on purpose.
static_assert(std::size(kExportColumns) == 25);

} // namespace

// The span points at the table without copying it; the table lives as long as the program, so the
// span may be kept.
std::span<const ExportColumn> exportColumns() {
    return kExportColumns;
}

// The leading :: selects the shared function that takes a column table, as opposed to this one of
// the same name without parameters.
std::vector<SheetColumn> exportSheetColumns() {
    return ::exportSheetColumns(kExportColumns);
}

} // namespace staff

// The empty keep means that no record filter is supplied, since the export covers the whole
// archive. The archive name is given as a function, while the help paragraphs are built once, when
// the window is created.
TfrmExpIstruttori::TfrmExpIstruttori(QWidget* parent)
    : ExportWindow(parent,
                   {.caption = QStringLiteral(" Esporta archivio operatori e agenti in Microsoft Excel"),
                    .columns = staff::exportColumns(),
                    .designRows = 10,
                    .fileName = staff::kExportFileName,
                    .sheetName = staff::kExportSheetName,
                    .helpTitle = staff::kStaffExportHelpTitle,
                    .helpParagraphs = staff::staffExportHelpParagraphs(),
                    .archive = [] { return staff::kArchiveName; },
                    .layout = &staff::kLayout,
                    .keep = {},
                    .open = &TMisc::Open,
                    .help = &showHelp}) {}
