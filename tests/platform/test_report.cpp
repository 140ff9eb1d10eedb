/*
 * Checks reports along three routes: written as a PDF file, painted onto an image, and sent
 * through the print and preview dialogs. The PDF and print tests share one two-page document and
 * read the resulting file back to find its page sizes and the place of its words. The painting
 * tests look for dark pixels instead. A dialog test clears the report sink and queues a driver in
 * the harness before it prints or previews, because the driver has to act while the dialog is up.
 */
#include "file_size_limit.h"
#include "pdf_reading.h"
#include "platform/report.h"
#include "support/harness.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>

using platform::ReportDocument;
using platform::ReportFont;
using platform::ReportPage;

namespace {

// Report rectangles are in units of 1/96 inch, the scale that paintReportPage keeps at 96 dpi.
// Here x 100 is 75 pt and the width of 300 is 225 pt.
const QRectF kFirstBox(100, 50, 300, 40);
// The right edge, 900 units or 675 pt, lies beyond a 595 pt wide portrait page, so the word can be
// found here only if the second page really is landscape.
const QRectF kSecondBox(600, 400, 300, 40);

// Two pages, portrait then landscape, each with one word at a known place.
ReportDocument twoPages() {
    ReportDocument document;
    document.name = QStringLiteral("Prova");
    document.title = QStringLiteral("Documento di prova");
    document.subject = QStringLiteral("Argomento");
    document.author = QStringLiteral("Lumetra Software");
    ReportPage first;
    first.addText(QStringLiteral("txtPrimo"), kFirstBox, QStringLiteral("Primapagina"),
                  ReportFont{QStringLiteral("Arial"), 14});
    first.addLine(QPointF(0, 120), QPointF(500, 120));
    ReportPage second;
    second.orientation = QPageLayout::Landscape;
    // Right alignment puts the word at the far end of its box, where a wrong box width or a lost
    // alignment moves it most.
    second.addText(QStringLiteral("txtSecondo"), kSecondBox, QStringLiteral("Secondapagina"),
                   ReportFont{QStringLiteral("Courier New"), 10}, Qt::AlignRight | Qt::AlignVCenter);
    document.pages = {first, second};
    return document;
}

// A driver of the print dialog: the user accepts it, printing into a PDF file at `path`, with the
// printer's settings changed by `choose`.
std::function<void(QDialog*)> acceptPrintInto(const QString& path,
                                              std::function<void(QPrinter*)> choose = {}) {
    // Both captures are copies, since the driver runs after this function has returned.
    return [path, choose](QDialog* dialog) {
        auto* printDialog = qobject_cast<QPrintDialog*>(dialog);
        QVERIFY(printDialog);
        // The file name and the changes from choose are set after accept(), so nothing that
        // accepting does to the printer can replace them.
        printDialog->accept();
        printDialog->printer()->setOutputFileName(path);
        // An empty std::function tests false; calling it would throw.
        if (choose)
            choose(printDialog->printer());
    };
}

// The word's box lies inside the item's rectangle, allowing a point for the glyphs' side bearings.
void checkWordInside(const QList<pdf_reading::Word>& words, const QString& text, int page,
                     const QRectF& box) {
    // The margin is added after the conversion, so it is one point at any scale: kFirstBox becomes
    // 75, 37.5, 225 x 30 pt and then 74, 36.5, 227 x 32 pt.
    const QRectF expected = pdf_reading::reportToPoints(box).adjusted(-1, -1, 1, 1);
    for (const auto& word : words) {
        if (word.text != text)
            continue;
        // Pages count from 1. A failed check returns from this helper alone: the test is marked as
        // failed, but its caller runs on.
        QCOMPARE(word.page, page);
        QVERIFY2(expected.contains(word.box), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                                             .arg(text)
                                                             .arg(word.box.x())
                                                             .arg(word.box.y())
                                                             .arg(word.box.width())
                                                             .arg(word.box.height())));
        // The first match decides, and leaving here keeps the loop from falling through to the
        // QFAIL below.
        return;
    }
    QFAIL(qPrintable(text + QStringLiteral(" not found")));
}

// Shared by the tests that write a PDF directly and the one that prints into a file, so both
// routes must give the same two pages.
void checkTwoPagePdf(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(4), QByteArray("%PDF"));
    const auto info = pdf_reading::info(path, true);
    QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("2"));
    // A4 is 595 x 842 pt. The width comes first, so the prefix tells portrait from landscape and
    // leaves decimals and the height out of the comparison.
    QVERIFY(info.value(QStringLiteral("Page 1 size")).startsWith(QStringLiteral("595")));
    QVERIFY(info.value(QStringLiteral("Page 2 size")).startsWith(QStringLiteral("842")));
    const auto words = pdf_reading::words(path);
    checkWordInside(words, QStringLiteral("Primapagina"), 1, kFirstBox);
    checkWordInside(words, QStringLiteral("Secondapagina"), 2, kSecondBox);
}

// The bounding box of the dark pixels.
QRect inkBox(const QImage& image) {
    // A default QRect is null, and uniting it with a pixel gives just that pixel, so the box needs
    // no special start. If no pixel is darker than mid-grey it stays null, which callers test with
    // isEmpty() or isValid(). The threshold also drops the pale edges of smoothed glyphs.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class ReportTest : public QObject {
    Q_OBJECT
private slots:
    void pdfHoldsPagesTextsAndMetadata();
    void pdfReplacesEarlierFile();
    void pdfToAnUnwritablePathFails();
    void pdfOnAFullDiskFails();
    // Qt Test pairs this with the test of the same name by the _data suffix and runs that test
    // once per row.
    void paintingScalesPositionsAndFontsAlike_data();
    void paintingScalesPositionsAndFontsAlike();
    void blockLinesAreSetAtTheirPitch();
    void printGoesThroughThePrintDialog();
    void printHonoursThePageRange();
    void cancelledPrintIsNoFailure();
    void previewShowsEveryPage();
};

void ReportTest::pdfHoldsPagesTextsAndMetadata() {
    Harness h;
    const QString path = h.pathOf(QStringLiteral("prova.pdf"));
    QVERIFY(platform::writeReportPdf(twoPages(), path));
    checkTwoPagePdf(path);
    const auto info = pdf_reading::info(path);
    QCOMPARE(info.value(QStringLiteral("Title")), QStringLiteral("Documento di prova"));
    QCOMPARE(info.value(QStringLiteral("Subject")), QStringLiteral("Argomento"));
    QCOMPARE(info.value(QStringLiteral("Author")), QStringLiteral("Lumetra Software"));
    // twoPages sets no creator of its own; the text given as author is expected here too.
    QCOMPARE(info.value(QStringLiteral("Creator")), QStringLiteral("Lumetra Software"));
}

void ReportTest::pdfReplacesEarlierFile() {
    Harness h;
    // Any stretch of the old content left behind would show as a run of x. The search below asks
    // for eight in a row because a single x can occur in a valid PDF.
    h.writeFile(QStringLiteral("prova.pdf"), QByteArray(100000, 'x'));
    QVERIFY(platform::writeReportPdf(twoPages(), h.pathOf(QStringLiteral("prova.pdf"))));
    checkTwoPagePdf(h.pathOf(QStringLiteral("prova.pdf")));
    QVERIFY(!h.fileBytes(QStringLiteral("prova.pdf")).contains("xxxxxxxx"));
}

void ReportTest::pdfToAnUnwritablePathFails() {
    Harness h;
    // A folder already bearing the file's name cannot be opened for writing, whatever the user's
    // permissions, so this fails for root as well.
    QVERIFY(QDir(h.folder()).mkdir(QStringLiteral("prova.pdf")));
    QVERIFY(!platform::writeReportPdf(twoPages(), h.pathOf(QStringLiteral("prova.pdf"))));
    // A document without pages is a failure too, even where the path is writable.
    QVERIFY(!platform::writeReportPdf(ReportDocument{}, h.pathOf(QStringLiteral("vuoto.pdf"))));
}

void ReportTest::pdfOnAFullDiskFails() {
    Harness h;
    const QString path = h.pathOf(QStringLiteral("prova.pdf"));
    QVERIFY(platform::writeReportPdf(twoPages(), path));
    // The size of a good file sets the limit below. Being over 2048 bytes, it leaves more than
    // 1024 for the short write, so the failure comes partway and not at the first byte.
    const qint64 whole = QFileInfo(path).size();
    QVERIFY(whole > 2048);
    {
        // Room for part of the file only: the write is short and must not pass for a success.
        const FileSizeLimit limit(whole / 2);
        QVERIFY(!platform::writeReportPdf(twoPages(), path));
    }
    // The complete file from the first write must not survive looking like a result. A missing
    // file has size 0 and passes as well.
    QVERIFY(QFileInfo(path).size() < whole);
    // A device that takes no byte fails at once, and one that gives bytes without end is never read.
    QVERIFY(!platform::writeReportPdf(twoPages(), QStringLiteral("/dev/full")));
    // The full file written afterwards is whole again, with its document information.
    QVERIFY(platform::writeReportPdf(twoPages(), path));
    QCOMPARE(QFileInfo(path).size(), whole);
    QCOMPARE(pdf_reading::info(path).value(QStringLiteral("Author")), QStringLiteral("Lumetra Software"));
}

void ReportTest::paintingScalesPositionsAndFontsAlike_data() {
    QTest::addColumn<double>("dpi");
    QTest::newRow("screen") << 96.0;
    QTest::newRow("twice") << 192.0;
    QTest::newRow("printer-like") << 300.0;
}

void ReportTest::paintingScalesPositionsAndFontsAlike() {
    QFETCH(double, dpi);
    // For the three rows f is 1, 2 and 3.125. At 300 dpi the box's x of 100 falls on pixel 312.5.
    const double f = dpi / 96;
    ReportPage page;
    const QRectF box(100, 50, 300, 40);
    page.addText(QStringLiteral("txtProva"), box, QStringLiteral("HHHHHH"),
                 ReportFont{QStringLiteral("Arial"), 20});
    // The image keeps its default logical resolution: fonts must follow dpi all the same.
    QImage image((page.printableSize() * f).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        platform::paintReportPage(painter, page, dpi);
    }
    const QRect ink = inkBox(image);
    QVERIFY(!ink.isEmpty());
    const QRectF expected(box.x() * f, box.y() * f, box.width() * f, box.height() * f);
    QVERIFY(expected.contains(QRectF(ink)));
    // Capital H of Arial is 0.716 of the em; 20 pt is 20/72 inch.
    const double capHeight = 0.716 * 20 / 72 * dpi;
    // H has a flat top and foot, so the ink height is the capital height. At 96 dpi that is 0.716
    // * 20 / 72 * 96 = 19.1 pixels with 2.9 of slack, so 17 to 22 pass; at 300 dpi it is 59.7.
    QVERIFY2(qAbs(ink.height() - capHeight) <= 0.1 * capHeight + 1,
             qPrintable(QStringLiteral("ink %1, expected %2").arg(ink.height()).arg(capHeight)));
    // Vertically centred in the box.
    QVERIFY(qAbs(QRectF(ink).center().y() - expected.center().y()) <= 0.15 * expected.height());
}

void ReportTest::blockLinesAreSetAtTheirPitch() {
    ReportPage page;
    platform::ReportItem& block =
        page.addText(QStringLiteral("txtBlocco"), QRectF(10, 10, 600, 3 * 30), QStringLiteral("HHH\n\nHHH"),
                     ReportFont{QStringLiteral("Arial"), 10});
    // addText returns a reference to the page's own item, so setting the pitch here, before
    // painting, is enough.
    block.linePitch = 30;
    QImage image(page.printableSize().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        platform::paintReportPage(painter, page, 96);
    }
    // The three bands start at 10, 40 and 70, one pitch apart, and the empty second line must
    // leave its band blank. With the font's natural spacing of about 15 pixels the third line
    // would fall into the middle band.
    QVERIFY(inkBox(image.copy(0, 10, image.width(), 30)).isValid());
    QVERIFY(!inkBox(image.copy(0, 40, image.width(), 30)).isValid());
    QVERIFY(inkBox(image.copy(0, 70, image.width(), 30)).isValid());
}

void ReportTest::printGoesThroughThePrintDialog() {
    Harness h;
    // With no sink set, the report goes on to the real dialog. This follows the harness's
    // construction so that nothing set up there can put a sink back.
    platform::setReportSink(nullptr);
    const QString path = h.pathOf(QStringLiteral("stampa.pdf"));
    h.dialogDrivers.push_back(acceptPrintInto(path));
    QVERIFY(platform::printReport(twoPages(), nullptr));
    QCOMPARE(h.dialogsShown, QStringList{QStringLiteral("QPrintDialog")});
    checkTwoPagePdf(path);
}

void ReportTest::printHonoursThePageRange() {
    Harness h;
    platform::setReportSink(nullptr);
    const QString path = h.pathOf(QStringLiteral("stampa.pdf"));
    h.dialogDrivers.push_back(acceptPrintInto(path, [](QPrinter* printer) {
        printer->setPrintRange(QPrinter::PageRange);
        printer->setFromTo(2, 2);
    }));
    QVERIFY(platform::printReport(twoPages(), nullptr));
    const auto info = pdf_reading::info(path, true);
    QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("1"));
    QVERIFY(info.value(QStringLiteral("Page 1 size")).startsWith(QStringLiteral("842")));
    // The document's second page is the first one in the file, but the word keeps its place on the
    // page.
    checkWordInside(pdf_reading::words(path), QStringLiteral("Secondapagina"), 1, kSecondBox);
}

void ReportTest::cancelledPrintIsNoFailure() {
    Harness h;
    platform::setReportSink(nullptr);
    h.dialogDrivers.push_back([](QDialog* dialog) { dialog->reject(); });
    // Printing reports false for failures; a user who cancels has not caused one.
    QVERIFY(platform::printReport(twoPages(), nullptr));
    QCOMPARE(h.dialogsShown, QStringList{QStringLiteral("QPrintDialog")});
}

void ReportTest::previewShowsEveryPage() {
    Harness h;
    platform::setReportSink(nullptr);
    // The preview cannot turn pages one by one: a document of one orientation, not the printer's default.
    ReportDocument document = twoPages();
    document.pages[0].orientation = QPageLayout::Landscape;
    // Stays 0 if the driver never runs or stops at one of its checks, so the comparison at the end
    // fails as well.
    int pages = 0;
    h.dialogDrivers.push_back([&pages](QDialog* dialog) {
        QVERIFY(qobject_cast<QPrintPreviewDialog*>(dialog));
        auto* view = dialog->findChild<QPrintPreviewWidget*>();
        QVERIFY(view);
        // Has the pages generated now, so that the count is not read from a preview still to be
        // filled.
        view->updatePreview();
        pages = view->pageCount();
        QCOMPARE(view->orientation(), QPageLayout::Landscape);
    });
    platform::previewReport(document, nullptr);
    QCOMPARE(h.dialogsShown, QStringList{QStringLiteral("QPrintPreviewDialog")});
    QCOMPARE(pages, 2);
}

QTEST_MAIN(ReportTest)
#include "test_report.moc"
