#include "sales/revenue_rules.h"

#include "core/archive.h"
#include "core/numbers.h"
#include "core/text.h"
#include "sales/sale_record.h"

#include <cmath>
#include <limits>

namespace sales {
namespace {

bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// The characters first..first+count-1 (0-based) of the date text trimmed and followed by ten
// blanks, trimmed again: the date is read by position, as "dd/mm/yyyy" places its parts.
QByteArrayView datePart(QByteArrayView date, qsizetype first, qsizetype count) {
    while (!date.isEmpty() && isBlank(date.front()))
        date = date.sliced(1);
    while (!date.isEmpty() && isBlank(date.back()))
        date.chop(1);
    if (first >= date.size())
        return {};
    QByteArrayView part = date.sliced(first, std::min(count, date.size() - first));
    while (!part.isEmpty() && isBlank(part.front()))
        part = part.sliced(1);
    while (!part.isEmpty() && isBlank(part.back()))
        part.chop(1);
    return part;
}

// "01" to "12" as 0 to 11, or -1.
int monthIndex(QByteArrayView month) {
    if (month.size() != 2 || month[0] < '0' || month[0] > '1' || month[1] < '0' || month[1] > '9')
        return -1;
    const int number = (month[0] - '0') * 10 + (month[1] - '0');
    return number >= 1 && number <= 12 ? number - 1 : -1;
}

// A running sum that carries what each addition loses to binary rounding, so that many small
// amounts still add up to their decimal total.
struct CompensatedSum {
    double sum = 0;
    double lost = 0;
    void add(double value) {
        const double next = sum + value;
        lost += std::abs(sum) >= std::abs(value) ? (sum - next) + value : (value - next) + sum;
        sum = next;
    }
    double value() const { return sum + lost; }
};

} // namespace

MonthlyRevenue monthlyRevenue(const QString& yearFile, const QString& year) {
    MonthlyRevenue revenue;
    const QByteArray wanted = trimText(year).toLatin1();
    std::array<CompensatedSum, 12> sums{};
    try {
        Archive archive(yearFile, kLayout);
        archive.forEach([&](const RecordView& sale, int) {
            const QByteArrayView date = sale.storedBytes(DataRit);
            const int month = monthIndex(datePart(date, 3, 2));
            if (month < 0 || datePart(date, 6, 4) != QByteArrayView(wanted))
                return;
            // An amount that does not read counts nothing.
            sums[size_t(month)].add(parseNumber(sale.storedBytes(Importo)).value_or(0.0));
        });
        archive.close();
    } catch (const ArchiveError&) {
        revenue.failed = true;
    }
    // What is left of the binary drift lies beyond the 15th digit: that text is the decimal sum, which
    // is then rounded (ninety sales of 0,05 make 4,5 and so 5 euros).
    for (size_t month = 0; month < sums.size(); ++month)
        revenue.totals[month] =
            RoundDecimals(parseNumber(formatNumber(sums[month].value())).value_or(0.0), 0);
    return revenue;
}

QString monthTotalText(double total) {
    return formatNumber(total);
}

const std::array<MonthPoint, 12>& monthPoints() {
    static const std::array<MonthPoint, 12> points = {{
        {QStringLiteral("Gennaio"), QColor(255, 0, 0)},
        {QStringLiteral("Febbraio"), QColor(0, 0, 255)},
        {QStringLiteral("Marzo"), QColor(255, 228, 196)},
        {QStringLiteral("Aprile"), QColor(255, 0, 255)},
        {QStringLiteral("Maggio"), QColor(192, 220, 192)},
        {QStringLiteral("Giugno"), QColor(255, 255, 0)},
        {QStringLiteral("Luglio"), QColor(0, 255, 0)},
        {QStringLiteral("Agosto"), QColor(192, 192, 192)},
        {QStringLiteral("Settembre"), QColor(240, 251, 255)},
        {QStringLiteral("Ottobre"), QColor(135, 206, 235)},
        {QStringLiteral("Novembre"), QColor(128, 0, 0)},
        {QStringLiteral("Dicembre"), QColor(0, 128, 0)},
    }};
    return points;
}

int copiesToPrint(const QString& answer) {
    if (trimText(answer).isEmpty() || !IsDigitsOnly(answer) || answer.contains(QChar(0)))
        return 1;
    qint64 value = 0;
    for (const QChar c : answer) {
        value = value * 10 + (c.unicode() - '0');
        if (value > std::numeric_limits<int>::max())
            return 1;
    }
    return value > 99 ? 99 : int(value);
}

} // namespace sales
