/*
 * Shows the profits of a period as a list with a total, and finds and prints its lines. Each
 * showing reads the filters, dates and file path straight from the request window, so that window
 * must exist and be filled in first. buildProfitStatement does the selection and the sum, and the
 * window keeps the outcome only in its list and labels. Printing takes its content from there, and
 * closing empties the list.
 */
#include "sales/TfrmRiepCosti.h"

#include "common/command_pictures.h"
#include "common/input_behaviours.h"
#include "common/list_report.h"
#include "common/result_list.h"
#include "common/widgets.h"
#include "core/dates.h"
#include "core/text.h"
#include "platform/messages.h"
#include "sales/TfrmMenuRiepCosti.h"
#include "sales/profit_rules.h"
#include "shell/TfrmGuida.h"
#include "shell/general_help.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmRiepCosti* frmRiepCosti = nullptr;

TfrmRiepCosti::TfrmRiepCosti(QWidget* parent) : Dialog(parent) {
    setWindowTitle(QStringLiteral(" Corvinaro - Riepilogo profitti"));
    setWindowState(Qt::WindowMaximized);
    resize(1024, 640);

    lblTipologia = makeLabel(this, QStringLiteral("lblTipologia"), QStringLiteral("C.F. cliente:"));
    titTipologia = makeLabel(this, QStringLiteral("titTipologia"), QStringLiteral("- - -"));
    infIntervallo =
        makeLabel(this, QStringLiteral("infIntervallo"), QStringLiteral("Intervallo selezionato:"));
    lblIntervallo = makeLabel(this, QStringLiteral("lblIntervallo"), QString());
    infTotKmPercorsi =
        makeLabel(this, QStringLiteral("infTotKmPercorsi"), QStringLiteral("Totale profitti: €"));
    lblTotCosti = makeLabel(this, QStringLiteral("lblTotCosti"), QStringLiteral("0,00"));
    // Keeps the number of filters in use as text, set by FormShow and never displayed.
    lblConta = makeHiddenLabel(this, QStringLiteral("lblConta"));
    QFont strong = lblTotCosti->font();
    strong.setBold(true);
    for (QLabel* label : {titTipologia, lblIntervallo, lblTotCosti})
        label->setFont(strong);

    lstRecords = new ResultList(this);
    txtTrova = new QLineEdit(this);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    btnTrova = makeButton(this, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    btnStampa = makeButton(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa riepilogo"));
    btnEsci = makeButton(this, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    imgGuida = makeCommandPicture(this, QStringLiteral("imgGuida"), commandPictureIcon(CommandPicture::Guida),
                                  QStringLiteral("Guida"));

    auto* heading = new QGridLayout;
    heading->addWidget(lblTipologia, 0, 0);
    heading->addWidget(titTipologia, 0, 1);
    heading->addWidget(infIntervallo, 1, 0);
    heading->addWidget(lblIntervallo, 1, 1);
    heading->addWidget(infTotKmPercorsi, 2, 0);
    heading->addWidget(lblTotCosti, 2, 1);
    heading->setColumnStretch(2, 1);
    // The button spans the three heading rows in column 3, and the stretch on the empty column 2
    // pushes it to the right edge.
    heading->addWidget(imgGuida, 0, 3, 3, 1, Qt::AlignTop);

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(txtTrova, 1);
    findRow->addWidget(btnTrova);
    findRow->addSpacing(24);
    findRow->addWidget(btnStampa);
    findRow->addWidget(btnEsci);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(lstRecords, 1);
    layout->addWidget(makeWrappedText(
        this, QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in "
                             "elenco da cercare e premere il pulsante Trova.")));
    layout->addWidget(
        makeWrappedText(this, QStringLiteral("Per spostarsi sulla voce successiva contenente la "
                                             "stessa chiave di ricerca, fare di nuovo clic su Trova.")));
    layout->addLayout(findRow);

    installHighlight(txtTrova);
    installEnterMove(txtTrova, btnTrova);
    connect(btnTrova, &QPushButton::clicked, this, &TfrmRiepCosti::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmRiepCosti::btnStampaClick);
    connect(btnEsci, &QPushButton::clicked, this, &TfrmRiepCosti::btnEsciClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmRiepCosti::imgGuidaClick);
}

// Without a request window nothing is touched. Otherwise the list is rebuilt at each showing, so
// changed filters or dates take effect when the window is shown again.
void TfrmRiepCosti::FormShow() {
    const TfrmMenuRiepCosti* request = frmMenuRiepCosti;
    if (!request)
        return;
    const QString taxCode = request->txtCliente->text();
    const QString article = request->txtTarga->text();
    lblConta->setNum(sales::profitFiltersInUse(taxCode, article));
    // A tax code that is empty or only spaces appears as dashes, while the statement below
    // receives the text as typed.
    titTipologia->setText(trimText(taxCode).isEmpty() ? QStringLiteral("- - -") : trimText(taxCode));

    const QString startDate = request->lblDataInizio->text();
    const QString endDate = request->lblDataFine->text();
    // The list is emptied before the dates are parsed, so if either fails to parse no lines of an
    // earlier request remain.
    lstRecords->clearLines();
    const std::optional<QDate> start = parseDate(startDate);
    const std::optional<QDate> end = parseDate(endDate);
    // Both dates must be present before they are dereferenced in the call below.
    if (start && end) {
        sales::ProfitStatement statement =
            sales::buildProfitStatement(trimText(request->lblFile->text()), taxCode, article, *start, *end);
        // Only the lines are moved out of the statement; its total is a separate member and can
        // still be read on the next line.
        lstRecords->setLines(std::move(statement.lines));
        lblTotCosti->setText(statement.total);
    }
    // Built from the date texts rather than the parsed dates, so it is filled in even when no
    // statement could be made.
    lblIntervallo->setText(sales::profitInterval(startDate, endDate));
    txtTrova->setFocus();
}

void TfrmRiepCosti::btnTrovaClick() {
    FindNextInList(this, lstRecords, txtTrova->text());
}

// The empty list is refused before the question is asked, so nobody confirms a print with no
// lines. The body is made from the texts on screen, not from a new reading of the file, so paper
// and window agree.
void TfrmRiepCosti::btnStampaClick() {
    if (lstRecords->count() == 0) {
        platform::showWarning(
            QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."));
        return;
    }
    if (!platform::askQuestion(QStringLiteral("Si vuole stampare il presente riepilogo?")))
        return;
    printListReport(this, sales::profitPrintTitle(titTipologia->text()),
                    sales::profitPrintBody(lstRecords->texts(), lblIntervallo->text(), lblTotCosti->text()));
}

void TfrmRiepCosti::btnEsciClick() {
    close();
}

void TfrmRiepCosti::imgGuidaClick() {
    // Takes four paragraphs starting at index 55, that is 55 to 58 counting from 0. Adding or
    // removing a paragraph before them in the general help shifts what is shown here.
    showHelp(this, QStringLiteral("Applicazione Riepilogo profitti."), generalHelpParagraphs().mid(55, 4));
}

// The find text is not cleared, which is how it lasts until the next statement. The request window
// may no longer exist, so its label is hidden only after a null test.
void TfrmRiepCosti::FormClose() {
    lstRecords->clearLines();
    if (frmMenuRiepCosti)
        frmMenuRiepCosti->lblAttendere->hide();
}
