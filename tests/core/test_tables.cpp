#include "core/checks.h"
#include "core/cp1252.h"
#include "core/dates.h"
#include "core/search.h"
#include "core/text.h"

#include <QHash>
#include <QTest>
#include <algorithm>

// The common routines' tables, each checked whole against a copy written out here: changing any
// single row of one of them makes a test fail.

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five bytes the code page leaves unused stand for the control
// character of the same code.
constexpr char16_t kExpectedHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

char16_t expectedCharOfByte(int byte) {
    return byte >= 0x80 && byte < 0xA0 ? kExpectedHigh[byte - 0x80] : char16_t(byte);
}

bool isAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

char16_t expectedLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

char16_t expectedUpper(char16_t c) {
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

// The characters the list order is checked on: the first 0x250 codes and a few far ones.
QList<char16_t> orderSample() {
    QList<char16_t> sample;
    for (char16_t c = 0; c < 0x250; ++c)
        sample.append(c);
    for (char16_t c : {u'\u2013', u'\u20ac', u'\u4e2d', u'\uff21', u'\uffff'})
        sample.append(c);
    return sample;
}

// The offices as published: code, blank, town; "; " between offices.
const char* const kExpectedVatOffices =
    "001 Torino; 002 Vercelli; 003 Novara; 004 Cuneo; 005 Asti; 006 Alessandria; 007 Aosta; 008 "
    "Imperia; 009 Savona; 010 Genova 1; 011 La Spezia; 012 Varese; 013 Como; 014 Sondrio; 015 Milano "
    "1; 016 Bergamo; 017 Brescia 1; 018 Pavia; 019 Cremona; 020 Mantova; 021 Bolzano; 022 Trento; 023"
    " Verona; 024 Vicenza; 025 Belluno; 026 Treviso; 027 Venezia; 028 Padova; 029 Rovigo; 030 Udine; "
    "031 Gorizia; 032 Trieste; 033 Piacenza; 034 Parma; 035 Reggio Emilia; 036 Modena; 037 Bologna 1;"
    " 038 Ferrara; 039 Ravenna; 040 Forlì; 041 Pesaro; 042 Ancona; 043 Macerata; 044 Ascoli Piceno; "
    "045 Massa Carrara; 046 Lucca; 047 Pistoia; 048 Firenze 1; 049 Livorno; 050 Pisa; 051 Arezzo; 052"
    " Siena; 053 Grosseto; 054 Perugia; 055 Terni; 056 Viterbo; 057 Rieti; 058 Roma 1; 059 Latina; "
    "060 Frosinone; 061 Caserta; 062 Benevento; 063 Napoli 1; 064 Avellino; 065 Salerno; 066 Aquila; "
    "067 Teramo; 068 Pescara; 069 Chieti; 070 Campobasso; 071 Foggia; 072 Bari; 073 Taranto; 074 "
    "Brindisi; 075 Lecce; 076 Potenza; 077 Matera; 078 Cosenza; 079 Catanzaro; 080 Reggio Calabria; "
    "081 Trapani; 082 Palermo; 083 Messina; 084 Agrigento; 085 Caltanissetta; 086 Enna; 087 Catania; "
    "088 Ragusa; 089 Siracusa; 090 Sassari; 091 Nuoro; 092 Cagliari; 093 Pordenone; 094 Isernia; 095 "
    "Oristano; 096 Monza (Milano 2); 097 Prato (Firenze 2); 098 Brescia 2; 099 Chiavari (Genova 2); "
    "100 Roma 2; 101 Bologna 2; 102 Napoli 2; 120 Bologna 2; 121 Napoli 2";

// The published values of the tax code's characters "0" to "Z" at odd and at even positions; the
// seven characters between "9" and "A" are worth nothing.
const QHash<QChar, int>& oddValues() {
    static const QHash<QChar, int> values = [] {
        const int digits[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
        const int letters[] = {1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                               20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
        QHash<QChar, int> v;
        for (int i = 0; i < 10; ++i)
            v.insert(QChar(u'0' + i), digits[i]);
        for (int i = 0; i < 26; ++i)
            v.insert(QChar(u'A' + i), letters[i]);
        for (char16_t c = u':'; c <= u'@'; ++c)
            v.insert(QChar(c), 0);
        return v;
    }();
    return values;
}

const QHash<QChar, int>& evenValues() {
    static const QHash<QChar, int> values = [] {
        QHash<QChar, int> v;
        for (int i = 0; i < 10; ++i)
            v.insert(QChar(u'0' + i), i);
        for (int i = 0; i < 26; ++i)
            v.insert(QChar(u'A' + i), i);
        for (char16_t c = u':'; c <= u'@'; ++c)
            v.insert(QChar(c), 0);
        return v;
    }();
    return values;
}

} // namespace

class TablesTest : public QObject {
    Q_OBJECT
private slots:
    void cp1252EveryByteBothWays();
    void cp1252CharactersOutsideBecomeQuestionMarks();
    void trimmingRemovesCodesUpTo32Only();
    void casingChangesAToZOnly();
    void searchFoldsEveryLetterAToZAndNothingElse();
    void listOrderOfEveryPairOfCharacters();
    void sortedLinesFollowTheListOrder();
    void monthNames();
    void taxCodeValuesOfEveryCharacterAtEveryParity();
    void vatOfficeOfEveryCode();
    void ibanNumberOfEveryLetter();
};

void TablesTest::cp1252EveryByteBothWays() {
    for (int byte = 0; byte < 256; ++byte) {
        const QString decoded = fromCp1252(QByteArray(1, char(byte)));
        QCOMPARE(decoded.size(), 1);
        QVERIFY2(decoded.at(0).unicode() == expectedCharOfByte(byte), qPrintable(QString::number(byte, 16)));
        QCOMPARE(toCp1252(decoded), QByteArray(1, char(byte)));
        QVERIFY(fitsCp1252(decoded));
    }
    // The quick ASCII path of the decoder (eight bytes at a time) gives the same characters.
    QByteArray all;
    QString expected;
    for (int byte = 0; byte < 256; ++byte) {
        all += char(byte);
        expected += QChar(expectedCharOfByte(byte));
    }
    QCOMPARE(fromCp1252(all), expected);
    QCOMPARE(toCp1252(expected), all);
}

void TablesTest::cp1252CharactersOutsideBecomeQuestionMarks() {
    QSet<char16_t> image;
    for (int byte = 0; byte < 256; ++byte)
        image.insert(expectedCharOfByte(byte));
    for (int code = 0; code < 0x10000; ++code) {
        const QChar c{char16_t(code)};
        if (image.contains(char16_t(code)))
            continue;
        QVERIFY2(toCp1252(QString(c)) == "?", qPrintable(QString::number(code, 16)));
        QVERIFY(!fitsCp1252(QString(c)));
    }
}

void TablesTest::trimmingRemovesCodesUpTo32Only() {
    for (int code = 0; code < 0x10000; ++code) {
        const QString c(QChar{char16_t(code)});
        const QString text = c + c + QStringLiteral("x") + c + QStringLiteral("y") + c;
        const QString expected = code <= 32 ? QStringLiteral("x") + c + QStringLiteral("y") : text;
        QVERIFY2(trimText(text) == expected, qPrintable(QString::number(code, 16)));
        QVERIFY(trimmedView(text) == expected);
    }
}

void TablesTest::casingChangesAToZOnly() {
    for (int code = 0; code < 0x10000; ++code) {
        const char16_t c = char16_t(code);
        QVERIFY2(upperAZ(QString(QChar(c))) == QString(QChar(expectedUpper(c))),
                 qPrintable(QString::number(code, 16)));
        QVERIFY2(lowerAZ(QString(QChar(c))) == QString(QChar(expectedLower(c))),
                 qPrintable(QString::number(code, 16)));
    }
}

void TablesTest::searchFoldsEveryLetterAToZAndNothingElse() {
    static constexpr FieldSpec kFields[] = {{"Testo", 10}};
    static constexpr RecordLayout kLayout{kFields};
    // From 33 on: a filter of codes up to 32 only is trimmed to nothing and counts for nothing.
    for (char16_t c = 33; c < 0x250; ++c) {
        const QChar filter(c);
        // The letter's other case as Unicode sees it: only A to Z and a to z may meet it.
        for (const QChar stored : {filter.toLower(), filter.toUpper(), filter}) {
            const bool expected =
                stored == filter || (isAsciiLetter(c) && expectedLower(stored.unicode()) == expectedLower(c));
            QCOMPARE(containsFolded(QString(stored), lowerAZ(QString(filter))), expected);
            // A record holds only what the code page holds.
            if (!fitsCp1252(QString(stored)))
                continue;
            Record record(kLayout);
            record.setText(0, QStringLiteral("<") + stored + QStringLiteral(">"));
            const SearchRule rule({{0, QString(filter)}});
            QVERIFY2(rule.matches(record.view()) == expected,
                     qPrintable(QStringLiteral("%1 in %2").arg(int(c), 0, 16).arg(stored.unicode(), 0, 16)));
        }
    }
}

void TablesTest::listOrderOfEveryPairOfCharacters() {
    const QList<char16_t> sample = orderSample();
    for (char16_t a : sample)
        for (char16_t b : sample) {
            const bool expected = expectedUpper(a) < expectedUpper(b);
            if (listOrderLess(QString(QChar(a)), QString(QChar(b))) != expected)
                QFAIL(qPrintable(QStringLiteral("%1 before %2").arg(int(a), 0, 16).arg(int(b), 0, 16)));
        }
    // A line that is the beginning of another comes first; after equal folded characters the next
    // character decides, and the line goes on being compared beyond the first few characters.
    QVERIFY(listOrderLess(QStringLiteral("ab"), QStringLiteral("ab\u0001")));
    QVERIFY(!listOrderLess(QStringLiteral("ab\u0001"), QStringLiteral("ab")));
    QVERIFY(
        listOrderLess(QStringLiteral("Rossi Mario Via Roma 1a"), QStringLiteral("ROSSI MARIO VIA ROMA 1B")));
    QVERIFY(
        !listOrderLess(QStringLiteral("ROSSI MARIO VIA ROMA 1B"), QStringLiteral("Rossi Mario Via Roma 1a")));
}

void TablesTest::sortedLinesFollowTheListOrder() {
    // Every sample character alone and after a long common beginning, so that the line order is
    // checked past the quick key of the first characters as well.
    const QString beginning = QStringLiteral("Una riga di elenco lunga quanto basta, ");
    std::vector<ListLine> lines;
    int record = 0;
    for (char16_t c : orderSample()) {
        lines.push_back({QString(QChar(c)), ++record});
        lines.push_back({beginning + QChar(c), ++record});
    }
    std::reverse(lines.begin(), lines.end());
    std::vector<ListLine> expected = lines;
    std::stable_sort(expected.begin(), expected.end(), [](const ListLine& x, const ListLine& y) {
        const qsizetype n = std::min(x.text.size(), y.text.size());
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t a = expectedUpper(x.text.at(i).unicode());
            const char16_t b = expectedUpper(y.text.at(i).unicode());
            if (a != b)
                return a < b;
        }
        return x.text.size() < y.text.size();
    });
    sortListLines(lines);
    QCOMPARE(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i].record, expected[i].record);
}

void TablesTest::monthNames() {
    QCOMPARE(MonthNames(), QStringList({"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno",
                                        "Luglio", "Agosto", "Settembre", "Ottobre", "Novembre", "Dicembre"}));
}

void TablesTest::taxCodeValuesOfEveryCharacterAtEveryParity() {
    // One character under test at position 1 or 2, "0" everywhere else among the first fifteen:
    // the check letter then depends on that character's value alone.
    for (auto it = oddValues().cbegin(); it != oddValues().cend(); ++it) {
        for (int position : {1, 2}) {
            QString code(15, QLatin1Char('0'));
            code[position - 1] = it.key();
            int sum = 0;
            for (int i = 0; i < 15; ++i)
                sum += ((i + 1) % 2 == 1 ? oddValues() : evenValues()).value(code.at(i));
            const QChar check(u'A' + sum % 26);
            const QChar wrong(u'A' + (sum + 1) % 26);
            QVERIFY2(CheckTaxCode(code + check), qPrintable(code + check));
            QVERIFY2(!CheckTaxCode(code + wrong), qPrintable(code + wrong));
        }
    }
}

void TablesTest::vatOfficeOfEveryCode() {
    QHash<QString, QString> expected;
    for (const QString& office : QString::fromUtf8(kExpectedVatOffices).split(QStringLiteral("; ")))
        expected.insert(office.left(3), office.mid(4));
    QCOMPARE(expected.size(), 104);
    QCOMPARE(VatOfficeCount(), 104);
    for (int n = 0; n < 1000; ++n) {
        const QString code = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
        QCOMPARE(VatOfficeOfCode(code), expected.value(code));
        // Through a whole number, whose characters 8 to 10 are the code.
        QCOMPARE(VatOfficeName(QStringLiteral("1234567") + code + QLatin1Char('0')), expected.value(code));
    }
}

void TablesTest::ibanNumberOfEveryLetter() {
    for (int i = 0; i < 26; ++i) {
        QCOMPARE(IbanLettersToDigits(QString(QChar(u'A' + i))), QString::number(10 + i));
        QCOMPARE(IbanLettersToDigits(QString(QChar(u'a' + i))), QString(QChar(u'a' + i)));
    }
}

QTEST_APPLESS_MAIN(TablesTest)
#include "test_tables.moc"
