/*
 * Drives the profit request window and the statement it opens, using simulated keys and clicks
 * against archive files written for the purpose. Sales are stored as a "<year>.ven" file, the
 * request boxes are filled, and a click on btnVisualizza either raises a message or opens a
 * dialog. That dialog is examined by a function queued beforehand in harness->dialogDrivers,
 * because the click returns to the test after the dialog has been handled. The harness records
 * messages, questions, prints and dialog names, which the tests read once the click is over. The
 * window and the harness are made anew for each test.
 */
#include "common/list_report.h"
#include "common/result_list.h"
#include "core/tag_table.h"
#include "customers/TfrmTrovaClienti.h"
#include "records.h"
#include "sales/TfrmMenuRiepCosti.h"
#include "sales/TfrmRiepCosti.h"
#include "sales/sale_record.h"
#include "shell/TfrmGuida.h"
#include "shell/general_help.h"

#include "harness.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

using platform::MessageKind;
using test_records::recordWith;

namespace {

// Amount and date go in as text just as given, so a test can store an amount that is not a number.
// The customer's name is derived from the tax code: "AAA" gives "Cliente AAA". Time and phone are
// the same in each record, which leaves date, amount, tax code and article to tell lines apart.
Record sale(const QString& date, const QString& amount, const QString& taxCode, const QString& article) {
    return recordWith(sales::kLayout, {{sales::DataRit, date},
                                       {sales::OraRit, QStringLiteral("10:15")},
                                       {sales::Codice, article},
                                       {sales::Importo, amount},
                                       {sales::Cliente, QStringLiteral("Cliente ") + taxCode},
                                       {sales::CodFisc, taxCode},
                                       {sales::Recapito, QStringLiteral("0612345")}});
}

// The harness waits for a dialog to be active, but a window counts as active while its owner is,
// so a dialog of a shown window is activated here.
void activate(QWidget* window) {
    window->activateWindow();
    // Activation reaches the window through the event loop, so the check is retried until it holds
    // or times out. A failure returns from this helper alone; the caller carries on with the test
    // already marked as failed.
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

// The item must match exactly, so days need two digits ("05"). A text that is not in the list
// makes findText return -1, and setCurrentIndex(-1) leaves the box with nothing chosen; the rows
// with an empty month rely on that.
void choose(QComboBox* combo, const QString& item) {
    combo->setCurrentIndex(combo->findText(item));
}

} // namespace

// Tests reach the request window through the global frmMenuRiepCosti and the recorded results
// through the harness member. Qt Test runs init and cleanup around each test function, and around
// each row of a data-driven one, so no row sees the text or messages of another.
class ProfitWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The harness comes first so that it is already in place when the window is built and
        // shown.
        harness = std::make_unique<Harness>();
        frmMenuRiepCosti = new TfrmMenuRiepCosti;
        frmMenuRiepCosti->show();
        // Key and focus checks depend on an active window: QApplication::focusWidget() is null
        // while no window of the program has the focus.
        QVERIFY(QTest::qWaitForWindowActive(frmMenuRiepCosti));
    }
    // Takes things down in the reverse order of init: the window goes while the harness still
    // exists, and the harness last. The global is set to null so that it does not keep pointing at
    // a deleted window. Qt Test calls this after a failed test too.
    void cleanup() {
        TagTableBase::clearAll();
        delete frmMenuRiepCosti;
        frmMenuRiepCosti = nullptr;
        harness.reset();
    }

    // The window is reused by hiding and showing it, so the defaults must be set at each showing
    // and not just at construction. The first half checks the defaults, the second spoils them and
    // shows the window again.
    void everyShowingStartsAfresh() {
        auto* w = frmMenuRiepCosti;
        const QString thisYear = QDate::currentDate().toString(QStringLiteral("yyyy"));
        QCOMPARE(w->txtAnno->text(), thisYear);
        QCOMPARE(w->lblAnnoInizio->text(), thisYear);
        QCOMPARE(w->lblAnnoFine->text(), thisYear);
        QCOMPARE(QApplication::focusWidget(), w->txtCliente);
        QCOMPARE(w->windowTitle(), QStringLiteral(" Corvinaro - Riepilogo profitti"));

        // The leading space is dropped and the letters are raised: " rssmra80" becomes "RSSMRA80".
        QTest::keyClicks(w->txtCliente, QStringLiteral(" rssmra80"));
        QCOMPARE(w->txtCliente->text(), QStringLiteral("RSSMRA80"));
        QTest::keyClicks(w->txtTarga, QStringLiteral("art-1"));
        choose(w->txtGiornoInizio, QStringLiteral("05"));
        choose(w->txtMeseFine, QStringLiteral("Marzo"));
        // A year other than the current one, so that the check after the second showing cannot
        // pass on a leftover value.
        w->txtAnno->setText(QStringLiteral("2020"));
        w->hide();
        w->show();
        QCOMPARE(w->txtAnno->text(), thisYear);
        QCOMPARE(w->lblAnnoFine->text(), thisYear);
        QVERIFY(w->txtCliente->text().isEmpty());
        QVERIFY(w->txtTarga->text().isEmpty());
        // One box of each pair was changed above, but all four are checked; the object name in the
        // message tells which one failed.
        for (QComboBox* combo : {w->txtGiornoInizio, w->txtMeseInizio, w->txtGiornoFine, w->txtMeseFine})
            QVERIFY2(combo->currentText().isEmpty(), qPrintable(combo->objectName()));
    }

    void theBoxesTakeWhatTheyMay() {
        auto* w = frmMenuRiepCosti;
        w->txtAnno->clear();
        // The x is refused, 2, 0, 2 and 5 fill the four places, and the two nines find no room.
        // Both year labels follow the box.
        QTest::keyClicks(w->txtAnno, QStringLiteral("2x02599"));
        QCOMPARE(w->txtAnno->text(), QStringLiteral("2025"));
        QCOMPARE(w->lblAnnoInizio->text(), QStringLiteral("2025"));
        QCOMPARE(w->lblAnnoFine->text(), QStringLiteral("2025"));
        // Nineteen letters are typed and the first sixteen stay, raised to capitals: a to p.
        QTest::keyClicks(w->txtCliente, QStringLiteral("abcdefghijklmnopqrs"));
        QCOMPARE(w->txtCliente->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));

        // Days are typed as digits, two at most; a day that is not in the list goes on leaving.
        w->txtGiornoInizio->setFocus();
        // Typed key by key: a, the hyphen and x are refused, 0 and 7 are taken, and 9 would be a
        // third digit. What remains, "07", is in the list and so survives the loss of focus.
        QTest::keyClicks(w->txtGiornoInizio, QStringLiteral("a0-7x9"));
        QCOMPARE(w->txtGiornoInizio->currentText(), QStringLiteral("07"));
        w->txtGiornoFine->setFocus();
        QCOMPARE(w->txtGiornoInizio->currentText(), QStringLiteral("07"));
        // Two digits are accepted while typing, even 32; the list is consulted when the focus
        // leaves, and the box is then emptied.
        QTest::keyClicks(w->txtGiornoFine, QStringLiteral("32"));
        w->txtAnno->setFocus();
        QCOMPARE(w->txtGiornoFine->currentText(), QString());
        w->txtGiornoFine->setFocus();
        // A single 7 is emptied as well, since the list holds "07" and the match is on the text,
        // not on the number.
        QTest::keyClicks(w->txtGiornoFine, QStringLiteral("7"));
        w->txtAnno->setFocus();
        QCOMPARE(w->txtGiornoFine->currentText(), QString());
        // Months are only chosen from their list.
        w->txtMeseInizio->setFocus();
        // A combo box normally jumps to an item whose name is typed, so the box staying empty
        // shows that keys are ignored here.
        QTest::keyClicks(w->txtMeseInizio, QStringLiteral("Marzo"));
        QCOMPARE(w->txtMeseInizio->currentText(), QString());
        QCOMPARE(w->txtMeseInizio->count(), 12);
        QCOMPARE(w->txtMeseInizio->itemText(0), QStringLiteral("Gennaio"));
        QCOMPARE(w->txtMeseFine->itemText(11), QStringLiteral("Dicembre"));
        QCOMPARE(w->txtGiornoFine->count(), 31);
        QCOMPARE(w->txtGiornoFine->itemText(30), QStringLiteral("31"));
    }

    // Return is sent to whichever widget has the focus, so one wrong step shows up at the next
    // comparison. The loop stops one short of the end: seven presses for eight widgets. The button
    // therefore receives the focus but no Return, and no dialog may have opened.
    void enterMovesAlongTheChain() {
        auto* w = frmMenuRiepCosti;
        const QList<QWidget*> chain = {w->txtAnno,       w->txtCliente,    w->txtTarga,    w->txtGiornoInizio,
                                       w->txtMeseInizio, w->txtGiornoFine, w->txtMeseFine, w->btnVisualizza};
        w->txtAnno->setFocus();
        for (int i = 0; i + 1 < chain.size(); ++i) {
            QCOMPARE(QApplication::focusWidget(), chain[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), w->btnVisualizza);
        QVERIFY(harness->dialogsShown.isEmpty());
    }

    // Each row holds the five request values and the refusal expected for them. A missing part
    // gives a Warning; a full but impossible date, or an end before the start, gives a Plain
    // message.
    void refusalsSayWhatIsMissingAndWhere_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("startDay");
        QTest::addColumn<QString>("startMonth");
        QTest::addColumn<QString>("endDay");
        QTest::addColumn<QString>("endMonth");
        // The message kind travels as an int, which QFETCH and QCOMPARE handle without further
        // declarations.
        QTest::addColumn<int>("kind");
        // Only the beginning of the message is compared, so a row can stop where the text it cares
        // about ends.
        QTest::addColumn<QString>("start");
        // Object name of the widget that must receive the focus; an empty string skips that check.
        QTest::addColumn<QString>("focus");
        const int warning = int(MessageKind::Warning);
        const int plain = int(MessageKind::Plain);
        // Three digits count as no year at all.
        QTest::newRow("year") << "202"
                              << "01"
                              << "Marzo"
                              << "31"
                              << "Marzo" << warning << "Attenzione: indicare "
                              << "txtAnno";
        QTest::newRow("start day") << "2026"
                                   << ""
                                   << "Marzo"
                                   << "31"
                                   << "Marzo" << warning << "Attenzione: indicare il giorno di inizio"
                                   << "txtGiornoInizio";
        QTest::newRow("start month") << "2026"
                                     << "01"
                                     << ""
                                     << "31"
                                     << "Marzo" << warning << "Attenzione: indicare il mese di inizio"
                                     << "txtMeseInizio";
        QTest::newRow("end day") << "2026"
                                 << "01"
                                 << "Marzo"
                                 << ""
                                 << "Marzo" << warning << "Attenzione: indicare il giorno di fine"
                                 << "txtGiornoFine";
        QTest::newRow("end month") << "2026"
                                   << "01"
                                   << "Marzo"
                                   << "31"
                                   << "" << warning << "Attenzione: indicare il mese di fine"
                                   << "txtMeseFine";
        // April has 30 days, so the start is refused although 31 and Aprile are both valid choices
        // in their lists. The end date is a real one, which pins the refusal on the start.
        QTest::newRow("31 April") << "2026"
                                  << "31"
                                  << "Aprile"
                                  << "31"
                                  << "Maggio" << plain << "Attenzione: la data 31/04/2026 di inizio"
                                  << "txtGiornoInizio";
        // 2027 is not a leap year. The start is valid here, so the message must name the end date.
        QTest::newRow("29 February 2027") << "2027"
                                          << "01"
                                          << "Febbraio"
                                          << "29"
                                          << "Febbraio" << plain << "Attenzione: la data 29/02/2027 di fine"
                                          << "txtGiornoFine";
        // Both dates exist, but 01/03 comes before 02/03. No single box is to blame, hence the
        // empty focus name.
        QTest::newRow("end before start")
            << "2026"
            << "02"
            << "Marzo"
            << "01"
            << "Marzo" << plain << "Attenzione: la data di fine intervallo (01/03/2026)"
            << "";
    }

    // Runs once for each row above: fills the boxes, asks for the statement, then checks the
    // message, the focus and that nothing was opened or written.
    void refusalsSayWhatIsMissingAndWhere() {
        QFETCH(QString, year);
        QFETCH(QString, startDay);
        QFETCH(QString, startMonth);
        QFETCH(QString, endDay);
        QFETCH(QString, endMonth);
        QFETCH(int, kind);
        QFETCH(QString, start);
        QFETCH(QString, focus);
        auto* w = frmMenuRiepCosti;
        w->txtAnno->setText(year);
        // Sets the text directly, so an empty day can be given without going through the list.
        w->txtGiornoInizio->setEditText(startDay);
        choose(w->txtMeseInizio, startMonth);
        w->txtGiornoFine->setEditText(endDay);
        choose(w->txtMeseFine, endMonth);
        // No row expects the focus on this box, so finding it on the expected one proves that the
        // refusal moved it.
        w->txtCliente->setFocus();
        // Press and release are sent apart because the waiting label appears on the press, before
        // the request is checked on the release. A refusal must take the label away again.
        QTest::mousePress(w->btnVisualizza, Qt::LeftButton);
        QVERIFY(w->lblAttendere->isVisibleTo(w));
        QTest::mouseRelease(w->btnVisualizza, Qt::LeftButton);
        const RecordedMessage message = harness->onlyMessage();
        QCOMPARE(int(message.kind), kind);
        QVERIFY2(message.text.startsWith(start), qPrintable(message.text));
        QVERIFY(!w->lblAttendere->isVisibleTo(w));
        if (!focus.isEmpty())
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QVERIFY(harness->dialogsShown.isEmpty());
        // A refused request must stop before the archive is touched, so no file may exist for that
        // year.
        QVERIFY(!QFileInfo::exists(harness->pathOf(year + QStringLiteral(".ven"))));
    }

    // Six sales, of which three pass. BNCNNA fails the customer filter, CERCHIO the article
    // filter, and 01/05 the period. Both ends of the period count: 01/03 and 01/04 are listed.
    void theStatementListsThePeriodWithItsTotal() {
        test_records::writeArchiveFile(QStringLiteral("2026.ven"),
                                       {sale("02/03/2026", "12,50", "RSSMRA80A01H501Z", "PNEU-205"),
                                        sale("01/04/2026", "7,5", "RSSMRA80A01H501Z", "PNEU-205"),
                                        sale("15/03/2026", "100", "BNCNNA80A41H501X", "PNEU-205"),
                                        sale("31/03/2026", "3", "RSSMRA80A01H501Z", "CERCHIO"),
                                        sale("01/03/2026", "abc", "RSSMRA80A01H501Z", "PNEU-205"),
                                        sale("01/05/2026", "1000", "RSSMRA80A01H501Z", "PNEU-205")});
        auto* w = frmMenuRiepCosti;
        w->txtAnno->setText(QStringLiteral("2026"));
        // Both filters are typed in lower case and hold just the first letters, yet they must find
        // RSSMRA80A01H501Z and PNEU-205.
        QTest::keyClicks(w->txtCliente, QStringLiteral("rssmra"));
        QTest::keyClicks(w->txtTarga, QStringLiteral("pneu"));
        choose(w->txtGiornoInizio, QStringLiteral("01"));
        choose(w->txtMeseInizio, QStringLiteral("Marzo"));
        choose(w->txtGiornoFine, QStringLiteral("01"));
        choose(w->txtMeseFine, QStringLiteral("Aprile"));
        // Checks inside a driver that never ran would pass unnoticed; this flag, tested after the
        // click, shows that the statement really opened.
        bool shown = false;
        harness->dialogDrivers.push_back([&](QDialog* dialog) {
            auto* statement = qobject_cast<TfrmRiepCosti*>(dialog);
            // QVERIFY returns from the lambda only, so a wrong dialog type ends the driver before
            // the pointer is used.
            QVERIFY(statement);
            shown = true;
            QCOMPARE(statement->windowTitle(), QStringLiteral(" Corvinaro - Riepilogo profitti"));
            // Lines are ordered as text, which puts the day first: 01/03, 01/04, 02/03. The amount
            // is padded, so "7,5" and "12,50" take the same width and the customer column stays
            // aligned. An amount that is not a number is shown as it was stored.
            QCOMPARE(
                statement->lstRecords->texts(),
                QStringList({"Data: 01/03/2026  Ora: 10:15  Cod. art. PNEU-205              € abc         "
                             "  Cliente: Cliente RSSMRA80A01H501Z   CF: RSSMRA80A01H501Z  Tel. 0612345",
                             "Data: 01/04/2026  Ora: 10:15  Cod. art. PNEU-205              € 7,5         "
                             "  Cliente: Cliente RSSMRA80A01H501Z   CF: RSSMRA80A01H501Z  Tel. 0612345",
                             "Data: 02/03/2026  Ora: 10:15  Cod. art. PNEU-205              € 12,50       "
                             "  Cliente: Cliente RSSMRA80A01H501Z   CF: RSSMRA80A01H501Z  Tel. 0612345"}));
            // 12,50 + 7,5 = 20,00: "abc" is listed but adds nothing. The total has two decimals
            // however the amounts were written.
            QCOMPARE(statement->lblTotCosti->text(), QStringLiteral("20,00"));
            QCOMPARE(statement->titTipologia->text(), QStringLiteral("RSSMRA"));
            QCOMPARE(statement->lblConta->text(), QStringLiteral("2"));
            QCOMPARE(statement->lblIntervallo->text(), QStringLiteral("Dal   01/03/2026   al   01/04/2026"));
            activate(statement);
            QCOMPARE(QApplication::focusWidget(), statement->txtTrova);
            // The waiting label stays up behind the open statement and goes away when the
            // statement is left, which the checks after the click on btnEsci confirm.
            QVERIFY(w->lblAttendere->isVisibleTo(w));
            QTest::mouseClick(statement->btnEsci, Qt::LeftButton);
            QCOMPARE(statement->lstRecords->count(), 0);
            QVERIFY(!w->lblAttendere->isVisibleTo(w));
        });
        QTest::mouseClick(w->btnVisualizza, Qt::LeftButton);
        QVERIFY(shown);
        QVERIFY(harness->messages.isEmpty());
        QCOMPARE(w->lblDataInizio->text(), QStringLiteral("01/03/2026"));
        QCOMPARE(w->lblDataFine->text(), QStringLiteral("01/04/2026"));
        QCOMPARE(w->lblFile->text(), harness->pathOf(QStringLiteral("2026.ven")));
        // The request keeps its filters and dates for another one.
        QCOMPARE(w->txtCliente->text(), QStringLiteral("RSSMRA"));
        QCOMPARE(w->txtMeseFine->currentText(), QStringLiteral("Aprile"));
    }

    // A year without sales is not refused: the statement opens with no lines, a zero total and
    // dashes in place of the customer filter, which was left empty.
    void aYearWithoutFileGivesAnEmptyStatement() {
        auto* w = frmMenuRiepCosti;
        w->txtAnno->setText(QStringLiteral("2019"));
        choose(w->txtGiornoInizio, QStringLiteral("01"));
        choose(w->txtMeseInizio, QStringLiteral("Gennaio"));
        choose(w->txtGiornoFine, QStringLiteral("31"));
        choose(w->txtMeseFine, QStringLiteral("Dicembre"));
        harness->dialogDrivers.push_back([&](QDialog* dialog) {
            auto* statement = static_cast<TfrmRiepCosti*>(dialog);
            QCOMPARE(statement->lstRecords->count(), 0);
            QCOMPARE(statement->lblTotCosti->text(), QStringLiteral("0,00"));
            QCOMPARE(statement->titTipologia->text(), QStringLiteral("- - -"));
            QCOMPARE(statement->lblConta->text(), QStringLiteral("0"));
            // Printing an empty list is refused before the question is asked, so the warning
            // appears and questions stays empty.
            QTest::mouseClick(statement->btnStampa, Qt::LeftButton);
            QCOMPARE(harness->onlyMessage().text,
                     QStringLiteral(
                         "Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."));
            QCOMPARE(int(harness->onlyMessage().kind), int(MessageKind::Warning));
            QVERIFY(harness->questions.isEmpty());
            // Messages pile up in the harness, so the find adds a second one; this is why
            // onlyMessage is read before this click.
            QTest::mouseClick(statement->btnTrova, Qt::LeftButton);
            QCOMPARE(harness->messages.size(), 2);
            QCOMPARE(harness->messages.back().text, kEmptyListText);
        });
        QTest::mouseClick(w->btnVisualizza, Qt::LeftButton);
        QVERIFY(harness->printed.isEmpty());
        // QFileInfo gives size 0 both for an empty file and for one that does not exist, so this
        // checks that no data was written, whichever of the two holds.
        QCOMPARE(QFileInfo(harness->pathOf(QStringLiteral("2019.ven"))).size(), 0);
    }

    void printingAsksAndPrintsTheLinesPeriodAndTotal() {
        test_records::writeArchiveFile(QStringLiteral("2026.ven"), {sale("02/01/2026", "10,40", "AAA", "X"),
                                                                    sale("01/02/2026", "10,20", "BBB", "Y")});
        auto* w = frmMenuRiepCosti;
        w->txtAnno->setText(QStringLiteral("2026"));
        choose(w->txtGiornoInizio, QStringLiteral("01"));
        choose(w->txtMeseInizio, QStringLiteral("Gennaio"));
        choose(w->txtGiornoFine, QStringLiteral("28"));
        choose(w->txtMeseFine, QStringLiteral("Febbraio"));
        // Answers to the print question in order: the first click on btnStampa is declined and
        // must print nothing, the second is accepted.
        harness->answers = {false, true};
        harness->dialogDrivers.push_back([&](QDialog* dialog) {
            auto* statement = static_cast<TfrmRiepCosti*>(dialog);
            const QStringList lines = statement->lstRecords->texts();
            QCOMPARE(lines.size(), 2);
            // The day of the month first: 01/02 before 02/01.
            QVERIFY(lines[0].startsWith(QStringLiteral("Data: 01/02/2026")));
            QTest::mouseClick(statement->btnStampa, Qt::LeftButton);
            QCOMPARE(harness->questions,
                     QStringList{QStringLiteral("Si vuole stampare il presente riepilogo?")});
            QVERIFY(harness->printed.isEmpty());
            QTest::mouseClick(statement->btnStampa, Qt::LeftButton);
            QCOMPARE(harness->printed.size(), 1);
            // Refers into the harness's own list, so the report is read in full before the next
            // print is tried.
            const platform::ReportDocument& report = harness->printed.front();
            const platform::ReportItem* title = report.pages.front().find(QStringLiteral("txtTitolo"));
            QVERIFY(title);
            QCOMPARE(title->text, QStringLiteral("Riepilogo profitti   -   C.F. cliente:  - - -"));
            const platform::ReportItem* body = report.pages.front().find(QStringLiteral("txtRiepilogo"));
            QVERIFY(body);
            // The report body is the list as shown, then a rule, the period and the total: 10,40 +
            // 10,20 = 20,60. Comparing with lines[0] and lines[1] ties the paper to the screen,
            // order included.
            QCOMPARE(body->text.split(QLatin1Char('\n')),
                     QStringList({lines[0], lines[1], "- - - - - - - - - - - - - - - -",
                                  "INTERVALLO SELEZIONATO:    Dal   01/01/2026   al   28/02/2026",
                                  QStringLiteral("TOTALE PROFITTI:           € 20,60")}));
            QCOMPARE(report.author, QStringLiteral("Lumetra Software"));
            // A print that fails says so, and the statement stays.
            harness->printSucceeds = false;
            QTest::mouseClick(statement->btnStampa, Qt::LeftButton);
            QCOMPARE(harness->onlyMessage().text, kListPrintFailureText);
            QCOMPARE(statement->lstRecords->count(), 2);
            // The failure message was expected; clearing it lets the check after the click catch
            // any other.
            harness->clearMessages();
        });
        QTest::mouseClick(w->btnVisualizza, Qt::LeftButton);
        QVERIFY(harness->messages.isEmpty());
    }

    // The statement keeps the last find text from one opening to the next.
    void findNextGoesOnAcrossStatements() {
        test_records::writeArchiveFile(QStringLiteral("2026.ven"), {sale("01/01/2026", "1", "AAA", "PNEU"),
                                                                    sale("02/01/2026", "1", "BBB", "PNEU"),
                                                                    sale("03/01/2026", "1", "CCC", "ALTRO")});
        auto* w = frmMenuRiepCosti;
        w->txtAnno->setText(QStringLiteral("2026"));
        choose(w->txtGiornoInizio, QStringLiteral("01"));
        choose(w->txtMeseInizio, QStringLiteral("Gennaio"));
        choose(w->txtGiornoFine, QStringLiteral("31"));
        choose(w->txtMeseFine, QStringLiteral("Gennaio"));
        // Rows found, one per opening. Kept outside the driver because the statement's list does
        // not outlast its closing.
        QList<int> selected;
        auto find = [&](QDialog* dialog) {
            auto* statement = static_cast<TfrmRiepCosti*>(dialog);
            activate(statement);
            QTest::keyClicks(statement->txtTrova, QStringLiteral("pneu"));
            QTest::keyClick(statement->txtTrova, Qt::Key_Return);
            // Return in the find box moves the focus to the button without searching, so the click
            // that follows is the first search of this opening.
            QCOMPARE(QApplication::focusWidget(), statement->btnTrova);
            QTest::mouseClick(statement->btnTrova, Qt::LeftButton);
            selected << statement->lstRecords->selectedRow();
        };
        harness->dialogDrivers.push_back(find);
        // Queued twice because one driver serves one dialog and the statement is opened twice.
        harness->dialogDrivers.push_back(find);
        QTest::mouseClick(w->btnVisualizza, Qt::LeftButton);
        QTest::mouseClick(w->btnVisualizza, Qt::LeftButton);
        // A fresh list would start at the first line; this one goes on after it.
        QCOMPARE(selected, QList<int>({0, 1}));
    }

    void helpAndPickers() {
        auto* w = frmMenuRiepCosti;
        QString pickerTag;
        harness->dialogDrivers.push_back([&](QDialog* dialog) {
            auto* picker = qobject_cast<TfrmTrovaClienti*>(dialog);
            QVERIFY(picker);
            // Copied out for the check after the click, since the picker is in reach only while
            // its driver runs.
            pickerTag = picker->lblMemory->text();
        });
        QTest::mouseClick(w->impCliente, Qt::LeftButton);
        QCOMPARE(pickerTag, QStringLiteral("riepilogo"));

        harness->dialogDrivers.push_back([&](QDialog* dialog) {
            auto* statement = static_cast<TfrmRiepCosti*>(dialog);
            // Queued from within the running driver, so it is next in line when the click on
            // imgGuida opens the guide on top of the statement. It runs during that click, while
            // the captured variables are still alive.
            harness->dialogDrivers.push_back([&](QDialog* help) {
                auto* guide = qobject_cast<TfrmGuida*>(help);
                QVERIFY(guide);
                QCOMPARE(guide->lblTitolo->text(), QStringLiteral("Applicazione Riepilogo profitti."));
                // Four paragraphs from index 55, that is 55 to 58 counting from zero. The check on
                // the opening words makes a shift in the general help text show up here and not as
                // a puzzling text difference.
                const QStringList paragraphs = generalHelpParagraphs().mid(55, 4);
                QVERIFY(paragraphs.front().startsWith(QStringLiteral("Il Riepilogo profitti mostra")));
                // The joined help text breaks lines with "\r\n" while toPlainText gives "\n", so
                // the breaks are made alike before comparing.
                QCOMPARE(guide->txtGuida->toPlainText(),
                         joinHelpParagraphs(paragraphs).replace("\r\n", "\n"));
            });
            QTest::mouseClick(statement->imgGuida, Qt::LeftButton);
        });
        w->txtAnno->setText(QStringLiteral("2026"));
        choose(w->txtGiornoInizio, QStringLiteral("01"));
        choose(w->txtMeseInizio, QStringLiteral("Gennaio"));
        // Start and end are the same day, which is a valid period of one day.
        choose(w->txtGiornoFine, QStringLiteral("01"));
        choose(w->txtMeseFine, QStringLiteral("Gennaio"));
        QTest::mouseClick(w->btnVisualizza, Qt::LeftButton);
        // The order matters as well: the picker from the request window, then the statement, then
        // the guide opened from it.
        QCOMPARE(harness->dialogsShown, QStringList({"TfrmTrovaClienti", "TfrmRiepCosti", "TfrmGuida"}));
    }

    void exitLeavesTheArea() {
        QTest::mouseClick(frmMenuRiepCosti->btnEsci, Qt::LeftButton);
        QVERIFY(!frmMenuRiepCosti->isVisible());
    }

private:
    // Held by pointer so that init can build a new one and cleanup can destroy it at a chosen
    // moment, after the window.
    std::unique_ptr<Harness> harness;
};

// Supplies main with a QApplication, which the widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(ProfitWindowsTest)
#include "test_profit_windows.moc"
