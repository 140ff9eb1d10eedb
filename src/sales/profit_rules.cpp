/*
 * Checks a profit request and turns a year file into a sorted list of sales with their sum.
 * checkProfitRequest returns the two date texts or the first refusal; buildProfitStatement takes
 * dates already parsed, keeps the sales that pass the filters and the period, and writes each with
 * profitLine. Both ends of the period and the date of each sale are compared as yyyymmdd integers.
 * The remaining functions prepare the filter count, the interval and the printed texts. No state
 * is kept between calls.
 */
#include "sales/profit_rules.h"

#include "core/archive.h"
#include "core/dates.h"
#include "core/list_line.h"
#include "core/numbers.h"
#include "core/text.h"
#include "sales/sale_record.h"
#include "sales/year_files.h"

namespace sales {
namespace {

const QString kDateBreak = QStringLiteral("\n\r\n\r");

ProfitRefusal warning(const char* text, ProfitBox focus) {
    return {QString::fromUtf8(text), platform::MessageKind::Warning, focus};
}

// Day "/" month number "/" year; the month part stays empty for a text that is no month.
QString requestDate(const QString& day, const QString& month, const QString& year) {
    // An unknown month gives a text such as "5//2024", which is still shown to the user in the
    // refusal once the date fails to parse.
    return trimText(day) + QLatin1Char('/') + monthNumber(month).value_or(QString()) + QLatin1Char('/') +
           trimText(year);
}

// The date of a sale as a number yyyymmdd that orders as the dates do, or nullopt when DataRit is no
// date. Sales store "dd/mm/yyyy", read here without decoding the field; any other form goes through
// the program's own date reader.
std::optional<int> saleDay(const RecordView& sale) {
    const QByteArrayView bytes = sale.storedBytes(DataRit);
    // Gives -1 for a byte that is no digit, so one test over all eight parts settles whether the
    // fast reading applies.
    auto digit = [&bytes](int i) { return bytes[i] >= '0' && bytes[i] <= '9' ? bytes[i] - '0' : -1; };
    // The size is tested first, which keeps the fixed positions below within the field.
    // "05/03/2024" becomes day 5, month 3, year 2024 and returns 20240305.
    if (bytes.size() == 10 && bytes[2] == '/' && bytes[5] == '/') {
        const int parts[8] = {digit(0), digit(1), digit(3), digit(4), digit(6), digit(7), digit(8), digit(9)};
        if (std::all_of(std::begin(parts), std::end(parts), [](int d) { return d >= 0; })) {
            const int day = parts[0] * 10 + parts[1];
            const int month = parts[2] * 10 + parts[3];
            const int year = parts[4] * 1000 + parts[5] * 100 + parts[6] * 10 + parts[7];
            // A well-formed but impossible date such as 31/02/2024 ends here and is not handed to
            // the general reader.
            if (!QDate::isValid(year, month, day))
                return std::nullopt;
            return year * 10000 + month * 100 + day;
        }
    }
    const std::optional<QDate> date = parseDate(sale.text(DataRit));
    if (!date)
        return std::nullopt;
    return date->year() * 10000 + date->month() * 100 + date->day();
}

// Must use the same formula as saleDay, since the two results are compared with each other.
int dayNumber(const QDate& date) {
    return date.year() * 10000 + date.month() * 100 + date.day();
}

} // namespace

// Stops at the first problem, so the user gets one message at a time. Dates are stored in the
// result before they are tested, so a refusal for a missing date still carries its text. No
// refusal means both dates exist and are in order.
ProfitRequestCheck checkProfitRequest(const ProfitRequest& request) {
    ProfitRequestCheck check;
    if (!isFourDigitYear(request.year)) {
        check.refusal =
            warning("Attenzione: indicare l'anno solare utilizzando quattro cifre.", ProfitBox::Anno);
        return check;
    }
    // Holds a reference to the request's text, which is enough because the table does not outlive
    // this call.
    struct Required {
        const QString& text;
        const char* message;
        ProfitBox focus;
    };
    // The order of the rows is the order in which empty boxes are reported.
    const Required required[] = {
        {request.startDay,
         "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata.",
         ProfitBox::GiornoInizio},
        {request.startMonth,
         "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata.",
         ProfitBox::MeseInizio},
        {request.endDay,
         "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata.",
         ProfitBox::GiornoFine},
        {request.endMonth,
         "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata.",
         ProfitBox::MeseFine},
    };
    for (const Required& box : required) {
        if (trimText(box.text).isEmpty()) {
            check.refusal = warning(box.message, box.focus);
            return check;
        }
    }

    check.startDate = requestDate(request.startDay, request.startMonth, request.year);
    const std::optional<QDate> start = parseDate(check.startDate);
    if (!start) {
        check.refusal = {
            QStringLiteral("Attenzione: la data ") + check.startDate +
                QStringLiteral(" di inizio intervallo non esiste.") + kDateBreak +
                QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare una data "
                               "valida."),
            platform::MessageKind::Plain, ProfitBox::GiornoInizio};
        return check;
    }
    check.endDate = requestDate(request.endDay, request.endMonth, request.year);
    const std::optional<QDate> end = parseDate(check.endDate);
    if (!end) {
        check.refusal = {
            QStringLiteral("Attenzione: la data ") + check.endDate +
                QStringLiteral(" di fine intervallo non esiste.") + kDateBreak +
                QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare una data "
                               "valida."),
            platform::MessageKind::Plain, ProfitBox::GiornoFine};
        return check;
    }
    // Both dates exist here, so the fault lies in the pair and no single box gets the focus. With
    // the same year on both sides, only day and month can put them in the wrong order.
    if (*start > *end) {
        check.refusal = {QStringLiteral("Attenzione: la data di fine intervallo (") + check.endDate +
                             QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") +
                             check.startDate + QStringLiteral(").") + kDateBreak +
                             QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare un "
                                            "intervallo di tempo valido."),
                         platform::MessageKind::Plain, ProfitBox::None};
    }
    return check;
}

// Each column but the last has a fixed width, so the lines stay aligned. The contact comes last
// and whole, where its length shifts nothing.
QString profitLine(const RecordView& sale) {
    return ListLineMaker(sale)
        .text("Data: ")
        .column(DataRit, 10)
        .text("  Ora: ")
        .column(OraRit, 5)
        .text("  Cod. art. ")
        .column(Codice, 20)
        .text(QStringLiteral("  € "))
        .column(Importo, 12)
        .text("  Cliente: ")
        .column(Cliente, 25)
        .text("  CF: ")
        .column(CodFisc, 16)
        .text("  Tel. ")
        .whole(Recapito)
        .line();
}

// Reads the file once, from first to last record. The filters are tested before the date, so
// records they exclude cost no date reading.
ProfitStatement buildProfitStatement(const QString& yearFile, const QString& taxCodeFilter,
                                     const QString& articleFilter, const QDate& start, const QDate& end) {
    ProfitStatement statement;
    const SearchRule rule({{CodFisc, taxCodeFilter}, {Codice, articleFilter}});
    const int first = dayNumber(start);
    const int last = dayNumber(end);
    double total = 0;
    try {
        Archive archive(yearFile, kLayout);
        archive.forEach([&](const RecordView& sale, int number) {
            if (!rule.matches(sale))
                return;
            const std::optional<int> day = saleDay(sale);
            if (!day || *day < first || *day > last)
                return;
            // The record number stays with its line, so the link to the sale survives the sorting
            // below.
            statement.lines.push_back({profitLine(sale), number});
            // An amount that does not read counts nothing.
            total += parseNumber(sale.storedBytes(Importo)).value_or(0.0);
        });
        // Closing inside the try means an ArchiveError raised here also marks the statement as
        // failed.
        archive.close();
    } catch (const ArchiveError&) {
        statement.failed = true;
    }
    // Lines read before a failure are kept and sorted too; only the total is withheld, because a
    // partial sum would look like a complete one.
    sortListLines(statement.lines);
    if (!statement.failed && !statement.lines.empty())
        statement.total = PadAmountText(formatNumber(RoundDecimals(total, 4)));
    return statement;
}

// Gives 0, 1 or 2. A box of blanks does not count, in line with the search, where it filters
// nothing.
int profitFiltersInUse(const QString& taxCodeFilter, const QString& articleFilter) {
    return (trimText(taxCodeFilter).isEmpty() ? 0 : 1) + (trimText(articleFilter).isEmpty() ? 0 : 1);
}

QString profitInterval(const QString& startDate, const QString& endDate) {
    return QStringLiteral("Dal   ") + trimText(startDate) + QStringLiteral("   al   ") + trimText(endDate);
}

// Works on a copy, so the caller's lines stay unchanged. The spaces after the two captions pad
// them to bring the values roughly into one column.
QStringList profitPrintBody(const QStringList& lines, const QString& interval, const QString& total) {
    QStringList body = lines;
    body << QStringLiteral("- - - - - - - - - - - - - - - -")
         << QStringLiteral("INTERVALLO SELEZIONATO:    ") + trimText(interval)
         << QStringLiteral("TOTALE PROFITTI:           € ") + trimText(total);
    return body;
}

QString profitPrintTitle(const QString& taxCodeShown) {
    return QStringLiteral("Riepilogo profitti   -   C.F. cliente:  ") + trimText(taxCodeShown);
}

} // namespace sales
