/*
 * Checks the printed customer sheet in three stages: card texts turned into 24 caption and value
 * rows, rows placed as named items on a report page, and the page written as a PDF. The path is
 * customerSheetRows, then buildCustomerSheet, then writeReportPdf, and most tests feed it the same
 * filledCard and the same fixed print time. Rows are numbered from 1 in item names and test tables
 * but from 0 in the rows array, so tests convert between the two. Page tests look items up by
 * name, and the PDF test reads the finished file back.
 */
#include "customers/customer_sheet.h"
#include "pdf_reading.h"
#include "support/harness.h"

#include <QFile>
#include <QTest>

using namespace customers;
using platform::ReportItem;
using platform::ReportPage;

namespace {

// A fixed time makes the footer predictable. Day, month, hour, minute and second are all single
// digits, so missing zero padding would show.
const QDateTime kPrintedAt(QDate(2026, 3, 5), QTime(9, 7, 3));

// A card as the user left it: blanks around some texts.
CardBoxTexts filledCard() {
    CardBoxTexts boxes;
    // Blanks on both sides, inside ones untouched: the sheet must show "Rossi Mario".
    boxes[Cliente] = QStringLiteral("  Rossi Mario ");
    boxes[DataNasc] = QStringLiteral("01/02/1970");
    boxes[ComuneNasc] = QStringLiteral("Roma ");
    // An empty province beside a filled town shows what the joined value looks like when its
    // second half is missing.
    boxes[ProvNasc] = QString();
    boxes[Sesso] = QStringLiteral("M");
    boxes[Recapito] = QStringLiteral("Ufficio");
    boxes[IndirizzoRes] = QStringLiteral("Via Roma 1");
    // The blanks sit at the outer ends of town and province, so trimming each part before joining
    // gives "Milano MI" with a single blank between.
    boxes[ComuneRes] = QStringLiteral(" Milano");
    boxes[ProvRes] = QStringLiteral("MI ");
    boxes[CapRes] = QStringLiteral("20100");
    boxes[Estremi] = QStringLiteral("Bonifico");
    boxes[TelCasa] = QStringLiteral("06 111");
    boxes[TelUff] = QStringLiteral("06 222");
    boxes[TelCel] = QStringLiteral("333 444");
    boxes[Fax] = QStringLiteral("06 555");
    boxes[Email] = QStringLiteral("mario@example.it");
    boxes[CodFisc] = QStringLiteral("RSSMRA70B01H501X");
    // Same idea for the card: a trailing blank here and a leading one in the expiry must both
    // vanish inside the composed text.
    boxes[Carta] = QStringLiteral("4111 ");
    boxes[ScadeCarta] = QStringLiteral(" 12/20");
    boxes[PartitaIva] = QStringLiteral("01234567890");
    boxes[Iban] = QStringLiteral("IT60X0542811101000000123456");
    boxes[Documento] = QStringLiteral("CI AB123");
    boxes[Occupazione] = QStringLiteral("Impiegato");
    boxes[Civile] = QStringLiteral("Coniugato");
    boxes[Titoli] = QStringLiteral("Laurea");
    boxes[Prodotti] = QStringLiteral("Consulenza");
    boxes[Zona] = QStringLiteral("Nord");
    boxes[Questioni] = QStringLiteral("Fattura aperta");
    boxes[Note] = QStringLiteral("Cliente storico");
    return boxes;
}

// Returns a reference into the page, so the page has to outlive it; callers keep the page in a
// local variable.
const ReportItem& item(const ReportPage& page, const QString& name) {
    const ReportItem* found = page.find(name);
    // QVERIFY cannot be used here because it returns without a value. qFatal ends the whole
    // program, so the null pointer is never dereferenced, but the remaining tests do not run
    // either.
    if (!found)
        qFatal("no item %s", qPrintable(name));
    return *found;
}

} // namespace

class CustomerSheetTest : public QObject {
    Q_OBJECT
private slots:
    void rowsFromTheCard_data();
    void rowsFromTheCard();
    void emptyCardGivesCaptionsWithEmptyValues();
    void pageLayout();
    void rowPositions_data();
    void rowPositions();
    void pdfHoldsTitleAndValues();
};

void CustomerSheetTest::rowsFromTheCard_data() {
    // Column names and types must match the QFETCH calls in rowsFromTheCard, or the fetch fails at
    // run time.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("value");
    QTest::newRow("name trimmed") << 1 << "Cognome e nome:"
                                  << "Rossi Mario";
    // The separating blank stays when the province is empty: "Roma" + " " + "" gives "Roma " with
    // one blank at the end.
    QTest::newRow("town, no province") << 3 << "Comune di nascita:"
                                       << "Roma ";
    QTest::newRow("town and province") << 7 << "Comune di residenza:"
                                       << "Milano MI";
    QTest::newRow("payment") << 8 << "Modalità pagamento:"
                             << "Bonifico";
    QTest::newRow("e-mail") << 13 << "E-mail:"
                            << "mario@example.it";
    QTest::newRow("VAT number") << 15 << "Partita IVA:"
                                << "01234567890";
    // Built from fixed text around two trimmed parts: "N. " + "4111" + "  -  Scadenza: " +
    // "12/20". The double blanks round the dash belong to the fixed text.
    QTest::newRow("card and expiry") << 16 << "Carta di credito:"
                                     << "N. 4111  -  Scadenza: 12/20";
    QTest::newRow("IBAN") << 17 << "IBAN:"
                          << "IT60X0542811101000000123456";
    QTest::newRow("zone") << 22 << "Zona di appartenenza:"
                          << "Nord";
    QTest::newRow("open questions") << 23 << "Questioni in sospeso:"
                                    << "Fattura aperta";
    QTest::newRow("notes") << 24 << "Note:"
                           << "Cliente storico";
}

void CustomerSheetTest::rowsFromTheCard() {
    QFETCH(int, row);
    QFETCH(QString, caption);
    QFETCH(QString, value);
    const CustomerSheetRows rows = customerSheetRows(filledCard());
    // The table counts rows from 1 and the array from 0, so row 16 is rows[15].
    QCOMPARE(rows[row - 1].caption, caption);
    QCOMPARE(rows[row - 1].value, value);
    // The built sheet carries the same texts.
    const ReportPage page = buildCustomerSheet(rows, kPrintedAt).pages[0];
    // The number is padded to two digits, so row 3 is looked up as titCampo03 and row 16 as
    // titCampo16.
    QCOMPARE(item(page, QStringLiteral("titCampo%1").arg(row, 2, 10, QLatin1Char('0'))).text, caption);
    QCOMPARE(item(page, QStringLiteral("txtCampo%1").arg(row, 2, 10, QLatin1Char('0'))).text, value);
}

void CustomerSheetTest::emptyCardGivesCaptionsWithEmptyValues() {
    // The braces start every box text as an empty string, which stands for a card with nothing
    // filled in.
    const CustomerSheetRows rows = customerSheetRows(CardBoxTexts{});
    const QStringList captions = {"Cognome e nome:",
                                  "Data di nascita:",
                                  "Comune di nascita:",
                                  "Sesso:",
                                  "Recapito preferenziale:",
                                  "Indirizzo di residenza:",
                                  "Comune di residenza:",
                                  "Modalità pagamento:",
                                  "Tel. casa:",
                                  "Tel. ufficio:",
                                  "Tel. cellulare:",
                                  "Fax:",
                                  "E-mail:",
                                  "Codice fiscale:",
                                  "Partita IVA:",
                                  "Carta di credito:",
                                  "IBAN:",
                                  "Estremi documento:",
                                  "Occupazione:",
                                  "Titoli e qualifiche:",
                                  "Prodotti e servizi:",
                                  "Zona di appartenenza:",
                                  "Questioni in sospeso:",
                                  "Note:"};
    for (int k = 0; k < 24; ++k) {
        QCOMPARE(rows[k].caption, captions[k]);
        // Composed rows keep their fixed text even when empty. Here k counts from 0: 2 and 6 are
        // the two town rows, left with just the separator, and 15 is the credit card, where "N. "
        // and "  -  Scadenza: " meet with three blanks before the dash.
        const QString expected = k == 2 || k == 6 ? QStringLiteral(" ")
                                 : k == 15        ? QStringLiteral("N.   -  Scadenza: ")
                                                  : QString();
        QCOMPARE(rows[k].value, expected);
    }
}

void CustomerSheetTest::pageLayout() {
    const platform::ReportDocument document = buildCustomerSheet(customerSheetRows(filledCard()), kPrintedAt);
    QCOMPARE(document.name, QStringLiteral("Scheda informativa"));
    QCOMPARE(document.title, QStringLiteral("Scheda informativa"));
    QCOMPARE(document.subject, QStringLiteral("Scheda informativa"));
    QCOMPARE(document.author, QStringLiteral("Lumetra Software"));
    QCOMPARE(document.pages.size(), size_t(1));
    const ReportPage& page = document.pages[0];
    QCOMPARE(page.orientation, QPageLayout::Portrait);
    QCOMPARE(page.marginMm, 10.0);

    const ReportItem& logo = item(page, QStringLiteral("imgLogo"));
    QCOMPARE(logo.kind, ReportItem::Kind::Picture);
    // The bottom edge is 11.34 + 49.13 = 60.47, exactly where the upper line is drawn. A taller
    // logo would cross it.
    QCOMPARE(logo.rect, QRectF(11.34, 11.34, 64.25, 49.13));
    QVERIFY(!logo.image.isNull());

    const ReportItem& title = item(page, QStringLiteral("txtTitolo"));
    QCOMPARE(title.text, QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
    // Title, footer and value boxes share a right edge at 710.55: 86.93 + 623.62 here, 11.34 +
    // 699.21 for the footer, 226.77 + 483.78 for the values. Change a left edge and the width has
    // to follow.
    QCOMPARE(title.rect, QRectF(86.93, 11.34, 623.62, 34.02));
    QCOMPARE(title.font.family, QStringLiteral("Arial"));
    QCOMPARE(title.font.pointSize, 16.0);
    QCOMPARE(title.background, QColor(0xFF, 0x8C, 0x00));
    QCOMPARE(title.alignment, Qt::AlignCenter);

    const ReportItem& footer = item(page, QStringLiteral("txtCalce"));
    QCOMPARE(footer.text, QStringLiteral("Stampa eseguita in data 05/03/2026 alle ore 09:07:03"));
    QCOMPARE(footer.rect, QRectF(11.34, 1016.69, 699.21, 22.68));
    QCOMPARE(footer.font.pointSize, 10.0);
    QCOMPARE(footer.background, QColor(0xFF, 0x8C, 0x00));
    QCOMPARE(footer.alignment, Qt::AlignCenter);

    QList<double> lineTops;
    for (const ReportItem& it : page.items)
        if (it.kind == ReportItem::Kind::Line) {
            // Equal top and bottom mean that the line is horizontal, so one number is enough to
            // give its place.
            QCOMPARE(it.rect.top(), it.rect.bottom());
            lineTops.append(it.rect.top());
        }
    // The outer parentheses keep the macro from splitting the braced list at its comma. The order
    // is that of the items on the page, upper line first.
    QCOMPARE(lineTops, (QList<double>{60.47, 1001.58}));
    // Everything lies inside the printable area.
    const QRectF area(QPointF(0, 0), page.printableSize());
    // Corners are tested as points because QRectF::contains gives false for a rectangle without
    // height, and the two lines have none.
    for (const ReportItem& it : page.items)
        QVERIFY2(area.contains(it.rect.topLeft()) && area.contains(it.rect.bottomRight()),
                 qPrintable(it.name));
}

void CustomerSheetTest::rowPositions_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("top");
    // Rows are 37.795 apart: 90.71 + 37.795 = 128.505 for row 2. Row 24 ends at 960.0 + 22.68 =
    // 982.68, clear of the lower line at 1001.58, so there is little room for a larger step or
    // another row.
    QTest::newRow("first") << 1 << 90.71;
    QTest::newRow("second") << 2 << 128.505;
    QTest::newRow("last") << 24 << 960.0;
}

void CustomerSheetTest::rowPositions() {
    QFETCH(int, row);
    QFETCH(double, top);
    const ReportPage page = buildCustomerSheet(customerSheetRows(filledCard()), kPrintedAt).pages[0];
    const QString number = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
    const ReportItem& caption = item(page, QStringLiteral("titCampo") + number);
    const ReportItem& value = item(page, QStringLiteral("txtCampo") + number);
    // The tolerance is needed because the rounded step does not land exactly on the last row:
    // 90.71 + 23 x 37.795 = 959.995, not 960.0.
    QVERIFY(qAbs(caption.rect.top() - top) < 0.01);
    QCOMPARE(caption.rect.left(), 11.34);
    // The caption ends at 11.34 + 196.54 = 207.88, which leaves a gap of 18.89 before the value
    // box starts at 226.77.
    QCOMPARE(caption.rect.size(), QSizeF(196.54, 22.68));
    QCOMPARE(caption.font.pointSize, 9.0);
    QCOMPARE(caption.background, QColor(0x00, 0x80, 0x80));
    QVERIFY(qAbs(value.rect.top() - top) < 0.01);
    QCOMPARE(value.rect.left(), 226.77);
    QCOMPARE(value.rect.size(), QSizeF(483.78, 22.68));
    QCOMPARE(value.font.pointSize, 10.0);
    // Zero alpha means that the value box has no visible fill, unlike its caption.
    QCOMPARE(value.background.alpha(), 0);
    for (const ReportItem* it : {&caption, &value}) {
        QCOMPARE(it->font.family, QStringLiteral("Arial"));
        // Without wrapping, a long value stays on its one line and cannot run down into the next
        // row.
        QVERIFY(!it->wordWrap);
        QCOMPARE(it->linePitch, 0.0);
        // The mask leaves the horizontal part out of the comparison, so only the vertical centring
        // is fixed here.
        QCOMPARE(it->alignment & Qt::AlignVertical_Mask, Qt::AlignVCenter);
    }
}

void CustomerSheetTest::pdfHoldsTitleAndValues() {
    Harness h;
    const QString path = h.pathOf(kCustomerSheetPdfName);
    // The name is added straight to the folder, so folder() has to end with a separator.
    QCOMPARE(path, h.folder() + QStringLiteral("Cliente.pdf"));
    // An older file already lies at the target path, so the test also shows that writing replaces
    // its contents: the first bytes must be %PDF afterwards.
    h.writeFile(kCustomerSheetPdfName, QByteArray("vecchio file"));
    QVERIFY(platform::writeReportPdf(buildCustomerSheet(customerSheetRows(filledCard()), kPrintedAt), path));
    QVERIFY(h.fileBytes(kCustomerSheetPdfName).startsWith("%PDF"));
    const auto info = pdf_reading::info(path);
    QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(info.value(QStringLiteral("Title")), QStringLiteral("Scheda informativa"));
    QCOMPARE(info.value(QStringLiteral("Subject")), QStringLiteral("Scheda informativa"));
    QCOMPARE(info.value(QStringLiteral("Author")), QStringLiteral("Lumetra Software"));
    QCOMPARE(info.value(QStringLiteral("Creator")), QStringLiteral("Lumetra Software"));
    const QString text = pdf_reading::text(path);
    // simplified() turns each run of blanks and line breaks into one blank, so the card text is
    // expected with single blanks round the dash although the sheet has two.
    for (const char* expected : {"SCHEDA ANAGRAFICA CLIENTE", "Cognome e nome:", "Rossi Mario",
                                 "Modalità pagamento:", "N. 4111 - Scadenza: 12/20",
                                 "Stampa eseguita in data 05/03/2026 alle ore 09:07:03"})
        QVERIFY2(text.simplified().contains(QString::fromUtf8(expected)), expected);
    // The value of row 24 is printed on its row, right of its caption.
    const ReportPage page = buildCustomerSheet(customerSheetRows(filledCard()), kPrintedAt).pages[0];
    // The box is converted from report units to those of the PDF words, as the two could not be
    // compared directly.
    const QRectF valueBox = pdf_reading::reportToPoints(item(page, QStringLiteral("txtCampo24")).rect);
    bool found = false;
    // "storico" occurs in the notes only, so one match is expected; with several, the last would
    // decide. The box is widened by 1 on each side to allow for rounding and glyph edges. If the
    // word is not in the PDF at all, found stays false and the test fails.
    for (const auto& word : pdf_reading::words(path))
        if (word.text == QLatin1String("storico"))
            found = valueBox.adjusted(-1, -1, 1, 1).contains(word.box);
    QVERIFY(found);
}

QTEST_MAIN(CustomerSheetTest)
#include "test_customer_sheet.moc"
