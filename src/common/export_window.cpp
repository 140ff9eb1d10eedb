/*
 * Shows an archive's records in a grid and exports that grid to a spreadsheet, with one table of
 * columns driving both. Each ExportColumn supplies a grid column, a sheet column and the text of
 * the cell, so the three share one order. FormShow runs fillGrid, which scans the archive through
 * CellSource::text; a click on cmdEsporta then reads the rows back from the grid, not from the
 * archive. Grid column 0 holds the running number, so table column i sits at grid column i + 1
 * throughout.
 */
#include "common/export_window.h"

#include "common/input_behaviours.h"
#include "common/widgets.h"
#include "common/window_placement.h"
#include "core/archive.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

// A compute function wins over the fields, which stay at -1 in a source built from one. The
// joining blank is added even when the second field is empty: "Rossi" and "Anna" give "Rossi
// Anna", "Rossi" and nothing gives "Rossi" with a blank after it.
QString CellSource::text(const RecordView& record) const {
    if (compute)
        return compute(record);
    QString text = record.trimmed(field);
    if (joined >= 0)
        text += QLatin1Char(' ') + record.trimmed(joined);
    return text;
}

std::vector<GridColumn> exportGridColumns(std::span<const ExportColumn> columns) {
    std::vector<GridColumn> grid{{QStringLiteral("N."), 60, false}};
    for (const ExportColumn& column : columns)
        grid.push_back({QString::fromUtf8(column.gridTitle), column.gridWidth, column.editable});
    return grid;
}

std::vector<SheetColumn> exportSheetColumns(std::span<const ExportColumn> columns) {
    std::vector<SheetColumn> sheet;
    for (const ExportColumn& column : columns)
        sheet.push_back({QString::fromUtf8(column.sheetTitle), column.sheetWidth});
    return sheet;
}

// The result counts the archive's records, not the rows kept: with 50 records of which 12 pass, it
// returns 50. An ArchiveError or a StopScan ends here with `complete` still false; any other
// exception reaches the caller.
int fillGridFromArchive(GridModel& grid, const QString& archiveName, const RecordLayout& layout,
                        std::span<const ExportColumn> columns, const RecordTest& keep, bool* complete) {
    int count = 0;
    if (complete)
        *complete = false;
    try {
        Archive archive(archiveName, layout);
        count = archive.count();
        if (count > 0) {
            // How many records will pass is unknown before the scan, so the fill starts with a row
            // for every record and a selection is cut down afterwards.
            GridFill fill(grid, count);
            int row = 0;
            try {
                archive.forEach([&](const RecordView& record, int) {
                    if (keep && !keep(record))
                        return;
                    // row advances only for kept records, so the numbers have no gaps: if the
                    // first and third records pass, they are numbered 1 and 2.
                    fill.set(row, 0, QString::number(row + 1));
                    int gridColumn = 1;
                    for (const ExportColumn& column : columns)
                        fill.set(row, gridColumn++, column.cell.text(record));
                    ++row;
                });
            } catch (...) {
                // A selection keeps only the rows it made; a whole archive keeps its empty rows after
                // the failure.
                if (keep)
                    fill.keepRows(row);
                throw;
            }
            if (keep)
                fill.keepRows(row);
        }
        archive.close();
        // Set last, so a failure in the scan or in close() leaves it false.
        if (complete)
            *complete = true;
    } catch (const ArchiveError&) {
        // The export grids stop without a message.
    } catch (const StopScan&) {
    }
    return count;
}

// Unlike the archive fill, an empty list still opens a GridFill, with zero rows.
void fillGridFromRows(GridModel& grid, const std::vector<QStringList>& rows) {
    GridFill fill(grid, int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        fill.set(row, 0, QString::number(row + 1));
        const QStringList& cells = rows[std::size_t(row)];
        for (int column = 0; column < int(cells.size()); ++column)
            fill.set(row, column + 1, cells[column]);
    }
}

// The parameter is moved from, so the body reads m_setup only. Its columns are a span, not a copy:
// the table must outlive the window, because filling and exporting read it again.
ExportWindow::ExportWindow(QWidget* parent, ExportSetup setup) : Dialog(parent), m_setup(std::move(setup)) {
    setWindowTitle(m_setup.caption);
    setFixedSize(862, 560);

    grdRecords = new DataGrid(this, QStringLiteral("grdRecords"), exportGridColumns(m_setup.columns),
                              m_setup.designRows);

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

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(grdRecords, 1);
    m_layout->addWidget(commands);
    m_layout->addWidget(panInfo);

    m_hints = std::make_unique<HintLine>(panInfo);
    m_hints->add(cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    m_hints->add(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    m_hints->add(cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
    // The command row needs its own entry beside the window, for the empty stretch left of the
    // buttons.
    m_hints->clearOver(this);
    m_hints->clearOver(commands);

    connect(cmdEsporta, &QToolButton::clicked, this, &ExportWindow::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &ExportWindow::cmdGuidaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &ExportWindow::cmdEsciClick);

    centreOnScreen(this);
}

// Defined here because the header only declares HintLine, and unique_ptr needs the complete type
// to delete it.
ExportWindow::~ExportWindow() = default;

void ExportWindow::FormShow() {
    fillGrid();
}

void ExportWindow::fillGrid() {
    if (m_setup.archive && m_setup.layout)
        fillGridFromArchive(*grdRecords->grid(), m_setup.archive(), *m_setup.layout, m_setup.columns,
                            m_setup.keep);
}

// Starting at grid column 1 leaves out "N.", which has no sheet column, and so keeps cells and
// sheet titles aligned.
void ExportWindow::cmdEsportaClick() {
    exportToSpreadsheet(m_setup.fileName, m_setup.sheetName, exportSheetColumns(m_setup.columns),
                        grdRecords->sheetRows(1), m_setup.open);
}

void ExportWindow::cmdGuidaClick() {
    if (m_setup.help)
        m_setup.help(this, m_setup.helpTitle, m_setup.helpParagraphs);
}

void ExportWindow::cmdEsciClick() {
    close();
}
