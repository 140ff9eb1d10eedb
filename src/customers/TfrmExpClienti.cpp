#include "customers/TfrmExpClienti.h"

#include "common/widgets.h"
#include "common/window_placement.h"
#include "core/archive.h"
#include "customers/customer_record.h"
#include "shell/TMisc.h"
#include "shell/TfrmGuida.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TfrmExpClienti* frmExpClienti = nullptr;

namespace customers {

namespace {

// What each exported grid column shows: one field, or a town followed by its province.
struct ExportColumn {
    const char* gridTitle;
    int gridWidth;
    bool editable;
    Field field;
    Field province; // FieldCount when the column shows one field alone
    const char* sheetTitle;
    int sheetWidth;
};

const ExportColumn kExportColumns[] = {
    {"Cognome e nome", 250, false, Cliente, FieldCount, "Cognome e nome", 250},
    {"Data di nascita", 120, false, DataNasc, FieldCount, "Data di nascita", 200},
    {"Comune / Stato estero di nascita", 250, false, ComuneNasc, ProvNasc, "Comune di nascita", 250},
    {"Recapito preferenziale", 200, false, Recapito, FieldCount, "Recapito preferenziale", 250},
    {"Indirizzo di residenza", 250, false, IndirizzoRes, FieldCount, "Indirizzo di residenza", 300},
    {"Comune di residenza", 250, true, ComuneRes, ProvRes, "Comune di residenza", 250},
    {"Modalità di pagamento", 250, false, Estremi, FieldCount, "Modalità di pagamento", 250},
    {"Tel. casa", 200, false, TelCasa, FieldCount, "Tel. casa", 250},
    {"Tel. ufficio", 200, false, TelUff, FieldCount, "Tel. ufficio", 250},
    {"Tel. cellulare", 200, false, TelCel, FieldCount, "Tel. cellulare", 250},
    {"Fax", 200, false, Fax, FieldCount, "Fax", 250},
    {"E-mail", 250, false, Email, FieldCount, "E-mail", 250},
    {"Codice fiscale", 150, false, CodFisc, FieldCount, "Codice fiscale", 250},
    {"Partita IVA", 150, true, PartitaIva, FieldCount, "Partita IVA", 250},
    {"Carta di credito n.", 250, false, Carta, FieldCount, "Carta di credito n.", 300},
    {"Scadenza", 160, true, ScadeCarta, FieldCount, "Scadenza", 150},
    {"IBAN", 250, true, Iban, FieldCount, "IBAN", 300},
    {"Estremi documento", 280, true, Documento, FieldCount, "Estremi documento", 280},
    {"Occupazione", 250, true, Occupazione, FieldCount, "Occupazione", 250},
    {"Stato civile", 250, false, Civile, FieldCount, "Stato civile", 250},
    {"Titoli e qualifiche", 280, true, Titoli, FieldCount, "Titoli e qualifiche", 280},
    {"Prodotti e servizi di interesse", 300, false, Prodotti, FieldCount, "Prodotti e servizi di interesse",
     300},
    {"Zona di appartenenza", 250, false, Zona, FieldCount, "Zona di appartenenza", 250},
    {"Questioni in sospeso", 300, true, Questioni, FieldCount, "Questioni in sospeso", 300},
    {"Note", 350, true, Note, FieldCount, "Note", 300},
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
        columns.push_back({QString::fromUtf8(column.sheetTitle), column.sheetWidth});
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
                int gridColumn = 1;
                for (const ExportColumn& column : kExportColumns) {
                    QString text = record.trimmed(column.field);
                    if (column.province != FieldCount)
                        text += QLatin1Char(' ') + record.trimmed(column.province);
                    fill.set(row, gridColumn++, text);
                }
            });
        }
        archive.close();
    } catch (const ArchiveError&) {
        // The export grids stop without a message.
    }
}

} // namespace customers

TfrmExpClienti::TfrmExpClienti(QWidget* parent) : Dialog(parent) {
    setObjectName(QStringLiteral("frmExpClienti"));
    setWindowTitle(QStringLiteral(" Esporta archivio clienti in Microsoft Excel"));
    setFixedSize(862, 560);

    grdRecords = new DataGrid(this, QStringLiteral("grdRecords"), customers::exportGridColumns(), 10);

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

    connect(cmdEsporta, &QToolButton::clicked, this, &TfrmExpClienti::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &TfrmExpClienti::cmdGuidaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &TfrmExpClienti::cmdEsciClick);

    centreOnScreen(this);
}

TfrmExpClienti::~TfrmExpClienti() = default;

QString TfrmExpClienti::helpTitle() {
    return QStringLiteral("Esportazione archivio clienti in Microsoft Excel.");
}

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

void TfrmExpClienti::FormShow() {
    customers::fillExportGrid(*grdRecords->grid());
}

void TfrmExpClienti::cmdEsportaClick() {
    exportToSpreadsheet(customers::kExportFileName, customers::kExportSheetName,
                        customers::exportSheetColumns(), grdRecords->sheetRows(1), &TMisc::Open);
}

void TfrmExpClienti::cmdGuidaClick() {
    showHelp(this, helpTitle(), helpParagraphs());
}

void TfrmExpClienti::cmdEsciClick() {
    close();
}
