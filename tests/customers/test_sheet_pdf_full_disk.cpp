/*
 * Exports the customer card to PDF twice, first with enough room and then under a file size limit,
 * and expects the second run to report an error instead of offering a cut file.
 */
#include "customers/TfrmClienti.h"
#include "file_size_limit.h"
#include "support/harness.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

// "Cliente.pdf" on a disk with room for part of it: the card reports the failure and asks nothing.
class SheetPdfFullDiskTest : public QObject {
    Q_OBJECT
private slots:
    void cutPdfIsReportedAsAFailure();
};

void SheetPdfFullDiskTest::cutPdfIsReportedAsAFailure() {
    Harness harness;
    // The window goes into the global pointer, so the test owns it and has to delete and clear it
    // at the end.
    frmClienti = new TfrmClienti();
    showForTest(frmClienti);
    frmClienti->txtCliente->setText(QStringLiteral("Rossi Mario"));
    QTest::mouseClick(frmClienti->cmdPDF, Qt::LeftButton);
    QCOMPARE(harness.questions.size(), 1);
    // Half the size of a complete export is sure to cut the second one.
    const qint64 whole = QFileInfo(harness.pathOf(QStringLiteral("Cliente.pdf"))).size();
    harness.clearMessages();
    {
        // The limit lasts only for this block, so the checks that follow run without it.
        const FileSizeLimit limit(whole / 2);
        QTest::mouseClick(frmClienti->cmdPDF, Qt::LeftButton);
    }
    QCOMPARE(harness.onlyMessage().kind, platform::MessageKind::Error);
    QCOMPARE(
        harness.onlyMessage().text,
        QStringLiteral(
            "Attenzione: non è stato possibile completare la stampa o l'esportazione in PDF della scheda."));
    QVERIFY(harness.questions.isEmpty());
    QCOMPARE(harness.opened.size(), 1); // only the first, successful export offered the file
    QVERIFY(frmClienti->isVisible());
    delete frmClienti;
    frmClienti = nullptr;
}

QTEST_MAIN(SheetPdfFullDiskTest)
#include "test_sheet_pdf_full_disk.moc"
