/*
 * Tests the functions behind the sales windows directly, without opening a window: save checks,
 * stored records, mail, list lines, totals, grid columns, the printed sheet and stock. The check
 * tests start from goodSale, which passes, and spoil one box at a time, so a refusal can only come
 * from that box. Tests that need stored sales build records with saleWith, and the totals read
 * them from files in a harness folder. Expected texts are written out in full because users see
 * them and the archive stores some of them.
 */
#include "core/archive.h"
#include "core/dates.h"
#include "sales/article_import.h"
#include "sales/sale_lines.h"
#include "sales/sale_record.h"
#include "sales/sale_rules.h"
#include "sales/sale_sheet.h"
#include "sales/sale_totals.h"
#include "sales/sales_grid.h"
#include "warehouse/article_record.h"

#include "harness.h"

#include <QTest>
#include <QUrlQuery>

using namespace sales;

namespace {

// A sale that passes every check.
SaleTexts goodSale() {
    // DataRit and OraRit stay empty on purpose: the save check builds the date and saleRecord
    // builds the time from their parts.
    SaleTexts s;
    s[GiornoRit] = "05";
    s[MeseRit] = "Marzo";
    s[AnnoRit] = "2017";
    s[OreRit] = "09";
    s[MinutiRit] = "07";
    s[Codice] = "ART-1";
    s[Tipologia] = "Servizio";
    s[Descrizione] = "Revisione";
    s[Importo] = "12,50";
    s[Consegna] = "A mano";
    s[Pagamento] = "Contanti";
    s[Cliente] = "Rossi Mario";
    s[CodFisc] = "RSSMRA80A01H501U";
    s[Zona] = "Nord";
    s[Recapito] = "Ufficio";
    s[TelCel] = "333 1234567";
    s[Email] = "mario@example.com";
    s[Note] = "Nessuna";
    s[Operatore] = "Bianchi";
    return s;
}

// Fields that are not named keep the state of a fresh record. The texts go in without any check,
// so a test can store an amount or a date that the card would refuse.
Record saleWith(std::initializer_list<std::pair<Field, QString>> values) {
    Record record(kLayout);
    for (const auto& [field, text] : values)
        record.setText(field, text);
    return record;
}

// Replaces any existing file, and the order of the vector gives the record numbers, counted from
// 1. The file is closed when the function returns, before the code under test opens it.
void writeSales(const QString& path, const std::vector<Record>& records) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (const Record& r : records)
        file.write(r.bytes());
}

} // namespace

// The slots ending in _data supply rows to the slot of the same name without the suffix. No state
// is kept in the class, so each test sets up what it needs.
class SaleRulesTest : public QObject {
    Q_OBJECT
private slots:
    void cardChecksInOrder_data();
    void cardChecksInOrder();
    void quickChecksInOrder_data();
    void quickChecksInOrder();
    void monthAndDateChecks();
    void savedRecordBytes();
    void storedAmounts_data();
    void storedAmounts();
    void mailChecksAndLink();
    void searchAndTotalLines();
    void customerTotal();
    void customerTotalOnMissingFileCreatesIt();
    void gridColumnsAndSelection();
    void saleSheetModel();
    void stockDecrease_data();
    void stockDecrease();
    void quantityNormaliser();
};

// Each row empties (or shortens) one box of an otherwise good sale: the refusal names that box.
void SaleRulesTest::cardChecksInOrder_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The cast to int matches the type declared for the column, which Qt Test compares when a row
    // is filled. The texts go through fromUtf8 because the messages contain accented letters.
    const auto row = [](const char* name, Field f, const char* text, const char* message) {
        QTest::newRow(name) << int(f) << QString::fromUtf8(text) << QString::fromUtf8(message);
    };
    // A single blank counts as empty, so this gives the message for a missing day and not the one
    // about two digits.
    row("day", GiornoRit, " ",
        "Attenzione: per salvare la scheda è necessario indicare il giorno della data di vendita.");
    row("day short", GiornoRit, "5",
        "Attenzione: per salvare la scheda è necessario indicare il giorno della data di vendita usando due "
        "cifre.");
    row("month", MeseRit, "",
        "Attenzione: per salvare la scheda è necessario indicare il mese della data di vendita.");
    // Hour and minute are both tested for being empty before either is tested for its length. The
    // rows follow this order, which is also the order of the checks.
    row("hour", OreRit, "", "Attenzione: per salvare la scheda è necessario indicare l'ora della vendita.");
    row("minute", MinutiRit, "",
        "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora della vendita.");
    row("hour short", OreRit, "9",
        "Attenzione: per salvare la scheda è necessario indicare l'ora della vendita usando due cifre.");
    row("minute short", MinutiRit, "7",
        "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora della vendita usando due "
        "cifre.");
    row("code", Codice, "",
        "Attenzione: per salvare la scheda è necessario indicare il codice dell'articolo venduto.");
    row("type", Tipologia, "",
        "Attenzione: per salvare la scheda è necessario indicare la tipologia dell'articolo venduto.");
    row("customer", Cliente, "",
        "Attenzione: per salvare la scheda è necessario indicare cognome e nome del cliente.");
    row("tax code", CodFisc, "",
        "Attenzione: per salvare la scheda è necessario indicare il codice fiscale del cliente.");
}

// Checks message, focus and kind for one spoiled box, then empties the later boxes too and expects
// the same message. This works because the Field values of the checked boxes rise in the order of
// the checks.
void SaleRulesTest::cardChecksInOrder() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    SaleTexts sale = goodSale();
    sale[field] = text;
    SaveCheck check = checkCardSave(sale);
    QVERIFY(check.refusal);
    QCOMPARE(check.refusal->text, message);
    QCOMPARE(int(check.refusal->focus), field);
    QCOMPARE(check.refusal->kind, platform::MessageKind::Warning);
    // The order: with every later box empty as well, this check still comes first.
    for (int f : {int(GiornoRit), int(MeseRit), int(OreRit), int(MinutiRit), int(Codice), int(Tipologia),
                  int(Cliente), int(CodFisc)})
        if (f > field && f != MinutiRit && f != OreRit)
            sale[f].clear();
    // The loop leaves hour and minute filled. In the row with hour "9", an empty minute would be
    // refused first, because the missing minute is checked before the short hour.
    check = checkCardSave(sale);
    QCOMPARE(check.refusal->text, message);
    // Without this, a goodSale that is itself refused could go unnoticed behind the other results.
    QVERIFY(!checkCardSave(goodSale()).refusal);
}

// The quick save checks the year as well, and does so first, since here it is a text that can be
// wrong. Some messages are also worded differently from those of the card, so the two tables
// cannot be merged.
void SaleRulesTest::quickChecksInOrder_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const auto row = [](const char* name, Field f, const char* text, const char* message) {
        QTest::newRow(name) << int(f) << QString::fromUtf8(text) << QString::fromUtf8(message);
    };
    // Too short, too long and not numeric all lead to this one message.
    const char* year =
        "Attenzione: per salvare la scheda è necessario indicare l'anno solare utilizzando quattro cifre.";
    row("year short", AnnoRit, "201", year);
    row("year long", AnnoRit, "20177", year);
    row("year letters", AnnoRit, "20a7", year);
    row("day", GiornoRit, "",
        "Attenzione: per salvare la scheda è necessario indicare il giorno della vendita.");
    row("day short", GiornoRit, "5",
        "Attenzione: per salvare la scheda è necessario indicare il giorno della vendita usando due cifre.");
    row("month", MeseRit, "",
        "Attenzione: per salvare la scheda è necessario indicare il mese della vendita.");
    row("hour", OreRit, "", "Attenzione: per salvare la scheda è necessario indicare l'ora della vendita.");
    row("minute", MinutiRit, "",
        "Attenzione: per salvare la scheda è necessario indicare i minuti primi dell'ora della vendita.");
    row("hour short", OreRit, "9",
        "Attenzione: per salvare la scheda è necessario indicare l'ora della vendita usando due cifre.");
    row("minute short", MinutiRit, "7",
        "Attenzione: per salvare la scheda è necessario indicare i minuti prima dell'ora della vendita "
        "usando due "
        "cifre.");
    row("code", Codice, "",
        "Attenzione: per salvare la scheda è necessario indicare il codice dell'articolo venduto.");
    row("type", Tipologia, "",
        "Attenzione: per salvare la scheda è necessario indicare la tipologia dell'articolo venduto.");
    row("customer", Cliente, "",
        "Attenzione: per salvare la scheda è necessario indicare cognome e nome del cliente.");
    row("tax code", CodFisc, "",
        "Attenzione: per salvare la scheda è necessario indicare il codice fiscale del cliente.");
}

// Every row starts from a fresh good sale, so here the other boxes stay valid while one is tested.
void SaleRulesTest::quickChecksInOrder() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    SaleTexts sale = goodSale();
    sale[field] = text;
    const SaveCheck check = checkQuickSave(sale);
    QVERIFY(check.refusal);
    QCOMPARE(check.refusal->text, message);
    QCOMPARE(int(check.refusal->focus), field);
    QVERIFY(!checkQuickSave(goodSale()).refusal);
}

// Covers the checks that need several boxes together, after each box has passed on its own. One
// sale is changed step by step, so each part depends on the values set before it.
void SaleRulesTest::monthAndDateChecks() {
    SaleTexts sale = goodSale();
    // Not empty, so it passes the check for a missing month, but it is no month name. No date can
    // be built from it, which is why builtDate stays empty.
    sale[MeseRit] = "Marz";
    SaveCheck check = checkCardSave(sale);
    QCOMPARE(check.refusal->text,
             QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter "
                            "salvare la scheda è necessario indicare una data valida."));
    QCOMPARE(check.refusal->focus, MeseRit);
    QVERIFY(check.builtDate.isEmpty());

    sale[MeseRit] = "Febbraio";
    sale[GiornoRit] = "31";
    // The same date is tried on the quick save to show that both checks refuse it alike.
    check = checkQuickSave(sale);
    QCOMPARE(check.refusal->kind, platform::MessageKind::Plain);
    QCOMPARE(check.refusal->text,
             QStringLiteral("Attenzione: la data 31/02/2017 non esiste.\n\r\n\rPer poter salvare "
                            "la scheda è necessario indicare una data valida."));
    QCOMPARE(check.refusal->focus, GiornoRit);
    // The card shows the built date although nothing is saved.
    QCOMPARE(check.builtDate, QStringLiteral("31/02/2017"));

    // 29 February is refused in 2017 and accepted below once the year becomes 2024, with nothing
    // else changed.
    sale[GiornoRit] = "29";
    QVERIFY(checkCardSave(sale).refusal);
    sale[AnnoRit] = "2024";
    check = checkCardSave(sale);
    QVERIFY(!check.refusal);
    QCOMPARE(check.builtDate, QStringLiteral("29/02/2024"));
}

// Takes the path of a real save: the check builds the date, and saleRecord combines it with the
// boxes into 1517 bytes. The boxes hold no time text, so "09:07" must have been built from hour
// and minute.
void SaleRulesTest::savedRecordBytes() {
    SaleTexts sale = goodSale();
    sale[Cliente] = "  Rossi Mario  ";
    // Longer than the 250 characters of the field, so the text has to be cut there. Running on
    // would overwrite the length byte of Importo, which follows at once.
    sale[Descrizione] = QString(300, QLatin1Char('d'));
    const Record record = saleRecord(sale, checkCardSave(sale).builtDate);
    QCOMPARE(record.bytes().size(), 1517);
    QCOMPARE(record.trimmed(DataRit), QStringLiteral("05/03/2017"));
    QCOMPARE(record.trimmed(OraRit), QStringLiteral("09:07"));
    QCOMPARE(record.trimmed(MeseRit), QStringLiteral("Marzo"));
    QCOMPARE(record.trimmed(Cliente), QStringLiteral("Rossi Mario"));
    QCOMPARE(record.trimmed(Descrizione), QString(250, QLatin1Char('d')));
    // Every other field at its own offset, as typed.
    for (int f :
         {int(Codice), int(Tipologia), int(Importo), int(Consegna), int(Pagamento), int(CodFisc), int(Zona),
          int(Recapito), int(TelCel), int(Email), int(Note), int(Operatore), int(GiornoRit), int(AnnoRit)}) {
        // Latin-1 uses one byte for each character, so the size of this array is also the value
        // expected in the length byte.
        const QByteArray expected = sale[f].toLatin1();
        QCOMPARE(int(quint8(record.bytes()[kLayout.offset(f)])), int(expected.size()));
        QCOMPARE(record.bytes().mid(kLayout.offset(f) + 1, expected.size()), expected);
    }
}

// A readable amount is stored as typed, apart from the blanks around it, with no rounding and no
// added decimals. Anything else becomes "0,00", including "12.50", since the decimal sign is the
// comma.
void SaleRulesTest::storedAmounts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << ""
                           << "0,00";
    QTest::newRow("blanks") << "   "
                            << "0,00";
    QTest::newRow("unreadable") << "12.50"
                                << "0,00";
    QTest::newRow("letters") << "abc"
                             << "0,00";
    QTest::newRow("one decimal kept") << "12,2"
                                      << "12,2";
    QTest::newRow("trimmed") << " 7 "
                             << "7";
    QTest::newRow("many decimals kept") << "1,23456"
                                        << "1,23456";
}

void SaleRulesTest::storedAmounts() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(storedAmount(typed), stored);
}

// Starts with all nine required boxes blank and fills them one at a time. Pass i must be refused
// for box i, which proves the order of the checks along with their texts.
void SaleRulesTest::mailChecksAndLink() {
    const Field order[] = {GiornoRit,   MeseRit, OreRit,  MinutiRit, Codice,
                           Descrizione, Importo, Cliente, Email};
    // Matched to order by index, so the two arrays have to change together.
    const char* stems[] = {"il giorno della data di vendita",
                           "il mese della data di vendita",
                           "l'ora della vendita",
                           "i minuti primi dell'ora della vendita",
                           "il codice dell'articolo venduto",
                           "la descrizione dell'articolo venduto",
                           "il prezzo dell'articolo venduto",
                           "cognome e nome del cliente",
                           "l'indirizzo e-mail del cliente"};
    SaleTexts sale = goodSale();
    for (Field f : order)
        sale[f] = " ";
    for (int i = 0; i < 9; ++i) {
        const std::optional<Refusal> refusal = checkConfirmationMail(sale);
        QVERIFY(refusal);
        QCOMPARE(refusal->text, QStringLiteral("Attenzione: per inviare l'e-mail è necessario indicare ") +
                                    QString::fromUtf8(stems[i]) + QLatin1Char('.'));
        QCOMPARE(refusal->focus, order[i]);
        // Restores the box just refused, so that the next pass gets as far as the next check.
        sale[order[i]] = goodSale()[order[i]];
    }
    // Type, year and tax code are not needed.
    sale[Tipologia].clear();
    sale[CodFisc].clear();
    QVERIFY(!checkConfirmationMail(sale));

    // These texts contain characters that have a meaning in a link. The ampersand and question
    // mark belong to the description, and the "&cc=" to the address, and neither may turn into a
    // separate part of the link.
    sale[Descrizione] = "Kit & cavo?";
    sale[Email] = " a@b.it&cc=x@y.it ";
    const QString body = confirmationMailBody(sale);
    QCOMPARE(body, QStringLiteral(
                       "Gentile Sig. Rossi Mario, con la presente le confermiamo la corretta registrazione "
                       "del suo acquisto effettuato in data 05 Marzo 2017 alle ore 09:07 relativo "
                       "all'articolo con codice n. ART-1 al prezzo convenuto di euro 12,50 con le seguenti "
                       "caratteristiche: Kit & cavo?. Ringraziandola per la preferenza accordataci, le "
                       "porgiamo cordiali saluti."));
    const QUrl link(confirmationMailLink(sale));
    QCOMPARE(link.scheme(), QStringLiteral("mailto"));
    // The whole address, trimmed, stays in the path, including the part that looks like a copy
    // recipient.
    QCOMPARE(link.path(), QStringLiteral("a@b.it&cc=x@y.it"));
    const QUrlQuery query(link);
    // Exactly two items, subject and body. A third would mean that an ampersand from the boxes had
    // been left unescaped.
    QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 2);
    QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), QStringLiteral("Conferma acquisto"));
    QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded), body);
}

void SaleRulesTest::searchAndTotalLines() {
    const Record sale = saleWith({{DataRit, "05/03/2017"},
                                  {OraRit, "09:07"},
                                  {Codice, "C23456789012345678901234"},
                                  {Cliente, "Rossi Mario Giovanni Battista Francesco"},
                                  {CodFisc, "RSSMRA80A01H501U"},
                                  {Recapito, "Ufficio"},
                                  {Importo, "12,50"},
                                  {Tipologia, "Servizio"},
                                  {Descrizione, "Revisione annuale"}});
    QCOMPARE(
        saleSearchLine(sale.view()),
        QStringLiteral("Data: 05/03/2017  Ora: 09:07  Cod. art. C234567890123456789012  Cliente: Rossi Mario "
                       "Giovanni Battista   CF: RSSMRA80A01H501U  Tel. Ufficio"));
    QCOMPARE(
        customerTotalLine(sale.view()),
        QStringLiteral("Data: 05/03/2017  Ora: 09:07  Cod. art. C2345678901234567890  € 12,50         Tipo: "
                       "Servizio                   Revisione annuale"));

    Record article(warehouse::kLayout);
    article.setText(warehouse::Codice, "A1");
    article.setText(warehouse::Descrizione, "Lampada");
    article.setText(warehouse::Prezzo, "10,00");
    article.setText(warehouse::Prezzo_con_Iva, "12,20");
    article.setText(warehouse::Giacenza, "4");
    // Code, description and price fill 30, 45 and 15 characters: "A1" gets 28 blanks, "Lampada" 38
    // and "10,00" 10. The price shown is Prezzo, not the 12,20 of Prezzo_con_Iva.
    QCOMPARE(articleImportLine(article.view()), QString("A1") + QString(28, ' ') + "  Lampada" +
                                                    QString(38, ' ') + "  Prezzo: 10,00" + QString(10, ' ') +
                                                    "  Giacenza: 4");
}

// Five sales, three of which belong to the customer. The code searched for is trimmed, but case
// matters, so the lower-case record is left out. The amount that cannot be read is listed but adds
// nothing: 10,50 + 4,5 + 0 = 15,00.
void SaleRulesTest::customerTotal() {
    Harness harness;
    const QString cf = "RSSMRA80A01H501U";
    writeSales(harness.pathOf("2026.ven"),
               {saleWith({{CodFisc, cf}, {Importo, "10,50"}, {DataRit, "02/01/2026"}}),
                saleWith({{CodFisc, cf}, {Importo, "4,5"}, {DataRit, "01/02/2026"}}),
                saleWith({{CodFisc, "rssmra80a01h501u"}, {Importo, "100"}}),
                saleWith({{CodFisc, cf}, {Importo, "non leggibile"}, {DataRit, "03/01/2026"}}),
                saleWith({{CodFisc, "ALTRO"}, {Importo, "7"}})});
    CustomerTotal total = customerSalesTotal(harness.pathOf("2026.ven"), " " + cf + " ");
    QVERIFY(!total.failed);
    QCOMPARE(total.total, QStringLiteral("15,00"));
    QCOMPARE(total.lines.size(), std::size_t(3));
    // Sorted as text: by day first.
    QVERIFY(total.lines[0].text.startsWith("Data: 01/02/2026"));
    // The record number is the position in the file, counted from 1, and not the place in the
    // sorted list. The line shown first comes from the second record.
    QCOMPARE(total.lines[0].record, 2);
    QVERIFY(total.lines[2].text.startsWith("Data: 03/01/2026"));

    // 0.1 and 0.2 have no exact binary form, and as doubles they add up to slightly more than 0.3.
    // The total must still read 0,30.
    writeSales(harness.pathOf("2027.ven"),
               {saleWith({{CodFisc, cf}, {Importo, "0,1"}}), saleWith({{CodFisc, cf}, {Importo, "0,2"}})});
    QCOMPARE(customerSalesTotal(harness.pathOf("2027.ven"), cf).total, QStringLiteral("0,30"));
    // The total has at least two decimals and here is rounded to four: 1234.56789 becomes
    // 1234,5679.
    QCOMPARE(totalText(0), QStringLiteral("0,00"));
    QCOMPARE(totalText(1234.56789), QStringLiteral("1234,5679"));
}

// A year without a file is not an error: the result is an empty list with a total of 0,00, and an
// empty file is left behind. Only a path that cannot be opened as a file sets failed.
void SaleRulesTest::customerTotalOnMissingFileCreatesIt() {
    Harness harness;
    const CustomerTotal total = customerSalesTotal(harness.pathOf("2030.ven"), "X");
    QVERIFY(!total.failed);
    QCOMPARE(total.total, QStringLiteral("0,00"));
    QVERIFY(total.lines.empty());
    QVERIFY(QFile::exists(harness.pathOf("2030.ven")));
    // A folder in the file's place: the listing fails, nothing is created over it.
    QDir(harness.folder()).mkdir("2031.ven");
    QVERIFY(customerSalesTotal(harness.pathOf("2031.ven"), "X").failed);
    QVERIFY(QFileInfo(harness.pathOf("2031.ven")).isDir());
}

// The grid and the exported sheet share one table of columns, checked here value by value. The
// second half tests how a record is chosen by day, month or year.
void SaleRulesTest::gridColumnsAndSelection() {
    const std::span<const ExportColumn> columns = salesColumns();
    QCOMPARE(columns.size(), std::size_t(16));
    // The arrays are matched by index with the 16 columns. The separate parts of date and time
    // have no column of their own, so five of the 21 fields are absent.
    const Field fields[] = {DataRit, OraRit,  Codice, Tipologia, Descrizione, Importo, Consegna, Pagamento,
                            Cliente, CodFisc, Zona,   Recapito,  TelCel,      Email,   Note,     Operatore};
    const int widths[] = {150, 150, 180, 250, 300, 150, 250, 250, 250, 180, 250, 220, 220, 250, 300, 250};
    // The exported sheet has its own widths: the code column, for example, is 180 in the grid and
    // 200 in the sheet.
    const int exportWidths[] = {150, 150, 200, 250, 300, 200, 250, 250,
                                250, 200, 250, 200, 200, 250, 300, 250};
    for (int c = 0; c < 16; ++c) {
        QCOMPARE(columns[c].cell.field, int(fields[c]));
        QCOMPARE(columns[c].gridWidth, widths[c]);
        QCOMPARE(columns[c].sheetWidth, exportWidths[c]);
        // Only these four can be changed in the grid. The parts of the date, the amount and the
        // customer's data are not among them.
        QCOMPARE(columns[c].editable,
                 fields[c] == OraRit || fields[c] == TelCel || fields[c] == Note || fields[c] == Operatore);
        if (fields[c] != Operatore)
            QCOMPARE(QString::fromUtf8(columns[c].gridTitle), QString::fromUtf8(columns[c].sheetTitle));
    }
    QCOMPARE(QString::fromUtf8(columns[15].gridTitle), QStringLiteral("Operatore / Agente"));
    QCOMPARE(QString::fromUtf8(columns[15].sheetTitle), QStringLiteral("Operatore o agente"));
    QCOMPARE(QString::fromUtf8(columns[6].gridTitle), QStringLiteral("Modalità di consegna"));

    // The parts say 5 March while DataRit says 6 April, so a selection that read the date text
    // would give the opposite answers below. The blanks and the capital in " Marzo " show that the
    // month is compared trimmed and without regard to case.
    const Record march =
        saleWith({{GiornoRit, "05"}, {MeseRit, " Marzo "}, {AnnoRit, "2026"}, {DataRit, "06/04/2026"}});
    SalesSelection day{SalesSelection::Period::Day, "2026", "marzo", "05"};
    QVERIFY(selects(day, march.view()));
    // 06 is the day in DataRit, not in GiornoRit, so the record must no longer be selected.
    day.day = "06";
    QVERIFY(!selects(day, march.view()));
    SalesSelection month{SalesSelection::Period::Month, "2026", "marzo", ""};
    QVERIFY(selects(month, march.view()));
    month.month = "aprile"; // the date text is not used
    QVERIFY(!selects(month, march.view()));
    // The right month in the wrong year is refused too, because a month selection compares both.
    month.year = "2025";
    month.month = "marzo";
    QVERIFY(!selects(month, march.view()));
    // A year selection ignores month and day, which are left empty here.
    QVERIFY(selects(SalesSelection{SalesSelection::Period::Year, "2026", "", ""}, march.view()));
    QVERIFY(!selects(SalesSelection{SalesSelection::Period::Year, "2025", "", ""}, march.view()));
    QCOMPARE(upperMonthNames().first(), QStringLiteral("GENNAIO"));
    QCOMPARE(upperMonthNames().last(), QStringLiteral("DICEMBRE"));
    QCOMPARE(upperMonthNames().size(), 12);
}

// Goes through both steps of the sheet: saleSheetValues turns the sale into twelve texts, and
// buildSaleSheet places them twice on a single page.
void SaleRulesTest::saleSheetModel() {
    SaleTexts sale;
    SaleSheetValues values = saleSheetValues(sale);
    // With an empty sale the fixed words still stand and only the values are missing.
    QCOMPARE(values[1], QStringLiteral("Codice:  "
                                       "   -   Importo:  € "
                                       "   -   Tipologia:  "));
    sale = goodSale();
    values = saleSheetValues(sale);
    QCOMPARE(values[0], QStringLiteral("05 Marzo 2017   -   Ora:  09:07"));
    QCOMPARE(values[1], QStringLiteral("Codice:  ART-1   -   Importo:  € 12,50   -   Tipologia:  Servizio"));
    // Listed from the top of the sheet to the bottom, matching the memo names below by index. The
    // first two entries join several fields, so they are taken from values after being checked
    // above.
    const QString expected[12] = {values[0],     values[1],           "Revisione",        "A mano",
                                  "Contanti",    "Rossi Mario",       "RSSMRA80A01H501U", "Ufficio",
                                  "333 1234567", "mario@example.com", "Nessuna",          "Bianchi"};
    // The time is passed in rather than read from the clock, so the footer can be compared
    // exactly. The single-digit hour, minute and second show that each is padded to two digits.
    const QDateTime at(QDate(2026, 12, 31), QTime(9, 5, 3));
    const platform::ReportDocument document = buildSaleSheet(values, at);
    QCOMPARE(document.name, QStringLiteral("Scheda articolo"));
    QCOMPARE(document.pages.size(), std::size_t(1));
    const platform::ReportPage& page = document.pages[0];
    QCOMPARE(page.orientation, QPageLayout::Portrait);
    const char* memos[12] = {"txtData",      "txtArticolo", "txtDescrizione", "txtConsegna",
                             "txtPagamento", "txtCliente",  "txtCodFisc",     "txtRecapito",
                             "txtTelCel",    "txtEmail",    "txtNote",        "txtOperatore"};
    for (int row = 0; row < 12; ++row) {
        const platform::ReportItem* a = page.find(QLatin1String(memos[row]) + "_A");
        const platform::ReportItem* b = page.find(QLatin1String(memos[row]) + "_B");
        // find returns a pointer, so both are tested before their items are read.
        QVERIFY(a && b);
        QCOMPARE(a->text, expected[row]);
        QCOMPARE(b->text, expected[row]);
        QCOMPARE(a->wordWrap, false);
        // Positions are kept in report units and divided back into millimetres. Rows are 5 mm
        // apart, so row 11 lies at 7 + 55 = 62 mm in the upper copy and at 115 + 55 = 170 mm in
        // the lower one.
        QCOMPARE(a->rect.top() / platform::kReportUnitsPerMm, 7.0 + 5 * row);
        QCOMPARE(b->rect.top() / platform::kReportUnitsPerMm, 115.0 + 5 * row);
        QCOMPARE(a->rect.left() / platform::kReportUnitsPerMm, 44.0);
    }
    QCOMPARE(page.find("titFirma_A")->text, QStringLiteral("FIRMA DELL'OPERATORE / AGENTE:"));
    QCOMPARE(page.find("titFirma_B")->text, QStringLiteral("FIRMA DEL CLIENTE:"));
    QCOMPARE(page.find("titCopia_A")->text, QStringLiteral("COPIA PER IL CLIENTE"));
    QCOMPARE(page.find("titCopia_B")->text, QStringLiteral("COPIA PER LA DITTA"));
    QCOMPARE(page.find("titCopia_B")->rect.top() / platform::kReportUnitsPerMm, 182.0);
    // The titles are numbered from 1 and the memos from 0, so title 06 belongs to index 5, the
    // customer.
    QCOMPARE(page.find("titRiga06_A")->text, QStringLiteral("Cognome e nome cliente:"));
    QCOMPARE(page.find("txtCalce")->text,
             QStringLiteral("Stampa eseguita in data 31/12/2026 alle ore 09:05:03"));
}

// The new value is the remaining stock times the cost: 10 - 1 = 9, and 9 * 2,50 = 22,50. The
// quantity must be a whole number from 1 up to six digits and no more than the stock, while the
// stock itself may have decimals.
void SaleRulesTest::stockDecrease_data() {
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("newStock"); // empty: refused
    QTest::addColumn<QString>("newValue");
    QTest::newRow("one of ten") << "10"
                                << "2,50"
                                << "1"
                                << "9"
                                << "22,50";
    QTest::newRow("last one") << "1"
                              << "3"
                              << "1"
                              << "0"
                              << "0,00";
    QTest::newRow("none left") << "0"
                               << "3"
                               << "1"
                               << ""
                               << "";
    QTest::newRow("more than stock") << "2"
                                     << "3"
                                     << "3"
                                     << ""
                                     << "";
    QTest::newRow("decimal stock") << "10,5"
                                   << "2"
                                   << "2"
                                   << "8,5"
                                   << "17,00";
    // A cost that is empty or cannot be read counts as zero and does not stop the sale, whereas an
    // unreadable stock does.
    QTest::newRow("empty cost") << "10"
                                << ""
                                << "4"
                                << "6"
                                << "0,00";
    QTest::newRow("unreadable cost") << "10"
                                     << "n/d"
                                     << "4"
                                     << "6"
                                     << "0,00";
    QTest::newRow("unreadable stock") << "dieci"
                                      << "1"
                                      << "1"
                                      << ""
                                      << "";
    QTest::newRow("empty quantity") << "10"
                                    << "1"
                                    << ""
                                    << ""
                                    << "";
    QTest::newRow("zero") << "10"
                          << "1"
                          << "0"
                          << ""
                          << "";
    QTest::newRow("negative") << "10"
                              << "1"
                              << "-1"
                              << ""
                              << "";
    QTest::newRow("comma") << "10"
                           << "1"
                           << "2,5"
                           << ""
                           << "";
    // The stock is larger than the quantity, so the refusal can only come from the seventh digit.
    QTest::newRow("seven digits") << "99999999"
                                  << "1"
                                  << "1000000"
                                  << ""
                                  << "";
    // The largest quantity accepted, which also brings the stock down to exactly zero.
    QTest::newRow("six digits") << "999999"
                                << "1"
                                << "999999"
                                << "0"
                                << "0,00";
    // Stock and quantity are fine here, but 999998 * 99999999999 has 17 digits before the comma,
    // and a value that long is refused as a whole instead of being cut.
    QTest::newRow("value too long") << "999999"
                                    << "99999999999"
                                    << "1"
                                    << ""
                                    << "";
}

void SaleRulesTest::stockDecrease() {
    QFETCH(QString, stock);
    QFETCH(QString, cost);
    QFETCH(QString, quantity);
    QFETCH(QString, newStock);
    QFETCH(QString, newValue);
    const std::optional<StockDecrease> result = lowerStock(stock, cost, quantity);
    // An empty newStock in the row stands for a refusal. "0" is a real result, so selling the last
    // piece is not mistaken for one.
    QCOMPARE(result.has_value(), !newStock.isEmpty());
    if (result) {
        QCOMPARE(result->stock, newStock);
        QCOMPARE(result->value, newValue);
    }
}

// Zeros after the comma are dropped, together with the comma when nothing follows it. A blank text
// stays empty while an unreadable one becomes "0", so a caller can still tell the two apart.
void SaleRulesTest::quantityNormaliser() {
    QCOMPARE(normalizedQuantity("1,50"), QStringLiteral("1,5"));
    QCOMPARE(normalizedQuantity("2,00"), QStringLiteral("2"));
    QCOMPARE(normalizedQuantity("  "), QString());
    QCOMPARE(normalizedQuantity("x"), QStringLiteral("0"));
}

QTEST_MAIN(SaleRulesTest)
#include "test_sale_rules.moc"
