#pragma once
#include "platform/report.h"
#include "sales/sale_rules.h"

#include <QDateTime>
#include <QString>
#include <array>

// The sale sheet: one A4 page carrying the sale twice, the customer's copy and the firm's copy, each
// with its signature space, and the date of printing at the foot.
namespace sales {

// The twelve values of each copy, from the sale card's texts (each part trimmed).
using SaleSheetValues = std::array<QString, 12>;
SaleSheetValues saleSheetValues(const SaleTexts& sale);

platform::ReportDocument buildSaleSheet(const SaleSheetValues& values, const QDateTime& printedAt);

} // namespace sales
