#pragma once
#include "core/record.h"

#include <QString>

// The lines of the sales result lists, rebuilt the same way when a chosen line is looked up again.
namespace sales {

// The sales search: date, time, article code, customer, tax code and preferred contact.
QString saleSearchLine(const RecordView& sale);

// The customer sales total: date, time, article code, amount, type and description.
QString customerTotalLine(const RecordView& sale);

// The article import's line of an article of "Magazzino.pro": code, description, net price, stock.
QString articleImportLine(const RecordView& article);

} // namespace sales
