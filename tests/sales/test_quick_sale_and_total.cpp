/*
 * Drives the quick sale dialog and the customer total dialog as a user would, then checks the
 * messages, the focus and the bytes left in the year files. Each test starts with a fresh Harness,
 * which supplies the folder for the .ven files and records messages and printed reports, so no
 * file or message passes from one test to the next. The sale tests follow typed values through the
 * save button into fixed-size records. The total tests go the other way, from records written
 * beforehand to the list, the sum and the printed heading.
 */
#include "common/result_list.h"
#include "core/archive.h"
#include "core/dates.h"
#include "sales/TfrmInserisciReg.h"
#include "sales/TfrmValoreTotale.h"
#include "sales/sale_lines.h"
#include "sales/sale_record.h"

#include "harness.h"
#include "records.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace sales;
using test_records::recordWith;
using test_records::writeArchiveFile;

namespace {

// Fills in a sale that passes the checks on month, year and date, so a refusal test has to spoil
// just the one value it is about. The callers run it after showing the dialog, so these values
// replace the day and month that a shown dialog presets to today. The amount is left alone for
// tests that need it empty.
void fillQuickSale(TfrmInserisciReg& dialog) {
    dialog.lblAnno->setText("2026");
    dialog.txtGiorno->setEditText("05");
    dialog.txtMese->setEditText("Febbraio");
    dialog.txtOreApp->setEditText("09");
    dialog.txtMinutiApp->setEditText("07");
    dialog.txtCodice->setText("ART-1");
    dialog.txtTipologia->setText("Servizio");
    dialog.txtCliente->setText("Rossi Mario");
    dialog.txtCodFisc->setText("RSSMRA80A01H501U");
}

} // namespace

class QuickSaleAndTotalTest : public QObject {
    Q_OBJECT
private slots:
    void init() { harness = std::make_unique<Harness>(); }
    void cleanup() { harness.reset(); }

    void quickSalePresetsAndChain();
    void quickSaleAppendsToTheYearTyped();
    void quickSaleRefusals();
    void quickSaleArchiveFailureKeepsTheDialog();

    void totalChecksInOrder();
    void totalListsAndAddsTheCustomersSales();
    void totalOnAFailingFileStaysOnTheRequest();

private:
    std::unique_ptr<Harness> harness;
};

void QuickSaleAndTotalTest::quickSalePresetsAndChain() {
    TfrmInserisciReg dialog;
    dialog.lblAnno->setText("2026");
    // Year and customer are set before the dialog is shown, because the test also proves that
    // showing it keeps what a caller filled in, while day and month come up as today.
    dialog.txtCliente->setText("Rossi");
    showForTest(&dialog);
    const QDate today = QDate::currentDate();
    QCOMPARE(dialog.txtGiorno->currentText(), today.toString("dd"));
    // QDate counts months from 1 and the name list from 0, so February, month 2, is entry 1.
    QCOMPARE(dialog.txtMese->currentText(), MonthNames()[today.month() - 1]);
    QCOMPARE(dialog.lblAnno->text(), QStringLiteral("2026"));
    QCOMPARE(dialog.txtCliente->text(), QStringLiteral("Rossi"));
    QCOMPARE(dialog.txtImporto->text(), QStringLiteral("0,00"));
    QCOMPARE(QApplication::focusWidget(), dialog.txtCodice);
    // Starting on the last field makes the first Return wrap round to the day, so the loop covers
    // the closed ring and ends on the notes again.
    dialog.txtNote->setFocus();
    QWidget* const chain[] = {
        dialog.txtGiorno,    dialog.txtMese,      dialog.lblAnno,        dialog.txtOreApp,
        dialog.txtMinutiApp, dialog.txtCodice,    dialog.txtDescrizione, dialog.txtTipologia,
        dialog.txtConsegna,  dialog.txtImporto,   dialog.txtPagamento,   dialog.txtCliente,
        dialog.txtCodFisc,   dialog.txtZona,      dialog.txtTelCel,      dialog.txtRecapito,
        dialog.txtEmail,     dialog.txtOperatore, dialog.txtNote};
    for (QWidget* next : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Return has been pressed in every field of the ring by now, the last one included, and none
    // of the presses saved or closed the dialog.
    QVERIFY(dialog.isVisible());
    // Pick-only: keys do not change the day.
    dialog.txtGiorno->setFocus();
    QTest::keyClicks(dialog.txtGiorno, "9");
    QCOMPARE(dialog.txtGiorno->currentText(), today.toString("dd"));
}

void QuickSaleAndTotalTest::quickSaleAppendsToTheYearTyped() {
    // A record already in the file shows that saving appends: its bytes must still stand at the
    // start afterwards.
    const Record earlier = test_records::distinctRecord(kLayout, 1);
    writeArchiveFile(harness->pathOf("2026.ven"), {earlier});
    for (int time = 0; time < 2; ++time) {
        TfrmInserisciReg dialog;
        showForTest(&dialog);
        fillQuickSale(dialog);
        // An emptied amount is no obstacle to saving; it is stored as 0,00, as the check on the
        // saved record shows.
        dialog.txtImporto->clear();
        QTest::mouseClick(dialog.btnChiudi, Qt::LeftButton);
        QCOMPARE(harness->onlyMessage().text,
                 QStringLiteral("La vendita corrente è stata salvata nel Registro vendite."));
        QVERIFY(!dialog.isVisible());
        // The dialog is hidden by now but still alive in this scope, so its label can be read.
        QCOMPARE(dialog.lblFile->text(), harness->pathOf("2026.ven"));
        // Without this the second pass would find the first pass's message beside its own.
        harness->clearMessages();
    }
    const QByteArray bytes = harness->fileBytes("2026.ven");
    // Records lie end to end with no header or separator: one earlier record plus two saves make
    // three times the layout size.
    QCOMPARE(bytes.size(), 3 * kLayout.size());
    QCOMPARE(bytes.left(kLayout.size()), earlier.bytes());
    const Record saved(kLayout, bytes.mid(kLayout.size(), kLayout.size()));
    QCOMPARE(saved.trimmed(MeseRit), QStringLiteral("Febbraio"));
    QCOMPARE(saved.trimmed(AnnoRit), QStringLiteral("2026"));
    // The date is put together from three boxes, with the month name turned into its number: 05,
    // Febbraio and 2026 give 05/02/2026.
    QCOMPARE(saved.trimmed(DataRit), QStringLiteral("05/02/2026"));
    QCOMPARE(saved.trimmed(OraRit), QStringLiteral("09:07"));
    QCOMPARE(saved.trimmed(Importo), QStringLiteral("0,00"));
    QCOMPARE(saved.trimmed(CodFisc), QStringLiteral("RSSMRA80A01H501U"));
    // The third slot must equal the second byte for byte, so the same input gives the same record
    // and nothing in it depends on the moment or the position of the save.
    QCOMPARE(bytes.mid(2 * kLayout.size()), saved.bytes());

    // Another year goes to that year's file, created when missing.
    TfrmInserisciReg dialog;
    showForTest(&dialog);
    fillQuickSale(dialog);
    dialog.lblAnno->setText("2030");
    QTest::mouseClick(dialog.btnChiudi, Qt::LeftButton);
    QCOMPARE(harness->fileBytes("2030.ven").size(), kLayout.size());
}

// Goes through three refusals on one dialog, mending the previous fault before each new one so
// that a single check can answer. After each refusal the dialog stays open for correction.
void QuickSaleAndTotalTest::quickSaleRefusals() {
    TfrmInserisciReg dialog;
    showForTest(&dialog);
    fillQuickSale(dialog);
    dialog.lblAnno->setText("203");
    QTest::mouseClick(dialog.btnChiudi, Qt::LeftButton);
    QCOMPARE(harness->onlyMessage().text,
             QStringLiteral("Attenzione: per salvare la scheda è necessario indicare "
                            "l'anno solare utilizzando quattro cifre."));
    QCOMPARE(QApplication::focusWidget(), dialog.lblAnno);

    harness->clearMessages();
    dialog.lblAnno->setText("2026");
    // Day 31 is a valid pick by itself; it fails only together with Febbraio, so the whole date
    // has to be checked and not each box.
    dialog.txtGiorno->setEditText("31");
    dialog.txtImporto->clear();
    QTest::mouseClick(dialog.btnChiudi, Qt::LeftButton);
    QCOMPARE(harness->onlyMessage().kind, platform::MessageKind::Plain);
    QCOMPARE(harness->onlyMessage().text,
             QStringLiteral("Attenzione: la data 31/02/2026 non esiste.\n\r\n\rPer poter "
                            "salvare la scheda è necessario indicare una data valida."));
    QCOMPARE(QApplication::focusWidget(), dialog.txtGiorno);
    // The amount is completed to 0,00 and the date and time labels are filled even though the save
    // was refused, so the labels may hold a date that does not exist.
    QCOMPARE(dialog.txtImporto->text(), QStringLiteral("0,00"));
    QCOMPARE(dialog.lblData->text(), QStringLiteral("31/02/2026"));
    QCOMPARE(dialog.lblOra->text(), QStringLiteral("09:07"));

    // A pasted month that is not an item goes when the box is left; the save then asks for it.
    harness->clearMessages();
    dialog.txtGiorno->setEditText("05");
    dialog.txtMese->setEditText("Febbr");
    // Setting the text from code does not move the focus, so the test enters the box and leaves it
    // to set off the clean-up of the unknown month.
    dialog.txtMese->setFocus();
    dialog.txtCodice->setFocus();
    QTest::mouseClick(dialog.btnChiudi, Qt::LeftButton);
    QCOMPARE(
        harness->onlyMessage().text,
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il mese della vendita."));
    QVERIFY(dialog.isVisible());
    // The last two refusals were for 2026, and reaching the archive would have created this file.
    QVERIFY(!QFile::exists(harness->pathOf("2026.ven")));
}

void QuickSaleAndTotalTest::quickSaleArchiveFailureKeepsTheDialog() {
    // A folder with the year file's name makes opening it as a file fail, without relying on
    // access rights.
    QVERIFY(QDir(harness->folder()).mkdir("2026.ven"));
    TfrmInserisciReg dialog;
    showForTest(&dialog);
    fillQuickSale(dialog);
    QTest::mouseClick(dialog.btnChiudi, Qt::LeftButton);
    QCOMPARE(harness->onlyMessage().kind, platform::MessageKind::Error);
    QCOMPARE(harness->onlyMessage().text, kArchiveErrorText);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.txtCliente->text(), QStringLiteral("Rossi Mario"));
}

void QuickSaleAndTotalTest::totalChecksInOrder() {
    TfrmValoreTotale total;
    showForTest(&total);
    QCOMPARE(total.txtAnno->text(), QDate::currentDate().toString("yyyy"));
    // Both entries are wrong here, the tax code empty and the year too short, so the message that
    // appears shows which check comes first.
    total.txtAnno->setText("20");
    QTest::mouseClick(total.btnApri, Qt::LeftButton);
    QCOMPARE(harness->onlyMessage().text,
             QStringLiteral("Attenzione: indicare il codice fiscale del cliente."));
    QCOMPARE(QApplication::focusWidget(), total.txtCodFisc);
    harness->clearMessages();
    // Real key presses are needed to see typed letters turned into capitals. The three letters are
    // then accepted as a code, since the next message is about the year.
    QTest::keyClicks(total.txtCodFisc, "rss");
    QCOMPARE(total.txtCodFisc->text(), QStringLiteral("RSS"));
    QTest::mouseClick(total.btnApri, Qt::LeftButton);
    QCOMPARE(harness->onlyMessage().text,
             QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    QCOMPARE(QApplication::focusWidget(), total.txtAnno);
    QVERIFY(total.panAnno->isVisible());
}

void QuickSaleAndTotalTest::totalListsAndAddsTheCustomersSales() {
    const QString cf = "RSSMRA80A01H501U";
    // Three records belong to the customer: 10,50 + 4,5 + 0 for the unreadable amount gives 15,00.
    // The record with 99 belongs to someone else and must be neither listed nor added.
    writeArchiveFile(harness->pathOf("2025.ven"),
                     {recordWith(kLayout, {{CodFisc, cf}, {Importo, "10,50"}, {DataRit, "02/01/2025"}}),
                      recordWith(kLayout, {{CodFisc, "ALTRO"}, {Importo, "99"}}),
                      recordWith(kLayout, {{CodFisc, cf}, {Importo, "4,5"}, {DataRit, "01/02/2025"}}),
                      recordWith(kLayout, {{CodFisc, cf}, {Importo, "?"}, {DataRit, "03/01/2025"}})});
    TfrmValoreTotale total;
    total.txtCodFisc->setText(cf);
    showForTest(&total);
    total.txtAnno->setText("2025");
    QTest::mouseClick(total.btnApri, Qt::LeftButton);
    QVERIFY(harness->messages.isEmpty());
    QVERIFY(total.panContainer->isVisible());
    QCOMPARE(total.lblTotale->text(), QStringLiteral("€ 15,00"));
    QCOMPARE(total.lstRecords->count(), 3);
    // The first line is 1 February although 2 January comes earlier both in the file and in the
    // calendar; compared as text, 01/02 comes before 02/01 and 03/01.
    QVERIFY(total.lstRecords->lineText(0).startsWith("Data: 01/02/2025"));
    QCOMPARE(QApplication::focusWidget(), total.txtTrova);
    QTest::mouseClick(total.btnStampa, Qt::LeftButton);
    QCOMPARE(harness->printed.size(), 1);
    const platform::ReportDocument& report = harness->printed.first();
    bool titled = false;
    // Searches the first page for the heading by its text, so the test does not depend on where
    // the heading stands among the items.
    for (const platform::ReportItem& item : report.pages.at(0).items)
        titled = titled || item.text == QStringLiteral("Vendite effettuate al cliente con codice fiscale "
                                                       "RSSMRA80A01H501U   -   Totale importi: € 15,00");
    QVERIFY(titled);

    // No sale in a year whose file does not exist: created, total 0,00.
    TfrmValoreTotale none;
    none.txtCodFisc->setText(cf);
    showForTest(&none);
    none.txtAnno->setText("2031");
    QTest::mouseClick(none.btnApri, Qt::LeftButton);
    QCOMPARE(none.lblTotale->text(), QStringLiteral("€ 0,00"));
    QCOMPARE(none.lstRecords->count(), 0);
    QVERIFY(QFile::exists(harness->pathOf("2031.ven")));
}

void QuickSaleAndTotalTest::totalOnAFailingFileStaysOnTheRequest() {
    QVERIFY(QDir(harness->folder()).mkdir("2025.ven"));
    TfrmValoreTotale total;
    total.txtCodFisc->setText("X");
    showForTest(&total);
    total.txtAnno->setText("2025");
    QTest::mouseClick(total.btnApri, Qt::LeftButton);
    // Unlike the quick sale, which reports an archive error, this dialog records no message on
    // failure and simply keeps the request panel in view.
    QVERIFY(harness->messages.isEmpty());
    QVERIFY(total.panAnno->isVisible());
}

// Supplies main with a QApplication. The .moc include below it is needed because the Q_OBJECT
// class is declared in a source file and not in a header.
QTEST_MAIN(QuickSaleAndTotalTest)
#include "test_quick_sale_and_total.moc"
