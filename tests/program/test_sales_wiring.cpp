/*
 * Drives the sales windows of the whole program through simulated clicks and checks what lands on
 * the sale card, in the dialogs and in the archive files. The harness and the program's windows
 * are made anew for each test and taken down in reverse order. To handle a dialog, a test queues a
 * driver on the harness before the click that opens it; the driver runs while that click is still
 * in progress, so the lines after the click already see its results. Comparing boxes with records
 * on disk ties what is shown to what is stored.
 */
#include "support/harness.h"
#include "support/records.h"

#include "common/result_list.h"
#include "customers/TfrmClienti.h"
#include "customers/TfrmTrovaClienti.h"
#include "customers/customer_record.h"
#include "program/startup.h"
#include "sales/TfrmAnteprimaRegistro.h"
#include "sales/TfrmExpRegistro.h"
#include "sales/TfrmImportaMagazzino.h"
#include "sales/TfrmInserisciReg.h"
#include "sales/TfrmMenuRegistro.h"
#include "sales/TfrmRegistro.h"
#include "sales/TfrmRiepAnnualeReg.h"
#include "sales/TfrmRiepGiornalieroReg.h"
#include "sales/TfrmRiepMensileReg.h"
#include "sales/TfrmStampaRegistro.h"
#include "sales/TfrmTrovaRegistro.h"
#include "sales/TfrmValoreTotale.h"
#include "sales/sale_record.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmPassword.h"
#include "warehouse/article_record.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

using test_records::distinctRecord;
using test_records::writeArchiveFile;

// Qt Test runs the private slots as tests, with init() and cleanup() around each, so no test may
// count on windows or queued drivers left by another.
class SalesWiringTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowsAreCreatedWithTheirNames();
    void tileMenuCardAndBackToStart();
    void customerCardLaunchesQuickSaleAndTotal();
    void customerPickerWritesTheSaleCard();
    void salesSearchAndArticleImportWriteTheSaleCard();

private:
    std::unique_ptr<Harness> harness;
};

void SalesWiringTest::init() {
    harness = std::make_unique<Harness>();
    // The harness has to exist before the windows are created, and it outlives them in cleanup().
    createWindows();
    // The tests work behind the login, so its window is put away without entering a password.
    frmPassword->hide();
}

void SalesWiringTest::cleanup() {
    // Qt Test calls this after a failed test as well. The windows go first, while the harness they
    // ran under is still there.
    destroyWindows();
    harness.reset();
}

void SalesWiringTest::windowsAreCreatedWithTheirNames() {
    const std::pair<QWidget*, const char*> windows[] = {
        {frmMenuRegistro, "frmMenuRegistro"},
        {frmRegistro, "frmRegistro"},
        {frmImportaMagazzino, "frmImportaMagazzino"},
        {frmTrovaRegistro, "frmTrovaRegistro"},
        {frmAnteprimaRegistro, "frmAnteprimaRegistro"},
        {frmStampaRegistro, "frmStampaRegistro"},
        {frmExpRegistro, "frmExpRegistro"},
        {frmRiepAnnualeReg, "frmRiepAnnualeReg"},
        {frmRiepGiornalieroReg, "frmRiepGiornalieroReg"},
        {frmRiepMensileReg, "frmRiepMensileReg"},
        {frmInserisciReg, "frmInserisciReg"},
        {frmValoreTotale, "frmValoreTotale"},
    };
    for (const auto& [window, name] : windows) {
        // The name doubles as the failure message, so a window that was not created is named in
        // the log.
        QVERIFY2(window, name);
        QCOMPARE(window->objectName(), QString::fromLatin1(name));
        // Creation alone must not bring a sales window up; that is left to the tiles and buttons.
        QVERIFY(!window->isVisible());
    }
}

void SalesWiringTest::tileMenuCardAndBackToStart() {
    frmAvvio->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmAvvio));
    QTest::mouseClick(frmAvvio->imgRegistro, Qt::LeftButton);
    QVERIFY(frmMenuRegistro->isVisible());
    QVERIFY(!frmAvvio->isVisible());

    frmMenuRegistro->txtAnnoFatture->setText("2024");
    QTest::mouseClick(frmMenuRegistro->btnApriFatture, Qt::LeftButton);
    QVERIFY(!frmMenuRegistro->isVisible());
    QVERIFY(frmRegistro->isVisible());
    // The year typed in the menu gives the file name: 2024 opens 2024.ven in the harness folder.
    QCOMPARE(frmRegistro->lblFile->text(), harness->pathOf("2024.ven"));
    QCOMPARE(frmRegistro->lblAnnoRit->text(), QStringLiteral("2024"));

    // The card goes back to the start window, not to the menu.
    QTest::mouseClick(frmRegistro->cmdEsci, Qt::LeftButton);
    QVERIFY(!frmRegistro->isVisible());
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmMenuRegistro->isVisible());

    // The menu's own exit goes back to the start window too.
    QTest::mouseClick(frmAvvio->imgRegistro, Qt::LeftButton);
    QTest::mouseClick(frmMenuRegistro->imgEsci, Qt::LeftButton);
    QVERIFY(frmAvvio->isVisible());
}

void SalesWiringTest::customerCardLaunchesQuickSaleAndTotal() {
    frmClienti->show();
    // The blanks around the name are there to be cut: the quick sale has to receive "Rossi Mario".
    frmClienti->txtCliente->setText(" Rossi Mario ");
    frmClienti->txtCodFisc->setText("RSSMRA80A01H501U");
    frmClienti->txtZona->setText("Nord");
    frmClienti->txtTelCel->setText("333");
    frmClienti->txtEmail->setText("m@x.it");
    frmClienti->txtRecapito->setText("Casa");
    frmClienti->txtEstremi->setText("Bonifico");
    const QString year = QDate::currentDate().toString("yyyy");
    // Queued before the click, since the dialog opens and closes inside it. A failed QVERIFY in
    // here returns from the lambda, not from the test function.
    harness->dialogDrivers.push_back([&year](QDialog* dialog) {
        auto* quick = qobject_cast<TfrmInserisciReg*>(dialog);
        QVERIFY(quick);
        QCOMPARE(quick->parentWidget(), frmClienti);
        QCOMPARE(quick->lblAnno->text(), year);
        QCOMPARE(quick->txtCliente->text(), QStringLiteral("Rossi Mario"));
        QCOMPARE(quick->txtCodFisc->text(), QStringLiteral("RSSMRA80A01H501U"));
        QCOMPARE(quick->txtZona->text(), QStringLiteral("Nord"));
        QCOMPARE(quick->txtTelCel->text(), QStringLiteral("333"));
        QCOMPARE(quick->txtEmail->text(), QStringLiteral("m@x.it"));
        QCOMPARE(quick->txtRecapito->text(), QStringLiteral("Casa"));
        // The customer's txtEstremi arrives in a box with another name, the sale's txtPagamento.
        QCOMPARE(quick->txtPagamento->text(), QStringLiteral("Bonifico"));
        quick->txtCodice->setText("A1");
        quick->txtTipologia->setText("Servizio");
        // Leaving through this button stores the sale, which is why the file can be read once the
        // click on btnVendita returns.
        QTest::mouseClick(quick->btnChiudi, Qt::LeftButton);
    });
    QTest::mouseClick(frmClienti->btnVendita, Qt::LeftButton);
    QCOMPARE(harness->dialogsShown, QStringList{"TfrmInserisciReg"});
    const QByteArray bytes = harness->fileBytes(year + ".ven");
    // A file exactly one record long shows that one sale was written with nothing before or after
    // it, so the bytes can be read directly as a Record.
    QCOMPARE(bytes.size(), sales::kLayout.size());
    QCOMPARE(Record(sales::kLayout, bytes).trimmed(sales::Pagamento), QStringLiteral("Bonifico"));

    // Drivers are used in the order they were queued, one per dialog, so this one meets the total
    // window.
    harness->dialogDrivers.push_back([&year](QDialog* dialog) {
        auto* total = qobject_cast<TfrmValoreTotale*>(dialog);
        QVERIFY(total);
        QCOMPARE(total->txtAnno->text(), year);
        QCOMPARE(total->txtCodFisc->text(), QStringLiteral("RSSMRA80A01H501U"));
        QTest::mouseClick(total->btnApri, Qt::LeftButton);
        // The single line is the sale stored above. The driver typed nothing, because the year and
        // txtCodFisc came filled in from the customer card.
        QCOMPARE(total->lstRecords->count(), 1);
    });
    QTest::mouseClick(frmClienti->btnRiepVendite, Qt::LeftButton);
    // dialogsShown keeps growing through the test. The outer parentheses are needed because the
    // macro would otherwise split its arguments at the comma inside the braces.
    QCOMPARE(harness->dialogsShown, (QStringList{"TfrmInserisciReg", "TfrmValoreTotale"}));
}

void SalesWiringTest::customerPickerWritesTheSaleCard() {
    // The number selects a set of generated texts; the expected values below are read from this
    // same record.
    const Record customer = distinctRecord(customers::kLayout, 2);
    writeArchiveFile(customers::kArchiveName, {customer});
    // The year is opened directly, without passing through the menu, and the test writes no sale
    // file beforehand.
    frmRegistro->openYear("2026", harness->pathOf("2026.ven"));
    frmRegistro->show();
    harness->dialogDrivers.push_back([](QDialog* dialog) {
        auto* picker = qobject_cast<TfrmTrovaClienti*>(dialog);
        QVERIFY(picker);
        QTest::mouseClick(picker->btnCerca, Qt::LeftButton);
        QCOMPARE(picker->lstRecords->count(), 1);
        picker->lstRecords->selectRow(0);
        // visualRect answers in viewport coordinates, so the double click goes to the viewport and
        // not to the list itself.
        const QRect rect = picker->lstRecords->visualRect(picker->lstRecords->model()->index(0, 0));
        QTest::mouseDClick(picker->lstRecords->viewport(), Qt::LeftButton, {}, rect.center());
    });
    QTest::mouseClick(frmRegistro->impCliente, Qt::LeftButton);
    QCOMPARE(frmRegistro->txtCliente->text(), customer.trimmed(customers::Cliente));
    QCOMPARE(frmRegistro->txtPagamento->text(), customer.trimmed(customers::Estremi));
    // An empty position means that no stored sale is loaded: picking a customer fills boxes on a
    // new card.
    QVERIFY(frmRegistro->lblPosizione->text().isEmpty());
}

void SalesWiringTest::salesSearchAndArticleImportWriteTheSaleCard() {
    const QString path = harness->pathOf("2026.ven");
    // Day and month get real values in place of the generated texts.
    const Record sale =
        distinctRecord(sales::kLayout, 4, {{sales::GiornoRit, "05"}, {sales::MeseRit, "Marzo"}});
    writeArchiveFile(path, {sale});
    // A stock of 3 lets the import show up in the file as 2, and the price carries a decimal comma
    // to check that it is copied as written.
    const Record article = distinctRecord(warehouse::kLayout, 1,
                                          {{warehouse::Prezzo_con_Iva, "12,2"}, {warehouse::Giacenza, "3"}});
    writeArchiveFile(warehouse::kArchiveName, {article});
    frmRegistro->openYear("2026", path);
    frmRegistro->show();

    harness->dialogDrivers.push_back([](QDialog* dialog) {
        auto* search = qobject_cast<TfrmTrovaRegistro*>(dialog);
        QVERIFY(search);
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        search->lstRecords->selectRow(0);
        const QRect rect = search->lstRecords->visualRect(search->lstRecords->model()->index(0, 0));
        QTest::mouseDClick(search->lstRecords->viewport(), Qt::LeftButton, {}, rect.center());
    });
    QTest::mouseClick(frmRegistro->cmdTrova, Qt::LeftButton);
    // Positions count from 1, so the first record of the file shows as 1 although its row in the
    // list is 0.
    QCOMPARE(frmRegistro->lblPosizione->text(), QStringLiteral("1"));
    QCOMPARE(frmRegistro->txtOperatore->text(), sale.trimmed(sales::Operatore));

    harness->dialogDrivers.push_back([](QDialog* dialog) {
        auto* import = qobject_cast<TfrmImportaMagazzino*>(dialog);
        QVERIFY(import);
        QTest::mouseClick(import->btnCerca, Qt::LeftButton);
        import->lstRecords->selectRow(0);
        // Applying the import does two things checked below: it fills the article boxes of the
        // card and takes one piece from the stock in the archive.
        QTest::mouseClick(import->btnAggiorna, Qt::LeftButton);
    });
    QTest::mouseClick(frmRegistro->impArticolo, Qt::LeftButton);
    QCOMPARE(frmRegistro->txtCodice->text(), article.trimmed(warehouse::Codice));
    QCOMPARE(frmRegistro->txtTipologia->text(), article.trimmed(warehouse::Tipologia));
    QCOMPARE(frmRegistro->txtDescrizione->text(), article.trimmed(warehouse::Descrizione));
    QCOMPARE(frmRegistro->txtImporto->text(), QStringLiteral("12,2"));
    // The sale found by the search is still the one loaded; the import changed its boxes and not
    // its position.
    QCOMPARE(frmRegistro->lblPosizione->text(), QStringLiteral("1"));
    // The stock is read back from disk and not from a window. The archive holds one article, so
    // the whole file is one record.
    const Record stored(warehouse::kLayout, harness->fileBytes(warehouse::kArchiveName));
    QCOMPARE(stored.trimmed(warehouse::Giacenza), QStringLiteral("2"));
}

QTEST_MAIN(SalesWiringTest)
#include "test_sales_wiring.moc"
