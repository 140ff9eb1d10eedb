/*
 * Builds the export windows of the schedule: one for the whole open year and three views listing
 * only the records that pass a date test. The views share TScheduleView, whose fillGrid obtains a
 * day, derives the year file from it and has fillViewGrid scan, sort and show the matching
 * records. One column table describes both the grid and the exported sheet, and its last column
 * carries the sort key. The day and month views take their date from the calendar in the schedule
 * window, the imminent view from the system clock.
 */
#include "schedule/schedule_grids.h"

#include "core/archive.h"
#include "schedule/TfrmScadenzario.h"
#include "schedule/schedule_help.h"
#include "schedule/schedule_lists.h"
#include "schedule/schedule_record.h"
#include "schedule/schedule_rules.h"
#include "shell/TMisc.h"
#include "shell/TfrmGuida.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <array>

TfrmExpScadenzario* frmExpScadenzario = nullptr;
TfrmExpImminenti* frmExpImminenti = nullptr;
TfrmExpGiornaliere* frmExpGiornaliere = nullptr;
TfrmExpMensili* frmExpMensili = nullptr;

namespace schedule {
namespace {

// grid title, grid width, editable, cell, sheet title, sheet width
constexpr std::array<ExportColumn, 20> itemColumns(int telCelWidth) {
    // Only the grid width of the phone column varies; its sheet width stays 200. Position matters:
    // yearColumns takes the first 19 entries and fillViewGrid sorts by the last one, so a new
    // column must go before the key, and the 20 and the 19 must grow with it.
    return {{
        {"Data scadenza", 150, false, {Data}, "Data scadenza", 150},
        {"Ora appuntamento", 150, false, {Ora}, "Ora appuntamento", 150},
        {"Cognome e nome cliente", 250, false, {Pagatore}, "Cognome e nome cliente", 250},
        {"Codice fiscale", 180, false, {CodFisc}, "Codice fiscale", 200},
        {"Zona di appartenenza", 250, false, {NumTessera}, "Zona di appartenenza", 250},
        {"Questioni in sospeso", 250, false, {Carica}, "Questioni in sospeso", 250},
        {"Tel. cellulare", telCelWidth, false, {TelCel}, "Tel. cellulare", 200},
        {"Recapito preferenziale", 200, false, {Recapito}, "Recapito preferenziale", 200},
        {"Operatore telefonico", 250, false, {Anticipi}, "Operatore telefonico", 250},
        {"Luogo appuntamento", 250, false, {Complessivo}, "Luogo appuntamento", 250},
        {"Durata prevista", 200, false, {Rateazione}, "Durata prevista", 200},
        {"Agente incaricato", 250, false, {Beneficiario}, "Agente incaricato", 250},
        {"Causale scadenza", 300, false, {Dettagli}, "Causale scadenza", 300},
        {"Modalità di pagamento", 300, true, {Officina}, "Modalità di pagamento", 300},
        {"Importo in euro", 200, true, {Costo}, "Importo in euro", 200},
        {"Estremi ricevuta", 250, true, {Contatto}, "Estremi ricevuta", 250},
        {"Appuntamento da confermare", 200, true, {DaConfermare}, "Appuntamento da confermare", 250},
        {"Pagamento effettuato", 200, true, {Effettuata}, "Pagamento effettuato", 250},
        {"Note", 300, false, {Note}, "Note", 300},
        {"Codice univoco", 150, true, {&viewSortKey}, "Codice univoco", 150},
    }};
}

constexpr auto kViewColumns = itemColumns(200);
constexpr auto kMonthViewColumns = itemColumns(180);

// One listed row, its cells in one text.
struct HeldRow {
    QString text;
    std::vector<qsizetype> ends; // where each cell ends: the number, then the columns
    // The view points into text, so it holds only while the row lives unchanged. With number "7"
    // and a first column of ten characters, ends begins 1, 11, and cell(1) starts at 1 with length
    // 10. An empty cell repeats the previous end and yields an empty view.
    QStringView cell(std::size_t index) const {
        const qsizetype start = index == 0 ? 0 : ends[index - 1];
        return QStringView(text).sliced(start, ends[index] - start);
    }
};

// Copies the cell texts out of the record, because the grid is filled only after the archive has
// been closed. The result has one cell more than there are columns, the number being cell 0.
HeldRow holdRow(const RecordView& record, int number, std::span<const ExportColumn> columns) {
    HeldRow row;
    row.text.reserve(256);
    row.ends.reserve(columns.size() + 1);
    row.text += QString::number(number);
    row.ends.push_back(row.text.size());
    for (const ExportColumn& column : columns) {
        row.text += column.cell.text(record);
        row.ends.push_back(row.text.size());
    }
    return row;
}

} // namespace

std::span<const ExportColumn> yearColumns() {
    // Leaves out the twentieth column, the sort key, so the year export ends with the notes.
    return std::span(kViewColumns).first(19);
}

std::span<const ExportColumn> viewColumns() {
    return kViewColumns;
}

std::span<const ExportColumn> monthViewColumns() {
    return kMonthViewColumns;
}

// The last of the columns must be the sort key: passing yearColumns here would order the rows by
// their notes. Rows are gathered first and written to the grid only once their order is known.
void fillViewGrid(GridModel& grid, const QString& yearFile, std::span<const ExportColumn> columns,
                  const ViewTest& shown) {
    // Declared outside the try so that rows read before an ArchiveError survive it and can still
    // be listed.
    std::vector<HeldRow> rows;
    bool complete = true;
    bool empty = false;
    try {
        Archive archive(yearFile, kLayout);
        // Tells a file with no records from one where no record matches: the second case goes on
        // and fills the grid with zero rows.
        empty = archive.count() == 0;
        archive.forEach([&](const RecordView& record, int) {
            // The number counts shown rows in file order and is fixed before sorting, so the first
            // grid column may read 3, 1, 2 from top to bottom.
            if (shown(record))
                rows.push_back(holdRow(record, int(rows.size()) + 1, columns));
        });
        // Closing inside the try means an ArchiveError raised here also leads to the unsorted
        // listing.
        archive.close();
    } catch (const ArchiveError&) {
        complete = false;
    }
    if (empty)
        return; // the grid keeps the rows it opened with
    // With the number in cell 0, the last column sits at index columns.size(), which is 20 for
    // twenty columns.
    const std::size_t keyCell = columns.size();
    std::vector<int> order(rows.size());
    if (complete) {
        std::vector<QString> keys;
        keys.reserve(rows.size());
        for (const HeldRow& row : rows)
            keys.push_back(row.cell(keyCell).toString());
        // Each entry names the held row for that grid line: an order of 2, 0, 1 puts the third row
        // read at the top.
        order = sortOrderByKey(keys);
    } else {
        // Stopped early: the rows listed so far, in file order, unsorted.
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
    }
    GridFill fill(grid, int(rows.size()));
    for (std::size_t r = 0; r < order.size(); ++r) {
        const HeldRow& row = rows[std::size_t(order[r])];
        // The bound is inclusive because the number adds one cell to the columns.
        for (std::size_t c = 0; c <= keyCell; ++c)
            fill.set(int(r), int(c), row.cell(c));
    }
}

} // namespace schedule

using namespace schedule;

namespace {

void openWithShell(const QString& path) {
    TMisc::Open(path);
}

// The look of the schedule's grids.
void styleGrid(DataGrid* grid) {
    grid->setAlternatingRowColors(true);
    grid->verticalHeader()->setDefaultSectionSize(21);
}

// The calendar date of the schedule window, which the day and month views read.
QDate calendarDate() {
    // Falls back to today when the schedule window does not exist.
    return frmScadenzario ? frmScadenzario->calAppuntamenti->selectedDate() : QDate::currentDate();
}

// Archive, layout and keep stay empty because the views have their own fillGrid, which opens the
// file through fillViewGrid.
ExportSetup viewSetup(const char* caption, std::span<const ExportColumn> columns, const char* fileName,
                      const char* sheetName, const QString& helpTitle) {
    return {.caption = QString::fromUtf8(caption),
            .columns = columns,
            .fileName = QString::fromUtf8(fileName),
            .sheetName = QString::fromUtf8(sheetName),
            .helpTitle = helpTitle,
            .helpParagraphs = viewHelpParagraphs(),
            .archive = {},
            .layout = nullptr,
            .keep = {},
            .open = &openWithShell,
            .help = &showHelp};
}

} // namespace

// Unlike the views, this window hands the base an archive opener and a layout, and its columns
// carry no sort key.
TfrmExpScadenzario::TfrmExpScadenzario(QWidget* parent)
    : ExportWindow(parent, {.caption = QStringLiteral(" Esporta archivio Scadenzario e appuntamenti"),
                            .columns = yearColumns(),
                            .fileName = QStringLiteral("Scadenzario_e_Appuntamenti.xls"),
                            .sheetName = QStringLiteral("Scadenzario e Appuntamenti"),
                            .helpTitle = kYearExportHelpTitle,
                            .helpParagraphs = yearExportHelpParagraphs(),
                            .archive = &openYearFile,
                            .layout = &kLayout,
                            .keep = {},
                            .open = &openWithShell,
                            .help = &showHelp}) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    styleGrid(grdRecords);
}

// Takes functions instead of a date and a finished test, so the day is looked up at each fill and
// not frozen at construction.
TScheduleView::TScheduleView(QWidget* parent, ExportSetup setup, std::function<QDate()> day,
                             std::function<ViewTest(const QDate&)> test)
    : ExportWindow(parent, std::move(setup)), m_day(std::move(day)), m_test(std::move(test)) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    styleGrid(grdRecords);
    hints().clearOver(grdRecords->viewport());
}

// The day is read once, so the file and the test agree even if midnight passes or the calendar
// selection changes between them. The file follows that day's year, not the year opened in the
// card.
void TScheduleView::fillGrid() {
    const QDate day = m_day();
    fillViewGrid(*grdRecords->grid(), yearFilePathOf(day), setup().columns, m_test(day));
}

TfrmExpImminenti::TfrmExpImminenti(QWidget* parent)
    : TScheduleView(parent,
                    viewSetup(" Scadenze imminenti", viewColumns(), "Scadenze_Imminenti.xls",
                              "Scadenze imminenti", kImminentHelpTitle),
                    &QDate::currentDate,
                    // Unreadable records are passed over.
                    &imminentTest) {}

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget* parent)
    : TScheduleView(parent,
                    viewSetup(" Scadenze del giorno", viewColumns(), "Scadenze_Giornaliere.xls",
                              "Scadenze del giorno", kDayMonthHelpTitle),
                    &calendarDate, &onDayTest) {}

// Shares the calendar date with the day view but tests the month, and uses the column set whose
// phone column is 180 wide in the grid.
TfrmExpMensili::TfrmExpMensili(QWidget* parent)
    : TScheduleView(parent,
                    viewSetup(" Scadenze del mese", monthViewColumns(), "Scadenze_Mensili.xls",
                              "Scadenze del mese", kDayMonthHelpTitle),
                    &calendarDate, &inMonthTest) {}
