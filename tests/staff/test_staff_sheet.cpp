/*
 * Checks the staff sheet at two levels. Two tests and the page layout test call the builders
 * directly: card texts go through staffSheetRows, its rows go to buildStaffSheet, and the finished
 * page is read back by looking up its items by name. The other tests click the print and preview
 * buttons of the staff window and inspect the documents that the harness recorded. There a driver
 * must be queued before the click, because the dialog is handled while the click is still running.
 */
#include "core/dates.h"
#include "platform/report.h"
#include "staff/TfrmAnteprimaIstruttore.h"
#include "staff/TfrmIstruttori.h"
#include "staff/TfrmStampaIstruttore.h"
#include "staff/staff_record.h"
#include "staff/staff_sheet.h"
#include "support/harness.h"
#include "support/records.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace staff;
using platform::ReportItem;

namespace {

// Row captions and the field each row shows, in order (0: surname and name, and the two towns).
struct SheetRowSpec {
    // Read as UTF-8, since some captions hold accents or the euro sign; the item names are plain
    // ASCII and are read as Latin-1.
    const char* caption;
    const char* name;
    Field field;
    // FieldCount means that there is no second field, so an entry written with three values
    // expects the text of one field alone.
    Field second = FieldCount; // shown after one blank
};
// Position matters: entry k is compared with rows[k] and with the frame k places below the first,
// so two entries swapped here alone fail both the content and the layout test.
const SheetRowSpec kRows[] = {
    {"Cognome e nome:", "txtIstruttore", Cognome, Nome},
    {"Codice fiscale:", "txtCodFisc", CodFisc},
    {"Sesso:", "txtSesso", Sesso},
    {"Data di nascita:", "txtDataNasc", DataNasc},
    {"Comune di nascita:", "txtComuneNasc", ComuneNasc, ProvNasc},
    {"Partita IVA:", "txtIva", Iva},
    {"Via e numero civico:", "txtIndirizzo", Indirizzo},
    {"CAP:", "txtCap", Cap},
    {"Comune di residenza:", "txtComuneRes", ComuneRes, ProvRes},
    {"Stato civile:", "txtStato", Stato},
    {"Giorni e orari disponibilità:", "txtFamiliari", Familiari},
    {"Recapito preferenziale:", "txtRecapito", Recapito},
    {"Tel. casa:", "txtTelCasa", TelCasa},
    {"Tel cellulare:", "txtTelCel", TelCel},
    {"Tel. ufficio:", "txtTelUff", TelUff},
    {"Fax:", "txtFax", Fax},
    {"E-mail:", "txtEmail", Email},
    {"Qualifica principale:", "txtQualifiche", Qualifiche},
    {"Altri titoli:", "txtProfessione", Professione},
    {"IBAN:", "txtIban", Iban},
    {"Intestatario C/C:", "txtIntestatario", Intestatario},
    {"Banca:", "txtBanca", Banca},
    {"Carta di credito n.", "txtCarta", Carta},
    {"Scadenza carta di credito:", "txtScadeCarta", ScadeCarta},
    {"Equipaggiamento assegnato:", "txtProdotti", Prodotti},
    {"Modalità di pagamento:", "txtPagamento", Pagamento},
    {"Note:", "txtNote", Note},
    {"Tipo documento:", "txtTipoDoc", TipoDoc},
    {"Numero documento:", "txtNumDoc", NumDoc},
    {"Ente di rilascio:", "txtEnteRil", EnteRil},
    {"Data di rilascio:", "txtDataRil", DataRil},
    {"Data di scadenza:", "txtDataSca", DataSca},
    {"Mansione:", "txtCodice", Codice},
    {"Categoria:", "txtCategoria", Categoria},
    {"Livello:", "txtZona", Zona},
    {"Tipo di contratto:", "txtAcquisto", Acquisto},
    {"Data assunzione:", "txtDecorrenza", Decorrenza},
    {"Prossima scadenza:", "txtScadenza", Scadenza},
    {"Compenso totale: €", "txtTotale", Totale},
    {"Frazionamento:", "txtFrazionamento", Frazionamento},
    {"Importo rata: €", "txtRata", Rata},
};
// pageLayout reads kRows[k - 1] for k up to 41, so a shorter table would be read past its end;
// this turns a missing entry into a build error.
static_assert(std::size(kRows) == 41);

double mm(double value) {
    return value * platform::kReportUnitsPerMm;
}

// Positions come from multiplying millimetres by a scale factor, so rounding may differ slightly;
// the tolerance is 0.01 report units, not millimetres.
bool near(double a, double b) {
    return std::abs(a - b) < 0.01;
}

} // namespace

// Qt Test runs the private slots as tests, except reserved names: init runs before each test and
// cleanup after it. Renaming either would turn it into a test of its own and leave the others
// without a window.
class StaffSheetTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyRowShowsItsBox();
    void pageLayout();
    void combinedRowsKeepOneBlank();
    void printDialog();
    void previewDialogAndCancel();
};

void StaffSheetTest::init() {
    // Each test starts with a new window, so texts typed by one test cannot reach the next.
    frmIstruttori = new TfrmIstruttori();
    frmIstruttori->setObjectName(QStringLiteral("frmIstruttori"));
}

void StaffSheetTest::cleanup() {
    // By now the test function has returned, so a Harness local to it has already removed its
    // hooks when the window is destroyed.
    delete frmIstruttori;
    frmIstruttori = nullptr;
}

// Each field gets a text of its own, with two blanks before it and one after. The expected values
// carry no such padding, so a match shows both that the row reads the right field and that the
// text was trimmed.
void StaffSheetTest::everyRowShowsItsBox() {
    CardTexts texts;
    for (int field = Cognome; field <= Rata; ++field)
        texts[std::size_t(field)] = QStringLiteral("  ") + test_records::distinctText(kLayout, field) + " ";
    const StaffSheetRows rows = staffSheetRows(texts);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const SheetRowSpec& spec = kRows[k];
        QString expected = test_records::distinctText(kLayout, spec.field);
        // Both parts must be trimmed before they are joined. Otherwise the first row would show
        // four blanks between surname and name: one trailing, the joining one and two leading.
        if (spec.second != FieldCount)
            expected += QLatin1Char(' ') + test_records::distinctText(kLayout, spec.second);
        QCOMPARE(rows[k].caption, QString::fromUtf8(spec.caption));
        QCOMPARE(rows[k].valueName, QString::fromLatin1(spec.name));
        QCOMPARE(rows[k].value, expected);
    }
    // Neither the warning days nor the attachments are printed.
    const platform::ReportDocument sheet = buildStaffSheet(rows, QDateTime::currentDateTime());
    for (const ReportItem& item : sheet.pages[0].items) {
        QVERIFY(!item.text.contains(test_records::distinctText(kLayout, Preavviso)));
    }
}

void StaffSheetTest::pageLayout() {
    // The single-digit month, hour, minute and second make the zero padding in the footer visible:
    // 9:05:07 must print as 09:05:07.
    const QDateTime printedAt(QDate(2017, 3, 10), QTime(9, 5, 7));
    // Empty texts are enough for the geometry, and they also show that a row without content still
    // places its value item, which the loop looks up by name.
    const platform::ReportDocument sheet = buildStaffSheet(staffSheetRows(CardTexts{}), printedAt);
    QCOMPARE(sheet.name, QStringLiteral("Scheda Dipendente"));
    QCOMPARE(sheet.author, QStringLiteral("Lumetra Software"));
    QCOMPARE(sheet.pages.size(), std::size_t(1));
    const platform::ReportPage& page = sheet.pages[0];
    QCOMPARE(page.orientation, QPageLayout::Portrait);
    QCOMPARE(page.marginMm, 10.0);
    const ReportItem* title = page.find(QStringLiteral("txtTitolo"));
    QCOMPARE(title->text, QStringLiteral("SCHEDA INFORMATIVA DIPENDENTE"));
    QCOMPARE(title->font.pointSize, 9.0);
    QVERIFY(title->alignment & Qt::AlignHCenter);
    // Row k's value 44 mm from the left, 0.5 mm below its frame's top at 7 + 5 (k - 1) mm.
    for (int k = 1; k <= 41; ++k) {
        const ReportItem* value = page.find(QString::fromLatin1(kRows[k - 1].name));
        QVERIFY(value);
        QVERIFY(near(value->rect.left(), mm(44)));
        QVERIFY(near(value->rect.width(), mm(144)));
        // Row 1 gives 7 + 0 + 0.5 = 7.5 mm and row 41 gives 7 + 200 + 0.5 = 207.5 mm, above the
        // footer at 218 mm.
        QVERIFY(near(value->rect.top(), mm(7 + 5 * (k - 1) + 0.5)));
        QCOMPARE(value->font.pointSize, 7.0);
        QVERIFY(!value->wordWrap);
        // The number is padded to two digits, so row 1 is titCampo01 and row 41 is titCampo41.
        const ReportItem* caption = page.find(QStringLiteral("titCampo%1").arg(k, 2, 10, QLatin1Char('0')));
        QCOMPARE(caption->text, QString::fromUtf8(kRows[k - 1].caption));
        QVERIFY(near(caption->rect.left(), mm(2)));
        QVERIFY(near(caption->rect.top(), value->rect.top()));
    }
    const ReportItem* footer = page.find(QStringLiteral("txtCalce"));
    QCOMPARE(footer->text, QStringLiteral("Stampa eseguita in data 10/03/2017 alle ore 09:05:07"));
    QVERIFY(near(footer->rect.top(), mm(218)));
    QCOMPARE(footer->font.pointSize, 8.0);
    // The two bands are filled; the line between captions and values runs down all 41 rows.
    int bands = 0;
    bool divider = false;
    for (const ReportItem& item : page.items) {
        if (item.kind == ReportItem::Kind::Rectangle)
            ++bands;
        // Left and right edges both at 42 mm single out a vertical line. It must end at 7 + 200 +
        // 4.6 = 211.6 mm, within the last row. The result is assigned, not accumulated, so if
        // several lines stood there the last would decide.
        if (item.kind == ReportItem::Kind::Line && near(item.rect.left(), mm(42)) &&
            near(item.rect.right(), mm(42)))
            divider = near(item.rect.top(), mm(7)) && near(item.rect.bottom(), mm(7 + 5 * 40 + 4.6));
    }
    QCOMPARE(bands, 2);
    QVERIFY(divider);
}

// The joining blank stays even when a part is empty: two empty parts give a single blank, a town
// alone ends with one, and a province alone starts with one.
void StaffSheetTest::combinedRowsKeepOneBlank() {
    CardTexts texts;
    texts[ComuneNasc] = QStringLiteral(" Forlì ");
    texts[ProvRes] = QStringLiteral("FC");
    const StaffSheetRows rows = staffSheetRows(texts);
    QCOMPARE(rows[0].value, QStringLiteral(" "));
    QCOMPARE(rows[4].value, QStringLiteral("Forlì "));
    QCOMPARE(rows[8].value, QStringLiteral(" FC"));
}

void StaffSheetTest::printDialog() {
    Harness harness;
    showForTest(frmIstruttori);
    // Printed as the boxes stand, never saved.
    frmIstruttori->txtCognome->setText(QStringLiteral(" Neri "));
    frmIstruttori->txtNome->setText(QStringLiteral("Ada"));
    harness.dialogDrivers.push_back([](QDialog* dialog) {
        auto* print = qobject_cast<TfrmStampaIstruttore*>(dialog);
        // A failing check inside a driver marks the test as failed but returns only from the
        // lambda; the test function goes on after the click.
        QVERIFY(print);
        QCOMPARE(print->windowTitle(), QStringLiteral(" Stampa scheda"));
        QCOMPARE(print->findChild<QLabel*>(QStringLiteral("lblTitolo"))->text(),
                 QStringLiteral("Stampa scheda corrente"));
        QCOMPARE(print->btnAnnulla->text(), QStringLiteral("Annulla"));
        QCOMPARE(print->btnStampa->text(), QStringLiteral("Stampa"));
        QTest::mouseClick(print->btnStampa, Qt::LeftButton);
        // This has to be checked inside the driver, because the harness hides the dialog itself as
        // soon as the driver returns.
        QVERIFY(!print->isVisible());
    });
    QTest::mouseClick(frmIstruttori->cmdStampa, Qt::LeftButton);
    QCOMPARE(harness.dialogsShown, QStringList{QStringLiteral("TfrmStampaIstruttore")});
    QCOMPARE(harness.printed.size(), 1);
    const platform::ReportPage& page = harness.printed[0].pages[0];
    QCOMPARE(page.find(QStringLiteral("txtIstruttore"))->text, QStringLiteral("Neri Ada"));
    // Nothing was typed into this box, so the sheet shows the amount the window holds by default.
    QCOMPARE(page.find(QStringLiteral("txtTotale"))->text, QStringLiteral("0,00"));
    QVERIFY(harness.messages.isEmpty());
    // The archive file must not exist afterwards, which shows that printing did not store the
    // record on the way.
    QVERIFY(!QFile::exists(harness.pathOf(kArchiveName)));

    // A failed print says so.
    harness.printSucceeds = false;
    harness.dialogDrivers.push_back([](QDialog* dialog) {
        QTest::mouseClick(static_cast<TfrmStampaIstruttore*>(dialog)->btnStampa, Qt::LeftButton);
    });
    QTest::mouseClick(frmIstruttori->cmdStampa, Qt::LeftButton);
    // The successful print above left no message, so the list needs no clearing and must now hold
    // just this error.
    QCOMPARE(harness.onlyMessage().kind, platform::MessageKind::Error);
    QCOMPARE(harness.onlyMessage().text,
             QStringLiteral("Attenzione: non è stato possibile completare la stampa della scheda."));
}

void StaffSheetTest::previewDialogAndCancel() {
    Harness harness;
    showForTest(frmIstruttori);
    frmIstruttori->txtComuneNasc->setText(QStringLiteral("Roma"));
    harness.dialogDrivers.push_back([](QDialog* dialog) {
        auto* preview = qobject_cast<TfrmAnteprimaIstruttore*>(dialog);
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), QStringLiteral(" Anteprima di stampa"));
        QCOMPARE(preview->btnStampa->text(), QStringLiteral("Mostra anteprima"));
        QTest::mouseClick(preview->btnStampa, Qt::LeftButton);
        QVERIFY(!preview->isVisible());
    });
    QTest::mouseClick(frmIstruttori->cmdAnteprima, Qt::LeftButton);
    QCOMPARE(harness.previewed.size(), 1);
    // The province box was left empty, so the joining blank ends the text.
    QCOMPARE(harness.previewed[0].pages[0].find(QStringLiteral("txtComuneNasc"))->text,
             QStringLiteral("Roma "));
    QVERIFY(harness.printed.isEmpty());

    // Cancelling is tried once per dialog. The driver finds the button by its object name, so the
    // same lambda works for both dialog classes.
    for (const char* dialogName : {"print", "preview"}) {
        harness.dialogDrivers.push_back([](QDialog* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        });
        QTest::mouseClick(qstrcmp(dialogName, "print") == 0 ? frmIstruttori->cmdStampa
                                                            : frmIstruttori->cmdAnteprima,
                          Qt::LeftButton);
    }
    // The one preview is that of the first half; neither cancelled dialog may add a document.
    QCOMPARE(harness.previewed.size(), 1);
    QVERIFY(harness.printed.isEmpty());
}

// The macro supplies main. The moc file is included below because the Q_OBJECT class is declared
// in this source file rather than in a header.
QTEST_MAIN(StaffSheetTest)
#include "test_staff_sheet.moc"
