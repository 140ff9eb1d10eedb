#pragma once
#include "platform/report.h"
#include "staff/staff_rules.h"

#include <QDateTime>
#include <QString>
#include <array>

// The staff sheet: one A4 portrait page with a title band, 41 framed rows of caption and value and
// a dated footer band. The print and the preview dialogs show the same built document.
namespace staff {

struct StaffSheetRow {
    QString caption;
    QString valueName; // the value's name on the page (txtIstruttore, txtCodFisc ...)
    QString value;
};
using StaffSheetRows = std::array<StaffSheetRow, 41>;

// The 41 rows from the card's box texts, each trimmed.
StaffSheetRows staffSheetRows(const CardTexts& boxes);

platform::ReportDocument buildStaffSheet(const StaffSheetRows& rows, const QDateTime& printedAt);

} // namespace staff
