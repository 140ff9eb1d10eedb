#pragma once
#include "core/record.h"

#include <QString>

// The lines that the customer search and the call-back list show for a customer record.
namespace customers {

// Name, preferred contact, occupation and products in columns, then the notes whole.
QString customerSearchLine(const RecordView& record);
// The same columns, then the open questions whole.
QString customerCallBackLine(const RecordView& record);

} // namespace customers
