#pragma once
#include "core/record.h"

#include <QString>

// The line that the article search, its picker, the low-stock list and the sales article import
// show for an article record.
namespace warehouse {

// Code, brand and model, cost and stock in columns, then the notes whole.
QString articleSearchLine(const RecordView& record);

} // namespace warehouse
