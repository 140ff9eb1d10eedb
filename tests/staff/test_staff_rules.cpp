#include "core/dates.h"
#include "staff/staff_rules.h"

#include <QTest>

using namespace staff;
using platform::MessageKind;

Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

// A card that passes every check.
CardTexts savableCard() {
    CardTexts texts;
    texts[Cognome] = QStringLiteral("Rossi");
    texts[Nome] = QStringLiteral("Maria");
    texts[Decorrenza] = QStringLiteral("01/02/2017");
    texts[Scadenza] = QStringLiteral("01/02/2018");
    texts[Preavviso] = QStringLiteral("30");
    return texts;
}

const QString kDateEnd =
    QStringLiteral(" non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida "
                   "nel formato gg/mm/aaaa.");

} // namespace

class StaffRulesTest : public QObject {
    Q_OBJECT
private slots:
    void savableCardPasses();
    void refusals_data();
    void refusals();
    void checksRunInOrder();
    void equalDatesPass();
    void renewalRule_data();
    void renewalRule();
    void renewalDatesReadAsTheDateReader_data();
    void renewalDatesReadAsTheDateReader();
    void warningDays_data();
    void warningDays();
};

void StaffRulesTest::savableCardPasses() {
    QVERIFY(!firstSaveRefusal(savableCard()));
    // Blanks around a date are allowed.
    CardTexts texts = savableCard();
    texts[Decorrenza] = QStringLiteral("  1/2/2017 ");
    QVERIFY(!firstSaveRefusal(texts));
}

void StaffRulesTest::refusals_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("focus"); // -1: the focus stays

    const int warning = int(MessageKind::Warning);
    const int plain = int(MessageKind::Plain);
    QTest::newRow("surname") << int(Cognome) << QStringLiteral("   ") << warning
                             << QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il "
                                               "cognome del Cliente.")
                             << int(Cognome);
    QTest::newRow("name")
        << int(Nome) << QString() << warning
        << QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.")
        << int(Nome);
    QTest::newRow("hiring empty") << int(Decorrenza) << QStringLiteral("\t") << warning
                                  << QStringLiteral(
                                         "Attenzione: per salvare la scheda è necessario indicare la "
                                         "data di decorrenza dell'acquisto rateale effettuato.")
                                  << int(Decorrenza);
    QTest::newRow("expiry empty") << int(Scadenza) << QString() << warning
                                  << QStringLiteral(
                                         "Attenzione: per salvare la scheda è necessario indicare la "
                                         "data di scadenza della prossima rata.")
                                  << int(Scadenza);
    QTest::newRow("hiring not a day")
        << int(Decorrenza) << QStringLiteral(" 31/02/2017 ") << plain
        << QStringLiteral("Attenzione: la data di decorrenza 31/02/2017") + kDateEnd << int(Decorrenza);
    QTest::newRow("expiry not a date")
        << int(Scadenza) << QStringLiteral("domani") << plain
        << QStringLiteral("Attenzione: la data di scadenza domani") + kDateEnd << int(Scadenza);
    QTest::newRow("expiry before hiring")
        << int(Scadenza) << QStringLiteral("31/01/2017") << plain
        << QStringLiteral(
               "Attenzione: la data di scadenza della prossima rata (31/01/2017) non può essere "
               "anteriore a quella di decorrenza (01/02/2017).\n\r\n\rPer poter salvare la scheda è "
               "necessario indicare un intervallo di tempo valido.")
        << -1;
    QTest::newRow("warning days") << int(Preavviso) << QStringLiteral(" ") << warning
                                  << QStringLiteral(
                                         "Attenzione: per salvare la scheda è necessario indicare i "
                                         "giorni di preavviso.")
                                  << int(Preavviso);
}

void StaffRulesTest::refusals() {
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, focus);
    CardTexts texts = savableCard();
    texts[std::size_t(field)] = value;
    const std::optional<SaveRefusal> refusal = firstSaveRefusal(texts);
    QVERIFY(refusal);
    QCOMPARE(int(refusal->kind), kind);
    QCOMPARE(refusal->text, text);
    QCOMPARE(refusal->focus ? int(*refusal->focus) : -1, focus);
}

void StaffRulesTest::checksRunInOrder() {
    // Each check is reached only once every earlier one passes: empty everything and fill the card
    // back one field at a time, in the order of the checks.
    CardTexts texts;
    texts[Decorrenza] = QStringLiteral("x");
    texts[Scadenza] = QStringLiteral("y");
    const std::pair<Field, QString> fills[] = {
        {Cognome, QStringLiteral("Rossi")},         {Nome, QStringLiteral("Maria")},
        {Decorrenza, QStringLiteral("x")},          {Scadenza, QStringLiteral("y")},
        {Decorrenza, QStringLiteral("02/01/2017")}, {Scadenza, QStringLiteral("01/01/2017")},
        {Scadenza, QStringLiteral("02/01/2017")},
    };
    texts[Decorrenza].clear();
    texts[Scadenza].clear();
    const int expectedFocus[] = {Cognome, Nome, Decorrenza, Scadenza, Decorrenza, Scadenza, -1, Preavviso};
    for (std::size_t i = 0; i <= std::size(fills); ++i) {
        const std::optional<SaveRefusal> refusal = firstSaveRefusal(texts);
        QVERIFY2(refusal, qPrintable(QString::number(i)));
        QCOMPARE(refusal->focus ? int(*refusal->focus) : -1, expectedFocus[i]);
        if (i < std::size(fills))
            texts[fills[i].first] = fills[i].second;
    }
    texts[Preavviso] = QStringLiteral("0");
    QVERIFY(!firstSaveRefusal(texts));
}

void StaffRulesTest::equalDatesPass() {
    CardTexts texts = savableCard();
    texts[Decorrenza] = QStringLiteral("10/03/2017");
    texts[Scadenza] = QStringLiteral("10/03/2017");
    QVERIFY(!firstSaveRefusal(texts));
    texts[Decorrenza] = QStringLiteral("11/03/2017");
    QVERIFY(firstSaveRefusal(texts));
}

void StaffRulesTest::renewalRule_data() {
    QTest::addColumn<QString>("expiry");
    QTest::addColumn<QString>("days");
    QTest::addColumn<std::optional<bool>>("due");
    const std::optional<bool> yes = true;
    const std::optional<bool> no = false;
    const std::optional<bool> unreadable;
    // Today is 10/03/2017.
    QTest::newRow("expires today, no warning") << "10/03/2017"
                                               << "0" << yes;
    QTest::newRow("expires tomorrow, no warning") << "11/03/2017"
                                                  << "0" << no;
    QTest::newRow("warning day today") << "09/04/2017"
                                       << "30" << yes;
    QTest::newRow("warning day tomorrow") << "09/04/2017"
                                          << "29" << no;
    QTest::newRow("long expired") << "15/01/2015"
                                  << "999" << yes;
    QTest::newRow("expired yesterday") << "09/03/2017"
                                       << "0" << yes;
    QTest::newRow("999 days ahead") << "04/12/2019"
                                    << "999" << yes;
    QTest::newRow("1000 days ahead") << "05/12/2019"
                                     << "999" << no;
    QTest::newRow("blanks around") << " 10/03/2017 "
                                   << " 0 " << yes;
    QTest::newRow("expiry not a date") << "31/02/2017"
                                       << "0" << unreadable;
    QTest::newRow("expiry empty") << ""
                                  << "0" << unreadable;
    QTest::newRow("days empty") << "10/03/2017"
                                << "" << unreadable;
    QTest::newRow("days not a number") << "10/03/2017"
                                       << "3a" << unreadable;
    QTest::newRow("short day and month") << "9/4/2017"
                                         << "30" << yes;
    QTest::newRow("two-digit year") << "10/03/17"
                                    << "0" << unreadable;
    QTest::newRow("four parts") << "10/03/2017/1"
                                << "0" << unreadable;
    QTest::newRow("NUL inside") << QString::fromLatin1("10/0\0003/2017", 11) << "0" << unreadable;
    QTest::newRow("days with a sign") << "11/03/2017"
                                      << "+1" << yes;
}

void StaffRulesTest::renewalRule() {
    QFETCH(QString, expiry);
    QFETCH(QString, days);
    QFETCH(std::optional<bool>, due);
    QCOMPARE(isDueForRenewal(expiry, days, QDate(2017, 3, 10)), due);
}

void StaffRulesTest::renewalDatesReadAsTheDateReader_data() {
    QTest::addColumn<QString>("text");
    for (const char* text : {"1/1/2000", " 01/01/2000\t", "29/02/2016", "29/02/2017", "00/01/2000",
                             "1/13/2000", "1/1/200", "1/1/20000", "1//2000", "/1/2000", "1/1/", "a/1/2000",
                             "1/1/2000 x", "", "1/001/2000", "001/1/2000", "1-1-2000"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void StaffRulesTest::renewalDatesReadAsTheDateReader() {
    QFETCH(QString, text);
    // The renewal rule reads an expiry exactly as the card's date check does.
    QCOMPARE(isDueForRenewal(text, QStringLiteral("0"), QDate(2017, 3, 10)).has_value(), IsValidDate(text));
}

void StaffRulesTest::warningDays_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // -1000: unreadable
    QTest::newRow("digits") << "30" << 30;
    QTest::newRow("zero") << "000" << 0;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("empty") << "" << -1000;
    QTest::newRow("blank") << "  " << -1000;
    QTest::newRow("comma") << "1,5" << -1000;
    QTest::newRow("sign only") << "-" << -1000;
}

void StaffRulesTest::warningDays() {
    QFETCH(QString, text);
    QFETCH(int, value);
    const std::optional<int> days = warningDaysNumber(text);
    QCOMPARE(days ? *days : -1000, value);
}

QTEST_GUILESS_MAIN(StaffRulesTest)
#include "test_staff_rules.moc"
