#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <array>

// The revenue chart without its windows: the twelve monthly totals of a year file and the number
// of copies to print.
namespace sales {

struct MonthlyRevenue {
    // Each month's sum rounded to whole euros, halves upward, January first.
    std::array<double, 12> totals{};
    bool failed = false;
};

// The sales of the year file dated in `year` (the year as the box holds it, trimmed), each amount
// added to its month; sales of another year, or whose date has no month "01" to "12", are skipped,
// and an amount that cannot be read adds nothing. The file is created empty when missing; a read
// failure keeps what was summed before it.
MonthlyRevenue monthlyRevenue(const QString& yearFile, const QString& year);

// The month's total as its hidden label holds it ("21").
QString monthTotalText(double total);

// "Gennaio" to "Dicembre" with their fixed colours, in calendar order.
struct MonthPoint {
    QString label;
    QColor color;
};
const std::array<MonthPoint, 12>& monthPoints();

// The copies the answer of the copies box asks for: an empty answer, one holding anything but digits
// (a blank included) or beyond the range of a whole number gives 1; above 99 gives 99; 0 prints
// nothing.
int copiesToPrint(const QString& answer);

} // namespace sales
