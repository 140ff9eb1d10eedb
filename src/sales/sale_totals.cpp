#include "sales/sale_totals.h"

#include "core/archive.h"
#include "core/cp1252.h"
#include "core/numbers.h"
#include "core/text.h"
#include "sales/sale_lines.h"
#include "sales/sale_record.h"
#include "sales/sale_rules.h"
#include "sales/year_files.h"

namespace sales {

QString totalText(double sum) {
    return NormalizeAmount(formatNumber(sum));
}

CustomerTotal customerSalesTotal(const QString& yearFile, const QString& taxCode) {
    CustomerTotal result;
    const QString wanted = trimText(taxCode);
    // Compared as stored bytes when the code has them (the code page maps bytes to characters one to
    // one), so that a long year file is not decoded field by field.
    const bool byteWise = fitsCp1252(wanted);
    const QByteArray wantedBytes = byteWise ? toCp1252(wanted) : QByteArray();
    double sum = 0;
    try {
        Archive archive(trimText(yearFile), kLayout);
        archive.forEach([&](const RecordView& sale, int number) {
            if (byteWise ? trimmedBytes(sale.storedBytes(CodFisc)) != wantedBytes
                         : sale.trimmed(CodFisc) != wanted)
                return;
            result.lines.push_back({customerTotalLine(sale), number});
            sum += amountValue(sale.trimmed(Importo));
        });
        archive.close();
    } catch (const ArchiveError&) {
        result.failed = true;
    }
    sortListLines(result.lines);
    result.total = totalText(sum);
    return result;
}

} // namespace sales
