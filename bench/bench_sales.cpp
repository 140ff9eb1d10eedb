// Times the sales register's heavy paths on a year file of 100,000 sales: a plain read of the file's
// bytes, the sales search with two filters, the customer total for one tax code, and the filling of
// the yearly list and of the register export.

#include "common/data_grid.h"
#include "core/app_folder.h"
#include "core/archive.h"
#include "core/dates.h"
#include "core/search.h"
#include "sales/TfrmExpRegistro.h"
#include "sales/TfrmRegistro.h"
#include "sales/TfrmRiepAnnualeReg.h"
#include "sales/sale_lines.h"
#include "sales/sale_record.h"
#include "sales/sale_totals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <random>

namespace {

constexpr int kSales = 100000;
constexpr int kRuns = 5;
const QString kYear = QStringLiteral("2026");

// The best of a few runs, in milliseconds: the machine's noise only ever adds time.
double bestTime(const std::function<void()>& work) {
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

class TextMaker {
public:
    QString pick(const QStringList& words) { return words[int(m_random() % words.size())]; }
    int number(int below) { return int(m_random() % unsigned(below)); }
    QString words(const QStringList& from, int count) {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << pick(from);
        return out.join(QLatin1Char(' '));
    }

private:
    std::mt19937 m_random{20261231};
};

void writeYearFile(const QString& path) {
    const QStringList surnames = {"Rossi", "Bianchi", "De Rossi", "Esposito", "Colombo", "Ricci",  "Marino",
                                  "Greco", "Bruno",   "Gallo",    "Conti",    "Mancini", "Costa",  "Giordano",
                                  "Rizzo", "Moretti", "Barbieri", "Fontana",  "Santoro", "Niccolò"};
    const QStringList names = {"Mario", "Anna", "Giuseppe", "Maria", "Luca", "Giulia", "Marco", "Chiara"};
    const QStringList types = {"Servizio", "Prodotto", "Ricambio", "Consulenza", "Abbonamento", "Noleggio"};
    const QStringList words = {"revisione", "installazione", "garanzia", "più", "lunedì", "&",    "<nota>",
                               "consegna",  "montaggio",     "collaudo", "ok",  "entro",  "fine", "mese"};
    const QStringList operators = {"Bianchi Luca", "Verdi Sara", "Neri Paolo", "Gialli Anna", "Agente Nord"};
    TextMaker make;
    using namespace sales;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot create the year file");
    QByteArray chunk;
    for (int n = 1; n <= kSales; ++n) {
        const int month = 1 + make.number(12);
        const int day = 1 + make.number(28);
        Record record(kLayout);
        record.setText(GiornoRit, QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
        record.setText(MeseRit, MonthNames()[month - 1]);
        record.setText(AnnoRit, kYear);
        record.setText(DataRit, QStringLiteral("%1/%2/%3")
                                    .arg(day, 2, 10, QLatin1Char('0'))
                                    .arg(month, 2, 10, QLatin1Char('0'))
                                    .arg(kYear));
        const QString hour = QStringLiteral("%1").arg(8 + make.number(11), 2, 10, QLatin1Char('0'));
        const QString minute = QStringLiteral("%1").arg(make.number(60), 2, 10, QLatin1Char('0'));
        record.setText(OreRit, hour);
        record.setText(MinutiRit, minute);
        record.setText(OraRit, hour + QLatin1Char(':') + minute);
        record.setText(Codice, QStringLiteral("ART-%1").arg(make.number(5000), 5, 10, QLatin1Char('0')));
        record.setText(Tipologia, make.pick(types));
        record.setText(Descrizione, make.words(words, 3 + make.number(20)));
        record.setText(
            Importo,
            QStringLiteral("%1,%2").arg(make.number(2000)).arg(make.number(100), 2, 10, QLatin1Char('0')));
        record.setText(Consegna,
                       make.number(2) ? QStringLiteral("A domicilio") : QStringLiteral("Ritiro in sede"));
        record.setText(Pagamento, make.number(2) ? QStringLiteral("Bonifico bancario a 30 giorni")
                                                 : QStringLiteral("Contanti"));
        record.setText(Cliente, make.pick(surnames) + QLatin1Char(' ') + make.pick(names));
        record.setText(CodFisc,
                       QStringLiteral("RSSMRA%1A01H501").arg(make.number(1000), 3, 10, QLatin1Char('0')));
        record.setText(Zona, QStringLiteral("Zona %1").arg(1 + make.number(20)));
        record.setText(Recapito, QStringLiteral("3%1").arg(make.number(1000000000), 9, 10, QLatin1Char('0')));
        record.setText(TelCel, QStringLiteral("34%1").arg(make.number(100000000)));
        record.setText(Email, QStringLiteral("cliente%1@esempio.it").arg(make.number(20000)));
        record.setText(Note, make.words(words, make.number(30)));
        record.setText(Operatore, make.pick(operators));
        chunk += record.bytes();
        if (chunk.size() >= (1 << 22) || n == kSales) {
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
        check ^= static_cast<unsigned char>(buffer[0]);
    }
    return total + check;
}

void report(const char* what, double ms, double reference, const char* target) {
    std::printf("%-48s %9.1f ms  %5.2f x plain read   %s\n", what, ms, ms / reference, target);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A folder given on the command line is used and kept; otherwise a temporary one.
    QTemporaryDir temporary;
    const QStringList arguments = QCoreApplication::arguments();
    const QString folder = arguments.size() > 1 ? arguments[1] : temporary.path();
    if (folder.isEmpty())
        qFatal("no temporary folder");
    core::setExecutableFolder(folder);

    const QString path = core::executableFolder() + kYear + QStringLiteral(".ven");
    std::printf("Generating %d sales...\n", kSales);
    writeYearFile(path);
    std::printf("Year file: %lld bytes\n\n", static_cast<long long>(QFile(path).size()));

    plainRead(path); // brings the file into the cache, as any earlier use of the program would
    const double read = bestTime([&] { plainRead(path); });
    report("plain read of the year file", read, read, "");

    const double bare = bestTime([&] {
        scanArchive(path, sales::kLayout, [](const RecordView&) { return false; }, &sales::saleSearchLine);
    });
    report("scan that keeps nothing", bare, read, "");

    std::size_t listed = 0;
    const std::vector<SearchFilter> twoFilters = {{sales::MeseRit, QStringLiteral("marzo")},
                                                  {sales::Operatore, QStringLiteral("bianchi")}};
    const double search = bestTime([&] {
        const ListScan scan =
            searchArchive(path, sales::kLayout, SearchRule(twoFilters), &sales::saleSearchLine);
        if (scan.failed)
            qFatal("the search could not read the year file");
        listed = scan.lines.size();
    });
    report(qPrintable(QStringLiteral("sales search, two filters (%1 lines)").arg(listed)), search, read,
           "target <= 1.5 x");

    const double total = bestTime([&] {
        const sales::CustomerTotal result =
            sales::customerSalesTotal(path, QStringLiteral("RSSMRA042A01H501"));
        if (result.failed)
            qFatal("the total could not read the year file");
        listed = result.lines.size();
    });
    report(qPrintable(QStringLiteral("customer total, one tax code (%1 lines)").arg(listed)), total, read,
           "target <= 1.5 x");

    frmRegistro = new TfrmRegistro;
    frmRegistro->openYear(kYear, path);
    TfrmRiepAnnualeReg yearly;
    const double yearlyFill = bestTime([&] {
        yearly.hide();
        yearly.show(); // runs FormShow, which fills the grid
        QCoreApplication::processEvents();
    });
    report(qPrintable(QStringLiteral("filling the yearly list (%1 rows)").arg(yearly.grdRecords->rows())),
           yearlyFill, read, "target < 1000 ms");

    TfrmExpRegistro exporter;
    const double exportFill = bestTime([&] {
        exporter.hide();
        exporter.show();
        QCoreApplication::processEvents();
    });
    report(
        qPrintable(QStringLiteral("filling the register export (%1 rows)").arg(exporter.grdRecords->rows())),
        exportFill, read, "target < 1000 ms");
    delete frmRegistro;
    frmRegistro = nullptr;

    const bool met = search <= 1.5 * read && total <= 1.5 * read && yearlyFill < 1000 && exportFill < 1000;
    std::printf("\n%s\n", met ? "All targets met." : "Some targets missed.");
    return met ? 0 : 1;
}
