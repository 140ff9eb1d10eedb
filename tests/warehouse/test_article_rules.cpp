/*
 * Checks the article rules that need no window: the byte layout of a record, the text line shown
 * in lists, and the arithmetic on prices and stock written with a decimal comma. Most tests are
 * pairs, where a _data slot fills a table and the slot of the same name runs once for each row. In
 * the calculation tables an empty expected text means that the function must return no value at
 * all, which differs from returning zero.
 */
#include "warehouse/article_lines.h"
#include "warehouse/article_prices.h"
#include "warehouse/article_record.h"

#include <QTest>

using namespace warehouse;

// Qt Test finds the table of a test by adding _data to its name, so both slots have to be renamed
// together.
class ArticleRulesTest : public QObject {
    Q_OBJECT
private slots:
    void layoutIsPinned_data();
    void layoutIsPinned();
    void eachFieldKeepsItsOwnText();
    void searchLine_data();
    void searchLine();
    void grossPrice_data();
    void grossPrice();
    void netPrice_data();
    void netPrice();
    void stockValue_data();
    void stockValue();
    void wholeNumber_data();
    void wholeNumber();
    void stockTotal_data();
    void stockTotal();
};

// The offsets are written out instead of being computed, so that a change to the layout cannot
// quietly change the expected values with it. Moving or resizing one field shifts all those after
// it, and archives already on disk would then be read wrongly.
void ArticleRulesTest::layoutIsPinned_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("offset");
    // A field takes one length byte plus its capacity. Codice takes 1 + 30 bytes, so Tipologia
    // starts at 31; Tipologia takes 1 + 250, so Marca starts at 282. The last field starts at 4623
    // and ends at 4623 + 251 = 4874, the size of the record.
    const struct {
        int field;
        const char* name;
        int capacity;
        int offset;
    } rows[] = {
        {Codice, "Codice", 30, 0},
        {Tipologia, "Tipologia", 250, 31},
        {Marca, "Marca", 250, 282},
        {Modello, "Modello", 250, 533},
        {Accessori, "Accessori", 250, 784},
        {Descrizione, "Descrizione", 250, 1035},
        {Fornitore, "Fornitore", 250, 1286},
        {Recapiti, "Recapiti", 50, 1537},
        {Data, "Data", 50, 1588},
        {Costo, "Costo", 15, 1639},
        {Valore, "Valore", 15, 1655},
        {Documento, "Documento", 250, 1671},
        {Ordine, "Ordine", 250, 1922},
        {Prezzo, "Prezzo", 15, 2173},
        {PercIva, "PercIva", 2, 2189},
        {Prezzo_con_Iva, "Prezzo_con_Iva", 15, 2192},
        {Collocazione, "Collocazione", 250, 2208},
        {Giacenza, "Giacenza", 15, 2459},
        {Sottoscorta, "Sottoscorta", 15, 2475},
        {Consumo, "Consumo", 30, 2491},
        {Aderenza, "Aderenza", 30, 2522},
        {Rumore, "Rumore", 30, 2553},
        {Onde, "Onde", 30, 2584},
        {Note, "Note", 250, 2615},
        {File01, "File01", 250, 2866},
        {File02, "File02", 250, 3117},
        {File03, "File03", 250, 3368},
        {Desc01, "Desc01", 250, 3619},
        {Desc02, "Desc02", 250, 3870},
        {Desc03, "Desc03", 250, 4121},
        {Cartella, "Cartella", 250, 4372},
        {CartellaDesc, "CartellaDesc", 250, 4623},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.field << QString::fromLatin1(row.name) << row.capacity << row.offset;
}

void ArticleRulesTest::layoutIsPinned() {
    QFETCH(int, field);
    QFETCH(QString, name);
    QFETCH(int, capacity);
    QFETCH(int, offset);
    // The size and the field count do not depend on the row, but checking them here also catches a
    // field added at the end, which would move none of the listed offsets.
    QCOMPARE(kLayout.size(), 4874);
    QCOMPARE(kLayout.fieldCount(), 32);
    QCOMPARE(QString::fromLatin1(kLayout.name(field)), name);
    QCOMPARE(kLayout.capacity(field), capacity);
    QCOMPARE(kLayout.offset(field), offset);
}

// Fills every field before reading any back, so a write that spills into a neighbour or lands at a
// wrong offset is noticed.
void ArticleRulesTest::eachFieldKeepsItsOwnText() {
    Record record(kLayout);
    for (int f = 0; f < FieldCount; ++f)
        record.setText(f, QStringLiteral("v%1").arg(f));
    for (int f = 0; f < FieldCount; ++f) {
        // The text is cut to the capacity of the field: in a field of two characters, a value such
        // as "v14" is kept as "v1".
        const QByteArray value = QStringLiteral("v%1").arg(f).toLatin1().left(kLayout.capacity(f));
        // The stored form is a length byte followed by the characters, and the length is that of
        // the text after cutting, so "v1" is stored as 2, 'v', '1'. Bytes behind the text are not
        // compared.
        const QByteArray expected = QByteArray(1, char(value.size())) + value;
        QCOMPARE(record.bytes().mid(kLayout.offset(f), expected.size()), expected);
    }
}

namespace {

// Takes the parts that make up the line, in the order in which searchLine passes them.
Record article(const QString& code, const QString& brand, const QString& model, const QString& cost,
               const QString& stock, const QString& note) {
    Record record(kLayout);
    record.setText(Codice, code);
    record.setText(Marca, brand);
    record.setText(Modello, model);
    record.setText(Costo, cost);
    record.setText(Giacenza, stock);
    record.setText(Note, note);
    // Fields outside the line must not reach it.
    record.setText(Tipologia, QStringLiteral("TIPO"));
    // These values appear in no expected line, so a line that picked up the price or the threshold
    // instead of the cost or the stock would fail.
    record.setText(Prezzo, QStringLiteral("99,00"));
    record.setText(Sottoscorta, QStringLiteral("77"));
    return record;
}

} // namespace

// The line has fixed columns: the code in 30 characters, two blanks, brand and model together in
// 40, then cost and stock in 12 each behind their labels. The note comes last and is not padded.
// Expected lines spell out the padding as a count, so "A1" is followed by 28 blanks to reach 30.
void ArticleRulesTest::searchLine_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");
    QTest::newRow("all parts") << QStringList{"A1", "ROSSI", "R200", "2,50", "3", "nota libera"}
                               << QStringLiteral("A1") + QString(28, ' ') + "  " + "ROSSI R200" +
                                      QString(30, ' ') + "  Costo: " + "2,50" + QString(8, ' ') +
                                      "  Giacenza: " + "3" + QString(11, ' ') + "  Note: nota libera";
    // Trimming comes before joining and padding. The blank between brand and model stays even when
    // one of them is empty, so "Acme " has 5 characters and needs 35 more.
    QTest::newRow("fields trimmed, empty model keeps the blank")
        << QStringList{"  B2 ", " Acme ", "", " 1,00 ", " -3 ", "  n  "}
        << QStringLiteral("B2") + QString(28, ' ') + "  " + "Acme " + QString(35, ' ') + "  Costo: 1,00" +
               QString(8, ' ') + "  Giacenza: -3" + QString(10, ' ') + "  Note: n";
    // With no brand the column begins with the joining blank, so the model starts one place
    // further right. Empty cost and stock still take up their 12 blanks, which keeps the labels
    // aligned.
    QTest::newRow("empty brand") << QStringList{"C", "", "Mod", "", "", ""}
                                 << QStringLiteral("C") + QString(29, ' ') + "  " + " Mod" +
                                        QString(36, ' ') + "  Costo: " + QString(12, ' ') +
                                        "  Giacenza: " + QString(12, ' ') + "  Note: ";
    // Brand and model are cut as one text: 38 letters, the blank and the first letter of the model
    // make 40. Cost and stock lose whatever exceeds 12 characters, so the line can show less than
    // the record holds.
    QTest::newRow("long parts cut") << QStringList{QString(30, 'c') + "", QString(38, 'b'), "MODELLO",
                                                   "1234567890123",       "12345678901234", "x"}
                                    << QString(30, 'c') + "  " + QString(38, 'b') + " M" +
                                           "  Costo: 123456789012" + "  Giacenza: 123456789012" + "  Note: x";
    // A brand of 45 letters is cut to 40 and leaves no room for the blank or the model.
    QTest::newRow("brand fills the column")
        << QStringList{"D", QString(45, 'b'), "MODELLO", "0", "0", "è"}
        << QStringLiteral("D") + QString(29, ' ') + "  " + QString(40, 'b') + "  Costo: 0" +
               QString(11, ' ') + "  Giacenza: 0" + QString(11, ' ') + "  Note: è";
}

void ArticleRulesTest::searchLine() {
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    const Record record = article(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
    QCOMPARE(articleSearchLine(record.view()), line);
}

// Gross is net x (1 + rate / 100), rounded to two decimals: 19,99 x 1,22 = 24,3878 gives 24,39.
// Empty or blank boxes count as zero, while text that is not a number gives no result.
void ArticleRulesTest::grossPrice_data() {
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("gross");
    QTest::newRow("10 at 22") << "10,00"
                              << "22"
                              << "12,20";
    QTest::newRow("19,99 at 22") << "19,99"
                                 << "22"
                                 << "24,39";
    // The nearest binary double to 2,675 lies slightly below it, so rounding it naively would give
    // 2,67. The expected 2,68 needs the decimal value to be respected.
    QTest::newRow("half cent up") << "2,675"
                                  << "0"
                                  << "2,68";
    QTest::newRow("whole number") << "7"
                                  << "0"
                                  << "7,00";
    QTest::newRow("empty rate copies") << "3,5"
                                       << ""
                                       << "3,50";
    QTest::newRow("empty price") << "  "
                                 << "22"
                                 << "0,00";
    // A half is rounded upwards, towards the larger number, and not away from zero: -2,675 becomes
    // -2,67, while 2,675 becomes 2,68.
    QTest::newRow("negative half") << "-2,675"
                                   << "0"
                                   << "-2,67";
    QTest::newRow("unreadable price") << "1,2,3"
                                      << "22"
                                      << "";
    QTest::newRow("unreadable rate") << "10"
                                     << "x"
                                     << "";
}

void ArticleRulesTest::grossPrice() {
    QFETCH(QString, net);
    QFETCH(QString, rate);
    QFETCH(QString, gross);
    const std::optional<QString> result = grossPriceText(net, rate);
    // QCOMPARE leaves the test on a mismatch, so past this line a missing result is an expected
    // one and there is nothing more to compare.
    QCOMPARE(result.has_value(), !gross.isEmpty());
    if (result)
        QCOMPARE(*result, gross);
}

// The reverse of the gross price: 12,20 / 1,22 = 10,00. The rate is returned too, in normal form,
// so "05" comes back as "5" and a blank as "0".
void ArticleRulesTest::netPrice_data() {
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("rateBack");
    QTest::newRow("12,20 at 22") << "12,20"
                                 << "22"
                                 << "10,00"
                                 << "22";
    QTest::newRow("leading zero rate") << "10,50"
                                       << "05"
                                       << "10,00"
                                       << "5";
    QTest::newRow("empty rate copies") << "4,4"
                                       << " "
                                       << "4,40"
                                       << "0";
    // Undoes the 19,99 example of the gross price: 24,39 / 1,22 is about 19,992 and rounds to
    // 19,99, so the cent rounded up on the way there does not build up on the way back.
    QTest::newRow("24,39 at 22") << "24,39"
                                 << "22"
                                 << "19,99"
                                 << "22";
    QTest::newRow("unreadable gross") << "abc"
                                      << "22"
                                      << ""
                                      << "";
}

void ArticleRulesTest::netPrice() {
    QFETCH(QString, gross);
    QFETCH(QString, rate);
    QFETCH(QString, net);
    QFETCH(QString, rateBack);
    const std::optional<NetPrice> result = netPriceTexts(gross, rate);
    QCOMPARE(result.has_value(), !net.isEmpty());
    if (result) {
        QCOMPARE(result->net, net);
        QCOMPARE(result->rate, rateBack);
    }
}

// Cost times stock, rounded once at the end. 1,333 x 3 = 3,999 gives 4,00, whereas rounding the
// cost first would give 3,99; likewise 0,335 x 3 = 1,005 gives 1,01 and not 1,02. A negative stock
// gives a negative value.
void ArticleRulesTest::stockValue_data() {
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("value");
    QTest::newRow("2,50 x 3") << "2,50"
                              << "3"
                              << "7,50";
    QTest::newRow("1,333 x 3") << "1,333"
                               << "3"
                               << "4,00";
    QTest::newRow("0,335 x 3 half up") << "0,335"
                                       << "3"
                                       << "1,01";
    QTest::newRow("negative stock") << "2"
                                    << "-3"
                                    << "-6,00";
    QTest::newRow("empty boxes") << ""
                                 << ""
                                 << "0,00";
    // Only the comma is a decimal sign. A point makes the text unreadable instead of being taken
    // for a comma or a thousands separator.
    QTest::newRow("unreadable cost") << "2.5"
                                     << "3"
                                     << "";
    QTest::newRow("unreadable stock") << "2,5"
                                      << "tre"
                                      << "";
}

void ArticleRulesTest::stockValue() {
    QFETCH(QString, cost);
    QFETCH(QString, stock);
    QFETCH(QString, value);
    const std::optional<QString> result = stockValueText(cost, stock);
    QCOMPARE(result.has_value(), !value.isEmpty());
    if (result)
        QCOMPARE(*result, value);
}

// Rounds to a whole number by the same rule for halves as the prices, upwards: 2,5 gives 3 and
// -2,5 gives -2. Empty text is zero, and unreadable text gives no result.
void ArticleRulesTest::wholeNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("whole");
    QTest::newRow("2,5") << "2,5"
                         << "3";
    QTest::newRow("-2,5") << "-2,5"
                          << "-2";
    QTest::newRow("-3") << "-3"
                        << "-3";
    QTest::newRow("empty") << ""
                           << "0";
    QTest::newRow("unreadable") << "x"
                                << "";
}

void ArticleRulesTest::wholeNumber() {
    QFETCH(QString, text);
    QFETCH(QString, whole);
    const std::optional<QString> result = wholeNumberText(text);
    QCOMPARE(result.has_value(), !whole.isEmpty());
    if (result)
        QCOMPARE(*result, whole);
}

// Adds or subtracts a quantity. The total may fall below zero (5 - 8 = -3), and an empty quantity
// leaves the stock as it is.
void ArticleRulesTest::stockTotal_data() {
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<bool>("subtract");
    QTest::addColumn<QString>("total");
    QTest::newRow("5 + 3") << "5"
                           << "3" << false << "8";
    QTest::newRow("5 - 8") << "5"
                           << "8" << true << "-3";
    QTest::newRow("empty quantity") << "5"
                                    << "" << true << "5";
    // Fifteen digits fill the stock field completely and are far beyond a 32-bit integer, so the
    // sum has to be exact down to the last digit at that size.
    QTest::newRow("fifteen digits") << "999999999999999"
                                    << "1" << true << "999999999999998";
    QTest::newRow("unreadable") << "5"
                                << "a" << false << "";
}

void ArticleRulesTest::stockTotal() {
    QFETCH(QString, stock);
    QFETCH(QString, quantity);
    QFETCH(bool, subtract);
    QFETCH(QString, total);
    const std::optional<QString> result =
        stockTotalText(stock, quantity, subtract ? StockChange::Subtract : StockChange::Add);
    // One unreadable operand is enough to give no total; the readable stock is not returned in its
    // place.
    QCOMPARE(result.has_value(), !total.isEmpty());
    if (result)
        QCOMPARE(*result, total);
}

// Starts only a QCoreApplication, so these tests run without a display. A test that creates a
// widget does not belong here, because widgets need a QApplication.
QTEST_GUILESS_MAIN(ArticleRulesTest)
#include "test_article_rules.moc"
