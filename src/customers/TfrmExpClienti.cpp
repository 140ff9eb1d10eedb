/*
 * Describes the customer archive to the shared export window: which record fields go into which
 * grid and sheet column, and the texts, file name and layout the window works with. One table,
 * kExportColumns, feeds both the grid and the Excel sheet, so an added or moved row changes both
 * together. The constructor hands the table and the other settings to ExportWindow and adds no
 * behaviour of its own. The two help functions are static because they are called while the base
 * class is still being built.
 */
#include "customers/TfrmExpClienti.h"

#include "customers/customer_record.h"
#include "shell/TMisc.h"
#include "shell/TfrmGuida.h"

// Starts null and is not set by the constructor, so building a window does not make it reachable
// here until its creator stores the pointer.
TfrmExpClienti* frmExpClienti = nullptr;

namespace customers {

namespace {

// Grid title, grid width, editable, cell, sheet title, sheet width.
const ExportColumn kExportColumns[] = {
    {"Cognome e nome", 250, false, {Cliente}, "Cognome e nome", 250},
    {"Data di nascita", 120, false, {DataNasc}, "Data di nascita", 200},
    {"Comune / Stato estero di nascita", 250, false, {ComuneNasc, ProvNasc}, "Comune di nascita", 250},
    {"Recapito preferenziale", 200, false, {Recapito}, "Recapito preferenziale", 250},
    {"Indirizzo di residenza", 250, false, {IndirizzoRes}, "Indirizzo di residenza", 300},
    {"Comune di residenza", 250, true, {ComuneRes, ProvRes}, "Comune di residenza", 250},
    {"Modalità di pagamento", 250, false, {Estremi}, "Modalità di pagamento", 250},
    {"Tel. casa", 200, false, {TelCasa}, "Tel. casa", 250},
    {"Tel. ufficio", 200, false, {TelUff}, "Tel. ufficio", 250},
    {"Tel. cellulare", 200, false, {TelCel}, "Tel. cellulare", 250},
    {"Fax", 200, false, {Fax}, "Fax", 250},
    {"E-mail", 250, false, {Email}, "E-mail", 250},
    {"Codice fiscale", 150, false, {CodFisc}, "Codice fiscale", 250},
    {"Partita IVA", 150, true, {PartitaIva}, "Partita IVA", 250},
    {"Carta di credito n.", 250, false, {Carta}, "Carta di credito n.", 300},
    {"Scadenza", 160, true, {ScadeCarta}, "Scadenza", 150},
    {"IBAN", 250, true, {Iban}, "IBAN", 300},
    {"Estremi documento", 280, true, {Documento}, "Estremi documento", 280},
    {"Occupazione", 250, true, {Occupazione}, "Occupazione", 250},
    {"Stato civile", 250, false, {Civile}, "Stato civile", 250},
    {"Titoli e qualifiche", 280, true, {Titoli}, "Titoli e qualifiche", 280},
    {"Prodotti e servizi di interesse", 300, false, {Prodotti}, "Prodotti e servizi di interesse", 300},
    {"Zona di appartenenza", 250, false, {Zona}, "Zona di appartenenza", 250},
    {"Questioni in sospeso", 300, true, {Questioni}, "Questioni in sospeso", 300},
    {"Note", 350, true, {Note}, "Note", 300},
};
// Pins the table to grid columns 1 to 25, so adding or dropping a row stops the build until this
// number is changed too. The 25 rows use 27 fields, because the two town rows each join a town
// with its province.
static_assert(std::size(kExportColumns) == 25);

} // namespace

// Returns a view of the table, not a copy. The table has static storage, so the span stays valid
// for the whole run.
std::span<const ExportColumn> exportColumns() {
    return kExportColumns;
}

// Derives the sheet's columns from the same rows as the grid, so the order cannot differ between
// the two. Titles and widths can: the birth date is 120 wide in the grid and 200 in the sheet, and
// the birthplace has a shorter sheet title.
std::vector<SheetColumn> exportSheetColumns() {
    // The leading :: picks the shared function that takes a table, not this one of the same name
    // without arguments.
    return ::exportSheetColumns(kExportColumns);
}

} // namespace customers

// The designated initialisers must stay in the order in which the options type declares its
// members, or the code does not compile. The archive name is given as a function, so it is read
// when the window asks for it. An empty keep means no record is filtered out, unlike the call-back
// list, which passes a test there.
TfrmExpClienti::TfrmExpClienti(QWidget* parent)
    : ExportWindow(parent, {.caption = QStringLiteral(" Esporta archivio clienti in Microsoft Excel"),
                            .columns = customers::exportColumns(),
                            .designRows = 10,
                            .fileName = customers::kExportFileName,
                            .sheetName = customers::kExportSheetName,
                            .helpTitle = helpTitle(),
                            .helpParagraphs = helpParagraphs(),
                            .archive = [] { return customers::kArchiveName; },
                            .layout = &customers::kLayout,
                            .keep = {},
                            .open = &TMisc::Open,
                            .help = &showHelp}) {
    setObjectName(QStringLiteral("frmExpClienti"));
}

// Must stay static: it runs in the constructor's initialiser list, before the base class exists,
// and so may not touch any member.
QString TfrmExpClienti::helpTitle() {
    return QStringLiteral("Esportazione archivio clienti in Microsoft Excel.");
}

// Each list entry is one paragraph. Adjacent literals are joined without a separator, so the space
// that ends each piece is needed to keep the words apart.
QStringList TfrmExpClienti::helpParagraphs() {
    return {
        QStringLiteral(
            "Il pulsante Esporta archivio consente di esportare i dati anagrafici di tutti i clienti in un "
            "foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado "
            "di gestire i file in formato .XLS (ad esempio, Open Office, Libre Office o Microsoft "
            "Office)."),
        QStringLiteral(
            "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di "
            "Excel. Questa operazione crea in tempo reale un file in formato .XLS contenente le schede in "
            "archivio, che potrà essere aperto immediatamente rispondendo affermativamente al messaggio di "
            "domanda che appare."),
        QStringLiteral(
            "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
            "qualsiasi."),
    };
}
