#include "schedule/schedule_grids.h"

#include "common/card_binding.h"
#include "common/commands.h"
#include "common/spreadsheet_export.h"
#include "common/widgets.h"
#include "common/window_placement.h"
#include "core/archive.h"
#include "core/dates.h"
#include "schedule/TfrmScadenzario.h"
#include "schedule/schedule_help.h"
#include "schedule/schedule_lists.h"
#include "schedule/schedule_record.h"
#include "schedule/schedule_rules.h"
#include "shell/TMisc.h"
#include "shell/TfrmGuida.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TfrmExpScadenzario* frmExpScadenzario = nullptr;
TfrmExpImminenti* frmExpImminenti = nullptr;
TfrmExpGiornaliere* frmExpGiornaliere = nullptr;
TfrmExpMensili* frmExpMensili = nullptr;

namespace schedule {
namespace {

struct ItemColumn {
    const char* title;
    int gridWidth;
    Field field;
    int sheetWidth;
    bool editable;
};

// Columns 1 to 19 of every schedule grid.
const ItemColumn kItemColumns[] = {
    {"Data scadenza", 150, Data, 150, false},
    {"Ora appuntamento", 150, Ora, 150, false},
    {"Cognome e nome cliente", 250, Pagatore, 250, false},
    {"Codice fiscale", 180, CodFisc, 200, false},
    {"Zona di appartenenza", 250, NumTessera, 250, false},
    {"Questioni in sospeso", 250, Carica, 250, false},
    {"Tel. cellulare", 200, TelCel, 200, false},
    {"Recapito preferenziale", 200, Recapito, 200, false},
    {"Operatore telefonico", 250, Anticipi, 250, false},
    {"Luogo appuntamento", 250, Complessivo, 250, false},
    {"Durata prevista", 200, Rateazione, 200, false},
    {"Agente incaricato", 250, Beneficiario, 250, false},
    {"Causale scadenza", 300, Dettagli, 300, false},
    {"Modalità di pagamento", 300, Officina, 300, true},
    {"Importo in euro", 200, Costo, 200, true},
    {"Estremi ricevuta", 250, Contatto, 250, true},
    {"Appuntamento da confermare", 200, DaConfermare, 250, true},
    {"Pagamento effettuato", 200, Effettuata, 250, true},
    {"Note", 300, Note, 300, false},
};
constexpr int kItemColumnCount = int(std::size(kItemColumns));
static_assert(kItemColumnCount == 19);

const char* const kKeyTitle = "Codice univoco";
constexpr int kKeyWidth = 150;

bool hasKey(GridKind kind) {
    return kind != GridKind::YearExport;
}

// One listed row, its cells in one text.
struct HeldRow {
    QString text;
    std::array<qsizetype, kItemColumnCount + 2> ends; // number, 19 fields, key
    QStringView cell(int column) const {
        const qsizetype start = column == 0 ? 0 : ends[std::size_t(column - 1)];
        return QStringView(text).sliced(start, ends[std::size_t(column)] - start);
    }
};

HeldRow holdRow(const RecordView& record, int number) {
    HeldRow row;
    row.text.reserve(256);
    row.text += QString::number(number);
    row.ends[0] = row.text.size();
    for (int c = 0; c < kItemColumnCount; ++c) {
        row.text += record.trimmed(kItemColumns[c].field);
        row.ends[std::size_t(c + 1)] = row.text.size();
    }
    row.text += viewSortKey(record);
    row.ends[std::size_t(kItemColumnCount + 1)] = row.text.size();
    return row;
}

} // namespace

std::vector<GridColumn> gridColumns(GridKind kind) {
    std::vector<GridColumn> columns{{QStringLiteral("N."), 60, false}};
    for (const ItemColumn& column : kItemColumns) {
        int width = column.gridWidth;
        if (kind == GridKind::MonthView && column.field == TelCel)
            width = 180;
        columns.push_back({QString::fromUtf8(column.title), width, column.editable});
    }
    if (hasKey(kind))
        columns.push_back({QString::fromUtf8(kKeyTitle), kKeyWidth, true});
    return columns;
}

std::vector<SheetColumn> sheetColumns(GridKind kind) {
    std::vector<SheetColumn> columns;
    for (const ItemColumn& column : kItemColumns)
        columns.push_back({QString::fromUtf8(column.title), column.sheetWidth});
    if (hasKey(kind))
        columns.push_back({QString::fromUtf8(kKeyTitle), kKeyWidth});
    return columns;
}

void fillYearGrid(GridModel& grid, const QString& yearFile) {
    try {
        Archive archive(yearFile, kLayout);
        const int count = archive.count();
        if (count > 0) {
            GridFill fill(grid, count);
            archive.forEach([&fill](const RecordView& record, int number) {
                const int row = number - 1;
                fill.set(row, 0, QString::number(number));
                for (int c = 0; c < kItemColumnCount; ++c)
                    fill.set(row, c + 1, record.trimmed(kItemColumns[c].field));
            });
        }
        archive.close();
    } catch (const ArchiveError&) {
        // The grids stop without a message; the rows read so far stay.
    }
}

void fillViewGrid(GridModel& grid, const QString& yearFile, const ViewTest& shown) {
    std::vector<HeldRow> rows;
    bool complete = true;
    bool empty = false;
    try {
        Archive archive(yearFile, kLayout);
        empty = archive.count() == 0;
        archive.forEach([&](const RecordView& record, int) {
            if (shown(record))
                rows.push_back(holdRow(record, int(rows.size()) + 1));
        });
        archive.close();
    } catch (const ArchiveError&) {
        complete = false;
    }
    if (empty)
        return; // the grid keeps the rows it opened with
    std::vector<int> order(rows.size());
    if (complete) {
        std::vector<QString> keys;
        keys.reserve(rows.size());
        for (const HeldRow& row : rows)
            keys.push_back(row.cell(kItemColumnCount + 1).toString());
        order = sortOrderByKey(keys);
    } else {
        // Stopped early: the rows listed so far, in file order, unsorted.
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
    }
    GridFill fill(grid, int(rows.size()));
    for (std::size_t r = 0; r < order.size(); ++r) {
        const HeldRow& row = rows[std::size_t(order[r])];
        for (int c = 0; c <= kItemColumnCount + 1; ++c)
            fill.set(int(r), c, row.cell(c));
    }
}

} // namespace schedule

using namespace schedule;

TScheduleGrid::TScheduleGrid(QWidget* parent, Design design) : Dialog(parent), m_design(std::move(design)) {
    setWindowTitle(m_design.caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(862, 560);

    grdRecords = new DataGrid(this, QStringLiteral("grdRecords"), gridColumns(m_design.kind), 10);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);

    auto* commands = new QWidget(this);
    commands->setObjectName(QStringLiteral("panCommands"));
    panInfo = makeHintLine(this, QStringLiteral("Esportazione archivio in Microsoft Excel."));
    using enum CommandPicture;
    m_commands = std::make_unique<CommandSet>(
        commands, panInfo, 40,
        std::vector<Command>{
            {CARD_CONTROL(cmdEsporta), Esporta, "Esporta",
             QStringLiteral("Esporta l'archivio in formato Microsoft Excel."), [this] { cmdEsportaClick(); }},
            {CARD_CONTROL(cmdGuida), Guida, "Guida",
             QStringLiteral("Visualizza la pagina della guida sensibile al contesto."),
             [this] { cmdGuidaClick(); }},
            {CARD_CONTROL(cmdEsci), Esci, "Esci", QStringLiteral("Esci da questo ambiente di lavoro."),
             [this] { cmdEsciClick(); }},
        });
    auto* commandRow = new QHBoxLayout(commands);
    commandRow->setContentsMargins(0, 0, 0, 0);
    commandRow->addStretch();
    commandRow->addWidget(cmdEsporta);
    commandRow->addWidget(cmdGuida);
    commandRow->addWidget(cmdEsci);
    m_commands->hints().clearOver(this);
    m_commands->hints().clearOver(commands);
    m_commands->hints().clearOver(grdRecords->viewport());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(commands);
    layout->addWidget(grdRecords, 1);
    layout->addWidget(panInfo);
    centreOnScreen(this);
}

TScheduleGrid::~TScheduleGrid() = default;

void TScheduleGrid::FormShow() {
    fill();
}

void TScheduleGrid::cmdEsportaClick() {
    exportToSpreadsheet(m_design.fileName, m_design.sheetName, sheetColumns(m_design.kind),
                        grdRecords->sheetRows(1), [](const QString& path) { TMisc::Open(path); });
}

void TScheduleGrid::cmdGuidaClick() {
    showHelp(this, m_design.helpTitle, m_design.helpParagraphs);
}

void TScheduleGrid::cmdEsciClick() {
    close();
}

namespace {

// The calendar date of the schedule window, which the day and month views read.
QDate calendarDate() {
    return frmScadenzario ? frmScadenzario->calAppuntamenti->selectedDate() : QDate::currentDate();
}

} // namespace

TfrmExpScadenzario::TfrmExpScadenzario(QWidget* parent)
    : TScheduleGrid(parent, {QStringLiteral(" Esporta archivio Scadenzario e appuntamenti"),
                             GridKind::YearExport, QStringLiteral("Scadenzario_e_Appuntamenti.xls"),
                             QStringLiteral("Scadenzario e Appuntamenti"), kYearExportHelpTitle,
                             yearExportHelpParagraphs()}) {}

void TfrmExpScadenzario::fill() {
    fillYearGrid(*grdRecords->grid(), openYearFile());
}

TfrmExpImminenti::TfrmExpImminenti(QWidget* parent)
    : TScheduleGrid(parent, {QStringLiteral(" Scadenze imminenti"), GridKind::ImminentView,
                             QStringLiteral("Scadenze_Imminenti.xls"), QStringLiteral("Scadenze imminenti"),
                             kImminentHelpTitle, viewHelpParagraphs()}) {}

void TfrmExpImminenti::fill() {
    const QDate today = QDate::currentDate();
    fillViewGrid(
        *grdRecords->grid(), yearArchiveName(yearFilePathOf(today)),
        [today](const RecordView& record) { return recordIsImminent(record, today).value_or(false); });
}

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget* parent)
    : TScheduleGrid(parent,
                    {QStringLiteral(" Scadenze del giorno"), GridKind::DayView,
                     QStringLiteral("Scadenze_Giornaliere.xls"), QStringLiteral("Scadenze del giorno"),
                     kDayMonthHelpTitle, viewHelpParagraphs()}) {}

void TfrmExpGiornaliere::fill() {
    const QDate day = calendarDate();
    fillViewGrid(*grdRecords->grid(), yearArchiveName(yearFilePathOf(day)),
                 [day](const RecordView& record) { return isOnDay(record, day); });
}

TfrmExpMensili::TfrmExpMensili(QWidget* parent)
    : TScheduleGrid(parent, {QStringLiteral(" Scadenze del mese"), GridKind::MonthView,
                             QStringLiteral("Scadenze_Mensili.xls"), QStringLiteral("Scadenze del mese"),
                             kDayMonthHelpTitle, viewHelpParagraphs()}) {}

void TfrmExpMensili::fill() {
    const QDate day = calendarDate();
    fillViewGrid(*grdRecords->grid(), yearArchiveName(yearFilePathOf(day)),
                 [day](const RecordView& record) { return isInMonth(record, day); });
}
