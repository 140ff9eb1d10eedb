#pragma once
#include "common/data_grid.h"
#include "common/forms.h"
#include "common/spreadsheet_export.h"
#include "core/record.h"
#include "core/search.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class HintLine;
class QLabel;
class QToolButton;
class QVBoxLayout;

// The base of every export window (TfrmExpClienti, TfrmExpMagazzino, TfrmExpRegistro, the sales
// lists, TfrmExpIstruttori, TfrmExpScadenzario, the schedule views): the grid grdRecords from a
// table of columns, the command pictures cmdEsporta, cmdGuida, cmdEsci with their hints in panInfo,
// the export with its two questions, its failure message and the opener (common/spreadsheet_export.h).
//
//   const ExportColumn kColumns[] = {
//       // grid title, grid width, editable, cell, sheet title, sheet width
//       {"Cognome e nome", 250, false, {Cognome, Nome}, "Cognome e nome", 250},  // two fields, one blank
//       {"Partita IVA", 150, true, {Iva}, "Partita IVA", 200},
//       {"Codice univoco", 150, true, {&sortKeyOf}, "Codice univoco", 150},   // computed
//   };
//   TfrmExpIstruttori::TfrmExpIstruttori(QWidget* parent)
//       : ExportWindow(parent, {.caption = " Esporta archivio operatori e agenti in Microsoft Excel",
//                               .columns = kColumns, .fileName = "Personale_Interno.xls",
//                               .sheetName = "Personale Interno", .helpTitle = ..., .helpParagraphs = ...,
//                               .archive = [] { return kArchiveName; },   // or a card's lblFile
//                               .layout = &kLayout, .keep = {},            // a test selects rows
//                               .open = &TMisc::Open, .help = &showHelp}) {}
//
// tests/support/window_tables.h checks a grid's headers, widths and editable set.
//
// Grid column 0 is "N." (60, read-only), the running number of the row; the table's columns follow
// and are the exported ones. On every showing the grid is filled from the archive (fillGrid; a
// window that fills on a later choice leaves `archive` empty and calls fillGridFromArchive or
// fillGridFromRows itself). The export reads the grid, edits included; the archive is never written.

using CellFunction = QString (*)(const RecordView&);

// What a column's cell shows: a trimmed field, two trimmed fields joined by one blank, or a text
// computed from the record.
struct CellSource {
    constexpr CellSource(int field) : field(field) {}
    constexpr CellSource(int field, int joined) : field(field), joined(joined) {}
    constexpr CellSource(CellFunction compute) : compute(compute) {}
    QString text(const RecordView& record) const;

    int field = -1;
    int joined = -1;
    CellFunction compute = nullptr;
};

struct ExportColumn {
    const char* gridTitle;
    int gridWidth;
    bool editable;
    CellSource cell;
    const char* sheetTitle;
    int sheetWidth;
};

// "N." followed by the table's grid columns.
std::vector<GridColumn> exportGridColumns(std::span<const ExportColumn> columns);
// The table's sheet columns.
std::vector<SheetColumn> exportSheetColumns(std::span<const ExportColumn> columns);

// Fills the grid from the archive (a name in the program's folder or a full path). An archive with
// no record leaves the grid as it is; otherwise the grid gets one row for each record that passes
// `keep` (every record when it is empty), in file order, numbered from 1 in column 0. A failed
// access, or a StopScan from `keep`, ends the filling silently, keeping the rows made so far.
// Returns the number of records in the archive (0 also on a failed open); `complete`, when given,
// tells whether every record was read (a view sorts its rows only then).
int fillGridFromArchive(GridModel& grid, const QString& archive, const RecordLayout& layout,
                        std::span<const ExportColumn> columns, const RecordTest& keep = {},
                        bool* complete = nullptr);

// Fills the grid with the given rows (the cells of the table's columns, from grid column 1), each
// numbered from 1 in column 0.
void fillGridFromRows(GridModel& grid, const std::vector<QStringList>& rows);

using HelpShower = void (*)(QWidget* owner, const QString& title, const QStringList& paragraphs);

struct ExportSetup {
    QString caption;
    std::span<const ExportColumn> columns;
    int designRows = 10;
    QString fileName;
    QString sheetName;
    QString helpTitle;
    QStringList helpParagraphs;
    // The archive the grid shows at every showing; empty when the window fills the grid itself.
    std::function<QString()> archive;
    const RecordLayout* layout = nullptr;
    RecordTest keep;
    // The shell opener (TMisc::Open) and the help window (showHelp), which live above common/.
    ShellOpener open;
    HelpShower help = nullptr;
};

class ExportWindow : public Dialog {
    Q_OBJECT
public:
    ExportWindow(QWidget* parent, ExportSetup setup);
    ~ExportWindow() override;

    DataGrid* grdRecords;
    QToolButton* cmdEsporta;
    QToolButton* cmdGuida;
    QToolButton* cmdEsci;
    QLabel* panInfo;

public slots:
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    void FormShow() override;
    // The fill of every showing: from the setup's archive, when it has one.
    virtual void fillGrid();
    const ExportSetup& setup() const { return m_setup; }
    HintLine& hints() { return *m_hints; }
    // The window's layout: the grid, the command row, panInfo (a window may add its own panels).
    QVBoxLayout* windowLayout() const { return m_layout; }

private:
    ExportSetup m_setup;
    std::unique_ptr<HintLine> m_hints;
    QVBoxLayout* m_layout;
};
