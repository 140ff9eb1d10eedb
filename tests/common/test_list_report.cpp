/*
 * Checks list reports at three stages: the document that buildListReport() lays out, what
 * printListReport() hands to the printing side as recorded by the Harness, and the text read back
 * from a written PDF. Numbered sample lines make lost, repeated or misplaced lines visible. The
 * layout tests share checkPageFrame() for the parts that repeat on each page and blockLines() for
 * the list text.
 */
#include "common/list_report.h"
#include "pdf_reading.h"
#include "support/harness.h"

#include <QTest>

using platform::ReportDocument;
using platform::ReportItem;
using platform::ReportPage;

namespace {

// A fixed moment keeps the expected footer constant. Day and month differ, so swapping them would
// show: the footer must read 05/03/2026.
const QDateTime kPrintedAt(QDate(2026, 3, 5), QTime(9, 7, 3));

// The number is padded to four digits, RIGA0001 and so on, so no line's text is found inside
// another's, which the search in the PDF text relies on. The run of blanks in the middle shows
// whether spacing survives in the document.
QStringList numberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("RIGA%1 Rossi Mario    Tel. 06 1234567").arg(i, 4, 10, QLatin1Char('0')));
    return lines;
}

// Returns a reference, so it cannot use QVERIFY, which leaves the function with a plain return. A
// missing item ends the whole test program through qFatal, and callers need no null check.
const ReportItem& item(const ReportPage& page, const char* name) {
    const ReportItem* found = page.find(QLatin1String(name));
    if (!found)
        qFatal("no item %s", name);
    return *found;
}

// Title and footer as every page must carry them, and the block between them.
void checkPageFrame(const ReportPage& page, const QString& title) {
    // A failed check here returns from this helper alone; the test is marked as failed, but its
    // caller carries on.
    QCOMPARE(page.orientation, QPageLayout::Landscape);
    QCOMPARE(page.marginMm, 10.0);
    const ReportItem& heading = item(page, "txtTitolo");
    QCOMPARE(heading.text, title);
    QCOMPARE(heading.rect, QRectF(7.56, 3.78, 1031.81, 18.90));
    QCOMPARE(heading.font.family, QStringLiteral("Verdana"));
    QCOMPARE(heading.font.pointSize, 9.0);
    QVERIFY(heading.font.bold);
    QCOMPARE(heading.color, QColor(Qt::white));
    QCOMPARE(heading.background, QColor(0x70, 0x80, 0x90));
    QCOMPARE(heading.alignment, Qt::AlignCenter);

    // The check of the bottom edge below works back from this text to its band. The text starts
    // 7.56 below the band's top and is 18.90 high, and the band is 30.24 high, so the text ends
    // 3.78 above the bottom of the printable area.
    const ReportItem& foot = item(page, "txtPagina");
    QCOMPARE(foot.text, QStringLiteral("Stampa eseguita in data 05/03/2026"));
    QCOMPARE(foot.font.pointSize, 8.0);
    QVERIFY(foot.font.bold);
    QCOMPARE(foot.background, QColor(0x70, 0x80, 0x90));
    // The footer band closes the printable area.
    QVERIFY(qAbs(foot.rect.bottom() + 30.24 - 7.56 - 18.90 - page.printableSize().height()) < 0.01);
    QCOMPARE(foot.rect.x(), 11.34);
    QCOMPARE(foot.rect.width(), 1028.03);

    const ReportItem& block = item(page, "txtRiepilogo");
    QCOMPARE(block.font.family, QStringLiteral("Courier New"));
    QCOMPARE(block.font.pointSize, 8.0);
    QVERIFY(!block.wordWrap);
    // The height of the block follows from this pitch: the tests below expect the number of lines
    // times 12.822.
    QCOMPARE(block.linePitch, 12.822);
    QCOMPARE(block.color, QColor(Qt::black));
    QCOMPARE(block.background.alpha(), 0);
    QCOMPARE(block.rect.x(), 11.34);
    QCOMPARE(block.rect.width(), 1031.81);
    // The list block starts at the top of this band, and the band must end no lower than the top
    // of the footer band, which is the footer text's top less 7.56. The tiny tolerance allows for
    // floating-point rounding when a page is full.
    const ReportItem& band = item(page, "MasterData");
    QCOMPARE(band.rect.top(), 30.24);
    QCOMPARE(block.rect.top(), band.rect.top());
    QVERIFY(band.rect.bottom() <= foot.rect.top() - 7.56 + 1e-9);
}

// Splitting an empty string gives a list with one empty entry, so an empty block is handled apart;
// otherwise a page without lines would count as having one.
QStringList blockLines(const ReportPage& page) {
    const QString text = item(page, "txtRiepilogo").text;
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

} // namespace

class ListReportTest : public QObject {
    Q_OBJECT
private slots:
    void fortyLinesOnOnePage();
    void emptyListPrintsTitleAndFooter();
    void longListContinuesOnFurtherPages();
    void linesAreNeverWrappedOrCut();
    void authorCanBeLeftOut();
    void printedThroughThePrintDialog();
    void failedPrintIsReportedInAWarning();
    void pagesPrintTheirOwnLines();
};

// Forty lines fit on one page. The block is 40 x 12.822 = 512.88 high, and its band adds 10, which
// makes 522.88.
void ListReportTest::fortyLinesOnOnePage() {
    const QStringList lines = numberedLines(40);
    const ReportDocument document = buildListReport(QStringLiteral("Riepilogo clienti"), lines, kPrintedAt);
    QCOMPARE(document.name, QStringLiteral("Riepilogo dati"));
    QCOMPARE(document.author, QStringLiteral("Lumetra Software"));
    QCOMPARE(document.pages.size(), size_t(1));
    const ReportPage& page = document.pages[0];
    checkPageFrame(page, QStringLiteral("Riepilogo clienti"));
    QVERIFY(qAbs(item(page, "txtRiepilogo").rect.height() - 512.88) < 1e-9);
    QVERIFY(qAbs(item(page, "MasterData").rect.height() - 522.88) < 1e-9);
    QCOMPARE(blockLines(page), lines);
}

// No lines still give one page with title and footer. The block has no height then, and the band
// keeps just its extra 10.
void ListReportTest::emptyListPrintsTitleAndFooter() {
    const ReportDocument document = buildListReport(QStringLiteral("Riepilogo articoli"), {}, kPrintedAt);
    QCOMPARE(document.pages.size(), size_t(1));
    const ReportPage& page = document.pages[0];
    checkPageFrame(page, QStringLiteral("Riepilogo articoli"));
    QCOMPARE(item(page, "txtRiepilogo").text, QString());
    QCOMPARE(item(page, "txtRiepilogo").rect.height(), 0.0);
    QCOMPARE(item(page, "MasterData").rect.height(), 10.0);
}

// The 130 lines must fill three pages. The first two hold the same number, at least 50, so at most
// 30 are left for the last, which may not be empty.
void ListReportTest::longListContinuesOnFurtherPages() {
    const QStringList lines = numberedLines(130);
    const ReportDocument document = buildListReport(QStringLiteral("Riepilogo vendite"), lines, kPrintedAt);
    QCOMPARE(document.pages.size(), size_t(3));
    QStringList printed;
    for (const ReportPage& page : document.pages) {
        checkPageFrame(page, QStringLiteral("Riepilogo vendite"));
        const QStringList onPage = blockLines(page);
        QVERIFY(!onPage.isEmpty());
        const ReportItem& block = item(page, "txtRiepilogo");
        QVERIFY(qAbs(block.rect.height() - onPage.size() * 12.822) < 1e-9);
        QVERIFY(qAbs(item(page, "MasterData").rect.height() - block.rect.height() - 10) < 1e-9);
        printed += onPage;
    }
    // Comparing the joined pages with the input catches a line that is lost, printed twice or out
    // of order at a page break.
    QCOMPARE(printed, lines);
    // Full pages before the last: a page holds as many lines as fit between its bands.
    QCOMPARE(blockLines(document.pages[0]).size(), blockLines(document.pages[1]).size());
    QVERIFY(blockLines(document.pages[0]).size() >= 50);
}

// A line of more than 400 characters must stay one line with its end intact, and blanks at either
// end must be kept. The "\r\n" inside the second entry becomes two blanks, one for each character.
void ListReportTest::linesAreNeverWrappedOrCut() {
    const QString longLine =
        QStringLiteral("ROSSI MARIO ") + QString(400, QLatin1Char('x')) + QStringLiteral(" FINE");
    const QStringList lines = {longLine, QStringLiteral("a\r\nb"), QStringLiteral("  spazi  ")};
    const ReportDocument document = buildListReport(QStringLiteral("Riepilogo"), lines, kPrintedAt);
    QCOMPARE(document.pages.size(), size_t(1));
    const QStringList printed = blockLines(document.pages[0]);
    QCOMPARE(printed.size(), 3);
    QCOMPARE(printed[0], longLine);
    // A line break inside a list line would make two printed lines of one.
    QCOMPARE(printed[1], QStringLiteral("a  b"));
    QCOMPARE(printed[2], QStringLiteral("  spazi  "));
}

// The last argument leaves out the author only; the document keeps its name.
void ListReportTest::authorCanBeLeftOut() {
    const ReportDocument document =
        buildListReport(QStringLiteral("Riepilogo"), numberedLines(2), kPrintedAt, false);
    QCOMPARE(document.author, QString());
    QCOMPARE(document.name, QStringLiteral("Riepilogo dati"));
}

// The Harness stands in for the print dialog and keeps the documents it receives, so nothing
// reaches a printer. The document must arrive in printed and not in previewed.
void ListReportTest::printedThroughThePrintDialog() {
    Harness h;
    printListReport(nullptr, QStringLiteral("Riepilogo clienti da ricontattare"), numberedLines(3));
    QCOMPARE(h.printed.size(), 1);
    QVERIFY(h.previewed.isEmpty());
    const ReportDocument& document = h.printed[0];
    QCOMPARE(item(document.pages[0], "txtTitolo").text, QStringLiteral("Riepilogo clienti da ricontattare"));
    QCOMPARE(blockLines(document.pages[0]), numberedLines(3));
    // printListReport() takes no print time, so the footer is compared with today's date instead
    // of the fixed one.
    QCOMPARE(item(document.pages[0], "txtPagina").text,
             QStringLiteral("Stampa eseguita in data ") +
                 QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

// A failed print returns false and shows exactly one warning, with no question asked. The document
// is still recorded, since it was handed over before the failure was known.
void ListReportTest::failedPrintIsReportedInAWarning() {
    Harness h;
    h.printSucceeds = false;
    QVERIFY(!printListReport(nullptr, QStringLiteral("Riepilogo clienti"), numberedLines(2)));
    QCOMPARE(h.printed.size(), 1);
    QCOMPARE(h.onlyMessage().kind, platform::MessageKind::Warning);
    QCOMPARE(h.onlyMessage().text,
             QStringLiteral("Attenzione: non è stato possibile completare la stampa del riepilogo."));
    QVERIFY(h.questions.isEmpty());

    // A print that goes through (or a print dialog the user cancels) shows nothing.
    h.clearMessages();
    // The earlier warning has been cleared, so an empty message list now speaks for this second
    // print alone. The recorded documents are not cleared, which is why the author is read from
    // the last one.
    h.printSucceeds = true;
    QVERIFY(printListReport(nullptr, QStringLiteral("Riepilogo clienti da ricontattare"), numberedLines(2),
                            false));
    QVERIFY(h.messages.isEmpty());
    QCOMPARE(h.printed.last().author, QString());
}

// Checks the written file rather than the document in memory: each PDF page must contain the lines
// that the document assigns to that page, between the same title and footer.
void ListReportTest::pagesPrintTheirOwnLines() {
    Harness h;
    const QStringList lines = numberedLines(130);
    const ReportDocument document = buildListReport(QStringLiteral("Riepilogo vendite"), lines, kPrintedAt);
    const QString path = h.pathOf(QStringLiteral("lista.pdf"));
    QVERIFY(platform::writeReportPdf(document, path));
    QCOMPARE(pdf_reading::info(path).value(QStringLiteral("Pages")), QStringLiteral("3"));
    // Counts through the whole list and is not reset between pages, whereas the search position
    // starts again at zero on each page.
    int next = 0;
    for (int page = 1; page <= 3; ++page) {
        // The text tool reads runs of blanks back as it likes.
        const QString text = pdf_reading::pageText(path, page).simplified();
        QVERIFY(text.contains(QStringLiteral("Riepilogo vendite")));
        QVERIFY(text.contains(QStringLiteral("Stampa eseguita in data 05/03/2026")));
        // Each page's lines in order, the first after the previous page's last.
        const qsizetype onPage = blockLines(document.pages[page - 1]).size();
        qsizetype at = 0;
        for (qsizetype i = 0; i < onPage; ++i, ++next) {
            // Both sides are simplified, so runs of blanks match as single ones. Searching from
            // the previous match onwards enforces the order, and a line that landed on another
            // page gives -1.
            at = text.indexOf(lines[next].simplified(), at);
            QVERIFY2(at >= 0, qPrintable(lines[next]));
        }
    }
    // Confirms that the three pages together accounted for all 130 lines.
    QCOMPARE(next, lines.size());
}

QTEST_MAIN(ListReportTest)
#include "test_list_report.moc"
