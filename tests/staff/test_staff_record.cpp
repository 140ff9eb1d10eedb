#include "core/record.h"
#include "staff/staff_record.h"

#include <QTest>

using namespace staff;

class StaffRecordTest : public QObject {
    Q_OBJECT
private slots:
    void layoutIsPinned_data();
    void layoutIsPinned();
    void recordSize();
};

void StaffRecordTest::layoutIsPinned_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("offset");
    const struct {
        Field field;
        const char* name;
        int capacity;
        int offset;
    } rows[] = {
        {Cognome, "Cognome", 50, 0},
        {Nome, "Nome", 50, 51},
        {CodFisc, "CodFisc", 16, 102},
        {Sesso, "Sesso", 1, 119},
        {DataNasc, "DataNasc", 10, 121},
        {ComuneNasc, "ComuneNasc", 50, 132},
        {ProvNasc, "ProvNasc", 2, 183},
        {Iva, "Iva", 11, 186},
        {Indirizzo, "Indirizzo", 50, 198},
        {Cap, "Cap", 5, 249},
        {ComuneRes, "ComuneRes", 50, 255},
        {ProvRes, "ProvRes", 2, 306},
        {Stato, "Stato", 50, 309},
        {Familiari, "Familiari", 250, 360},
        {Recapito, "Recapito", 50, 611},
        {TelCasa, "TelCasa", 50, 662},
        {TelCel, "TelCel", 50, 713},
        {TelUff, "TelUff", 50, 764},
        {Fax, "Fax", 50, 815},
        {Email, "Email", 50, 866},
        {Qualifiche, "Qualifiche", 250, 917},
        {Professione, "Professione", 50, 1168},
        {Iban, "Iban", 27, 1219},
        {Intestatario, "Intestatario", 50, 1247},
        {Banca, "Banca", 50, 1298},
        {Carta, "Carta", 50, 1349},
        {ScadeCarta, "ScadeCarta", 10, 1400},
        {Prodotti, "Prodotti", 250, 1411},
        {Pagamento, "Pagamento", 120, 1662},
        {Note, "Note", 250, 1783},
        {TipoDoc, "TipoDoc", 50, 2034},
        {NumDoc, "NumDoc", 50, 2085},
        {EnteRil, "EnteRil", 50, 2136},
        {DataRil, "DataRil", 10, 2187},
        {DataSca, "DataSca", 10, 2198},
        {Codice, "Codice", 30, 2209},
        {Categoria, "Categoria", 50, 2240},
        {Zona, "Zona", 50, 2291},
        {Acquisto, "Acquisto", 50, 2342},
        {Decorrenza, "Decorrenza", 10, 2393},
        {Scadenza, "Scadenza", 10, 2404},
        {Preavviso, "Preavviso", 3, 2415},
        {Totale, "Totale", 15, 2419},
        {Frazionamento, "Frazionamento", 50, 2435},
        {Rata, "Rata", 50, 2486},
        {File01, "File01", 250, 2537},
        {File02, "File02", 250, 2788},
        {File03, "File03", 250, 3039},
        {Desc01, "Desc01", 250, 3290},
        {Desc02, "Desc02", 250, 3541},
        {Desc03, "Desc03", 250, 3792},
    };
    static_assert(std::size(rows) == FieldCount);
    for (const auto& row : rows)
        QTest::newRow(row.name) << int(row.field) << QString::fromLatin1(row.name) << row.capacity
                                << row.offset;
}

void StaffRecordTest::layoutIsPinned() {
    QFETCH(int, field);
    QFETCH(QString, name);
    QFETCH(int, capacity);
    QFETCH(int, offset);
    QCOMPARE(QString::fromLatin1(kLayout.name(field)), name);
    QCOMPARE(kLayout.capacity(field), capacity);
    QCOMPARE(kLayout.offset(field), offset);
}

void StaffRecordTest::recordSize() {
    QCOMPARE(kLayout.fieldCount(), 51);
    QCOMPARE(kLayout.size(), 4043);
    QCOMPARE(kLayout.offset(Desc03) + kLayout.capacity(Desc03) + 1, 4043);
    QCOMPARE(kArchiveName, QStringLiteral("Dipendenti.pro"));
}

QTEST_GUILESS_MAIN(StaffRecordTest)
#include "test_staff_record.moc"
