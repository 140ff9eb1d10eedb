// Times the schedule's heavy paths on a year file of 100,000 items: a plain read of the file, the
// alarm's scan, the search with two filters, the three lists, the grids of the views and of the
// whole-year export, and a showing of the schedule window.

#include "common/data_grid.h"
#include "core/app_folder.h"
#include "core/archive.h"
#include "core/dates.h"
#include "core/search.h"
#include "platform/media_player.h"
#include "schedule/TfrmScadenzario.h"
#include "schedule/schedule_grids.h"
#include "schedule/schedule_lists.h"
#include "schedule/schedule_record.h"
#include "schedule/schedule_rules.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <random>

using namespace schedule;

namespace {

constexpr int kItems = 100000;
// Each timed task runs this many times in a row on the same files and windows, so it has to leave
// them fit for another run.
constexpr int kRuns = 5;

// The best of a few runs, in milliseconds: the machine's noise only ever adds time.
double bestTime(const std::function<void()>& work) {
    // Larger than any real time, so the first run replaces it.
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        // Converts nanoseconds to milliseconds: 2,500,000 becomes 2.5.
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// Nothing is heard while the benchmark runs.
class Silence : public platform::SoundSink {
public:
    // An empty body returns at once, so a sound asked for by the alarm adds no playing time to the
    // figures.
    void play(const QString&) override {}
    void stop() override {}
};

// Spreads the items over the whole of the current year, about 274 a day, so that the views of a
// day or a month near today have rows to show whenever the benchmark runs.
void writeYear(const QDate& today) {
    const QStringList surnames = {"Rossi", "Bianchi", "De Rossi", "Esposito", "Colombo", "Ricci",  "Marino",
                                  "Greco", "Bruno",   "Gallo",    "Conti",    "Mancini", "Costa",  "Giordano",
                                  "Rizzo", "Moretti", "Fontana",  "Santoro",  "Caruso",  "Niccolò"};
    const QStringList names = {"Mario",  "Anna",  "Giuseppe", "Maria", "Luca",
                               "Giulia", "Marco", "Chiara",   "Nicolò"};
    const QStringList reasons = {"Rata del finanziamento", "Appuntamento in sede", "Rinnovo polizza",
                                 "Visita a domicilio",     "Pagamento fattura",    "Consegna documenti",
                                 "Sollecito pagamento",    "Firma del contratto",  "Preventivo da discutere"};
    const QStringList words = {"cliente", "richiamare", "interessato", "preventivo", "inviato",
                               "già",     "perché",     "lunedì",      "entro",      "fine",
                               "mese",    "&",          "ok"};
    // With this fixed seed the generator gives the same sequence on every platform. pick and
    // number hold it by reference and share it, so one more draw changes all those after it.
    std::mt19937 random(20261231);
    // The list must not be empty, since the remainder is taken by its size.
    auto pick = [&random](const QStringList& from) { return from[int(random() % from.size())]; };
    // Gives 0 to below - 1, and below must be greater than zero. The largest value used,
    // 1,000,000,000, is within the generator's 32-bit range.
    auto number = [&random](int below) { return int(random() % unsigned(below)); };
    auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };

    // main finds the file again through yearFilePathOf, so the two functions have to lead to the
    // same path.
    QFile file(*yearFilePath(today.toString(QStringLiteral("yyyy"))));
    // Truncate replaces a file of the same year that is already there, which matters when the
    // folder comes from the command line and is kept.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot create the year file");
    QByteArray chunk;
    const QDate first(today.year(), 1, 1);
    for (int n = 1; n <= kItems; ++n) {
        // An offset of 0 is 1 January and the highest is 31 December, so the date stays within the
        // year, and 29 February can come up in a leap year.
        const QDate date = first.addDays(number(first.daysInYear()));
        const int hour = 8 + number(11);
        const int minute = 5 * number(12);
        Record record(kLayout);
        // Date and time are stored both in parts and whole, so both forms are made from the same
        // values: hour 9 and minute 5 give 09, 05 and 09:05.
        record.setText(Giorno, two(date.day()));
        record.setText(Mese, MonthNames().at(date.month() - 1));
        record.setText(Anno, date.toString(QStringLiteral("yyyy")));
        record.setText(Data, formatDate(date));
        record.setText(OreApp, two(hour));
        record.setText(MinutiApp, two(minute));
        record.setText(Ora, two(hour) + QLatin1Char(':') + two(minute));
        record.setText(Avviso, QString::number(number(8)));
        // C++ leaves open which of the two picks runs first, so another compiler may build other
        // names from the same seed.
        record.setText(Pagatore, pick(surnames) + QLatin1Char(' ') + pick(names));
        record.setText(CodFisc, QStringLiteral("RSSMRA%1A01H501Z").arg(number(100), 2, 10, QLatin1Char('0')));
        record.setText(NumTessera, QStringLiteral("Zona %1").arg(1 + number(20)));
        record.setText(Carica, pick(words) + QLatin1Char(' ') + pick(words));
        record.setText(TelCel, QStringLiteral("34%1").arg(number(100000000)));
        record.setText(Recapito, QStringLiteral("3%1").arg(number(1000000000), 9, 10, QLatin1Char('0')));
        record.setText(Anticipi, pick(surnames) + QLatin1Char(' ') + pick(names));
        record.setText(Complessivo,
                       number(2) ? QStringLiteral("Sede") : QStringLiteral("Domicilio del cliente"));
        record.setText(Rateazione, QStringLiteral("%1 minuti").arg(15 * (1 + number(8))));
        record.setText(Beneficiario, pick(surnames) + QLatin1Char(' ') + pick(names));
        record.setText(Dettagli, pick(reasons));
        record.setText(Officina,
                       number(2) ? QStringLiteral("Bonifico bancario") : QStringLiteral("Contanti"));
        record.setText(Costo, QStringLiteral("%1,%2").arg(number(5000)).arg(two(number(100))));
        record.setText(Contatto, number(3) ? QString() : QStringLiteral("Ricevuta n. %1").arg(n));
        record.setText(Note, pick(words) + QLatin1Char(' ') + pick(words) + QLatin1Char(' ') + pick(words));
        // number(4) is zero one time in four, so about 25,000 items carry this flag; the next one
        // is split in half.
        record.setText(DaConfermare, number(4) ? kFlagNo : kFlagYes);
        record.setText(Effettuata, number(2) ? kFlagNo : kFlagYes);
        chunk += record.bytes();
        // Records are gathered and written about 4 MiB at a time, which spares a write for each of
        // them. The second condition writes the last, partly filled chunk; without it the final
        // items would be missing from the file.
        if (chunk.size() >= (1 << 22) || n == kItems) {
            // write returns -1 on an error, so comparing with the full size catches that as well
            // as a short write.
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
    // The read overwrites the buffer, so no time is spent on clearing it first.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 total = 0;
    unsigned char check = 0;
    // Both 0, at the end of the file, and -1, on an error, end the loop.
    for (qint64 got; (got = file.read(buffer.data(), buffer.size())) > 0;) {
        total += got;
        // Takes one byte from each block, so that the result depends on what was read.
        check ^= static_cast<unsigned char>(buffer[0]);
    }
    // The check byte can add up to 255, so this is not the file's size; main ignores it and asks
    // QFile for that.
    return total + check;
}

void report(const QString& what, double ms, double reference, const char* target) {
    std::printf("%-52s %9.1f ms  %5.2f x plain read   %s\n", qPrintable(what), ms, ms / reference, target);
}

} // namespace

int main(int argc, char** argv) {
    // QApplication picks its platform plugin in the constructor, so this comes first. A value
    // already set is kept, which allows a run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A folder given on the command line is used and kept; otherwise a temporary one.
    QTemporaryDir temporary;
    const QStringList arguments = QCoreApplication::arguments();
    const QString folder = arguments.size() > 1 ? arguments[1] : temporary.path();
    // path() is empty when the temporary folder could not be created, and going on would leave the
    // year file without a place.
    if (folder.isEmpty())
        qFatal("no temporary folder");
    core::setExecutableFolder(folder);
    Silence silence;
    // The sink is a plain pointer to a local object, so it has to be withdrawn before main ends.
    platform::setSoundSink(&silence);

    // Taken once, so that the generated year, the alarm scan and the day selected in the calendar
    // agree even if midnight passes during the run.
    const QDate today = QDate::currentDate();
    std::printf("Generating %d schedule items...\n", kItems);
    writeYear(today);
    const QString path = yearFilePathOf(today);
    const QString name = path;
    std::printf("Year file: %lld bytes\n\n", static_cast<long long>(QFile(path).size()));

    plainRead(path); // brings the file into the cache, as any earlier use of the program would
    const double read = bestTime([&] { plainRead(path); });
    report(QStringLiteral("plain read of the year file"), read, read, "");

    int imminent = 0;
    // A count of -1 in the label means that no result came back, as distinct from zero imminent
    // items.
    const double alarm = bestTime([&] { imminent = countImminent(path, today).value_or(-1); });
    report(QStringLiteral("alarm scan (%1 imminent)").arg(imminent), alarm, read, "target <= 1.5 x");

    // Two of the 20 surnames hold "ross" and one is Bianchi, so about 500 lines should match
    // (100,000 x 2/20 x 1/20) if the search ignores case.
    const SearchRule rule({{Pagatore, QStringLiteral("ross")}, {Beneficiario, QStringLiteral("bianchi")}});
    std::size_t found = 0;
    const double search =
        bestTime([&] { found = searchArchive(name, kLayout, rule, &scheduleLine).lines.size(); });
    report(QStringLiteral("search, two filters (%1 lines)").arg(found), search, read, "target <= 1.5 x");

    bool listsMet = true;
    const std::pair<FlagList, const char*> lists[] = {{FlagList::DaConfermare, "list to confirm"},
                                                      {FlagList::DaEffettuare, "list of payments to make"},
                                                      {FlagList::Effettuati, "list of payments made"}};
    for (const auto& [list, title] : lists) {
        std::size_t lines = 0;
        // list is a structured binding, which a lambda cannot capture directly before C++20. The
        // initialiser makes an ordinary copy that the inner lambda can capture in turn.
        const double ms = bestTime([&, list = list] {
            lines =
                scanArchive(
                    name, kLayout, [list](const RecordView& r) { return listedIn(list, r); }, &scheduleLine)
                    .lines.size();
        });
        report(QStringLiteral("%1 (%2 lines)").arg(QLatin1String(title)).arg(lines), ms, read,
               "target <= 1.5 x");
        // One slow list is enough to miss the target, yet the others are still timed and printed,
        // because the comparison comes after the work.
        listsMet = listsMet && ms <= 1.5 * read;
    }

    frmScadenzario = new TfrmScadenzario();
    // The text has to be in place before the click, since click emits its signal at once. The
    // export windows below are given no year or date of their own, so all this precedes them.
    frmScadenzario->txtAnno->setText(today.toString(QStringLiteral("yyyy")));
    frmScadenzario->btnApri->click();
    frmScadenzario->calAppuntamenti->setSelectedDate(today);

    bool gridsMet = true;
    auto timeGrid = [&](ExportWindow& window, const char* title) {
        const double ms = bestTime([&] {
            // A visible window ignores show, so without this the second and later runs would time
            // nothing.
            window.hide();
            window.show(); // runs FormShow, which fills the grid
            QCoreApplication::processEvents();
        });
        report(QStringLiteral("%1 (%2 rows)").arg(QLatin1String(title)).arg(window.grdRecords->rows()), ms,
               read, "target < 1000 ms");
        gridsMet = gridsMet && ms < 1000;
        window.hide();
    };
    {
        // Each block destroys its window before the next one is built, so the rows of one grid do
        // not weigh on the timing of another.
        TfrmExpImminenti view;
        timeGrid(view, "imminent view grid");
    }
    {
        TfrmExpGiornaliere view;
        timeGrid(view, "day view grid");
    }
    {
        TfrmExpMensili view;
        timeGrid(view, "month view grid");
    }
    {
        TfrmExpScadenzario exportWindow;
        timeGrid(exportWindow, "whole-year export grid");
    }

    const double showing = bestTime([&] {
        frmScadenzario->hide();
        frmScadenzario->show(); // runs FormShow and the alarm
        QCoreApplication::processEvents();
    });
    report(QStringLiteral("showing the schedule window, alarm included"), showing, read, "target < 500 ms");
    frmScadenzario->hide();
    // The widget is deleted by hand because no parent owns it, and it has to go before
    // QApplication is destroyed at the end of main.
    delete frmScadenzario;
    frmScadenzario = nullptr;
    // Withdrawn after the window is gone, so that the window has a live sink to the end, and
    // before silence goes out of scope.
    platform::setSoundSink(nullptr);

    // listsMet and gridsMet already sum up seven separate timings, so a single miss among them
    // gives an exit code of 1.
    const bool met = alarm <= 1.5 * read && search <= 1.5 * read && listsMet && gridsMet && showing < 500;
    std::printf("\n%s\n", met ? "All targets met." : "Some targets missed.");
    return met ? 0 : 1;
}
