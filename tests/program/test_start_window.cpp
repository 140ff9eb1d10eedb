#include "customers/TfrmClienti.h"
#include "install_settings.h"
#include "program/startup.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmGuida.h"
#include "shell/TfrmInfo.h"
#include "shell/TfrmPassword.h"
#include "shell/TfrmSplash.h"
#include "shell/general_help.h"
#include "shell/guide_document.h"
#include "shell/installation.h"
#include "shell/link_label.h"
#include "shell/maker.h"
#include "shell/program_end.h"
#include "support/harness.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>
#include <memory>

namespace {

// Gives the dialog as the type the driver expects. A wrong type is recorded as a failure and null
// comes back, since qFail marks the test but does not leave the function.
template <typename Dialog> Dialog* as(QDialog* dialog) {
    auto* typed = qobject_cast<Dialog*>(dialog);
    if (!typed)
        QTest::qFail("unexpected dialog", __FILE__, __LINE__);
    return typed;
}

// The link turns orange while the button is held on it or its picture, dark blue again after.
void checkLinkColours(LinkLabel* link, QWidget* pressed) {
    // The widget pressed may be the link or its picture, but the colour is read from the link in
    // both cases.
    QTest::mousePress(pressed, Qt::LeftButton);
    QCOMPARE(link->colour(), QColor(255, 165, 0));
    // Released outside: no click, but dark blue again.
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(link->colour(), QColor(0, 0, 139));
}

} // namespace

// Every test slot starts with the start window on screen and the login hidden, even those that
// look at the help text alone.
class StartWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startWindowIsMaximisedWithItsControls();
    void guideCornerShowsTheGeneralHelp();
    void helpWindowsShowEachCallersTopic();
    void helpWindowOpensTheUserGuide();
    void aboutBoxMailLinkIsPercentEncoded();
    void copyrightBoxOpensTheMakersSite();
    void bannerOpensTheMakersSite();
    void exitImageAndClosingEndTheProgram();

    void generalHelpHasItsParagraphs();
    void guideDocumentHoldsTitleAndEveryParagraph();
    void guideDocumentBreaksPages();
    void userGuideIsWrittenAsPdf();

private:
    std::unique_ptr<Harness> harness;
    // Counts calls of the program end handler. Qt Test uses one object for all tests, so init()
    // has to reset it.
    int programEnds = 0;
};

void StartWindowTest::init() {
    harness = std::make_unique<Harness>();
    programEnds = 0;
    // Installed before the windows exist. Counting in place of ending lets a test go on after the
    // exit picture was clicked.
    setProgramEndHandler([this] { ++programEnds; });
    createWindows();
    frmAvvio->show();
    frmPassword->hide();
    // Later clicks and visibility checks rely on the window being really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(frmAvvio));
}

void StartWindowTest::cleanup() {
    // The windows go while the handler is still set, so a program end raised on the way is still
    // caught by it.
    destroyWindows();
    // The handler holds a pointer to this object and is therefore removed again.
    setProgramEndHandler({});
    harness.reset();
}

void StartWindowTest::startWindowIsMaximisedWithItsControls() {
    QCOMPARE(frmAvvio->objectName(), QStringLiteral("frmAvvio"));
    QCOMPARE(frmAvvio->windowTitle(), QStringLiteral(" Corvinaro"));
    // The state is a set of flags, so the maximised bit is tested and not the whole value.
    QVERIFY(frmAvvio->windowState() & Qt::WindowMaximized);
    // Each area has two buttons with a common stem: "Clienti" gives imgClienti and btnClienti. Six
    // stems make twelve buttons.
    const char* stems[] = {"Clienti", "Agenti", "Magazzino", "Scadenzario", "Registro", "Statistiche"};
    for (const char* stem : stems) {
        for (const char* prefix : {"img", "btn"}) {
            const QString name = QLatin1String(prefix) + QLatin1String(stem);
            auto* picture = frmAvvio->findChild<QToolButton*>(name);
            // The name serves as the failure message, which tells which of the buttons is missing
            // or hidden.
            QVERIFY2(picture && picture->isVisible(), qPrintable(name));
            QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
            QTest::mouseClick(picture, Qt::LeftButton);
            if (QLatin1String(stem) == QLatin1String("Clienti")) {
                // The area replaces the start window, and closing it brings the start window back.
                QVERIFY(frmClienti->isVisible());
                QVERIFY(!frmAvvio->isVisible());
                frmClienti->close();
                QVERIFY(!frmClienti->isVisible());
            }
            // Any other area replaces the start window too, and closing it brings the start window
            // back; areas not built yet answer nothing and the start window stays.
            if (!frmAvvio->isVisible()) {
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (window != frmAvvio && window->isVisible())
                        window->close();
            }
            // Also a condition for the next turn, which needs its button visible before it clicks.
            QVERIFY(frmAvvio->isVisible());
        }
    }
    // None of the areas may have opened as a dialog or sent an address to be opened.
    QVERIFY(harness->dialogsShown.isEmpty());
    QVERIFY(harness->opened.isEmpty());
}

void StartWindowTest::guideCornerShowsTheGeneralHelp() {
    // The dialog is gone once the click returns, so the driver copies its values out here for the
    // checks below.
    QString title;
    QString text;
    QString caption;
    QSize size;
    bool readOnly = false;
    harness->dialogDrivers.push_back([&](QDialog* dialog) {
        auto* help = as<TfrmGuida>(dialog);
        title = help->lblTitolo->text();
        text = help->txtGuida->toPlainText();
        caption = help->windowTitle();
        size = help->size();
        readOnly = help->txtGuida->isReadOnly();
        // Closing has to work through the box's own button; the next line checks that it took
        // effect.
        QTest::mouseClick(help->btnChiudi, Qt::LeftButton);
        QVERIFY(!help->isVisible());
    });
    QTest::mouseClick(frmAvvio->imgGuida, Qt::LeftButton);
    QCOMPARE(harness->dialogsShown, QStringList{QStringLiteral("TfrmGuida")});
    QCOMPARE(title, QStringLiteral("Uno sguardo ad Corvinaro."));
    QCOMPARE(caption, QStringLiteral(" Guida all'utilizzo del software"));
    QCOMPARE(size, QSize(676, 598));
    QVERIFY(readOnly);
    // The box shows the paragraphs with one empty line between them, the first on the first line.
    const QStringList shown = text.split(QStringLiteral("\n\n"));
    // Splitting at the empty lines gives the count back: 67 paragraphs have 66 gaps between them.
    QCOMPARE(shown.size(), 67);
    QCOMPARE(shown, generalHelpParagraphs());
    // The window lived for its showing only.
    QVERIFY(frmAvvio->findChildren<TfrmGuida*>().isEmpty());
}

void StartWindowTest::helpWindowsShowEachCallersTopic() {
    QStringList seen;
    // The pointers are kept for comparison and not followed, because the dialogs no longer exist
    // when they are looked at.
    QList<QDialog*> instances;
    for (int i = 0; i < 2; ++i)
        harness->dialogDrivers.push_back([&](QDialog* dialog) {
            auto* help = as<TfrmGuida>(dialog);
            // Title and text are joined by a bar, so one string per showing proves that they
            // belong together.
            seen << help->lblTitolo->text() + QLatin1Char('|') + help->txtGuida->toPlainText();
            instances << dialog;
        });
    // Two different callers follow each other, and the second must see nothing of the first one's
    // topic.
    showHelp(frmAvvio, QStringLiteral("Primo argomento."), {QStringLiteral("Uno."), QStringLiteral("Due.")});
    showHelp(frmPassword, QStringLiteral("Secondo argomento."), {QStringLiteral("Tre.")});
    QCOMPARE(seen, (QStringList{QStringLiteral("Primo argomento.|Uno.\n\nDue."),
                                QStringLiteral("Secondo argomento.|Tre.")}));
    // The joined text uses \r\n, yet the box above gives \n\n, because QPlainTextEdit turns line
    // ends into its own blocks and returns them as \n.
    QCOMPARE(joinHelpParagraphs({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a\r\n\r\nb"));
    // The global help window is never the one shown.
    QVERIFY(!instances.contains(frmGuida));
    // Its title is still the one it was created with, so neither call wrote to it.
    QCOMPARE(frmGuida->lblTitolo->text(), QStringLiteral("Argomento della guida."));
}

void StartWindowTest::helpWindowOpensTheUserGuide() {
    harness->dialogDrivers.push_back([&](QDialog* dialog) {
        auto* help = as<TfrmGuida>(dialog);
        QCOMPARE(help->lnkWeb->text(), QStringLiteral("Visualizza guida in formato PDF"));
        // Pressing the picture has to colour the link beside it.
        checkLinkColours(help->lnkWeb, help->imgPDF);
        // The press released outside must not have counted as a click.
        QVERIFY(harness->opened.isEmpty());
        QTest::mouseClick(help->lnkWeb, Qt::LeftButton);
        QTest::mouseClick(help->imgPDF, Qt::LeftButton);
        QCOMPARE(help->lnkWeb->colour(), QColor(0, 0, 139));
        // No "Guida.pdf" here: the window stays open and usable.
        QVERIFY(help->isVisible());
    });
    showHelp(frmAvvio, QStringLiteral("Argomento."), {QStringLiteral("Testo.")});
    // The file name is appended without a slash, so folder() has to end in one.
    const QUrl guide = QUrl::fromLocalFile(harness->folder() + QStringLiteral("Guida.pdf"));
    // Link and picture lead to the same file, one opening for each click.
    QCOMPARE(harness->opened, (QList<QUrl>{guide, guide}));
    // The address is handed over even though this test created no such file, and the user gets no
    // message.
    QVERIFY(harness->messages.isEmpty());
}

void StartWindowTest::aboutBoxMailLinkIsPercentEncoded() {
    harness->dialogDrivers.push_back([&](QDialog* dialog) {
        auto* about = as<TfrmInfo>(dialog);
        QCOMPARE(about->windowTitle(), QStringLiteral(" Informazioni su Corvinaro"));
        QCOMPARE(about->lnkWeb->text(), maker::kMailAddress);
        checkLinkColours(about->lnkWeb, about->imgEmail);
        QTest::mouseClick(about->lnkWeb, Qt::LeftButton);
        QTest::mouseClick(about->imgEmail, Qt::LeftButton);
        QTest::mouseClick(about->btnChiudi, Qt::LeftButton);
        QVERIFY(!about->isVisible());
    });
    QTest::mouseClick(frmAvvio->imgInfo, Qt::LeftButton);
    QCOMPARE(harness->dialogsShown, QStringList{QStringLiteral("TfrmInfo")});
    // Two clicks give two openings; the press and release in checkLinkColours adds none.
    QCOMPARE(harness->opened.size(), 2);
    QCOMPARE(harness->opened[0], harness->opened[1]);
    const QUrl link = harness->opened[0];
    QCOMPARE(link.scheme(), QStringLiteral("mailto"));
    QCOMPARE(link.path(), maker::kMailAddress);
    // The address is checked twice: decoded here for its meaning, and below in the form handed to
    // the mail program.
    const QUrlQuery query(link);
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("Software Corvinaro"));
    QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
             QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
    const QByteArray encoded = link.toEncoded();
    // A blank must become %20 and not a plus sign, which mail programs may show as it is, and the
    // comma becomes %2C.
    QVERIFY2(encoded.contains("subject=Software%20Corvinaro&body=Salve%2C%20desidererei%20"),
             encoded.constData());
    QVERIFY(!encoded.contains(' '));
}

void StartWindowTest::copyrightBoxOpensTheMakersSite() {
    harness->dialogDrivers.push_back([&](QDialog* dialog) {
        auto* copyright = as<TfrmSplash>(dialog);
        QVERIFY(copyright->windowTitle().startsWith(QStringLiteral(" Corvinaro")));
        QVERIFY(copyright->windowTitle().contains(QStringLiteral("Lumetra Software")));
        QCOMPARE(copyright->lnkWeb->text(), maker::kWebAddress);
        // The link is also the widget pressed here, whereas the other two boxes pass their
        // picture.
        checkLinkColours(copyright->lnkWeb, copyright->lnkWeb);
        QTest::mouseClick(copyright->imgWeb, Qt::LeftButton);
        QTest::mouseClick(copyright->lnkWeb, Qt::LeftButton);
    });
    QTest::mouseClick(frmAvvio->imgCopyright, Qt::LeftButton);
    QCOMPARE(harness->dialogsShown, QStringList{QStringLiteral("TfrmSplash")});
    const QUrl site(maker::kWebAddress);
    // The clicks on the picture and on the link open the same address.
    QCOMPARE(harness->opened, (QList<QUrl>{site, site}));
}

void StartWindowTest::bannerOpensTheMakersSite() {
    QTest::mouseClick(frmAvvio->icoSito, Qt::LeftButton);
    QCOMPARE(harness->opened, QList<QUrl>{QUrl(maker::kWebAddress)});
    // Opening the site must leave the program running.
    QCOMPARE(programEnds, 0);
}

void StartWindowTest::exitImageAndClosingEndTheProgram() {
    QTest::mouseClick(frmAvvio->imgEsci, Qt::LeftButton);
    // Exactly one end for one click, even if the picture ends the program by closing the window.
    QCOMPARE(programEnds, 1);
    // The window's own close command ends it too, although the login window still exists.
    frmAvvio->close();
    QCOMPARE(programEnds, 2);
    // Neither way out asks the user for confirmation.
    QVERIFY(harness->questions.isEmpty());
}

void StartWindowTest::generalHelpHasItsParagraphs() {
    const QStringList paragraphs = generalHelpParagraphs();
    // The same count as in the help box test, so adding a paragraph means changing both.
    QCOMPARE(paragraphs.size(), 67);
    for (const QString& paragraph : paragraphs) {
        QVERIFY(paragraph.size() > 40);
        // The help box separates paragraphs by empty lines, so a line break inside one would blur
        // where it ends.
        QVERIFY(!paragraph.contains(QLatin1Char('\n')) && !paragraph.contains(QLatin1Char('\r')));
        QCOMPARE(paragraph.trimmed(), paragraph);
    }
    // The paragraph at index 63, the 64th, must quote the first password exactly as configured. A
    // paragraph added before it shifts this index.
    QVERIFY(paragraphs[63].contains(QLatin1Char('"') + QStringLiteral(CORVINARO_FIRST_PASSWORD) +
                                    QLatin1Char('"')));
}

void StartWindowTest::guideDocumentHoldsTitleAndEveryParagraph() {
    const QStringList paragraphs = generalHelpParagraphs();
    const platform::ReportDocument guide = buildGuideDocument(generalHelpTitle(), paragraphs);
    // With a single page the checks on page numbers and breaks would prove little.
    QVERIFY(guide.pages.size() > 1);
    const platform::ReportItem* title = guide.pages.front().find(QStringLiteral("titolo"));
    QVERIFY(title);
    QCOMPARE(title->text, generalHelpTitle());

    // Collects the paragraphs in page order for the comparison at the end.
    QStringList laidOut;
    const int pages = int(guide.pages.size());
    for (int n = 0; n < pages; ++n) {
        const platform::ReportPage& page = guide.pages[std::size_t(n)];
        const QSizeF area = page.printableSize();
        const platform::ReportItem* number = page.find(QStringLiteral("pagina"));
        QVERIFY(number);
        // With 5 pages, for example, the first one reads "Pagina 1 di 5".
        QCOMPARE(number->text, QStringLiteral("Pagina %1 di %2").arg(n + 1).arg(pages));
        // Starts again on each page, since item positions are counted from the top of their own
        // page.
        double previousBottom = 0;
        for (const platform::ReportItem& item : page.items) {
            if (item.kind == platform::ReportItem::Kind::Text)
                QVERIFY2(QRectF(QPointF(0, 0), area).contains(item.rect), qPrintable(item.name));
            if (!item.name.startsWith(QStringLiteral("paragrafo")))
                continue;
            // Without wrapping, a paragraph longer than the line would not fit its rectangle.
            QVERIFY(item.wordWrap);
            // Paragraphs may touch but not overlap, and the next check keeps them above the page
            // number.
            QVERIFY(item.rect.top() >= previousBottom);
            QVERIFY(item.rect.bottom() < number->rect.top());
            previousBottom = item.rect.bottom();
            laidOut << item.text;
        }
    }
    // Equal lists show that no paragraph was lost, repeated, reordered or split between two pages.
    QCOMPARE(laidOut, paragraphs);
}

void StartWindowTest::guideDocumentBreaksPages() {
    // Eighty six-letter words and 79 blanks make 559 characters, so each paragraph takes several
    // lines.
    const QString longParagraph = QStringList(80, QStringLiteral("parola")).join(QLatin1Char(' '));
    const platform::ReportDocument guide =
        buildGuideDocument(QStringLiteral("Titolo"), QStringList(60, longParagraph));
    // Sixty such paragraphs have to spread over at least four pages, which gives several page
    // breaks to examine.
    QVERIFY(guide.pages.size() >= 4);
    int count = 0;
    for (std::size_t n = 0; n < guide.pages.size(); ++n) {
        const platform::ReportPage& page = guide.pages[n];
        double lastBottom = 0;
        int onPage = 0;
        for (const platform::ReportItem& item : page.items)
            if (item.name.startsWith(QStringLiteral("paragrafo"))) {
                // Takes the lowest edge on the page, whatever the order of the items. With a
                // printable height of 1000 it must lie below 750, except on the last page, which
                // may end early.
                lastBottom = std::max(lastBottom, item.rect.bottom());
                ++onPage;
            }
        // A break must not leave a page without paragraphs.
        QVERIFY(onPage > 0);
        count += onPage;
        // A page is filled before the next one begins.
        if (n + 1 < guide.pages.size())
            QVERIFY(lastBottom > page.printableSize().height() * 0.75);
    }
    QCOMPARE(count, 60);
    // Paragraph names are numbered through the whole document from 1, so the last page must hold
    // number 60.
    QVERIFY(guide.pages.back().find(QStringLiteral("paragrafo60")));
}

void StartWindowTest::userGuideIsWrittenAsPdf() {
    // Writes Guida.pdf into the harness folder, where the next line reads it.
    QVERIFY(installUserGuide());
    const QByteArray pdf = harness->fileBytes(QStringLiteral("Guida.pdf"));
    QVERIFY(pdf.startsWith("%PDF"));
    // An empty result means the tool is not on this machine. The checks above have run by then,
    // and the rest of the test is skipped.
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (reader.isEmpty())
        QSKIP("pdftotext is not installed");
    QProcess process;
    // The dash makes pdftotext write to standard output, so no second file is needed.
    process.start(reader, {harness->pathOf(QStringLiteral("Guida.pdf")), QStringLiteral("-")});
    // Waits up to 20 seconds, so a tool that hangs fails the test instead of blocking it.
    QVERIFY(process.waitForFinished(20000));
    // Line breaks from the page layout become single blanks, so a phrase wrapped over two lines is
    // still found below.
    const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    QVERIFY(text.startsWith(generalHelpTitle()));
    // The password has to reach the printed guide in its quotes, filled in from the configured
    // value.
    QVERIFY(text.contains(
        QStringLiteral("\"%1\" (senza le virgolette)").arg(QStringLiteral(CORVINARO_FIRST_PASSWORD))));
    QVERIFY(text.contains(QStringLiteral("Buon lavoro!")));
}

// Provides main() with a QApplication. The moc output of the class is included below because the
// class is declared in this .cpp file.
QTEST_MAIN(StartWindowTest)
#include "test_start_window.moc"
