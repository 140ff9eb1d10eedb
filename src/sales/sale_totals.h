#pragma once
#include "core/search.h"

#include <QString>
#include <vector>

// The customer sales total: the sales of one tax code in one year file, and their amounts added.
namespace sales {

struct CustomerTotal {
    std::vector<ListLine> lines; // sorted as the list shows them
    QString total = QStringLiteral("0,00");
    bool failed = false; // the year file could not be opened or read
};

// A sale belongs to the customer when its trimmed CodFisc equals the trimmed tax code exactly (case
// counts). An amount that cannot be read counts as 0. The file is created empty when missing.
CustomerTotal customerSalesTotal(const QString& yearFile, const QString& taxCode);

// A sum of amounts as the total shows it: rounded to four decimals, at least two ("15,00").
QString totalText(double sum);

} // namespace sales
