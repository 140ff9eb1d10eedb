#include "harness.h"
#include "warehouse/article_sheet.h"
#include "warehouse/web_search.h"

#include <QTest>

using namespace warehouse;

class ArticleSheetTest : public QObject {
    Q_OBJECT
private slots:
    void rowsTakeTheirOwnTexts();
    void sheetTemplate();
    void webAddressEncodesBrandAndModel_data();
    void webAddressEncodesBrandAndModel();
    void searchEngineSetting();
};

void ArticleSheetTest::rowsTakeTheirOwnTexts() {
    ArticleTexts texts;
    for (int f = 0; f < FieldCount; ++f)
        texts[f] = QStringLiteral(" t%1 ").arg(kLayout.name(f));
    const ArticleSheetRows rows = articleSheetRows(texts);
    const struct {
        const char* caption;
        const char* value;
    } expected[24] = {
        {"Codice articolo:", "tCodice"},
        {"Tipologia:", "tTipologia"},
        {"Marca:", "tMarca"},
        {"Modello:", "tModello"},
        {"Descrizione:", "tDescrizione"},
        {"Accessori:", "tAccessori"},
        {"Fornitore:", "tFornitore"},
        {"Recapito preferenziale:", "tRecapiti"},
        {"Data acquisto:", "tData"},
        {"Documento acquisto:", "tDocumento"},
        {"Modalità ordine merce:", "tOrdine"},
        {"Giacenza:", "tGiacenza"},
        {"Costo:", "tCosto"},
        {"Valore (costo x giacenza):", "tValore"},
        {"Preavviso sottoscorta:", "tSottoscorta pezzi rimasti"},
        {"Prezzo:", "tPrezzo"},
        {"Aliquota IVA:", "tPercIva"},
        {"Prezzo con IVA:", "tPrezzo_con_Iva"},
        {"Collocazione in magazzino:", "tCollocazione"},
        {"Altezza:", "tConsumo"},
        {"Larghezza:", "tAderenza"},
        {"Lunghezza:", "tRumore"},
        {"Scadenza:", "tOnde"},
        {"Note:", "tNote"},
    };
    for (int k = 0; k < 24; ++k) {
        QCOMPARE(rows[k].caption, QString::fromUtf8(expected[k].caption));
        QCOMPARE(rows[k].value, QString::fromUtf8(expected[k].value));
    }
}

void ArticleSheetTest::sheetTemplate() {
    ArticleTexts texts;
    texts[Note] = QStringLiteral("a<b & <i>c</i>");
    texts[Sottoscorta] = QStringLiteral("0");
    const platform::ReportDocument sheet =
        buildArticleSheet(articleSheetRows(texts), QDateTime(QDate(2026, 3, 5), QTime(9, 7, 3)));
    QCOMPARE(sheet.name, QStringLiteral("Scheda informativa"));
    QCOMPARE(sheet.title, QStringLiteral("Scheda informativa"));
    QCOMPARE(sheet.author, QStringLiteral("Lumetra Software"));
    QCOMPARE(sheet.pages.size(), std::size_t(1));
    const platform::ReportPage& page = sheet.pages.front();
    QCOMPARE(page.orientation, QPageLayout::Portrait);
    QCOMPARE(page.find("txtTitolo")->text, QStringLiteral("SCHEDA ARTICOLO"));
    QCOMPARE(page.find("txtCampo24")->text, QStringLiteral("a<b & <i>c</i>"));
    QCOMPARE(page.find("txtCampo15")->text, QStringLiteral("0 pezzi rimasti"));
    QCOMPARE(page.find("titCampo01")->text, QStringLiteral("Codice articolo:"));
    QCOMPARE(page.find("txtCalce")->text,
             QStringLiteral("Stampa eseguita in data 05/03/2026 alle ore 09:07:03"));
    // Row k at 2,4 + (k - 1) cm; captions at 0,3 cm, values at 6 cm.
    const double cm = 37.795;
    QVERIFY(qAbs(page.find("titCampo01")->rect.top() - 2.4 * cm) < 0.01);
    QVERIFY(qAbs(page.find("txtCampo24")->rect.top() - 25.4 * cm) < 0.01);
    QVERIFY(qAbs(page.find("txtCampo24")->rect.left() - 6.0 * cm) < 0.01);
    QVERIFY(qAbs(page.find("titCampo12")->rect.width() - 5.2 * cm) < 0.01);
    QVERIFY(page.find("imgLogo") != nullptr);
    QCOMPARE(page.find("txtTitolo")->color, QColor(Qt::white));
}

void ArticleSheetTest::webAddressEncodesBrandAndModel_data() {
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("address");
    QTest::newRow("AT&T X#1") << "AT&T"
                              << "X#1"
                              << "https://www.google.com/search?q=AT%26T%20X%231";
    QTest::newRow("trimmed, empty model keeps the blank") << "  Acme "
                                                          << ""
                                                          << "https://www.google.com/search?q=Acme%20";
    QTest::newRow("accented, quote and plus") << "Caffè"
                                              << "\"1+1\""
                                              << "https://www.google.com/search?q=Caff%C3%A8%20%221%2B1%22";
}

void ArticleSheetTest::webAddressEncodesBrandAndModel() {
    QFETCH(QString, brand);
    QFETCH(QString, model);
    QFETCH(QString, address);
    QCOMPARE(webSearchAddress(kDefaultSearchEngine, brand, model), address);
}

void ArticleSheetTest::searchEngineSetting() {
    Harness harness;
    QCOMPARE(searchEngine(), QStringLiteral("https://www.google.com"));
    harness.writeFile(kSettingsFileName, "[Altro]\r\nIndirizzo=https://x.example\r\n");
    QCOMPARE(searchEngine(), QStringLiteral("https://www.google.com"));
    harness.writeFile(kSettingsFileName, "[Ricerca Web]\r\nIndirizzo= https://duckduckgo.com/ \r\n");
    QCOMPARE(searchEngine(), QStringLiteral("https://duckduckgo.com"));
    harness.writeFile(kSettingsFileName, "[Ricerca Web]\r\nIndirizzo=\r\n");
    QCOMPARE(searchEngine(), QStringLiteral("https://www.google.com"));
}

QTEST_MAIN(ArticleSheetTest)
#include "test_article_sheet.moc"
