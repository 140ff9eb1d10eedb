// Times the staff archive's heavy paths on 100,000 people: a plain read of the archive's bytes, the
// search with two filters, the renewal list and filling the export grid.

#include "common/data_grid.h"
#include "core/app_folder.h"
#include "core/archive.h"
#include "core/dates.h"
#include "core/search.h"
#include "staff/TfrmExpIstruttori.h"
#include "staff/staff_lines.h"
#include "staff/staff_record.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <random>

#include "bench_support.h"

using namespace bench;

namespace {

constexpr int kPeople = 100000;

// Fills the archive with invented people. Some fields are the same in every record, such as the
// two provinces and the payment method, so a filter on one of them would keep either everyone or
// no one.
void writeArchive() {
    using namespace staff;
    const QStringList surnames = {"Rossi",   "Bianchi",  "De Rossi", "Esposito", "Colombo",  "Ricci",
                                  "Marino",  "Greco",    "Bruno",    "Gallo",    "Conti",    "Mancini",
                                  "Costa",   "Giordano", "Rizzo",    "Moretti",  "Barbieri", "Fontana",
                                  "Santoro", "Caruso",   "Ferrara",  "Leone",    "Longo",    "Gentile",
                                  "Vitale",  "Serra",    "Coppola",  "D'Angelo", "Niccolò",  "Amerì"};
    const QStringList names = {"Mario", "Anna", "Giuseppe", "Maria", "Luca",   "Giulia", "Marco", "Francesca",
                               "Paolo", "Sara", "Luigi",    "Elena", "Nicolò", "Agnese", "Pietro"};
    const QStringList towns = {"Roma",    "Milano", "Napoli", "Torino", "Palermo", "Genova", "Bologna",
                               "Firenze", "Forlì",  "Cantù",  "Parma",  "Prato",   "Modena", "Perugia"};
    const QStringList jobs = {"Tecnico",    "Autista",    "Operatore telefonico", "Agente di commercio",
                              "Istruttore", "Consulente", "Magazziniere",         "Segretaria"};
    const QStringList contracts = {"Tempo indeterminato", "Tempo determinato", "Collaborazione", "Agenzia",
                                   "Partita IVA"};
    const QStringList words = {"disponibile", "sabato",  "mattina", "pomeriggio", "sera",   "lunedì",
                               "venerdì",     "patente", "auto",    "telefono",   "tablet", "divisa",
                               "&",           "<nota>",  "più",     "già"};
    TextMaker make(20261231);
    // The start and end dates below are counted from today, so the renewal list meets a similar
    // spread of dates on any day the benchmark runs. In exchange, the archive's dates differ from
    // one day to the next.
    const QDate today = QDate::currentDate();

    RecordFileWriter file(archivePath(kArchiveName), "the archive");
    for (int n = 1; n <= kPeople; ++n) {
        // Starts empty for each person, so a field left out below would not repeat the previous
        // person's text.
        Record record(kLayout);
        record.setText(Cognome, make.pick(surnames));
        record.setText(Nome, make.pick(names));
        record.setText(CodFisc,
                       QStringLiteral("RSSMRA%1A01H501Z").arg(make.number(100), 2, 10, QLatin1Char('0')));
        record.setText(Sesso, make.number(2) ? QStringLiteral("M") : QStringLiteral("F"));
        // QDate is invalid for a day that its month lacks, so days stop at 28. The order in which
        // the three draws run is up to the compiler, so the same constant can give other dates
        // elsewhere.
        record.setText(DataNasc,
                       formatDate(QDate(1950 + make.number(50), 1 + make.number(12), 1 + make.number(28))));
        record.setText(ComuneNasc, make.pick(towns));
        record.setText(ProvNasc, QStringLiteral("RM"));
        record.setText(Iva, QStringLiteral("%1").arg(make.number(100000000), 11, 10, QLatin1Char('0')));
        record.setText(Indirizzo,
                       QStringLiteral("Via %1 %2").arg(make.pick(surnames)).arg(1 + make.number(200)));
        record.setText(Cap, QStringLiteral("%1").arg(make.number(100000), 5, 10, QLatin1Char('0')));
        record.setText(ComuneRes, make.pick(towns));
        record.setText(ProvRes, QStringLiteral("MI"));
        record.setText(Stato,
                       make.number(2) ? QStringLiteral("Coniugato") : QStringLiteral("Celibe / nubile"));
        // From 3 to 12 words, so it has some in each record, while Qualifiche, Prodotti and Note
        // can come out with none.
        record.setText(Familiari, make.words(words, 3 + make.number(10)));
        record.setText(Recapito, QStringLiteral("3%1").arg(make.number(1000000000), 9, 10, QLatin1Char('0')));
        record.setText(TelCasa, QStringLiteral("06 %1").arg(make.number(10000000)));
        record.setText(TelCel, QStringLiteral("34%1").arg(make.number(100000000)));
        // The running number makes this field differ for each person, even where name and tax code
        // repeat.
        record.setText(Email, QStringLiteral("persona%1@esempio.it").arg(n));
        record.setText(Qualifiche, make.words(words, make.number(8)));
        record.setText(
            Iban,
            QStringLiteral("IT60X05428111010000%1").arg(make.number(100000000), 8, 10, QLatin1Char('0')));
        record.setText(Intestatario, make.pick(surnames) + QLatin1Char(' ') + make.pick(names));
        record.setText(Banca, QStringLiteral("Banca di %1").arg(make.pick(towns)));
        record.setText(Prodotti, make.words(words, make.number(6)));
        record.setText(Pagamento, QStringLiteral("Bonifico mensile"));
        record.setText(Note, make.words(words, make.number(30)));
        record.setText(TipoDoc, QStringLiteral("Carta d'identità"));
        // Not padded, so the length varies with the draw: 42 gives AX42.
        record.setText(NumDoc, QStringLiteral("AX%1").arg(make.number(10000000)));
        record.setText(EnteRil, QStringLiteral("Comune di %1").arg(make.pick(towns)));
        // The job is stored in Codice, which is why the second filter in main looks for "tecn" in
        // that field.
        record.setText(Codice, make.pick(jobs));
        record.setText(Categoria, QStringLiteral("Categoria %1").arg(1 + make.number(5)));
        record.setText(Zona, QStringLiteral("Livello %1").arg(1 + make.number(7)));
        record.setText(Acquisto, make.pick(contracts));
        // From today back to 2,999 days ago, so no start date lies in the future.
        record.setText(Decorrenza, formatDate(today.addDays(-make.number(3000))));
        // From 200 days ago to 799 days ahead: a draw of 150 gives a date 50 days past, one of 250
        // a date 50 days ahead. About a fifth of the people therefore have an end date before
        // today.
        record.setText(Scadenza, formatDate(today.addDays(make.number(1000) - 200)));
        // From 0 to 59, drawn apart from the end date, so that people with the same end date can
        // differ here.
        record.setText(Preavviso, QString::number(make.number(60)));
        // The whole part runs from 1,000 to 50,999 and is written without a thousands separator;
        // the decimals are fixed text after the comma.
        record.setText(Totale, QStringLiteral("%1,00").arg(1000 + make.number(50000)));
        record.setText(Frazionamento, QStringLiteral("Mensile"));
        record.setText(Rata, QStringLiteral("%1,50").arg(100 + make.number(3000)));
        file.add(record);
    }
    // Ends the writing before main asks for the archive's size and begins to read it.
    file.finish();
}

} // namespace

int main(int argc, char** argv) {
    // The platform has to be chosen before the next line, where QApplication loads it.
    preferOffscreen();
    QApplication app(argc, argv);
    QTemporaryDir temporary;
    // Comes before writeArchive, so that the 100,000 invented people go to the temporary folder
    // and not into a real archive.
    useProgramFolder(temporary);

    std::printf("Generating %d people...\n", kPeople);
    writeArchive();
    const QString archive = archivePath(staff::kArchiveName);
    std::printf("Archive: %lld bytes\n\n", static_cast<long long>(QFile(archive).size()));

    plainRead(archive); // brings the file into the cache, as any earlier use of the program would
    // The later ratios are taken against this figure, so it is measured on a cached file too; a
    // first read from the disk would make the targets too easy to meet.
    const double read = bestTime([&] { plainRead(archive); });
    report("plain read of the archive", read, read, "");

    // Two of the 30 surnames hold "ross" and one of the eight jobs, Tecnico, holds "tecn". With
    // case ignored that makes about 833 lines (100,000 x 2/30 x 1/8).
    const std::vector<SearchFilter> twoFilters = {{staff::Cognome, QStringLiteral("ross")},
                                                  {staff::Codice, QStringLiteral("tecn")}};
    std::size_t listed = 0;
    const double searchTwo = bestTime([&] {
        // The rule is built anew inside the timed work, so its preparation counts as part of the
        // search.
        const ListScan scan = searchArchive(staff::kArchiveName, staff::kLayout, SearchRule(twoFilters),
                                            &staff::staffSearchLine);
        // Ends the run here, since the time of a search that broke off says nothing about its
        // speed.
        if (scan.failed)
            qFatal("the search could not read the archive");
        listed = scan.lines.size();
    });
    report(qPrintable(QStringLiteral("search, two filters (%1 lines)").arg(listed)), searchTwo, read,
           "target <= 1.5 x");

    const QDate today = QDate::currentDate();
    // Unlike the search, this call is given just the date, so which archive it reads follows from
    // the program folder set at the start of main.
    const double renewals = bestTime([&] {
        const ListScan scan = staff::dueForRenewal(today);
        if (scan.failed)
            qFatal("the renewal list could not read the archive");
        // listed changes its meaning here from search lines to renewals, so the search's label has
        // to be printed before this point.
        listed = scan.lines.size();
    });
    report(qPrintable(QStringLiteral("renewal list (%1 lines)").arg(listed)), renewals, read,
           "target <= 1.5 x");

    TfrmExpIstruttori window;
    // One window serves all the runs. Its construction stays outside the timing, while showing it,
    // filling the grid and painting are inside.
    const double fill = bestTime([&] {
        window.hide();
        window.show(); // runs FormShow, which fills the grid
        QCoreApplication::processEvents();
    });
    // The row count is read after the last run, so it also shows whether the grid was filled with
    // the whole archive.
    report(qPrintable(QStringLiteral("filling the export grid (%1 rows)").arg(window.grdRecords->rows())),
           fill, read, "target < 1000 ms");

    // The search and the renewal list may take one and a half times the plain read, so 30 ms
    // against 20 ms still passes. The same figures stand in the printed targets and have to be
    // kept in step.
    const bool met = searchTwo <= 1.5 * read && renewals <= 1.5 * read && fill < 1000;
    std::printf("\n%s\n", met ? "All targets met." : "Some targets missed.");
    // A missed target gives an exit code of 1, so a script need not read the printed text.
    return met ? 0 : 1;
}
