#include "customer_search_timing.h"

#include "common/archive.h"
#include "common/text.h"
#include "customers/customer_record.h"

#include <algorithm>

namespace {

QString resultLine(const RecordView& record) {
    using namespace customers;
    QString line;
    line.reserve(160);
    line += padOrCut(record.trimmed(Cliente), 26);
    line += QLatin1String("  Tel. ");
    line += padOrCut(record.trimmed(Recapito), 15);
    line += QLatin1String("  ");
    line += padOrCut(record.trimmed(Occupazione), 25);
    line += QLatin1String("  Prod. ");
    line += padOrCut(record.trimmed(Prodotti), 30);
    line += QLatin1String("  ");
    line += record.trimmed(Note);
    return line;
}

} // namespace

std::vector<BenchLine> searchCustomersForBench(const std::vector<BenchFilter>& filters) {
    // Filters made of blanks count for nothing; the others are compared as typed.
    std::vector<BenchFilter> active;
    for (const BenchFilter& filter : filters)
        if (!trimText(filter.text).isEmpty())
            active.push_back({filter.field, lowerAZ(filter.text)});

    std::vector<BenchLine> lines;
    Archive archive(customers::kArchiveName, customers::kLayout);
    lines.reserve(std::size_t(archive.count()));
    archive.forEach([&](const RecordView& record, int number) {
        for (const BenchFilter& filter : active)
            if (!lowerAZ(record.trimmed(filter.field)).contains(filter.text))
                return;
        lines.push_back({resultLine(record), number});
    });
    archive.close();
    std::stable_sort(lines.begin(), lines.end(),
                     [](const BenchLine& a, const BenchLine& b) { return listOrderLess(a.line, b.line); });
    return lines;
}
