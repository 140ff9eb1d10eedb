#include "warehouse/article_prices.h"
#include "warehouse/article_save.h"

#include <QTest>

using namespace warehouse;

Q_DECLARE_METATYPE(warehouse::ArticleAmounts)

namespace {

// stock, threshold, cost, value, net, rate, gross
ArticleAmounts amounts(const char* stock, const char* threshold, const char* cost, const char* value,
                       const char* net, const char* rate, const char* gross) {
    return {stock, threshold, cost, value, net, rate, gross};
}

} // namespace

class ArticleSaveTest : public QObject {
    Q_OBJECT
private slots:
    void preparedSave_data();
    void preparedSave();
    void refusals_data();
    void refusals();
    void lowStock_data();
    void lowStock();
};

void ArticleSaveTest::preparedSave_data() {
    QTest::addColumn<ArticleAmounts>("boxes");
    QTest::addColumn<ArticleAmounts>("saved");
    QTest::newRow("only a code: defaults everywhere")
        << amounts("", " ", "", "", "", "", "") << amounts("0", "0", "0,00", "0,00", "0,00", "0", "0,00");
    QTest::newRow("gross typed by hand is replaced, value recomputed")
        << amounts("3", "1", "2,50", "99,00", "10,00", "22", "15,00")
        << amounts("3", "1", "2,50", "7,50", "10,00", "22", "12,20");
    QTest::newRow("stock rounded before the value")
        << amounts("2,5", "-2,5", "1,333", "0,00", "19,99", "22", "0,00")
        << amounts("3", "-2", "1,333", "4,00", "19,99", "22", "24,39");
}

void ArticleSaveTest::preparedSave() {
    QFETCH(ArticleAmounts, boxes);
    QFETCH(ArticleAmounts, saved);
    const auto result = prepareArticleSave(QStringLiteral("A1"), boxes);
    QVERIFY(std::holds_alternative<ArticleAmounts>(result));
    QCOMPARE(std::get<ArticleAmounts>(result), saved);
}

void ArticleSaveTest::refusals_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<ArticleAmounts>("boxes");
    QTest::addColumn<int>("refusal");
    const ArticleAmounts good = amounts("3", "1", "2,50", "0,00", "10,00", "22", "0,00");
    QTest::newRow("blank code first, whatever else")
        << "   " << amounts("x", "x", "x", "", "x", "x", "") << int(SaveRefusal::MissingCode);
    ArticleAmounts b = good;
    b.stock = "tre";
    b.net = "x";
    QTest::newRow("stock before price") << "A" << b << int(SaveRefusal::UnreadableStock);
    b = good;
    b.threshold = "1,2,3";
    QTest::newRow("threshold") << "A" << b << int(SaveRefusal::UnreadableStock);
    b = good;
    b.net = "1.5";
    b.cost = "x";
    QTest::newRow("net price before cost") << "A" << b << int(SaveRefusal::UnreadablePrice);
    b = good;
    b.rate = "a";
    QTest::newRow("rate") << "A" << b << int(SaveRefusal::UnreadablePrice);
    b = good;
    b.cost = "2.50";
    QTest::newRow("cost") << "A" << b << int(SaveRefusal::UnreadableCost);
}

void ArticleSaveTest::refusals() {
    QFETCH(QString, code);
    QFETCH(ArticleAmounts, boxes);
    QFETCH(int, refusal);
    const auto result = prepareArticleSave(code, boxes);
    QVERIFY(std::holds_alternative<SaveRefusal>(result));
    QCOMPARE(int(std::get<SaveRefusal>(result)), refusal);
}

void ArticleSaveTest::lowStock_data() {
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("threshold");
    QTest::addColumn<bool>("listed");
    QTest::newRow("0/0") << "0"
                         << "0" << true;
    QTest::newRow("equal") << "5"
                           << "5" << true;
    QTest::newRow("6/5") << "6"
                         << "5" << false;
    QTest::newRow("negative") << "-3"
                              << "0" << true;
    QTest::newRow("numeric, not text order") << "10"
                                             << "9" << false;
    QTest::newRow("9/10") << "9"
                          << "10" << true;
    QTest::newRow("unreadable stock") << "x"
                                      << "5" << false;
    QTest::newRow("empty threshold") << "1"
                                     << "" << false;
}

void ArticleSaveTest::lowStock() {
    QFETCH(QString, stock);
    QFETCH(QString, threshold);
    QFETCH(bool, listed);
    QCOMPARE(isLowStock(stock, threshold), listed);
}

QTEST_GUILESS_MAIN(ArticleSaveTest)
#include "test_article_save.moc"
