// Times the customer archive's heavy paths on 100,000 customers: a plain read of the archive's bytes,
// the search with and without filters, filling the export grid and writing the export file.

#include "common/data_grid.h"
#include "common/result_list.h"
#include "core/app_folder.h"
#include "core/archive.h"
#include "core/search.h"
#include "core/spreadsheet.h"
#include "core/text.h"
#include "customers/TfrmExpClienti.h"
#include "customers/customer_lines.h"
#include "customers/customer_record.h"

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

// The millisecond limits checked at the end of main are meant for this many customers. The ratio
// limits move with the archive, since the plain read grows with it, so a change here calls for new
// limits on the two fills.
constexpr int kCustomers = 100000;

// Builds the archive record by record. All the choices come from one make object, constructed with
// a constant rather than the clock, so adding, removing or reordering a draw changes the data that
// the timings rest on and makes them hard to compare with earlier ones.
void writeArchive() {
    // Two-word surnames, an apostrophe and accented letters are included so that matching and
    // sorting are timed on more than plain ASCII text.
    const QStringList surnames = {
        "Rossi",   "Bianchi",  "De Rossi",  "Esposito", "Colombo",   "Ricci",      "Marino",    "Greco",
        "Bruno",   "Gallo",    "Conti",     "Mancini",  "Costa",     "Giordano",   "Rizzo",     "Lombardi",
        "Moretti", "Barbieri", "Fontana",   "Santoro",  "Mariani",   "Rinaldi",    "Caruso",    "Ferrara",
        "Galli",   "Martini",  "Leone",     "Longo",    "Gentile",   "Martinelli", "Vitale",    "Lombardo",
        "Serra",   "Coppola",  "De Santis", "D'Angelo", "Marchetti", "Parisi",     "Villa",     "Conte",
        "Ferraro", "Ferri",    "Fabbri",    "Bianco",   "Marini",    "Grasso",     "Valentini", "Messina",
        "Sala",    "De Luca",  "Niccolò",   "Amerì"};
    const QStringList names = {"Mario",  "Anna",      "Giuseppe", "Maria",    "Luca",   "Giulia",
                               "Marco",  "Francesca", "Andrea",   "Chiara",   "Paolo",  "Sara",
                               "Luigi",  "Elena",     "Davide",   "Federica", "Nicolò", "Agnese",
                               "Simone", "Beatrice",  "Pietro",   "Martina"};
    const QStringList towns = {"Roma",    "Milano",  "Napoli",  "Torino",          "Palermo",       "Genova",
                               "Bologna", "Firenze", "Bari",    "Catania",         "Venezia",       "Verona",
                               "Messina", "Padova",  "Trieste", "Forlì",           "Cantù",         "Brescia",
                               "Parma",   "Prato",   "Modena",  "Reggio Calabria", "Roma Capitale", "Perugia",
                               "Livorno", "Ravenna", "Cagliari"};
    const QStringList provinces = {"RM", "MI", "NA", "TO", "PA", "GE", "BO",
                                   "FI", "BA", "CT", "VE", "VR", ""};
    const QStringList jobs = {"Impiegato",
                              "Commerciante",
                              "Artigiano",
                              "Insegnante",
                              "Medico",
                              "Avvocato",
                              "Pensionato",
                              "Studente",
                              "Ingegnere",
                              "Architetto",
                              "Libero professionista",
                              "Operaio",
                              "Infermiere",
                              "Farmacista",
                              "Geometra"};
    const QStringList products = {"assicurazione", "mutuo",        "conto corrente", "carta di credito",
                                  "prestito",      "consulenza",   "fondo pensione", "polizza vita",
                                  "leasing",       "investimenti", "noleggio auto",  "servizi web"};
    // The ampersand and the angle brackets are characters that XML has to escape, and the accented
    // letters take two bytes in UTF-8, so the free text exercises both cases.
    const QStringList words = {"cliente",      "richiamare", "interessato", "preventivo", "inviato",
                               "appuntamento", "sollecito",  "pagamento",   "già",        "più",
                               "perché",       "lunedì",     "entro",       "fine",       "mese",
                               "offerta",      "rinnovo",    "contratto",   "scaduto",    "documenti",
                               "mancanti",     "&",          "<nota>",      "ok"};
    TextMaker make(20240611);
    using namespace customers;

    RecordFileWriter file(archivePath(kArchiveName), "the archive");
    for (int n = 1; n <= kCustomers; ++n) {
        // A new record on each pass, so that no field can keep text from the customer before.
        Record record(kLayout);
        record.setText(Cliente, make.pick(surnames) + QLatin1Char(' ') + make.pick(names));
        // Day and month are padded to two digits, and days stop at 28 so that the date exists in
        // every month: draws of 4, 1 and 50 give 05/02/1980.
        record.setText(DataNasc, QStringLiteral("%1/%2/%3")
                                     .arg(1 + make.number(28), 2, 10, QLatin1Char('0'))
                                     .arg(1 + make.number(12), 2, 10, QLatin1Char('0'))
                                     .arg(1930 + make.number(75)));
        record.setText(ComuneNasc, make.pick(towns));
        record.setText(ProvNasc, make.pick(provinces));
        record.setText(Sesso, make.number(2) ? QStringLiteral("M") : QStringLiteral("F"));
        // The draw is padded to nine digits, so the number has ten whatever comes up: 42 becomes
        // 3000000042.
        record.setText(Recapito, QStringLiteral("3%1").arg(make.number(1000000000), 9, 10, QLatin1Char('0')));
        record.setText(IndirizzoRes,
                       QStringLiteral("Via %1 %2").arg(make.pick(surnames)).arg(1 + make.number(200)));
        record.setText(ProvRes, make.pick(provinces));
        record.setText(ComuneRes, make.pick(towns));
        record.setText(CapRes, QStringLiteral("%1").arg(make.number(100000), 5, 10, QLatin1Char('0')));
        record.setText(Estremi, make.number(2) ? QStringLiteral("Bonifico bancario a 30 giorni")
                                               : QStringLiteral("Contanti"));
        record.setText(TelCasa, QStringLiteral("06 %1").arg(make.number(10000000)));
        // number(3) is non-zero for two draws in three, so about a third of the customers get a
        // number here and the rest an empty field.
        record.setText(TelUff,
                       make.number(3) ? QString() : QStringLiteral("02 %1").arg(make.number(10000000)));
        record.setText(TelCel, QStringLiteral("34%1").arg(make.number(100000000)));
        // Built from n, so it differs for each customer, while the other fields are drawn from
        // lists or ranges and can repeat.
        record.setText(Email, QStringLiteral("cliente%1@esempio.it").arg(n));
        // Two of the sixteen characters vary, which gives 100 different codes, each shared by
        // about 1,000 customers.
        record.setText(CodFisc,
                       QStringLiteral("RSSMRA%1A01H501Z").arg(make.number(100), 2, 10, QLatin1Char('0')));
        record.setText(PartitaIva,
                       QStringLiteral("%1").arg(make.number(100000000), 11, 10, QLatin1Char('0')));
        // Nineteen fixed characters and eight padded digits make 27, the length of an Italian
        // IBAN.
        record.setText(
            Iban,
            QStringLiteral("IT60X05428111010000%1").arg(make.number(100000000), 8, 10, QLatin1Char('0')));
        record.setText(Documento, QStringLiteral("Carta d'identità n. AX%1 rilasciata dal Comune di %2")
                                      .arg(make.number(10000000))
                                      .arg(make.pick(towns)));
        record.setText(Occupazione, make.pick(jobs));
        record.setText(Civile,
                       make.number(2) ? QStringLiteral("Coniugato") : QStringLiteral("Celibe / nubile"));
        // The word count can be zero here and for Questioni and Note, so some of these fields have
        // no words; Prodotti adds 1 and gets from one to three.
        record.setText(Titoli, make.words(words, make.number(6)));
        record.setText(Prodotti, make.words(products, 1 + make.number(3)));
        record.setText(Zona, QStringLiteral("Zona %1").arg(1 + make.number(20)));
        record.setText(Questioni, make.words(words, make.number(20)));
        record.setText(Note, make.words(words, make.number(40)));
        record.setText(Ricontatta, make.number(2) ? kFlagYes : kFlagNo);
        file.add(record);
    }
    // Comes after the last add and before main takes the file's size and times its reading, since
    // both need the whole archive on disk.
    file.finish();
}

// The customer search of the search window: scan, match, build the lines, sort them.
std::size_t searchCustomers(const std::vector<SearchFilter>& filters) {
    // The scan is local to this function, so freeing its lines falls inside the time that main
    // measures, along with building them.
    const ListScan scan = searchArchive(customers::kArchiveName, customers::kLayout, SearchRule(filters),
                                        &customers::customerSearchLine);
    // Without this stop, a search that failed early would pass for a fast one. qFatal aborts the
    // process, so no verdict is printed and the temporary folder is not removed.
    if (scan.failed)
        qFatal("the search could not read the archive");
    return scan.lines.size();
}

} // namespace

// Returns 0 when the targets are met and 1 when one is missed, so that a script can act on the
// result.
int main(int argc, char** argv) {
    // Has to come before QApplication, whose constructor picks the platform plugin.
    preferOffscreen();
    QApplication app(argc, argv);
    // Declared before the widgets, so it is destroyed after them and takes the generated files
    // with it when main returns.
    QTemporaryDir temporary;
    useProgramFolder(temporary);

    std::printf("Generating %d customers...\n", kCustomers);
    writeArchive();
    const QString archive = archivePath(customers::kArchiveName);
    std::printf("Archive: %lld bytes\n\n", static_cast<long long>(QFile(archive).size()));

    plainRead(archive); // brings the file into the cache, as any earlier use of the program would
    // The yardstick for the searches: with a read of 20 ms, each of them may take up to 40 ms.
    const double read = bestTime([&] { plainRead(archive); });
    report("plain read of the archive", read, read, "");

    std::size_t listed = 0;
    // Each run overwrites listed, so the label shows the count of the last one.
    const double searchAll = bestTime([&] { listed = searchCustomers({}); });
    // qPrintable points into a temporary that lives until the call ends, so the label is built
    // inside the call and not kept in a pointer.
    report(qPrintable(QStringLiteral("search, no filter (%1 lines)").arg(listed)), searchAll, read,
           "target <= 2 x");

    // Rossi and De Rossi, 2 of 52 surnames, hold "ross"; Roma and Roma Capitale, 2 of 27 towns,
    // hold "roma". If the search ignores case and accepts parts of words, about 285 lines are to
    // be expected (100,000 x 2/52 x 2/27).
    const std::vector<SearchFilter> twoFilters = {{customers::Cliente, QStringLiteral("ross")},
                                                  {customers::ComuneRes, QStringLiteral("roma")}};
    const double searchTwo = bestTime([&] { listed = searchCustomers(twoFilters); });
    report(qPrintable(QStringLiteral("search, two filters (%1 lines)").arg(listed)), searchTwo, read,
           "target <= 2 x");

    // Searched once, outside the timing, so that the next figure covers the list widget alone.
    const std::vector<ListLine> allLines = searchArchive(customers::kArchiveName, customers::kLayout,
                                                         SearchRule({}), &customers::customerSearchLine)
                                               .lines;
    ResultList list;
    list.resize(800, 400);
    // Shown before the timing starts, so that the first showing is not charged to the fill.
    list.show();
    const double listFill = bestTime([&] {
        list.setLines(allLines);
        // Handles the events that setLines leaves in the queue, repainting included, so that
        // deferred work is timed too.
        QCoreApplication::processEvents();
    });
    report(qPrintable(QStringLiteral("filling the result list (%1 lines)").arg(list.count())), listFill, read,
           "target < 1000 ms");

    TfrmExpClienti window;
    const double fill = bestTime([&] {
        // show does nothing on a window that is already visible, so each run has to hide it first
        // for the grid to be filled again.
        window.hide();
        window.show(); // runs FormShow, which fills the grid
        QCoreApplication::processEvents();
    });
    report(qPrintable(QStringLiteral("filling the export grid (%1 rows)").arg(window.grdRecords->rows())),
           fill, read, "target < 1000 ms");

    const QString sheet = core::executableFolder() + customers::kExportFileName;
    // Taken from the grid as the last run left it, and before the timing, so that the export
    // figure covers the writing alone.
    const SheetRows rows = window.grdRecords->sheetRows(1);
    const std::vector<SheetColumn> columns = customers::exportSheetColumns();
    // Both writes start from no file, so that neither pays for discarding the previous run's file.
    const double exportWrite = bestTime(
        [&] {
            if (!writeSpreadsheetFile(sheet, customers::kExportSheetName, columns, rows))
                qFatal("export failed");
        },
        [&] { QFile::remove(sheet); });
    // The last run's file must still exist here, so the removal handed to bestTime has to happen
    // before a run and not after it. The size found sets how much the plain write writes.
    const qint64 sheetBytes = QFile(sheet).size();
    const QString same = core::executableFolder() + QStringLiteral("same_size.bin");
    const double rawWrite = bestTime([&] { plainWrite(same, sheetBytes); }, [&] { QFile::remove(same); });
    report(qPrintable(QStringLiteral("plain write of %1 bytes").arg(sheetBytes)), rawWrite, read, "");
    report("writing the export file", exportWrite, read, "");
    // Writing is judged against writing, while the line above compares it with the read. This is
    // the ratio that counts in the verdict.
    std::printf("%-44s %9.2f x plain write of the same bytes   target <= 2 x\n", "export file write",
                exportWrite / rawWrite);

    // The limits appear twice, here and in the target texts printed above, and have to be changed
    // together. Ratios may equal their limit; milliseconds must stay below theirs.
    const bool met = searchAll <= 2 * read && searchTwo <= 2 * read && listFill < 1000 && fill < 1000 &&
                     exportWrite <= 2 * rawWrite;
    std::printf("\n%s\n", met ? "All targets met." : "Some targets missed.");
    return met ? 0 : 1;
}
