#pragma once
#include "core/record.h"
#include "core/search.h"
#include "platform/messages.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// The profit statement without its windows: the request's checks, the statement's lines and total.
namespace sales {

// The request as its boxes hold it. The year of the two dates is the year box's, mirrored.
struct ProfitRequest {
    QString year;
    QString startDay;
    QString startMonth;
    QString endDay;
    QString endMonth;
};

// The request's boxes a refusal sends the focus back to.
enum class ProfitBox { None, Anno, GiornoInizio, MeseInizio, GiornoFine, MeseFine };

struct ProfitRefusal {
    QString text;
    platform::MessageKind kind = platform::MessageKind::Warning;
    ProfitBox focus = ProfitBox::None;
};

// The outcome of the checks: the first refusal, and the dates built so far (the window shows them in
// its hidden labels even when a date does not exist).
struct ProfitRequestCheck {
    std::optional<ProfitRefusal> refusal;
    QString startDate;
    QString endDate;
};

// The checks in their order: the year of four digits, the two days and two months chosen, each date
// existing, the end not before the start (equal dates are a one-day statement).
ProfitRequestCheck checkProfitRequest(const ProfitRequest& request);

// One line of the statement: date, time, article code, amount, customer, tax code and contact.
QString profitLine(const RecordView& sale);

struct ProfitStatement {
    // Sorted as text, so the day of the month comes first (02/01 after 01/02).
    std::vector<ListLine> lines;
    // What lblTotCosti shows: the sum rounded to four decimals with at least two, "0,00" when
    // nothing was listed or the file could not be read to its end.
    QString total = QStringLiteral("0,00");
    bool failed = false;
};

// The sales of the year file dated from `start` to `end`, both included, whose tax code holds the
// tax-code filter and whose article code holds the article filter (as typed, only A to Z folded; a
// filter of blanks is no filter). The file is created empty when missing. An amount that cannot be
// read adds nothing, and a sale whose date cannot be read lies in no period; the listing goes on.
ProfitStatement buildProfitStatement(const QString& yearFile, const QString& taxCodeFilter,
                                     const QString& articleFilter, const QDate& start, const QDate& end);

// The number of filters in use (lblConta).
int profitFiltersInUse(const QString& taxCodeFilter, const QString& articleFilter);

// "Dal   " start "   al   " end.
QString profitInterval(const QString& startDate, const QString& endDate);

// The body of the printed statement: the lines, a dashed rule, the interval and the total.
QStringList profitPrintBody(const QStringList& lines, const QString& interval, const QString& total);

// The printed title, with the tax-code filter or "- - -".
QString profitPrintTitle(const QString& taxCodeShown);

} // namespace sales
