#include "staff/TfrmExpIstruttori.h"

#include "common/widgets.h"
#include "common/window_placement.h"
#include "core/archive.h"
#include "shell/TMisc.h"
#include "shell/TfrmGuida.h"
#include "staff/staff_help.h"
#include "staff/staff_record.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TfrmExpIstruttori* frmExpIstruttori = nullptr;

namespace staff {

namespace {

// What each exported grid column shows: one field, or surname and name.
struct ExportColumn {
    const char* gridTitle;
    int gridWidth;
    bool editable;
    Field field;
    int sheetWidth;
};

// The first column shows surname and name, the others one field each. The file's titles are the
// grid's; its widths are its own.
const ExportColumn kExportColumns[] = {
    {"Cognome e nome", 250, false, Cognome, 250},
    {"Codice fiscale", 150, false, CodFisc, 200},
    {"Data di nascita", 120, false, DataNasc, 200},
    {"Comune / Stato estero di nascita", 250, false, ComuneNasc, 250},
    {"Partita IVA", 150, true, Iva, 200},
    {"Indirizzo di residenza", 250, false, Indirizzo, 250},
    {"Comune di residenza", 250, true, ComuneRes, 250},
    {"Recapito preferenziale", 200, false, Recapito, 250},
    {"Tel. casa", 200, true, TelCasa, 200},
    {"Tel. cellulare", 200, false, TelCel, 200},
    {"E-mail", 250, false, Email, 250},
    {"Categoria", 250, false, Categoria, 250},
    {"Qualifica principale", 250, false, Qualifiche, 250},
    {"Giorni e orari disponibilità", 300, false, Familiari, 300},
    {"IBAN", 250, true, Iban, 300},
    {"Intestatario C/C", 250, false, Intestatario, 250},
    {"Modalità di pagamento", 250, false, Pagamento, 250},
    {"Equipaggiamento assegnato", 300, false, Prodotti, 300},
    {"Tipo documento", 250, true, TipoDoc, 250},
    {"Numero documento", 200, true, NumDoc, 250},
    {"Ente rilascio", 250, true, EnteRil, 250},
    {"Data rilascio", 200, true, DataRil, 200},
    {"Data scadenza", 200, false, DataSca, 200},
    {"Mansione", 250, true, Codice, 250},
    {"Note", 300, true, Note, 300},
};
static_assert(std::size(kExportColumns) == 25);

} // namespace

std::vector<GridColumn> exportGridColumns() {
    std::vector<GridColumn> columns{{QStringLiteral("N."), 60, false}};
    for (const ExportColumn& column : kExportColumns)
        columns.push_back({QString::fromUtf8(column.gridTitle), column.gridWidth, column.editable});
    return columns;
}

std::vector<SheetColumn> exportSheetColumns() {
    std::vector<SheetColumn> columns;
    for (const ExportColumn& column : kExportColumns)
        columns.push_back({QString::fromUtf8(column.gridTitle), column.sheetWidth});
    return columns;
}

void fillExportGrid(GridModel& grid) {
    try {
        Archive archive(kArchiveName, kLayout);
        const int count = archive.count();
        if (count > 0) {
            GridFill fill(grid, count);
            archive.forEach([&fill](const RecordView& record, int number) {
                const int row = number - 1;
                fill.set(row, 0, QString::number(number));
                fill.set(row, 1, record.trimmed(Cognome) + QLatin1Char(' ') + record.trimmed(Nome));
                for (int column = 1; column < int(std::size(kExportColumns)); ++column)
                    fill.set(row, column + 1, record.trimmed(kExportColumns[column].field));
            });
        }
        archive.close();
    } catch (const ArchiveError&) {
        // The export grids stop without a message.
    }
}

} // namespace staff

TfrmExpIstruttori::TfrmExpIstruttori(QWidget* parent) : Dialog(parent) {
    setWindowTitle(QStringLiteral(" Esporta archivio operatori e agenti in Microsoft Excel"));
    setFixedSize(862, 560);

    grdRecords = new DataGrid(this, QStringLiteral("grdRecords"), staff::exportGridColumns(), 10);

    auto* commands = new QWidget(this);
    commands->setObjectName(QStringLiteral("panCommands"));
    cmdEsporta =
        makeCommandPicture(commands, QStringLiteral("cmdEsporta"), commandIcon(QStringLiteral("esporta")),
                           QStringLiteral("Esporta archivio"));
    cmdGuida = makeCommandPicture(commands, QStringLiteral("cmdGuida"), commandIcon(QStringLiteral("guida")),
                                  QStringLiteral("Guida"));
    cmdEsci = makeCommandPicture(commands, QStringLiteral("cmdEsci"), commandIcon(QStringLiteral("esci")),
                                 QStringLiteral("Esci"));
    auto* commandRow = new QHBoxLayout(commands);
    commandRow->setContentsMargins(0, 0, 0, 0);
    commandRow->addStretch();
    commandRow->addWidget(cmdEsporta);
    commandRow->addWidget(cmdGuida);
    commandRow->addWidget(cmdEsci);

    panInfo = makeHintLine(this, QStringLiteral("Esportazione archivio in Microsoft Excel."));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdRecords, 1);
    layout->addWidget(commands);
    layout->addWidget(panInfo);

    m_hints = std::make_unique<HintLine>(panInfo);
    m_hints->add(cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    m_hints->add(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    m_hints->add(cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
    m_hints->clearOver(this);
    m_hints->clearOver(commands);
    m_hints->clearOver(grdRecords->viewport());

    connect(cmdEsporta, &QToolButton::clicked, this, &TfrmExpIstruttori::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &TfrmExpIstruttori::cmdGuidaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &TfrmExpIstruttori::cmdEsciClick);

    centreOnScreen(this);
}

TfrmExpIstruttori::~TfrmExpIstruttori() = default;

void TfrmExpIstruttori::FormShow() {
    staff::fillExportGrid(*grdRecords->grid());
}

void TfrmExpIstruttori::cmdEsportaClick() {
    exportToSpreadsheet(staff::kExportFileName, staff::kExportSheetName, staff::exportSheetColumns(),
                        grdRecords->sheetRows(1), &TMisc::Open);
}

void TfrmExpIstruttori::cmdGuidaClick() {
    showHelp(this, staff::kStaffExportHelpTitle, staff::staffExportHelpParagraphs());
}

void TfrmExpIstruttori::cmdEsciClick() {
    close();
}
