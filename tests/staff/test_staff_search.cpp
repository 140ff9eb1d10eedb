#include "common/result_list.h"
#include "core/archive.h"
#include "platform/modal.h"
#include "staff/TfrmTrovaIstruttori.h"
#include "staff/staff_lines.h"
#include "staff/staff_record.h"
#include "support/harness.h"
#include "support/records.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace staff;

namespace {

void doubleClickRow(ResultList* list, int row) {
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// What the picker handed back, by tag.
struct Picked {
    QString tag;
    QString codFisc;
    int number = 0;
};

// Opens a new search as a caller does, with the tag, and lets the driver act on it.
void openSearch(Harness& harness, const QString& tag, std::function<void(TfrmTrovaIstruttori*)> drive) {
    harness.dialogDrivers.push_back([drive](QDialog* dialog) {
        auto* search = qobject_cast<TfrmTrovaIstruttori*>(dialog);
        QVERIFY(search);
        drive(search);
    });
    QWidget owner;
    auto* search = new TfrmTrovaIstruttori(&owner);
    search->lblMemory->setText(tag);
    platform::showModal(search);
    delete search;
}

} // namespace

class StaffSearchTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void lines();
    void eachFilterLooksInItsOwnField_data();
    void eachFilterLooksInItsOwnField();
    void filtersTogetherAndBlankFilters();
    void searchPageAndPickByTag();
    void equalLinesPickTheLaterListedRecord();
    void emptyArchiveFindAndPrint();
    void archiveFailureStaysOnTheFilterPage();

private:
    std::vector<Picked> m_picked;
};

void StaffSearchTest::init() {
    m_picked.clear();
    for (const QString& tag : {QStringLiteral("istruttori"), QStringLiteral("scadenzario")})
        TfrmTrovaIstruttori::pickBranches().add(tag, [this, tag](const RecordView& record, int number) {
            m_picked.push_back({tag, record.trimmed(CodFisc), number});
        });
}

void StaffSearchTest::cleanup() {
    TagTableBase::clearAll();
}

void StaffSearchTest::lines() {
    const Record record = test_records::recordWith(kLayout, {{Cognome, QStringLiteral("  Abbondanzieri ")},
                                                             {Nome, QStringLiteral("Massimiliano Giovanni")},
                                                             {CodFisc, QStringLiteral("BBNMSS80A01H501Z")},
                                                             {Codice, QStringLiteral("Tecnico")},
                                                             {Recapito, QStringLiteral("333 1234567 int. 4")},
                                                             {Note, QStringLiteral(" note lunghe ")},
                                                             {Scadenza, QStringLiteral("10/03/2017")},
                                                             {Totale, QStringLiteral("1200,00")},
                                                             {Rata, QStringLiteral("100,00")},
                                                             {Acquisto, QStringLiteral("Determinato")}});
    QCOMPARE(staffSearchLine(record.view()),
             QStringLiteral("Abbondanzieri Massimiliano G") + "  C.F. " + "BBNMSS80A01H501Z" + "  Mans. " +
                 "Tecnico" + QString(17, ' ') + "  Tel. " + "333 1234567 in" + "  Note: " + "note lunghe");
    QCOMPARE(renewalLine(record.view()),
             QStringLiteral("Abbondanzieri Massimiliano Gio") + "  Tel. " + "333 1234567 " + "  Scad. " +
                 "10/03/2017" + QStringLiteral("  Tot. € ") + "1200,00     " + QStringLiteral("  Rata: € ") +
                 "100,00      " + "  Tipo: " + "Determinato");
    // Empty surname and name leave one blank, padded like any other value.
    const Record empty(kLayout);
    QVERIFY(staffSearchLine(empty.view()).startsWith(QString(28, ' ') + "  C.F. " + QString(16, ' ')));
    QVERIFY(renewalLine(empty.view()).endsWith(QStringLiteral("  Tipo: ")));
}

void StaffSearchTest::eachFilterLooksInItsOwnField_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("field");
    const std::pair<const char*, Field> filters[] = {
        {"txtCognome", Cognome},     {"txtNome", Nome},         {"txtCodice", Codice},
        {"txtCategoria", Categoria}, {"txtCodFisc", CodFisc},   {"txtIva", Iva},
        {"txtFamiliari", Familiari}, {"txtProdotti", Prodotti}, {"txtAcquisto", Acquisto},
        {"txtNote", Note},
    };
    for (const auto& [box, field] : filters)
        QTest::newRow(box) << QString::fromLatin1(box) << int(field);
}

void StaffSearchTest::eachFilterLooksInItsOwnField() {
    QFETCH(QString, box);
    QFETCH(int, field);
    Harness harness;
    // One person per field, each with the needle in that field only; every other field distinct.
    std::vector<Record> people;
    for (int f = 0; f < FieldCount; ++f) {
        Record record = test_records::distinctRecord(kLayout, f);
        record.setText(f, QStringLiteral("xqz"));
        people.push_back(record);
    }
    test_records::writeArchiveFile(kArchiveName, people);
    openSearch(harness, QStringLiteral("istruttori"), [&](TfrmTrovaIstruttori* search) {
        auto* filter = search->findChild<QLineEdit*>(box);
        QVERIFY(filter);
        QTest::keyClicks(filter, QStringLiteral("XQZ"));
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        QCOMPARE(search->lblConta->text(), QStringLiteral("1"));
        QCOMPARE(search->lstRecords->count(), 1);
        doubleClickRow(search->lstRecords, 0);
    });
    QCOMPARE(m_picked.size(), std::size_t(1));
    // Person n + 1 is the one holding the needle in field n.
    QCOMPARE(m_picked[0].number, field + 1);
}

void StaffSearchTest::filtersTogetherAndBlankFilters() {
    Harness harness;
    test_records::writeArchiveFile(
        kArchiveName,
        {
            test_records::recordWith(
                kLayout, {{Cognome, "Rossi"}, {Nome, "Anna"}, {Codice, "Autista"}, {CodFisc, "A"}}),
            test_records::recordWith(
                kLayout, {{Cognome, "De Rossi"}, {Nome, "Marco"}, {Codice, "Tecnico"}, {CodFisc, "B"}}),
            test_records::recordWith(
                kLayout, {{Cognome, "Verdi"}, {Nome, "Luca"}, {Codice, "autista"}, {CodFisc, "C"}}),
            test_records::recordWith(kLayout,
                                     {{Cognome, "Rossini"}, {Nome, "Ugo"}, {Note, "x  y"}, {CodFisc, "D"}}),
        });
    openSearch(harness, QStringLiteral("istruttori"), [&](TfrmTrovaIstruttori* search) {
        QTest::keyClicks(search->txtCognome, QStringLiteral("ROSSI"));
        QTest::keyClicks(search->txtCodice, QStringLiteral("autista"));
        // Blanks only: not counted, still sought as typed.
        QTest::keyClicks(search->txtNote, QStringLiteral("  "));
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        QCOMPARE(search->lblConta->text(), QStringLiteral("2"));
        QCOMPARE(search->lstRecords->count(), 1);
        QVERIFY(search->lstRecords->lineText(0).startsWith(QStringLiteral("Rossi Anna ")));
        QCOMPARE(search->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 1 schede."));
    });
    openSearch(harness, QStringLiteral("istruttori"), [&](TfrmTrovaIstruttori* search) {
        QTest::keyClicks(search->txtNote, QStringLiteral("  "));
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        QCOMPARE(search->lblConta->text(), QStringLiteral("0"));
        // No filter filled: every person, in the order of surname and name (a-z as A-Z).
        QCOMPARE(search->lstRecords->count(), 4);
        QVERIFY(search->lstRecords->lineText(0).startsWith(QStringLiteral("De Rossi Marco")));
        QVERIFY(search->lstRecords->lineText(1).startsWith(QStringLiteral("Rossi Anna")));
        QVERIFY(search->lstRecords->lineText(2).startsWith(QStringLiteral("Rossini Ugo")));
        QVERIFY(search->lstRecords->lineText(3).startsWith(QStringLiteral("Verdi Luca")));
        QCOMPARE(search->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 4 schede."));
    });
}

void StaffSearchTest::searchPageAndPickByTag() {
    Harness harness;
    test_records::writeArchiveFile(kArchiveName, {test_records::distinctRecord(kLayout, 1),
                                                  test_records::distinctRecord(kLayout, 2),
                                                  test_records::distinctRecord(kLayout, 3)});
    openSearch(harness, QStringLiteral(" scadenzario "), [&](TfrmTrovaIstruttori* search) {
        QCOMPARE(search->windowTitle(), QStringLiteral(" Trova operatori e agenti in archivio"));
        QVERIFY(search->panAvvio->isVisible());
        QVERIFY(!search->panContainer->isVisible());
        QCOMPARE(search->lblTrovate->text(), QStringLiteral("Il presente elenco contiene 0 schede."));
        QCOMPARE(QApplication::focusWidget(), search->txtCognome);
        QVERIFY(search->findChild<QFrame*>(QStringLiteral("effCognome"))->isVisible());
        // The Enter chain runs through the ten filters and wraps; it never starts the search.
        const std::vector<QLineEdit*> chain = {search->txtCognome,   search->txtNome,     search->txtCodice,
                                               search->txtCategoria, search->txtCodFisc,  search->txtIva,
                                               search->txtFamiliari, search->txtProdotti, search->txtAcquisto,
                                               search->txtNote,      search->txtCognome};
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
            QCOMPARE(QApplication::focusWidget(), chain[i]);
            QTest::keyClick(chain[i], Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), search->txtCognome);
        QVERIFY(search->panAvvio->isVisible());

        QTest::keyClicks(search->txtCognome, test_records::distinctText(kLayout, Cognome, 2));
        QTest::mousePress(search->btnCerca, Qt::LeftButton);
        QVERIFY(search->lblAttendere->isVisible());
        QTest::mouseRelease(search->btnCerca, Qt::LeftButton);
        QVERIFY(search->panContainer->isVisible());
        QVERIFY(!search->panAvvio->isVisible());
        QCOMPARE(QApplication::focusWidget(), search->txtTrova);
        QCOMPARE(search->lstRecords->count(), 1);
        doubleClickRow(search->lstRecords, 0);
        QVERIFY(!search->isVisible());
    });
    QCOMPARE(m_picked.size(), std::size_t(1));
    QCOMPARE(m_picked[0].tag, QStringLiteral("scadenzario"));
    QCOMPARE(m_picked[0].codFisc, test_records::distinctText(kLayout, CodFisc, 2));
    QCOMPARE(m_picked[0].number, 2);

    // A tag nobody registered writes nothing, and the window still closes.
    openSearch(harness, QStringLiteral("Istruttori"), [&](TfrmTrovaIstruttori* search) {
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        QCOMPARE(search->lstRecords->count(), 3);
        doubleClickRow(search->lstRecords, 0);
        QVERIFY(!search->isVisible());
    });
    QCOMPARE(m_picked.size(), std::size_t(1));
}

void StaffSearchTest::equalLinesPickTheLaterListedRecord() {
    Harness harness;
    // Equal lines: surname and name are cut at 28 characters, the other columns are equal.
    const auto twin = [](const QString& name, const QString& category) {
        return test_records::recordWith(kLayout, {{Cognome, QStringLiteral("Abbondanzierissimi")},
                                                  {Nome, name},
                                                  {CodFisc, QStringLiteral("ABBMSS")},
                                                  {Categoria, category}});
    };
    Record first = twin(QStringLiteral("Massimiliano Primo"), QStringLiteral("prima"));
    Record second = twin(QStringLiteral("Massimiliano Secondo"), QStringLiteral("seconda"));
    Record other = twin(QStringLiteral("Massimiliano Terzo"), QStringLiteral("altra"));
    test_records::writeArchiveFile(kArchiveName, {first, other, second});
    openSearch(harness, QStringLiteral("istruttori"), [&](TfrmTrovaIstruttori* search) {
        QTest::keyClicks(search->txtNome, QStringLiteral("massimiliano"));
        QTest::keyClicks(search->txtCategoria, QStringLiteral("OND"));
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        QCOMPARE(search->lstRecords->count(), 1);
        // Appended after the search with the same line: it was not listed, so it never loads.
        Archive archive(kArchiveName, kLayout);
        archive.append(twin(QStringLiteral("Massimiliano Quarto"), QStringLiteral("seconda")));
        archive.close();
        doubleClickRow(search->lstRecords, 0);
    });
    QCOMPARE(m_picked.size(), std::size_t(1));
    QCOMPARE(m_picked[0].number, 3);

    openSearch(harness, QStringLiteral("istruttori"), [&](TfrmTrovaIstruttori* search) {
        QTest::keyClicks(search->txtCognome, QStringLiteral("abbondanzieri"));
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        QCOMPARE(search->lstRecords->count(), 4);
        QCOMPARE(search->lstRecords->lineText(0), search->lstRecords->lineText(3));
        doubleClickRow(search->lstRecords, 0);
    });
    // All four lines are equal: the last in the file wins.
    QCOMPARE(m_picked.size(), std::size_t(2));
    QCOMPARE(m_picked[1].number, 4);
}

void StaffSearchTest::emptyArchiveFindAndPrint() {
    Harness harness;
    openSearch(harness, QStringLiteral("istruttori"), [&](TfrmTrovaIstruttori* search) {
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        QCOMPARE(search->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
        QTest::mouseClick(search->btnTrova, Qt::LeftButton);
        QCOMPARE(harness.onlyMessage().text, kEmptyListText);
        QTest::mouseClick(search->btnStampa, Qt::LeftButton);
        QCOMPARE(harness.printed.size(), 1);
        QCOMPARE(harness.printed[0].pages[0].find(QStringLiteral("txtTitolo"))->text,
                 QStringLiteral("Riepilogo operatori e agenti in archivio"));
        QTest::mouseDClick(search->lstRecords->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(!search->isVisible());
    });
    QVERIFY(m_picked.empty());
    QVERIFY(QFile::exists(harness.pathOf(kArchiveName)));
    QCOMPARE(harness.fileBytes(kArchiveName).size(), 0);

    test_records::writeArchiveFile(kArchiveName, {test_records::distinctRecord(kLayout, 1),
                                                  test_records::distinctRecord(kLayout, 2),
                                                  test_records::distinctRecord(kLayout, 3)});
    openSearch(harness, QStringLiteral("istruttori"), [&](TfrmTrovaIstruttori* search) {
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        ResultList* list = search->lstRecords;
        QTest::keyClicks(search->txtTrova, QStringLiteral("#NOTE"));
        QTest::keyClick(search->txtTrova, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), search->btnTrova);
        QTest::mouseClick(search->btnTrova, Qt::LeftButton);
        QCOMPARE(list->selectedRow(), 0);
        QTest::mouseClick(search->btnTrova, Qt::LeftButton);
        QCOMPARE(list->selectedRow(), 1);
        QTest::mouseClick(search->btnTrova, Qt::LeftButton);
        QTest::mouseClick(search->btnTrova, Qt::LeftButton);
        QCOMPARE(list->selectedRow(), 0);
        QTest::mouseClick(search->btnStampa, Qt::LeftButton);
        QCOMPARE(harness.printed.size(), 2);
        QCOMPARE(harness.printed[1].pages[0].find(QStringLiteral("txtRiepilogo"))->text.split('\n'),
                 list->texts());
        QTest::mouseClick(search->btnChiudi, Qt::LeftButton);
        QVERIFY(!search->isVisible());
        QCOMPARE(list->count(), 0);
    });
    QVERIFY(m_picked.empty());
}

void StaffSearchTest::archiveFailureStaysOnTheFilterPage() {
    Harness harness;
    QVERIFY(QDir(harness.folder()).mkdir(kArchiveName));
    openSearch(harness, QStringLiteral("istruttori"), [&](TfrmTrovaIstruttori* search) {
        QTest::keyClicks(search->txtCognome, QStringLiteral("rossi"));
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        const RecordedMessage message = harness.onlyMessage();
        QCOMPARE(message.kind, platform::MessageKind::Plain);
        QCOMPARE(message.text, kArchiveErrorText);
        QVERIFY(search->panAvvio->isVisible());
        QVERIFY(!search->panContainer->isVisible());
        QVERIFY(!search->lblAttendere->isVisible());
        QTest::mouseClick(search->btnAnnulla, Qt::LeftButton);
        QVERIFY(!search->isVisible());
    });
}

QTEST_MAIN(StaffSearchTest)
#include "test_staff_search.moc"
