#include "core/record.h"
#include "core/search.h"
#include "core/text.h"

#include <QTest>

// The search rule looks in the stored bytes when the filter has them in the code page; it must find
// exactly what a search in the decoded text finds.
class SearchBytesTest : public QObject {
    Q_OBJECT
private slots:
    void sameAsTheText_data();
    void sameAsTheText();
};

namespace {
constexpr FieldSpec kFields[] = {{"A", 40}, {"B", 10}};
constexpr RecordLayout kLayout{kFields};
} // namespace

void SearchBytesTest::sameAsTheText_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("found");
    QTest::newRow("case of A to Z") << "Rossi Mario"
                                    << "ROSSI" << true;
    QTest::newRow("accented letter as typed") << "Perché sì"
                                              << "perché" << true;
    QTest::newRow("accented case not folded") << "PERCHÉ"
                                              << "perché" << false;
    QTest::newRow("euro sign") << "Prezzo € 10"
                               << "€ 1" << true;
    QTest::newRow("curly quote") << "l\u2019ora"
                                 << "\u2019o" << true;
    QTest::newRow("outside the code page") << "abc"
                                           << "\u4e2d" << false;
    QTest::newRow("blanks around the field") << "  Rossi  "
                                             << "i  " << false;
    QTest::newRow("inner blanks") << "De  Rossi"
                                  << "e  r" << true;
    QTest::newRow("longer than the field") << "abc"
                                           << "abcd" << false;
    QTest::newRow("byte above 127 is not a letter") << "\u00e0"
                                                    << "\u00c0" << false;
}

void SearchBytesTest::sameAsTheText() {
    QFETCH(QString, stored);
    QFETCH(QString, filter);
    QFETCH(bool, found);
    Record record(kLayout);
    record.setText(0, stored);
    record.setText(1, "other");
    QCOMPARE(SearchRule({{0, filter}}).matches(record.view()), found);
    // The same answer as the search in the decoded text.
    QCOMPARE(containsFolded(trimmedView(record.text(0)), lowerAZ(filter)), found);
    // Only its own field counts.
    QVERIFY(!SearchRule({{1, filter}}).matches(record.view()) || filter == "other");
}

QTEST_MAIN(SearchBytesTest)
#include "test_search_bytes.moc"
