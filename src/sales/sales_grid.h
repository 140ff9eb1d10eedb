#pragma once
#include "core/record.h"
#include "core/spreadsheet.h"
#include "sales/sale_record.h"

#include <QString>
#include <vector>

class GridModel;

// The grid of the daily, monthly and yearly lists and of the register export: one row per sale in
// file order, the running number first, then 16 fields.
namespace sales {

struct SalesGridColumn {
    const char* title;       // grid header, UTF-8
    int width;               // grid width
    bool editable;           // typing allowed (the grid only; never the year file)
    const char* exportTitle; // export header, UTF-8
    int exportWidth;
    Field field; // FieldCount for the running number
};

// The 17 columns, "N." first (not exported).
const std::vector<SalesGridColumn>& salesGridColumns();

// The 16 exported columns (column 1 onwards).
std::vector<SheetColumn> salesExportColumns();

// Which sales a window lists.
struct SalesSelection {
    enum class Period { Day, Month, Year };
    Period period = Period::Year;
    QString year;  // trimmed AnnoRit of the sale card
    QString month; // lower-case month name ("marzo"), day and month lists
    QString day;   // "01" .. "31", day list
};
bool selects(const SalesSelection& selection, const RecordView& sale);

// The month items of the lists' month box ("GENNAIO" .. "DICEMBRE").
QStringList upperMonthNames();

// Fills the grid from the year file: nothing changes when the file holds no record; otherwise the
// grid holds exactly the selected sales. false when the file holds no record or could not be read
// (the rows read so far stay). The file is created empty when missing.
bool fillSalesGrid(GridModel& grid, const QString& yearFile, const SalesSelection& selection);

} // namespace sales
