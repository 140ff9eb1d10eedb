/*
 * Fixes the byte layout of a sale record, the path of a year file and the date and time texts
 * built from the boxes. The layout tests compare against literal numbers, because existing year
 * files can be read only while each field stays at its offset. The other tests feed rows of valid
 * and refused texts to functions that return an empty optional as refusal.
 */
#include "core/app_folder.h"
#include "core/dates.h"
#include "sales/sale_record.h"
#include "sales/year_files.h"

#include "harness.h"

#include <QTest>

using namespace sales;

class SaleRecordTest : public QObject {
    Q_OBJECT
private slots:
    void layoutOffsets();
    void eachFieldAtItsOffset();
    void yearPath_data();
    void yearPath();
    void saleDate_data();
    void saleDate();
    void saleTime();
};

// Each field takes one length byte plus its capacity, so an offset is the previous offset plus the
// previous capacity plus 1: MeseRit starts at 0 + 2 + 1 = 3 and AnnoRit at 3 + 10 + 1 = 14. The
// three arrays follow the order of the Field values and have to change together.
void SaleRecordTest::layoutOffsets() {
    // The whole table, so that a swapped or resized field fails here.
    const int offsets[] = {0,   3,   14,  19,  30,  33,   36,   42,   73,   124, 375,
                           391, 642, 893, 944, 961, 1012, 1063, 1094, 1145, 1396};
    const int capacities[] = {2,   10,  4,  10, 2,  2,  5,  30, 50,  250, 15,
                              250, 250, 50, 16, 50, 50, 30, 50, 250, 120};
    const char* names[] = {"GiornoRit", "MeseRit", "AnnoRit",   "DataRit",     "OreRit",   "MinutiRit",
                           "OraRit",    "Codice",  "Tipologia", "Descrizione", "Importo",  "Consegna",
                           "Pagamento", "Cliente", "CodFisc",   "Zona",        "Recapito", "TelCel",
                           "Email",     "Note",    "Operatore"};
    QCOMPARE(kLayout.fieldCount(), 21);
    for (int f = 0; f < FieldCount; ++f) {
        QCOMPARE(kLayout.offset(f), offsets[f]);
        QCOMPARE(kLayout.capacity(f), capacities[f]);
        QCOMPARE(QString::fromLatin1(kLayout.name(f)), QString::fromLatin1(names[f]));
    }
    // The last field closes the record: 1396 + 1 + 120 = 1517.
    QCOMPARE(kLayout.size(), 1517);
}

// Writes a different text into each field before reading any back, so a field that runs into its
// neighbour shows up. Field 20 holds "f20": the byte at 1396 is 3 and the letters start at 1397.
void SaleRecordTest::eachFieldAtItsOffset() {
    TSchedaVendita record(kLayout);
    for (int f = 0; f < FieldCount; ++f)
        record.setText(f, QStringLiteral("f%1").arg(f).left(kLayout.capacity(f)));
    const QByteArray& bytes = record.bytes();
    QCOMPARE(bytes.size(), 1517);
    for (int f = 0; f < FieldCount; ++f) {
        const QByteArray expected = QStringLiteral("f%1").arg(f).left(kLayout.capacity(f)).toLatin1();
        // The length goes through quint8 because char may be signed, and a length of 250 would
        // then read as -6.
        QCOMPARE(int(quint8(bytes[kLayout.offset(f)])), int(expected.size()));
        QCOMPARE(bytes.mid(kLayout.offset(f) + 1, expected.size()), expected);
    }
}

// A year is valid when it has exactly four ASCII digits. Its value is not checked, so "0000"
// passes, and blanks are not trimmed. The Arabic digits are there because a general Unicode digit
// test would accept them.
void SaleRecordTest::yearPath_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("valid");
    QTest::newRow("2026") << "2026" << true;
    QTest::newRow("0000") << "0000" << true;
    QTest::newRow("three digits") << "201" << false;
    QTest::newRow("five digits") << "20260" << false;
    QTest::newRow("blank inside") << "20 6" << false;
    QTest::newRow("blank around") << " 2026" << false;
    QTest::newRow("letters") << "20a6" << false;
    QTest::newRow("path") << "../x" << false;
    QTest::newRow("arabic digits") << QStringLiteral("\u0662\u0660\u0662\u0666") << false;
    QTest::newRow("empty") << "" << false;
}

void SaleRecordTest::yearPath() {
    QFETCH(QString, year);
    QFETCH(bool, valid);
    // Comes before yearFilePath because the expected path starts with the harness folder.
    Harness harness;
    const std::optional<QString> path = yearFilePath(year);
    QCOMPARE(path.has_value(), valid);
    if (valid)
        QCOMPARE(*path, harness.folder() + year + ".ven");
    // Building a path must not create the file.
    QVERIFY(!QFile::exists(harness.pathOf(year + ".ven")));
}

// The month name becomes two digits, ignoring case and surrounding blanks. The day is trimmed but
// not padded, so " 1" gives "1/12/2026". The two rows for 29 February differ only in the year,
// 2026 being a common year and 2024 a leap year.
void SaleRecordTest::saleDate_data() {
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("expected"); // empty: refused
    QTest::newRow("5 March") << "05"
                             << "Marzo"
                             << "2017"
                             << "05/03/2017";
    QTest::newRow("month any case, blanks") << " 1"
                                            << "  dicembre "
                                            << "2026"
                                            << "1/12/2026";
    QTest::newRow("31 February") << "31"
                                 << "Febbraio"
                                 << "2026"
                                 << "";
    QTest::newRow("29 February common") << "29"
                                        << "Febbraio"
                                        << "2026"
                                        << "";
    QTest::newRow("29 February leap") << "29"
                                      << "Febbraio"
                                      << "2024"
                                      << "29/02/2024";
    QTest::newRow("31 April") << "31"
                              << "Aprile"
                              << "2026"
                              << "";
    QTest::newRow("not a month") << "01"
                                 << "Marzo2"
                                 << "2026"
                                 << "";
    QTest::newRow("upper case") << "01"
                                << "MARZO"
                                << "2026"
                                << "01/03/2026";
    QTest::newRow("day empty") << ""
                               << "Marzo"
                               << "2026"
                               << "";
}

void SaleRecordTest::saleDate() {
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, expected);
    const std::optional<QString> date = buildSaleDate(day, month, year);
    // A refused date is an empty optional, which value_or turns into the empty text used by the
    // rows.
    QCOMPARE(date.value_or(QString()), expected);
}

// Both parts are trimmed before they are joined. The loop then ties each month name to its number
// with a leading zero: index 2, "Marzo", gives "03".
void SaleRecordTest::saleTime() {
    QCOMPARE(buildSaleTime(QStringLiteral(" 09"), QStringLiteral("07 ")), QStringLiteral("09:07"));
    for (int m = 0; m < 12; ++m)
        QCOMPARE(*monthNumber(MonthNames()[m]), QStringLiteral("%1").arg(m + 1, 2, 10, QLatin1Char('0')));
}

QTEST_MAIN(SaleRecordTest)
#include "test_sale_record.moc"
