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

#include "bench_support.h"

using namespace bench;

namespace {

constexpr int kSales = 100000;
// Goes into each record's date and into the file name, so that the sales belong to the year that
// the register window is later told to open.
const QString kYear = QStringLiteral("2026");

void writeYearFile(const QString& path) {
    const QStringList surnames = {"Rossi", "Bianchi", "De Rossi", "Esposito", "Colombo", "Ricci",  "Marino",
                                  "Greco", "Bruno",   "Gallo",    "Conti",    "Mancini", "Costa",  "Giordano",
                                  "Rizzo", "Moretti", "Barbieri", "Fontana",  "Santoro", "Niccolò"};
    const QStringList names = {"Mario", "Anna", "Giuseppe", "Maria", "Luca", "Giulia", "Marco", "Chiara"};
    const QStringList types = {"Servizio", "Prodotto", "Ricambio", "Consulenza", "Abbonamento", "Noleggio"};
    const QStringList words = {"revisione", "installazione", "garanzia", "più", "lunedì", "&",    "<nota>",
                               "consegna",  "montaggio",     "collaudo", "ok",  "entro",  "fine", "mese"};
    const QStringList operators = {"Bianchi Luca", "Verdi Sara", "Neri Paolo", "Gialli Anna", "Agente Nord"};
    TextMaker make(20261231);
    using namespace sales;
    RecordFileWriter file(path, "the year file");
    for (int n = 1; n <= kSales; ++n) {
        // Month and day are drawn once and reused, because the record holds the date both in parts
        // and whole. Day 5 and month 3 give 05, the third month name, 2026 and 05/03/2026.
        // Stopping at 28 keeps the day valid in every month.
        const int month = 1 + make.number(12);
        const int day = 1 + make.number(28);
        Record record(kLayout);
        record.setText(GiornoRit, QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
        // Months count from 1 and the list of names from 0.
        record.setText(MeseRit, MonthNames()[month - 1]);
        record.setText(AnnoRit, kYear);
        record.setText(DataRit, QStringLiteral("%1/%2/%3")
                                    .arg(day, 2, 10, QLatin1Char('0'))
                                    .arg(month, 2, 10, QLatin1Char('0'))
                                    .arg(kYear));
        // Hours run from 08 to 18. Hour and minute are padded here, before they are joined, so
        // that OraRit has the same five-character form in each record.
        const QString hour = QStringLiteral("%1").arg(8 + make.number(11), 2, 10, QLatin1Char('0'));
        const QString minute = QStringLiteral("%1").arg(make.number(60), 2, 10, QLatin1Char('0'));
        record.setText(OreRit, hour);
        record.setText(MinutiRit, minute);
        record.setText(OraRit, hour + QLatin1Char(':') + minute);
        record.setText(Codice, QStringLiteral("ART-%1").arg(make.number(5000), 5, 10, QLatin1Char('0')));
        record.setText(Tipologia, make.pick(types));
        record.setText(Descrizione, make.words(words, 3 + make.number(20)));
        // The part after the decimal comma is padded to two digits: draws of 12 and 5 give 12,05,
        // where an unpadded 12,5 would be another amount.
        record.setText(
            Importo,
            QStringLiteral("%1,%2").arg(make.number(2000)).arg(make.number(100), 2, 10, QLatin1Char('0')));
        record.setText(Consegna,
                       make.number(2) ? QStringLiteral("A domicilio") : QStringLiteral("Ritiro in sede"));
        record.setText(Pagamento, make.number(2) ? QStringLiteral("Bonifico bancario a 30 giorni")
                                                 : QStringLiteral("Contanti"));
        record.setText(Cliente, make.pick(surnames) + QLatin1Char(' ') + make.pick(names));
        // Three padded digits give 1,000 different codes, each on about 100 sales. A draw of 42
        // gives RSSMRA042A01H501, the code whose total main asks for, so a change to this pattern
        // has to be carried over there.
        record.setText(CodFisc,
                       QStringLiteral("RSSMRA%1A01H501").arg(make.number(1000), 3, 10, QLatin1Char('0')));
        record.setText(Zona, QStringLiteral("Zona %1").arg(1 + make.number(20)));
        record.setText(Recapito, QStringLiteral("3%1").arg(make.number(1000000000), 9, 10, QLatin1Char('0')));
        record.setText(TelCel, QStringLiteral("34%1").arg(make.number(100000000)));
        record.setText(Email, QStringLiteral("cliente%1@esempio.it").arg(make.number(20000)));
        record.setText(Note, make.words(words, make.number(30)));
        record.setText(Operatore, make.pick(operators));
        file.add(record);
    }
    // The size and the reads measured in main need the complete file, so this follows the last
    // add.
    file.finish();
}

// The sales lines are wider than the other benchmarks'.
void reportLine(const char* what, double ms, double reference, const char* target) {
    bench::report(what, ms, reference, target, 48);
}

} // namespace

int main(int argc, char** argv) {
    preferOffscreen();
    QApplication app(argc, argv);
    QTemporaryDir temporary;
    // Done before the path below is built, because that path starts from executableFolder.
    useProgramFolder(temporary);

    const QString path = core::executableFolder() + kYear + QStringLiteral(".ven");
    std::printf("Generating %d sales...\n", kSales);
    writeYearFile(path);
    std::printf("Year file: %lld bytes\n\n", static_cast<long long>(QFile(path).size()));

    plainRead(path); // brings the file into the cache, as any earlier use of the program would
    // The unit for the ratio targets: a read of 20 ms allows 30 ms for the search and as much for
    // the total.
    const double read = bestTime([&] { plainRead(path); });
    reportLine("plain read of the year file", read, read, "");

    // The predicate turns every record down, so this shows the cost of walking the file without
    // collecting a list. It is printed for comparison and has no part in the verdict.
    const double bare = bestTime([&] {
        scanArchive(
            path, sales::kLayout, [](const RecordView&) { return false; }, &sales::saleSearchLine);
    });
    reportLine("scan that keeps nothing", bare, read, "");

    std::size_t listed = 0;
    // One month of twelve and one operator of five, Bianchi Luca, leave about 1,667 of the 100,000
    // sales, provided that the search ignores case.
    const std::vector<SearchFilter> twoFilters = {{sales::MeseRit, QStringLiteral("marzo")},
                                                  {sales::Operatore, QStringLiteral("bianchi")}};
    const double search = bestTime([&] {
        // The scan belongs to a single run, so its lines are freed within the timed work and just
        // their count is carried out.
        const ListScan scan =
            searchArchive(path, sales::kLayout, SearchRule(twoFilters), &sales::saleSearchLine);
        // A search that failed at once would look fast, so it ends the program instead of yielding
        // a figure.
        if (scan.failed)
            qFatal("the search could not read the year file");
        listed = scan.lines.size();
    });
    reportLine(qPrintable(QStringLiteral("sales search, two filters (%1 lines)").arg(listed)), search, read,
               "target <= 1.5 x");

    // Reuses listed for its own line count, which is fine because the search's count has been
    // printed by now.
    const double total = bestTime([&] {
        const sales::CustomerTotal result =
            sales::customerSalesTotal(path, QStringLiteral("RSSMRA042A01H501"));
        if (result.failed)
            qFatal("the total could not read the year file");
        listed = result.lines.size();
    });
    reportLine(qPrintable(QStringLiteral("customer total, one tax code (%1 lines)").arg(listed)), total, read,
               "target <= 1.5 x");

    // Neither of the two windows timed below is handed a path or a year, so the register window is
    // put in its global pointer and opened on the generated file before they are shown.
    frmRegistro = new TfrmRegistro;
    frmRegistro->openYear(kYear, path);
    TfrmRiepAnnualeReg yearly;
    // Hiding first makes each show a real one, and processEvents carries out the pending painting
    // before the clock stops.
    const double yearlyFill = bestTime([&] {
        yearly.hide();
        yearly.show(); // runs FormShow, which fills the grid
        QCoreApplication::processEvents();
    });
    reportLine(qPrintable(QStringLiteral("filling the yearly list (%1 rows)").arg(yearly.grdRecords->rows())),
               yearlyFill, read, "target < 1000 ms");

    TfrmExpRegistro exporter;
    const double exportFill = bestTime([&] {
        exporter.hide();
        exporter.show();
        QCoreApplication::processEvents();
    });
    reportLine(
        qPrintable(QStringLiteral("filling the register export (%1 rows)").arg(exporter.grdRecords->rows())),
        exportFill, read, "target < 1000 ms");
    // yearly and exporter live until main returns, so they outlast the register window. Clearing
    // the global keeps it from pointing at a deleted object for the rest of that time.
    delete frmRegistro;
    frmRegistro = nullptr;

    // The tasks that read the file are limited by ratio, which allows for a slower machine, while
    // the two fills have a fixed limit in milliseconds that does not.
    const bool met = search <= 1.5 * read && total <= 1.5 * read && yearlyFill < 1000 && exportFill < 1000;
    std::printf("\n%s\n", met ? "All targets met." : "Some targets missed.");
    return met ? 0 : 1;
}
