#pragma once
#include "common/export_window.h"
#include "core/record.h"

#include <functional>
#include <span>

// The grids of the schedule: the whole-year export (the year in file order) and the imminent, day
// and month views (the items passing the view's test, ordered by date and time).
namespace schedule {

// Columns 1 to 19: the item's fields; the views add column 20, the sort key "Codice univoco".
std::span<const ExportColumn> yearColumns();
std::span<const ExportColumn> viewColumns();
// The month view's, whose "Tel. cellulare" is narrower.
std::span<const ExportColumn> monthViewColumns();

// The items that pass the test, numbered as listed, then ordered by their key (the last column). A
// file without records leaves the grid as it is; a failed access stops the filling there, keeping
// the rows listed so far, in file order and unsorted.
using ViewTest = std::function<bool(const RecordView&)>;
void fillViewGrid(GridModel& grid, const QString& yearFile, std::span<const ExportColumn> columns,
                  const ViewTest& shown);

} // namespace schedule

// The whole-year export: the open year's file in file order.
class TfrmExpScadenzario : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpScadenzario(QWidget* parent = nullptr);
};

// The three views: each fills its grid from the year file it reads, with its test.
class TScheduleView : public ExportWindow {
    Q_OBJECT
protected:
    using ViewTest = schedule::ViewTest;
    // `test` gives, for the view's date, which records it shows.
    TScheduleView(QWidget* parent, ExportSetup setup, std::function<QDate()> day,
                  std::function<ViewTest(const QDate&)> test);
    void fillGrid() override;

private:
    std::function<QDate()> m_day;
    std::function<ViewTest(const QDate&)> m_test;
};

class TfrmExpImminenti : public TScheduleView {
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget* parent = nullptr);
};

class TfrmExpGiornaliere : public TScheduleView {
    Q_OBJECT
public:
    explicit TfrmExpGiornaliere(QWidget* parent = nullptr);
};

class TfrmExpMensili : public TScheduleView {
    Q_OBJECT
public:
    explicit TfrmExpMensili(QWidget* parent = nullptr);
};

extern TfrmExpScadenzario* frmExpScadenzario;
extern TfrmExpImminenti* frmExpImminenti;
extern TfrmExpGiornaliere* frmExpGiornaliere;
extern TfrmExpMensili* frmExpMensili;
