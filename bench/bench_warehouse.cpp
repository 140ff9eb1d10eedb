// Times the article archive's heavy paths on 100,000 articles: a plain read of the archive's bytes,
// the search with and without filters, the low-stock list, filling the export grid and writing the
// export file.

#include "common/data_grid.h"
#include "common/export_window.h"
#include "common/result_list.h"
#include "core/app_folder.h"
#include "core/archive.h"
#include "core/search.h"
#include "core/spreadsheet.h"
#include "warehouse/TfrmExpMagazzino.h"
#include "warehouse/TfrmSottoscorta.h"
#include "warehouse/article_lines.h"
#include "warehouse/article_prices.h"
#include "warehouse/article_record.h"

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

// Builds a repeatable article archive, then times searches, two windows and a file export on it.
// The cached plain read is the reference for the searches, while the windows are held to a fixed
// time and the export to a plain write of as many bytes. The order in main matters: the program
// folder is set before the archive is written, and the export takes its rows from the grid that
// the window timing has just filled. The timed work leaves its counts in variables or widgets,
// from which the report lines are made.
constexpr int kArticles = 100000;

void writeArchive() {
    const QStringList kinds = {"Pneumatico", "Cerchio",        "Batteria", "Filtro olio",
                               "Lampadina",  "Tergicristallo", "Servizio", "Manutenzione programmata",
                               "Riparazione"};
    const QStringList brands = {"Rossi",  "Michelin",    "Pirelli",     "Bosch",    "Varta",
                                "Osram",  "Continental", "Bridgestone", "Goodyear", "Magneti Marelli",
                                "Brembo", "Rossini",     "Niccolò"};
    const QStringList suppliers = {"Ricambi Roma srl", "Autoforniture Milano", "Gomme & C.",
                                   "Elettrauto Bari",  "Distribuzione Nord",   "Forlì Ricambi"};
    const QStringList places = {"Scaffale A",        "Scaffale B", "Scaffale C",
                                "Magazzino esterno", "Banco",      "Soppalco"};
    // Accented words, an ampersand and a text in angle brackets are mixed in, so that searching
    // and exporting meet more than plain letters.
    const QStringList words = {"nuovo",  "usato",   "ordinare",   "fornitore",  "sconto",  "garanzia",
                               "già",    "più",     "perché",     "lunedì",     "entro",   "fine",
                               "mese",   "offerta", "estivo",     "invernale",  "promo",   "&",
                               "<nota>", "ok",      "ricaricare", "verificare", "cliente", "prenotato"};
    // The fixed seed repeats the same articles at each start. An added or moved draw changes the
    // values after it, and so the number of lines the searches find.
    TextMaker make(20261231);
    using namespace warehouse;

    RecordFileWriter file(archivePath(kArchiveName), "the archive");
    for (int n = 1; n <= kArticles; ++n) {
        Record record(kLayout);
        record.setText(Codice, QStringLiteral("ART-%1").arg(n, 6, 10, QLatin1Char('0')));
        record.setText(Tipologia, make.pick(kinds));
        record.setText(Marca, make.pick(brands));
        // Widths run from 155 to 265, ratios from 40 to 75 and rims from R13 to R20, as in 205/55
        // R16. One article in eight has a given rim.
        record.setText(Modello, QStringLiteral("%1/%2 R%3")
                                    .arg(155 + 10 * make.number(12))
                                    .arg(40 + 5 * make.number(8))
                                    .arg(13 + make.number(8)));
        // Zero to four words; a draw of zero leaves the field empty.
        record.setText(Accessori, make.words(words, make.number(5)));
        record.setText(Descrizione,
                       make.pick(kinds) + QLatin1Char(' ') + make.words(words, 3 + make.number(10)));
        record.setText(Fornitore, make.pick(suppliers));
        record.setText(Recapiti, QStringLiteral("06 %1").arg(make.number(10000000)));
        record.setText(Data, QStringLiteral("%1/%2/20%3")
                                 .arg(1 + make.number(28), 2, 10, QLatin1Char('0'))
                                 .arg(1 + make.number(12), 2, 10, QLatin1Char('0'))
                                 .arg(10 + make.number(16)));
        // Kept in a variable because the stock value below is worked out from the same text; a
        // second draw would give another cost.
        const QString cost =
            QStringLiteral("%1,%2").arg(1 + make.number(500)).arg(make.number(100), 2, 10, QLatin1Char('0'));
        // Ranges from -5 to 54, so zero and negative stocks occur as well.
        const QString stock = QString::number(make.number(60) - 5);
        record.setText(Costo, cost);
        record.setText(Giacenza, stock);
        // When no value can be worked out, the field is left empty.
        record.setText(Valore, stockValueText(cost, stock).value_or(QString()));
        record.setText(Documento, QStringLiteral("Fattura n. %1 del fornitore").arg(make.number(100000)));
        record.setText(Ordine, make.number(2) ? QStringLiteral("Telefono")
                                              : QStringLiteral("Sito web del fornitore"));
        const QString net =
            QStringLiteral("%1,%2").arg(2 + make.number(800)).arg(make.number(100), 2, 10, QLatin1Char('0'));
        record.setText(Prezzo, net);
        record.setText(PercIva, QStringLiteral("22"));
        record.setText(Prezzo_con_Iva, grossPriceText(net, QStringLiteral("22")).value_or(QString()));
        record.setText(Collocazione,
                       make.pick(places) + QStringLiteral(" ripiano %1").arg(1 + make.number(8)));
        record.setText(Sottoscorta, QString::number(make.number(6)));
        record.setText(Consumo, QStringLiteral("%1 cm").arg(make.number(100)));
        record.setText(Aderenza, QStringLiteral("%1 cm").arg(make.number(100)));
        record.setText(Rumore, QStringLiteral("%1 cm").arg(make.number(100)));
        // Two articles in three get an empty text, the others the last day of a year from 2026 to
        // 2030.
        record.setText(Onde,
                       make.number(3) ? QString() : QStringLiteral("31/12/20%1").arg(26 + make.number(5)));
        record.setText(Note, make.words(words, make.number(30)));
        file.add(record);
    }
    // Writes the last chunk, which is usually below the 4 MB that trigger a write. The writer has
    // no destructor that would do it, so without this call the final articles would be missing.
    file.finish();
}

// The article search of the search window: scan, match, build the lines, sort them.
std::size_t searchArticles(const std::vector<SearchFilter>& filters) {
    const ListScan scan = searchArchive(warehouse::kArchiveName, warehouse::kLayout, SearchRule(filters),
                                        &warehouse::articleSearchLine);
    // A failed scan must not be timed: it could end early and pass for the best run.
    if (scan.failed)
        qFatal("the search could not read the archive");
    return scan.lines.size();
}

} // namespace

int main(int argc, char** argv) {
    // Has to precede the QApplication, which chooses its platform while it is being constructed.
    // The benchmark can then run without a display.
    preferOffscreen();
    QApplication app(argc, argv);
    QTemporaryDir temporary;
    // Comes after the QApplication because it reads the command line through
    // QCoreApplication::arguments().
    useProgramFolder(temporary);

    std::printf("Generating %d articles...\n", kArticles);
    writeArchive();
    const QString archive = archivePath(warehouse::kArchiveName);
    std::printf("Archive: %lld bytes\n\n", static_cast<long long>(QFile(archive).size()));

    plainRead(archive); // brings the file into the cache, as any earlier use of the program would
    const double read = bestTime([&] { plainRead(archive); });
    report("plain read of the archive", read, read, "");

    std::size_t listed = 0;
    const double searchAll = bestTime([&] { listed = searchArticles({}); });
    report(qPrintable(QStringLiteral("search, no filter (%1 lines)").arg(listed)), searchAll, read, "");

    // Ignoring case, ross occurs in two of the 13 brands, Rossi and Rossini, and r16 in one model
    // of eight. About 100,000 x 2/13 x 1/8, or 1,900 articles, satisfy both.
    const std::vector<SearchFilter> twoFilters = {{warehouse::Marca, QStringLiteral("ross")},
                                                  {warehouse::Modello, QStringLiteral("r16")}};
    const double searchTwo = bestTime([&] { listed = searchArticles(twoFilters); });
    report(qPrintable(QStringLiteral("search, two filters (%1 lines)").arg(listed)), searchTwo, read,
           "target <= 1.5 x");

    // The low-stock list as its window builds it at every showing: scan, rule, lines, the list.
    TfrmSottoscorta lowStock;
    const double lowStockFill = bestTime([&] {
        // Showing a window that is already visible does nothing, so without this the later runs
        // would measure no work and the best time would be false.
        lowStock.hide();
        lowStock.show();
        // Handles the events the showing has queued, so their cost falls within the timing.
        QCoreApplication::processEvents();
    });
    report(qPrintable(QStringLiteral("low-stock list (%1 lines)").arg(lowStock.lstRecords->count())),
           lowStockFill, read, "target < 1000 ms");

    TfrmExpMagazzino window;
    const double fill = bestTime([&] {
        window.hide();
        window.show(); // runs FormShow, which fills the grid
        QCoreApplication::processEvents();
    });
    report(qPrintable(QStringLiteral("filling the export grid (%1 rows)").arg(window.grdRecords->rows())),
           fill, read, "target < 1000 ms");

    const QString sheet = core::executableFolder() + warehouse::kExportFileName;
    // Taken once, outside the timing, so that the export figure covers the writing alone. It
    // relies on the grid still holding the rows of the last showing above.
    const SheetRows rows = window.grdRecords->sheetRows(1);
    const std::vector<SheetColumn> columns = exportSheetColumns(warehouse::exportColumns());
    // Both writes start from no file, so that neither pays for discarding the previous run's file.
    const double exportWrite = bestTime(
        [&] {
            if (!writeSpreadsheetFile(sheet, warehouse::kExportSheetName, columns, rows))
                qFatal("export failed");
        },
        [&] { QFile::remove(sheet); });
    // The file is removed before each run and not after, so the one from the last run is still
    // there to be measured.
    const qint64 sheetBytes = QFile(sheet).size();
    // Placed in the same folder as the export file, so both writes go to the same disk.
    const QString same = core::executableFolder() + QStringLiteral("same_size.bin");
    const double rawWrite = bestTime([&] { plainWrite(same, sheetBytes); }, [&] { QFile::remove(same); });
    report(qPrintable(QStringLiteral("plain write of %1 bytes").arg(sheetBytes)), rawWrite, read, "");
    report("writing the export file", exportWrite, read, "");
    // Sets the export against the raw write, since the report line above compares it with a read.
    std::printf("%-44s %9.2f x plain write of the same bytes   target <= 2 x\n", "export file write",
                exportWrite / rawWrite);

    // Each limit has its own yardstick: with a read of 40 ms the filtered search may take 60 ms,
    // the two windows must stay under 1000 ms whatever the read took, and an export of 300 ms
    // passes if the raw write took 150. The unfiltered search is not judged.
    const bool met =
        searchTwo <= 1.5 * read && lowStockFill < 1000 && fill < 1000 && exportWrite <= 2 * rawWrite;
    std::printf("\n%s\n", met ? "All targets met." : "Some targets missed.");
    // The exit code lets a script tell a missed target from a pass without reading the text.
    return met ? 0 : 1;
}
