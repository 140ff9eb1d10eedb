#pragma once
#include "common/export_window.h"
#include "core/record.h"

#include <QString>
#include <QStringList>
#include <span>

// The grid of the daily, monthly and yearly lists and of the register export: one row per sale in
// file order, the running number first, then 16 fields.
namespace sales {

// The 16 columns after "N." (grid and export headers, widths, the four editable ones).
std::span<const ExportColumn> salesColumns();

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

} // namespace sales
