/*
 * Drives the year menu and checks what it passes on: the chosen year to the sale card, and the way
 * out to a named route. For each test, init creates the card before the menu and registers three
 * routes that only note their own name in a list, so no other window opens. It then shows the
 * menu, which fills in the current year and the default route. Tests press a button and compare
 * the whole list, so a route followed twice or in the wrong order fails too.
 */
#include "core/tag_table.h"
#include "sales/TfrmMenuRegistro.h"
#include "sales/TfrmRegistro.h"
#include "sales/sales_help.h"
#include "shell/TfrmGuida.h"

#include "harness.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

class YearMenuTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showingResetsYearAndRoute();
    void openingAYearSetsTheCard();
    void yearNotFourDigitsIsRefused_data();
    void yearNotFourDigitsIsRefused();
    void eachWayOutFollowsItsRoute();
    void unregisteredRouteGoesBackToStart();
    void helpHasTwelveParagraphs();

private:
    std::unique_ptr<Harness> harness;
    // Route names in the order they were followed, emptied by init before each test.
    QStringList shown;
};

void YearMenuTest::init() {
    harness = std::make_unique<Harness>();
    shown.clear();
    frmRegistro = new TfrmRegistro;
    frmMenuRegistro = new TfrmMenuRegistro;
    for (const char* tag : {"avvio", "registro", "stat_profitti"}) {
        const QString name = QString::fromLatin1(tag);
        // The name is captured by value because the loop variable ends with its pass, while the
        // route is called later. It also holds this, so the routes must not outlive the test
        // object.
        TfrmMenuRegistro::routes().add(name, [this, name] { shown << name; });
    }
    frmMenuRegistro->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmMenuRegistro));
}

void YearMenuTest::cleanup() {
    // Routes go first, while the windows they belong to still exist; the harness is released last.
    TagTableBase::clearAll();
    delete frmMenuRegistro;
    delete frmRegistro;
    frmMenuRegistro = nullptr;
    frmRegistro = nullptr;
    harness.reset();
}

void YearMenuTest::showingResetsYearAndRoute() {
    const QString thisYear = QDate::currentDate().toString("yyyy");
    QCOMPARE(frmMenuRegistro->txtAnnoFatture->text(), thisYear);
    QCOMPARE(frmMenuRegistro->lblMemory->text(), QStringLiteral("avvio"));
    QCOMPARE(frmMenuRegistro->focusWidget(), frmMenuRegistro->txtAnnoFatture);
    // Letters are not typed; the year box takes four characters at most.
    frmMenuRegistro->txtAnnoFatture->clear();
    // The x is refused, 2, 0, 1 and 7 fill the four places, and the last two nines find no room.
    QTest::keyClicks(frmMenuRegistro->txtAnnoFatture, "2x01799");
    QCOMPARE(frmMenuRegistro->txtAnnoFatture->text(), QStringLiteral("2017"));
    // Enter goes to "Apri" without pressing it.
    QTest::keyClick(frmMenuRegistro->txtAnnoFatture, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), frmMenuRegistro->btnApriFatture);
    QVERIFY(shown.isEmpty());
    // Hiding and showing the same window brings back the current year in place of 2017, so the
    // reset belongs to showing and not to construction.
    frmMenuRegistro->hide();
    frmMenuRegistro->show();
    QCOMPARE(frmMenuRegistro->txtAnnoFatture->text(), thisYear);
}

void YearMenuTest::openingAYearSetsTheCard() {
    frmMenuRegistro->txtAnnoFatture->setText("2017");
    QTest::mouseClick(frmMenuRegistro->btnApriFatture, Qt::LeftButton);
    QCOMPARE(shown, QStringList{"registro"});
    QVERIFY(!frmMenuRegistro->isVisible());
    // The label has to be the folder and the file name joined directly; no separator is added
    // here.
    QCOMPARE(frmRegistro->lblFile->text(), harness->folder() + "2017.ven");
    QCOMPARE(frmRegistro->windowTitle(), QStringLiteral(" Corvinaro - Registro vendite anno 2017"));
    QCOMPARE(frmRegistro->lblAnnoRit->text(), QStringLiteral("2017"));
    // Opening the menu and a year creates no file.
    QVERIFY(!QFile::exists(harness->pathOf("2017.ven")));
    QVERIFY(harness->messages.isEmpty());
}

// Each row runs with its own init and cleanup. "20a7" and "201 " have four characters, so a check
// on length alone would let them through.
void YearMenuTest::yearNotFourDigitsIsRefused_data() {
    QTest::addColumn<QString>("year");
    QTest::newRow("three digits") << "201";
    QTest::newRow("empty") << "";
    QTest::newRow("pasted letters") << "20a7";
    QTest::newRow("blank") << "201 ";
}

void YearMenuTest::yearNotFourDigitsIsRefused() {
    QFETCH(QString, year);
    // A marker: if the card were opened in spite of the refusal, the label would hold a path
    // instead.
    frmRegistro->lblFile->setText("before");
    // The text is set directly and not typed, so it does not pass through the key handling that
    // drops letters.
    frmMenuRegistro->txtAnnoFatture->setText(year);
    QTest::mouseClick(frmMenuRegistro->btnApriFatture, Qt::LeftButton);
    const RecordedMessage message = harness->onlyMessage();
    QCOMPARE(message.kind, platform::MessageKind::Warning);
    QCOMPARE(message.text, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    QVERIFY(frmMenuRegistro->isVisible());
    QCOMPARE(QApplication::focusWidget(), frmMenuRegistro->txtAnnoFatture);
    QCOMPARE(frmRegistro->lblFile->text(), QStringLiteral("before"));
    QVERIFY(shown.isEmpty());
}

void YearMenuTest::eachWayOutFollowsItsRoute() {
    QTest::mouseClick(frmMenuRegistro->btnApriRiepStats, Qt::LeftButton);
    QCOMPARE(shown, QStringList{"stat_profitti"});
    QVERIFY(!frmMenuRegistro->isVisible());

    // The menu hid itself on the way out, so it has to be shown again before the next button is
    // pressed.
    frmMenuRegistro->show();
    QTest::mouseClick(frmMenuRegistro->imgEsci, Qt::LeftButton);
    QCOMPARE(shown, (QStringList{"stat_profitti", "avvio"}));

    frmMenuRegistro->show();
    // Closing the window counts as leaving by "avvio", the same route as imgEsci.
    frmMenuRegistro->close();
    QCOMPARE(shown, (QStringList{"stat_profitti", "avvio", "avvio"}));
    QVERIFY(!frmMenuRegistro->isVisible());
}

void YearMenuTest::unregisteredRouteGoesBackToStart() {
    // Removes the three routes added by init, so the tag of this button finds no entry. The second
    // clear in cleanup then meets empty tables.
    TagTableBase::clearAll();
    // No start window in this test: nothing to show, but nothing breaks and the menu hides.
    QTest::mouseClick(frmMenuRegistro->btnApriRiepStats, Qt::LeftButton);
    QVERIFY(!frmMenuRegistro->isVisible());
}

void YearMenuTest::helpHasTwelveParagraphs() {
    // Queued before the click, so the driver is there when the dialog appears. A failed QVERIFY in
    // it leaves only the lambda, not the test.
    harness->dialogDrivers.push_back([](QDialog* dialog) {
        auto* help = qobject_cast<TfrmGuida*>(dialog);
        QVERIFY(help);
        QCOMPARE(help->lblTitolo->text(),
                 QStringLiteral("Applicazioni Registro vendite e Riepilogo profitti."));
        // The joined paragraphs contain "\r\n", while toPlainText gives "\n", so the line ends are
        // made equal before comparing.
        QCOMPARE(help->txtGuida->toPlainText(),
                 joinHelpParagraphs(sales::yearMenuHelpParagraphs()).replace("\r\n", "\n"));
    });
    QTest::mouseClick(frmMenuRegistro->imgGuida, Qt::LeftButton);
    QCOMPARE(harness->dialogsShown, QStringList{"TfrmGuida"});
    QCOMPARE(sales::yearMenuHelpParagraphs().size(), 12);
    // The card's help is not opened here; only its number of paragraphs is pinned.
    QCOMPARE(sales::saleCardHelpParagraphs().size(), 9);
}

QTEST_MAIN(YearMenuTest)
#include "test_year_menu.moc"
