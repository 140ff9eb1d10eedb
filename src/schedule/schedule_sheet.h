#pragma once
#include "customers/customer_sheet.h"
#include "schedule/schedule_record.h"

#include <QDateTime>
#include <array>

// The sheet of one appointment or deadline: the same A4 portrait page as the customer sheet (logo,
// title, 24 rows of caption and value, dated footer), with the schedule's own title and rows.
namespace schedule {

// The card's texts as they stand, by field; the two flags as "Sì" or "No".
using CardTexts = std::array<QString, FieldCount>;

customers::CustomerSheetRows scheduleSheetRows(const CardTexts& card);

platform::ReportDocument buildScheduleSheet(const CardTexts& card, const QDateTime& printedAt);

inline const QString kScheduleSheetTitle = QStringLiteral("SCHEDA SCADENZA O APPUNTAMENTO");

} // namespace schedule
