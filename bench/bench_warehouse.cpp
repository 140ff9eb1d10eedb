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

namespace {

constexpr int kArticles = 100000;
constexpr int kRuns = 5;

// The best of a few runs, in milliseconds: the machine's noise only ever adds time. `prepare` runs
// before each run, outside the timing.
double bestTime(const std::function<void()>& work, const std::function<void()>& prepare = {}) {
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        if (prepare)
            prepare();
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
    const QStringList words = {"nuovo",  "usato",   "ordinare",   "fornitore",  "sconto",  "garanzia",
                               "già",    "più",     "perché",     "lunedì",     "entro",   "fine",
                               "mese",   "offerta", "estivo",     "invernale",  "promo",   "&",
                               "<nota>", "ok",      "ricaricare", "verificare", "cliente", "prenotato"};
    TextMaker make;
    using namespace warehouse;

    QFile file(archivePath(kArchiveName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot create the archive");
    QByteArray chunk;
    for (int n = 1; n <= kArticles; ++n) {
        Record record(kLayout);
        record.setText(Codice, QStringLiteral("ART-%1").arg(n, 6, 10, QLatin1Char('0')));
        record.setText(Tipologia, make.pick(kinds));
        record.setText(Marca, make.pick(brands));
        record.setText(Modello, QStringLiteral("%1/%2 R%3")
                                    .arg(155 + 10 * make.number(12))
                                    .arg(40 + 5 * make.number(8))
                                    .arg(13 + make.number(8)));
        record.setText(Accessori, make.words(words, make.number(5)));
        record.setText(Descrizione,
                       make.pick(kinds) + QLatin1Char(' ') + make.words(words, 3 + make.number(10)));
        record.setText(Fornitore, make.pick(suppliers));
        record.setText(Recapiti, QStringLiteral("06 %1").arg(make.number(10000000)));
        record.setText(Data, QStringLiteral("%1/%2/20%3")
                                 .arg(1 + make.number(28), 2, 10, QLatin1Char('0'))
                                 .arg(1 + make.number(12), 2, 10, QLatin1Char('0'))
                                 .arg(10 + make.number(16)));
        const QString cost =
            QStringLiteral("%1,%2").arg(1 + make.number(500)).arg(make.number(100), 2, 10, QLatin1Char('0'));
        const QString stock = QString::number(make.number(60) - 5);
        record.setText(Costo, cost);
        record.setText(Giacenza, stock);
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
        record.setText(Onde,
                       make.number(3) ? QString() : QStringLiteral("31/12/20%1").arg(26 + make.number(5)));
        record.setText(Note, make.words(words, make.number(30)));
        chunk += record.bytes();
        if (chunk.size() >= (1 << 22) || n == kArticles) {
            if (file.write(chunk) != chunk.size())
                qFatal("cannot write the archive");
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

void plainWrite(const QString& path, qint64 bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    const QByteArray buffer(1 << 20, 'x');
    for (qint64 left = bytes; left > 0; left -= buffer.size()) {
        const qint64 piece = std::min<qint64>(left, buffer.size());
        if (file.write(buffer.constData(), piece) != piece)
            qFatal("write failed");
    }
    file.close();
}

// The article search of the search window: scan, match, build the lines, sort them.
std::size_t searchArticles(const std::vector<SearchFilter>& filters) {
    const ListScan scan = searchArchive(warehouse::kArchiveName, warehouse::kLayout, SearchRule(filters),
                                        &warehouse::articleSearchLine);
    if (scan.failed)
        qFatal("the search could not read the archive");
    return scan.lines.size();
}

void report(const char* what, double ms, double reference, const char* target) {
    std::printf("%-44s %9.1f ms  %5.2f x plain read   %s\n", what, ms, ms / reference, target);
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

    const std::vector<SearchFilter> twoFilters = {{warehouse::Marca, QStringLiteral("ross")},
                                                  {warehouse::Modello, QStringLiteral("r16")}};
    const double searchTwo = bestTime([&] { listed = searchArticles(twoFilters); });
    report(qPrintable(QStringLiteral("search, two filters (%1 lines)").arg(listed)), searchTwo, read,
           "target <= 1.5 x");

    // The low-stock list as its window builds it at every showing: scan, rule, lines, the list.
    TfrmSottoscorta lowStock;
    const double lowStockFill = bestTime([&] {
        lowStock.hide();
        lowStock.show();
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
    const SheetRows rows = window.grdRecords->sheetRows(1);
    const std::vector<SheetColumn> columns = exportSheetColumns(warehouse::exportColumns());
    // Both writes start from no file, so that neither pays for discarding the previous run's file.
    const double exportWrite = bestTime(
        [&] {
            if (!writeSpreadsheetFile(sheet, warehouse::kExportSheetName, columns, rows))
                qFatal("export failed");
        },
        [&] { QFile::remove(sheet); });
    const qint64 sheetBytes = QFile(sheet).size();
    const QString same = core::executableFolder() + QStringLiteral("same_size.bin");
    const double rawWrite = bestTime([&] { plainWrite(same, sheetBytes); }, [&] { QFile::remove(same); });
    report(qPrintable(QStringLiteral("plain write of %1 bytes").arg(sheetBytes)), rawWrite, read, "");
    report("writing the export file", exportWrite, read, "");
    std::printf("%-44s %9.2f x plain write of the same bytes   target <= 2 x\n", "export file write",
                exportWrite / rawWrite);

    const bool met =
        searchTwo <= 1.5 * read && lowStockFill < 1000 && fill < 1000 && exportWrite <= 2 * rawWrite;
    std::printf("\n%s\n", met ? "All targets met." : "Some targets missed.");
    return met ? 0 : 1;
}
