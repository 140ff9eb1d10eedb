#pragma once
#include "common/data_grid.h"
#include "common/forms.h"
#include "core/record.h"
#include "core/spreadsheet.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class CommandSet;
class QLabel;
class QToolButton;

namespace schedule {

// The grids of the schedule: column 0 is the running number, columns 1 to 19 the item's fields,
// and in the views column 20 the sort key.
enum class GridKind { YearExport, ImminentView, DayView, MonthView };

std::vector<GridColumn> gridColumns(GridKind kind);
std::vector<SheetColumn> sheetColumns(GridKind kind);

// The whole year in file order, column 0 the record number. A file without records leaves the grid
// as it is; a failed access stops the filling silently, keeping the rows read so far.
void fillYearGrid(GridModel& grid, const QString& yearFile);

// The items that pass the view's test, numbered as listed, then ordered by their key. A file without
// records leaves the grid as it is; a failed access stops the filling there, keeping the rows listed so
// far in file order, unsorted.
using ViewTest = std::function<bool(const RecordView&)>;
void fillViewGrid(GridModel& grid, const QString& yearFile, const ViewTest& shown);

} // namespace schedule

// The four grid windows: the whole-year export and the imminent, day and month views. Each fills its
// grid when shown and exports it to its own spreadsheet file.
class TScheduleGrid : public Dialog {
    Q_OBJECT
public:
    ~TScheduleGrid() override;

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
    struct Design {
        QString caption;
        schedule::GridKind kind;
        QString fileName;
        QString sheetName;
        QString helpTitle;
        QStringList helpParagraphs;
    };
    TScheduleGrid(QWidget* parent, Design design);
    void FormShow() override;
    virtual void fill() = 0;

private:
    Design m_design;
    std::unique_ptr<CommandSet> m_commands;
};

class TfrmExpScadenzario : public TScheduleGrid {
    Q_OBJECT
public:
    explicit TfrmExpScadenzario(QWidget* parent = nullptr);

protected:
    void fill() override;
};

class TfrmExpImminenti : public TScheduleGrid {
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget* parent = nullptr);

protected:
    void fill() override;
};

class TfrmExpGiornaliere : public TScheduleGrid {
    Q_OBJECT
public:
    explicit TfrmExpGiornaliere(QWidget* parent = nullptr);

protected:
    void fill() override;
};

class TfrmExpMensili : public TScheduleGrid {
    Q_OBJECT
public:
    explicit TfrmExpMensili(QWidget* parent = nullptr);

protected:
    void fill() override;
};

extern TfrmExpScadenzario* frmExpScadenzario;
extern TfrmExpImminenti* frmExpImminenti;
extern TfrmExpGiornaliere* frmExpGiornaliere;
extern TfrmExpMensili* frmExpMensili;
