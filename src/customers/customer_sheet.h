#pragma once
#include "customers/customer_record.h"
#include "platform/report.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <array>

// The customer sheet: one A4 portrait page with the logo, the title, 24 rows of caption and value
// and the dated footer. Print, preview and PDF all use the same built document.
namespace customers {

// The texts of the card's boxes as they stand, indexed by Field from Cliente to Note.
using CardBoxTexts = std::array<QString, Note + 1>;

struct CustomerSheetRow {
    QString caption;
    QString value;
};
using CustomerSheetRows = std::array<CustomerSheetRow, 24>;

// The 24 rows from the boxes' trimmed texts.
CustomerSheetRows customerSheetRows(const CardBoxTexts& boxes);

platform::ReportDocument buildCustomerSheet(const CustomerSheetRows& rows, const QDateTime& printedAt);

// The firm's logo at the top of the sheet.
QImage customerSheetLogo();

inline const QString kCustomerSheetPdfName = QStringLiteral("Cliente.pdf");

} // namespace customers
