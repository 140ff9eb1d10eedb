// Times the profit statement and the revenue chart over a year file of 100,000 sales, each as a
// ratio to a plain read of the file's bytes in the same run.

#include "core/app_folder.h"
#include "core/archive.h"
#include "sales/profit_rules.h"
#include "sales/revenue_rules.h"
#include "sales/sale_record.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// Fills a year file with made-up but repeatable sales, then measures sales queries against it.
// main settles the program folder first, has writeYearFile create the archive there, and warms the
// file cache with one untimed read. The best plain read becomes the reference by which report
// divides the other times. Each query runs through bestTime, and its result stays in a variable of
// main so that its size or sum can be printed. Three of the ratios decide the exit code.
constexpr int kSales = 100000;
constexpr int kRuns = 7;
const QString kYearFile = QStringLiteral("2026.ven");

// The best of a few runs, in milliseconds: the machine's noise only ever adds time.
double bestTime(const std::function<void()>& work) {
    // Larger than any real timing, so the first run replaces it.
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        // Nanoseconds become milliseconds with the fraction kept: 12,500,000 ns is 12.5 ms.
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// 400 customers, 2,000 articles, sales spread over the year with a few of another year and a few
// unreadable amounts, as a file that has been used for a while holds.
void writeYearFile() {
    // The fixed seed gives the same sales at each start, which keeps timings comparable. Adding,
    // removing or moving a call to below shifts the values drawn after it, and with them the line
    // counts in the report.
    std::mt19937 random(20261231);
    // Gives 0 to n - 1, so callers add their own lower bound. n must be above zero, because it is
    // the divisor.
    auto below = [&random](int n) { return int(random() % unsigned(n)); };
    const QStringList surnames = {"Rossi",  "Bianchi",  "Esposito", "Colombo",  "Ricci",
                                  "Marino", "Greco",    "Bruno",    "Gallo",    "Conti",
                                  "Costa",  "Giordano", "Rizzo",    "Lombardi", "Moretti"};
    const QStringList types = {"Pneumatico",    "Cerchio",     "Montaggio",
                               "Equilibratura", "Convergenza", "Deposito"};
    QFile file(archivePath(kYearFile));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot create the year file");
    QByteArray chunk;
    for (int n = 1; n <= kSales; ++n) {
        using namespace sales;
        Record record(kLayout);
        // Stopping at 28 makes the day valid in whichever month is drawn, February included.
        const int day = 1 + below(28);
        const int month = 1 + below(12);
        // About one sale in 200, some 500 of the 100,000, falls outside the dates asked for in
        // main.
        const int year = below(200) == 0 ? 2025 : 2026;
        record.setText(GiornoRit, QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
        record.setText(MeseRit, QStringLiteral("Marzo"));
        record.setText(AnnoRit, QString::number(year));
        // Day and month are padded to two digits: day 5 of month 3 gives 05/03/2026.
        record.setText(DataRit, QStringLiteral("%1/%2/%3")
                                    .arg(day, 2, 10, QLatin1Char('0'))
                                    .arg(month, 2, 10, QLatin1Char('0'))
                                    .arg(year));
        record.setText(OreRit, QStringLiteral("%1").arg(8 + below(11), 2, 10, QLatin1Char('0')));
        record.setText(MinutiRit, QStringLiteral("%1").arg(below(60), 2, 10, QLatin1Char('0')));
        record.setText(OraRit, QStringLiteral("10:30"));
        record.setText(Codice, QStringLiteral("ART-%1").arg(below(2000), 5, 10, QLatin1Char('0')));
        record.setText(Tipologia, types[below(int(types.size()))]);
        record.setText(Descrizione,
                       QStringLiteral("Vendita di prova con una descrizione di media lunghezza"));
        // About one sale in 500 holds words instead of a number. The others run from 0,00 to
        // 1999,99, with a decimal comma and two decimals.
        record.setText(
            Importo, below(500) == 0
                         ? QStringLiteral("da definire")
                         : QStringLiteral("%1,%2").arg(below(2000)).arg(below(100), 2, 10, QLatin1Char('0')));
        record.setText(Consegna, QStringLiteral("Ritiro in sede"));
        record.setText(Pagamento, QStringLiteral("Bonifico bancario a 30 giorni"));
        // One number feeds the name, the tax code and the e-mail, so the sales of a customer agree
        // with each other. Customer 123 takes surname 123 % 15 = 3, Colombo, and tax code
        // RSSMRA80A01H123Z, the one the first statement asks for; about 250 sales carry it.
        const int customer = below(400);
        record.setText(Cliente,
                       surnames[customer % surnames.size()] + QStringLiteral(" Cliente %1").arg(customer));
        record.setText(CodFisc, QStringLiteral("RSSMRA80A01H%1Z").arg(customer, 3, 10, QLatin1Char('0')));
        record.setText(Zona, QStringLiteral("Zona %1").arg(1 + below(20)));
        record.setText(Recapito, QStringLiteral("06 %1").arg(below(10000000)));
        record.setText(TelCel, QStringLiteral("34%1").arg(below(100000000)));
        record.setText(Email, QStringLiteral("cliente%1@esempio.it").arg(customer));
        record.setText(Note, QStringLiteral("Nessuna nota particolare per questa vendita"));
        record.setText(Operatore, QStringLiteral("Operatore %1").arg(1 + below(8)));
        chunk += record.bytes();
        // Writes go out in pieces of at least 4 MB to keep the calls few. The test on the last
        // sale sends the remainder, which would otherwise stay in memory.
        if (chunk.size() >= (1 << 22) || n == kSales) {
            // A short write counts as a failure too, since a truncated file would make the timings
            // meaningless.
            if (file.write(chunk) != chunk.size())
                qFatal("cannot write the year file");
            chunk.clear();
        }
    }
    file.close();
}

qint64 plainRead(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 total = 0;
    unsigned char check = 0;
    for (qint64 got; (got = file.read(buffer.data(), buffer.size())) > 0;) {
        total += got;
        // Touches one byte of each block. The check is added to the returned size, so the result
        // can exceed the real byte count by up to 255.
        check ^= static_cast<unsigned char>(buffer[0]);
    }
    return total + check;
}

void report(const QString& what, double ms, double reference, const char* target) {
    std::printf("%-58s %8.1f ms  %5.2f x plain read   %s\n", qPrintable(what), ms, ms / reference, target);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    const QStringList arguments = QCoreApplication::arguments();
    // A folder named on the command line is kept with its year file; the temporary one is deleted
    // when main returns.
    const QString folder = arguments.size() > 1 ? arguments[1] : temporary.path();
    if (folder.isEmpty())
        qFatal("no temporary folder");
    // Has to come before writeYearFile, which asks archivePath where to put the file.
    core::setExecutableFolder(folder);

    std::printf("Generating %d sales...\n", kSales);
    writeYearFile();
    const QString path = archivePath(kYearFile);
    std::printf("Year file: %lld bytes\n\n", static_cast<long long>(QFile(path).size()));

    plainRead(path); // into the cache, as any earlier use of the program would bring it
    const double read = bestTime([&] { plainRead(path); });
    report(QStringLiteral("plain read of the year file"), read, read, "");

    const QDate first(2026, 1, 1);
    const QDate last(2026, 12, 31);
    // Shared by the four statement timings and overwritten by each run, so each report must read
    // the line count before the next timing starts.
    sales::ProfitStatement statement;
    const double oneCustomer = bestTime([&] {
        statement = sales::buildProfitStatement(kYearFile, QStringLiteral("RSSMRA80A01H123Z"), QString(),
                                                first, last);
    });
    report(QStringLiteral("statement, one tax code, whole year (%1 lines)").arg(statement.lines.size()),
           oneCustomer, read, "target <= 1.5 x");
    // Both texts are lower case while the stored ones are upper case. Ignoring case, h12 occurs in
    // the tax codes of customers 120 to 129 and art-01 in articles 01000 to 01999, which leaves
    // roughly 1,250 sales.
    const double customerAndArticle = bestTime([&] {
        statement = sales::buildProfitStatement(kYearFile, QStringLiteral("h12"), QStringLiteral("art-01"),
                                                first, last);
    });
    report(QStringLiteral("statement, both filters, whole year (%1 lines)").arg(statement.lines.size()),
           customerAndArticle, read, "target <= 1.5 x");
    const double oneMonth = bestTime([&] {
        statement = sales::buildProfitStatement(kYearFile, QString(), QString(), QDate(2026, 3, 1),
                                                QDate(2026, 3, 31));
    });
    report(QStringLiteral("statement, no filter, one month (%1 lines)").arg(statement.lines.size()), oneMonth,
           read, "");
    const double wholeYear = bestTime(
        [&] { statement = sales::buildProfitStatement(kYearFile, QString(), QString(), first, last); });
    report(QStringLiteral("statement, no filter, whole year (%1 lines)").arg(statement.lines.size()),
           wholeYear, read, "");

    sales::MonthlyRevenue revenue;
    const double chart =
        bestTime([&] { revenue = sales::monthlyRevenue(kYearFile, QStringLiteral("2026")); });
    double sum = 0;
    for (double total : revenue.totals)
        sum += total;
    report(QStringLiteral("chart, twelve monthly totals (%1 in all)").arg(sum, 0, 'f', 0), chart, read,
           "target <= 1.5 x");

    // The month and the unfiltered year are reported but not judged. With a plain read of 40 ms
    // the limit is 60 ms, and exactly 60 still passes.
    const bool met = oneCustomer <= 1.5 * read && customerAndArticle <= 1.5 * read && chart <= 1.5 * read;
    std::printf("\n%s\n", met ? "All targets met." : "Some targets missed.");
    return met ? 0 : 1;
}
