#pragma once
#include "core/record.h"
#include "core/search.h"

#include <QDate>

#include <QString>

// The lines that the staff search and the renewal list show for a staff record.
namespace staff {

// Surname and name, tax code, job and preferred contact in columns, then the notes whole.
QString staffSearchLine(const RecordView& record);
// Surname and name, preferred contact, next expiry, total pay and instalment in columns, then the
// contract type whole.
QString renewalLine(const RecordView& record);

// Whether the record's contract is due on `today`; a record whose expiry or warning days cannot be
// read is not.
bool isDueForRenewal(const RecordView& record, const QDate& today);

// The renewal list as of `today`: the lines of the contracts due, sorted. A record whose expiry or
// warning days cannot be read is left out; a failed access keeps the lines read before it.
ListScan dueForRenewal(const QDate& today);

} // namespace staff
