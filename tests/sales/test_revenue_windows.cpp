/*
 * Runs the yearly revenue request window and the chart dialog it opens, from the typed year to the
 * hidden month labels, the chart data, the print jobs and the help pages. For each test init
 * builds the Harness and then the request window, and cleanup takes them down in reverse. A driver
 * queued in the harness before the click works on the dialog while it is open, and the test then
 * checks what the harness recorded. Printing goes to a recorder in place of the real printer.
 */
#include "core/archive.h"
#include "core/dates.h"
#include "core/tag_table.h"
#include "input_box_recorder.h"
#include "platform/chart.h"
#include "records.h"
#include "sales/TfrmMenuStats.h"
#include "sales/TfrmStatsEntrate.h"
#include "sales/sale_record.h"
#include "shell/TfrmGuida.h"
#include "shell/general_help.h"

#include "harness.h"

#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

using platform::ChartKind;
using platform::MessageKind;
using test_records::recordWith;

namespace {

Record sale(const QString& date, const QString& amount) {
    return recordWith(sales::kLayout, {{sales::DataRit, date}, {sales::Importo, amount}});
}

// Activation arrives through the event loop, so the macro keeps processing events until the window
// is active or its time runs out.
void activate(QWidget* window) {
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

// The offscreen platform sends no move events of its own.
void movePointerOver(QWidget* widget) {
    // Aims at the middle of the widget. sendEvent delivers the move before it returns, so the hint
    // can be checked on the next line.
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Stands in for the print dialog and the printer.
class RecordingPrinter : public platform::ChartPrinter {
public:
    // Registers itself for exactly as long as it lives. The destructor takes the pointer back, so
    // the platform is not left holding a destroyed printer; two recorders alive at once would
    // disturb each other.
    RecordingPrinter() { platform::setChartPrinter(this); }
    ~RecordingPrinter() override { platform::setChartPrinter(nullptr); }
    // Copy numbers as they reach the print dialog, noted before userCopies can change them.
    QList<int> proposed;
    QList<ChartKind> jobs;
    QList<QPageLayout::Orientation> orientations;
    // A negative value accepts the number proposed; zero or more replaces it, as if the user had
    // changed it in the dialog.
    int userCopies = -1;

    // The argument works both ways: it comes in as the proposal and goes out as the choice.
    // Returning true means the user confirmed.
    bool choose(int& copies) override {
        proposed << copies;
        if (userCopies >= 0)
            copies = userCopies;
        return true;
    }
    // Called once for each copy, so the length of jobs is the number of copies printed.
    bool printJob(const platform::ChartData& data, QPageLayout::Orientation orientation) override {
        jobs << data.kind;
        orientations << orientation;
        return true;
    }
};

// Object names in calendar order, used with findChild; the position in the array is the month's
// index in the chart data.
const char* const kMonthLabels[12] = {"memGennaio",   "memFebbraio", "memMarzo",    "memAprile",
                                      "memMaggio",    "memGiugno",   "memLuglio",   "memAgosto",
                                      "memSettembre", "memOttobre",  "memNovembre", "memDicembre"};

} // namespace

class RevenueWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        harness = std::make_unique<Harness>();
        // The window is held in frmMenuStats, which is not a member of this class, so each test
        // has to leave it ready for the next. It must be active before a test starts, because the
        // focus checks look at QApplication::focusWidget.
        frmMenuStats = new TfrmMenuStats;
        frmMenuStats->show();
        QVERIFY(QTest::qWaitForWindowActive(frmMenuStats));
    }
    void cleanup() {
        TagTableBase::clearAll();
        delete frmMenuStats;
        // Cleared after the delete so that nothing finds a dangling pointer before the next init.
        // The harness goes last and so outlives the window.
        frmMenuStats = nullptr;
        harness.reset();
    }

    void theRequestShowsTheCurrentYear() {
        auto* w = frmMenuStats;
        QCOMPARE(w->windowTitle(), QStringLiteral(" Corvinaro - Grafici statistici entrate mensili"));
        QCOMPARE(w->txtAnnoPreventivi->text(), QDate::currentDate().toString(QStringLiteral("yyyy")));
        QCOMPARE(QApplication::focusWidget(), w->txtAnnoPreventivi);
        w->txtAnnoPreventivi->clear();
        // The o is refused and the field is full after four digits, so the last 9 is dropped: 2,
        // 0, 1, 9 remain.
        QTest::keyClicks(w->txtAnnoPreventivi, QStringLiteral("2o0199"));
        QCOMPARE(w->txtAnnoPreventivi->text(), QStringLiteral("2019"));
        // Return only moves on to the button; it does not press it, as the empty list of dialogs
        // confirms.
        QTest::keyClick(w->txtAnnoPreventivi, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->btnApriPreventivi);
        QVERIFY(harness->dialogsShown.isEmpty());
        // Showing the window again brings back the current year in place of the 2019 typed before.
        w->hide();
        w->show();
        QCOMPARE(w->txtAnnoPreventivi->text(), QDate::currentDate().toString(QStringLiteral("yyyy")));
    }

    void aYearOfOtherThanFourDigitsIsRefused() {
        // The last two values have four characters but not four digits, so checking the length
        // alone would not do. They are put in with setText because the keyboard filter would
        // refuse the letter.
        for (const char* year : {"201", "", "20 1", "2a19"}) {
            harness->clearMessages();
            frmMenuStats->txtAnnoPreventivi->setText(QString::fromLatin1(year));
            // Puts the focus elsewhere first, so that finding it in the year field proves the
            // refusal moved it there.
            frmMenuStats->btnApriPreventivi->setFocus();
            QTest::mouseClick(frmMenuStats->btnApriPreventivi, Qt::LeftButton);
            const RecordedMessage message = harness->onlyMessage();
            QCOMPARE(int(message.kind), int(MessageKind::Warning));
            QCOMPARE(message.text,
                     QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
            QCOMPARE(QApplication::focusWidget(), frmMenuStats->txtAnnoPreventivi);
        }
        QVERIFY(harness->dialogsShown.isEmpty());
        // The year is checked before any archive is touched; otherwise a refused request could
        // leave a new year file behind.
        QVERIFY(QDir(harness->folder()).entryList(QDir::Files).isEmpty());
    }

    void theChartShowsTheMonthlyTotals() {
        // March adds up to 20,60 and shows 21, April's 10,50 gives 11, May's 10,49 gives 10 and
        // December's 99,5 gives 100. The sale dated 2025 is left out and the amount x counts as
        // nothing.
        test_records::writeArchiveFile(QStringLiteral("2026.ven"),
                                       {sale("05/03/2026", "10,40"), sale("20/03/2026", "10,20"),
                                        sale("01/04/2026", "10,50"), sale("30/05/2026", "10,49"),
                                        sale("15/06/2025", "1000"), sale("01/12/2026", "x"),
                                        sale("31/12/2026", "99,5")});
        frmMenuStats->txtAnnoPreventivi->setText(QStringLiteral("2026"));
        // Set by the driver and checked after the click. Without it the test would pass even if no
        // chart ever opened, since the checks inside the driver would never run.
        bool shown = false;
        harness->dialogDrivers.push_back([&](QDialog* dialog) {
            auto* chart = qobject_cast<TfrmStatsEntrate*>(dialog);
            QVERIFY(chart);
            shown = true;
            QCOMPARE(chart->windowTitle(), QStringLiteral(" Corvinaro - Statistiche entrate mensili"));
            QCOMPARE(chart->lblTitolo->text(),
                     QStringLiteral("Rappresentazione grafica delle entrate mensili dell'anno 2026."));
            QCOMPARE(chart->lblFile->text(), harness->pathOf(QStringLiteral("2026.ven")));
            const double expected[12] = {0, 0, 21, 11, 10, 0, 0, 0, 0, 0, 0, 100};
            const auto& data = chart->ChartStats->data();
            QCOMPARE(data.kind, ChartKind::Bars);
            QCOMPARE(int(data.points.size()), 12);
            QCOMPARE(data.title, QStringLiteral("Statistiche entrate mensili"));
            QCOMPARE(data.titleColor, QColor(208, 68, 152));
            QCOMPARE(data.foot, QStringLiteral("Tutti gli importi sono arrotondati all'euro"));
            QCOMPARE(data.footColor, QColor(114, 148, 249));
            QCOMPARE(data.legendTitle, QStringLiteral("Entrate mensili:"));
            QVERIFY(data.marks);
            for (int month = 0; month < 12; ++month) {
                auto* label = chart->findChild<QLabel*>(QString::fromLatin1(kMonthLabels[month]));
                QVERIFY(label);
                // The month labels are never seen, but they still have to carry the same totals as
                // the chart, as whole numbers without decimals.
                QVERIFY(!label->isVisible());
                QCOMPARE(label->text(), QString::number(expected[month]));
                QCOMPARE(data.points[size_t(month)].value, expected[month]);
                QCOMPARE(data.points[size_t(month)].label, MonthNames()[month]);
            }
            QCOMPARE(data.points[2].color, QColor(255, 228, 196));
            QCOMPARE(data.points[11].color, QColor(0, 128, 0));

            // Changing between pie and bars may alter the kind only; values and colours are
            // compared again afterwards.
            QTest::mouseClick(chart->btnTorta, Qt::LeftButton);
            QCOMPARE(chart->ChartStats->data().kind, ChartKind::Pie);
            QTest::mouseClick(chart->btnBarre, Qt::LeftButton);
            QCOMPARE(chart->ChartStats->data().kind, ChartKind::Bars);
            for (int month = 0; month < 12; ++month) {
                QCOMPARE(chart->ChartStats->data().points[size_t(month)].value, expected[month]);
                QCOMPARE(chart->ChartStats->data().points[size_t(month)].color,
                         data.points[size_t(month)].color);
            }
            QTest::mouseClick(chart->btnEsci, Qt::LeftButton);
            QVERIFY(!chart->isVisible());
        });
        QTest::mouseClick(frmMenuStats->btnApriPreventivi, Qt::LeftButton);
        QVERIFY(shown);
        QVERIFY(harness->messages.isEmpty());
        QCOMPARE(frmMenuStats->lblFile->text(), harness->pathOf(QStringLiteral("2026.ven")));
        // The request keeps the year typed.
        QCOMPARE(frmMenuStats->txtAnnoPreventivi->text(), QStringLiteral("2026"));
    }

    void aYearWithoutFileShowsTwelveZeros() {
        frmMenuStats->txtAnnoPreventivi->setText(QStringLiteral("2031"));
        harness->dialogDrivers.push_back([&](QDialog* dialog) {
            auto* chart = static_cast<TfrmStatsEntrate*>(dialog);
            for (const auto& point : chart->ChartStats->data().points)
                QCOMPARE(point.value, 0.0);
            QCOMPARE(chart->findChild<QLabel*>(QStringLiteral("memLuglio"))->text(), QStringLiteral("0"));
            // Painting an empty year, as bars and as pie, is no fault.
            chart->ChartStats->grab();
            QTest::mouseClick(chart->btnTorta, Qt::LeftButton);
            chart->ChartStats->grab();
        });
        QTest::mouseClick(frmMenuStats->btnApriPreventivi, Qt::LeftButton);
        QVERIFY(harness->messages.isEmpty());
        QVERIFY(QFileInfo::exists(harness->pathOf(QStringLiteral("2031.ven"))));
        // The request creates the missing year file but writes no record into it.
        QCOMPARE(QFileInfo(harness->pathOf(QStringLiteral("2031.ven"))).size(), 0);
    }

    void anUnreadableYearFileIsReported() {
        QVERIFY(QDir(harness->folder()).mkdir(QStringLiteral("2026.ven")));
        frmMenuStats->txtAnnoPreventivi->setText(QStringLiteral("2026"));
        // Does nothing with a dialog that opens; this test is about the error message alone.
        harness->dialogDrivers.push_back([](QDialog*) {});
        QTest::mouseClick(frmMenuStats->btnApriPreventivi, Qt::LeftButton);
        QCOMPARE(harness->onlyMessage().text, kArchiveErrorText);
        QCOMPARE(int(harness->onlyMessage().kind), int(MessageKind::Error));
    }

    // Follows the print button through its three steps: the yes or no question, the box for the
    // number of copies, and the print dialog. No sales are written, so the year is empty and still
    // prints.
    void printingAsksForTheCopies() {
        struct Case {
            const char* name;
            bool yes;
            // No value means the box was cancelled and nothing is printed. That differs from an
            // empty text, which is an answer and counts as one copy.
            std::optional<QString> answer;
            int userCopies;
            QList<int> proposed;
            int jobs;
        };
        // Proposed is what the print dialog receives and jobs is what gets printed. 150 is
        // proposed as 99, and zero never reaches the print dialog. In the last row 1 is proposed,
        // the user makes it 2, and two jobs follow.
        const Case cases[] = {
            {"no", false, std::nullopt, -1, {}, 0},
            {"cancelled copies", true, std::nullopt, -1, {}, 0},
            {"three", true, QStringLiteral("3"), -1, {3}, 3},
            {"a letter", true, QStringLiteral("2a"), -1, {1}, 1},
            {"a blank before", true, QStringLiteral(" 2"), -1, {1}, 1},
            {"empty", true, QStringLiteral(""), -1, {1}, 1},
            {"too many", true, QStringLiteral("150"), -1, {99}, 99},
            {"zero", true, QStringLiteral("0"), -1, {}, 0},
            {"changed in the dialog", true, QStringLiteral("1"), 2, {1}, 2},
        };
        // Set once for all cases, since the request window keeps its year after a chart is closed.
        frmMenuStats->txtAnnoPreventivi->setText(QStringLiteral("2026"));
        for (const Case& c : cases) {
            // New for each case, so that copies and jobs from the row before are not counted
            // again.
            RecordingPrinter printer;
            printer.userCopies = c.userCopies;
            InputBoxRecorder input;
            input.answers = {c.answer};
            harness->clearMessages();
            harness->answers = {c.yes};
            harness->dialogDrivers.push_back([&](QDialog* dialog) {
                auto* chart = static_cast<TfrmStatsEntrate*>(dialog);
                // The chart opens as bars; changing to pie first proves that the kind on screen is
                // the one printed.
                QTest::mouseClick(chart->btnTorta, Qt::LeftButton);
                QTest::mouseClick(chart->btnStampa, Qt::LeftButton);
            });
            QTest::mouseClick(frmMenuStats->btnApriPreventivi, Qt::LeftButton);
            QVERIFY2(harness->questions == QStringList{"Si vuole stampare il presente grafico statistico?"},
                     c.name);
            // After a no the box for the copies must not appear at all.
            QVERIFY2(input.asked.size() == (c.yes ? 1 : 0), c.name);
            if (c.yes) {
                QCOMPARE(input.asked.front().caption, QStringLiteral("Numero copie da stampare"));
                QCOMPARE(input.asked.front().prompt, QStringLiteral("Copie:"));
                QCOMPARE(input.asked.front().defaultText, QStringLiteral("1"));
            }
            QVERIFY2(printer.proposed == c.proposed, c.name);
            QVERIFY2(int(printer.jobs.size()) == c.jobs, c.name);
            // The chart as it is shown, on landscape pages.
            for (int i = 0; i < int(printer.jobs.size()); ++i) {
                QVERIFY2(printer.jobs[i] == ChartKind::Pie, c.name);
                QVERIFY2(printer.orientations[i] == QPageLayout::Landscape, c.name);
            }
        }
    }

    void hintsAndHelp() {
        frmMenuStats->txtAnnoPreventivi->setText(QStringLiteral("2026"));
        harness->dialogDrivers.push_back([&](QDialog* dialog) {
            auto* chart = static_cast<TfrmStatsEntrate*>(dialog);
            activate(chart);
            QCOMPARE(chart->panInfo->text(), QStringLiteral("Grafico statistico delle entrate mensili."));
            const std::pair<QWidget*, const char*> hints[] = {
                {chart->btnBarre,
                 "Visualizza le statistiche delle entrate mensili sotto forma di grafico a barre "
                 "tridimensionali."},
                {chart->btnTorta,
                 "Visualizza le statistiche delle entrate mensili sotto forma di grafico a torta "
                 "tridimensionale."},
                {chart->btnStampa, "Stampa il grafico corrente."},
                {chart->btnEsci, "Esci da questo ambiente di lavoro."},
                {chart->cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
            };
            for (const auto& [control, hint] : hints) {
                // Each control is entered from the chart area, which has no hint and empties the
                // panel, so the text found belongs to this control and is not left over from the
                // one before.
                movePointerOver(control);
                QCOMPARE(chart->panInfo->text(), QString::fromUtf8(hint));
                movePointerOver(chart->ChartStats);
                QCOMPARE(chart->panInfo->text(), QString());
            }
            // Queued from inside the running driver, because the help opens on top of the chart
            // while the chart is still open.
            harness->dialogDrivers.push_back([](QDialog* help) {
                auto* guide = qobject_cast<TfrmGuida*>(help);
                QVERIFY(guide);
                QCOMPARE(guide->lblTitolo->text(), QStringLiteral("Grafici statistici entrate mensili."));
                // Four paragraphs from index 59, counted from 0. Adding or removing a paragraph
                // before them in the general help moves this range, which the check on the opening
                // words brings to light.
                const QStringList paragraphs = generalHelpParagraphs().mid(59, 4);
                QVERIFY(
                    paragraphs.front().startsWith(QStringLiteral("Le Statistiche delle entrate mensili")));
                // The joined help text separates lines with CR LF, while toPlainText gives a bare
                // LF, so one side is converted before comparing.
                QCOMPARE(guide->txtGuida->toPlainText(),
                         joinHelpParagraphs(paragraphs).replace("\r\n", "\n"));
            });
            QTest::mouseClick(chart->cmdGuida, Qt::LeftButton);
        });
        QTest::mouseClick(frmMenuStats->btnApriPreventivi, Qt::LeftButton);
        QTest::mouseClick(frmMenuStats->imgGuida, Qt::LeftButton);
        // The order matters: the chart, the help opened from within it, and then the help opened
        // from the request window itself.
        QCOMPARE(harness->dialogsShown, QStringList({"TfrmStatsEntrate", "TfrmGuida", "TfrmGuida"}));
    }

    void exitLeavesTheArea() {
        // Leaving only hides the window; the object stays alive for the check below and is deleted
        // in cleanup.
        QTest::mouseClick(frmMenuStats->imgEsci, Qt::LeftButton);
        QVERIFY(!frmMenuStats->isVisible());
    }

private:
    std::unique_ptr<Harness> harness;
};

QTEST_MAIN(RevenueWindowsTest)
#include "test_revenue_windows.moc"
