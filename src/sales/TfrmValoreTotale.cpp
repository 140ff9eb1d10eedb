/*
 * Lists the sales made to one customer in one year and shows their total. The window has two
 * panels in one layout, of which the constructor leaves only the request panel visible.
 * btnApriClick checks the tax code and the year, reads the year file through customerSalesTotal
 * and swaps the panels once the reading succeeds. Finding and printing then work on the list
 * already loaded, without reading the file again.
 */
#include "sales/TfrmValoreTotale.h"

#include "common/input_behaviours.h"
#include "common/list_report.h"
#include "common/result_list.h"
#include "common/result_page.h"
#include "common/widgets.h"
#include "common/window_placement.h"
#include "core/text.h"
#include "platform/messages.h"
#include "sales/sale_totals.h"
#include "sales/year_files.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmValoreTotale* frmValoreTotale = nullptr;

namespace {

// An input box in bold type, six points larger than the default, that accepts at most `limit`
// typed characters: 16 for the tax code, 4 for the year.
QLineEdit* largeBox(QWidget* parent, const QString& name, int limit) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    limitTyping(box, limit);
    QFont font = box->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 6);
    box->setFont(font);
    return box;
}

} // namespace

TfrmValoreTotale::TfrmValoreTotale(QWidget* parent) : Dialog(parent) {
    setWindowTitle(QStringLiteral(" Riepilogo vendite concluse con il cliente"));
    // These flags replace the default ones and ask for a title bar without the usual buttons, so
    // btnClose and btnChiudi are the window's own way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(862, 590);

    panAnno = new QWidget(this);
    panAnno->setObjectName(QStringLiteral("panAnno"));
    txtCodFisc = largeBox(panAnno, QStringLiteral("txtCodFisc"), 16);
    installRewrite(txtCodFisc, Rewrite::TrimmedUpper);
    txtAnno = largeBox(panAnno, QStringLiteral("txtAnno"), 4);
    txtAnno->setMaximumWidth(120);
    FilterDigitKeys(txtAnno);
    btnApri = makeButton(panAnno, QStringLiteral("btnApri"), QStringLiteral("Apri"));
    btnClose = makeButton(panAnno, QStringLiteral("btnClose"), QStringLiteral("Chiudi"));
    btnStampaRichiesta = makeButton(panAnno, QStringLiteral("btnStampaRichiesta"), QStringLiteral("Stampa"));
    btnStampaRichiesta->setEnabled(false);
    lblFile = makeHiddenLabel(panAnno, QStringLiteral("lblFile"));
    auto* title = new QLabel(QStringLiteral("Riepilogo vendite concluse con il cliente."), panAnno);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 4);
    title->setFont(titleFont);
    auto* request = new QVBoxLayout(panAnno);
    request->addWidget(title);
    request->addWidget(new QLabel(
        QStringLiteral("Indicare il codice fiscale del cliente e l'anno solare di interesse e premere Apri."),
        panAnno));
    request->addSpacing(16);
    request->addWidget(new QLabel(QStringLiteral("Codice fiscale cliente:"), panAnno));
    request->addWidget(txtCodFisc);
    request->addWidget(new QLabel(QStringLiteral("Anno solare di riferimento:"), panAnno));
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(txtAnno);
    yearRow->addWidget(btnApri);
    yearRow->addStretch(1);
    request->addLayout(yearRow);
    request->addWidget(makeWrappedText(
        panAnno,
        QStringLiteral("N.B. E' possibile visualizzare il riepilogo delle vendite concluse durante uno "
                       "stesso anno solare.")));
    request->addStretch(1);
    auto* requestButtons = new QHBoxLayout;
    requestButtons->addWidget(btnClose);
    requestButtons->addStretch(1);
    requestButtons->addWidget(btnStampaRichiesta);
    request->addLayout(requestButtons);

    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    auto* results = new QVBoxLayout(panContainer);
    // The shared page creates the list, the find box and the buttons inside panContainer and lays
    // them out in `results`. The members only point to those widgets, so this must run before they
    // are used below.
    const ResultPage page = ResultPage::build(panContainer, results);
    lstRecords = page.lstRecords;
    txtTrova = page.txtTrova;
    btnTrova = page.btnTrova;
    btnStampa = page.btnStampa;
    btnChiudi = page.btnChiudi;
    // A double click here loads nothing, so the page does not offer one.
    for (QLabel* label : panContainer->findChildren<QLabel*>())
        if (label->text().startsWith(QStringLiteral("Per richiamare")))
            label->hide();
    lblTotale = makeLabel(panContainer, QStringLiteral("lblTotale"), QStringLiteral("0,00"));
    lblTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont totalFont = lblTotale->font();
    totalFont.setBold(true);
    lblTotale->setFont(totalFont);
    auto* totalRow = new QHBoxLayout;
    totalRow->addStretch(1);
    totalRow->addWidget(new QLabel(QStringLiteral("TOTALE IMPORTI:"), panContainer));
    totalRow->addWidget(lblTotale);
    // Position 1 puts the total row right after the first item the shared page has laid out.
    results->insertLayout(1, totalRow);
    panContainer->hide();

    auto* pages = new QVBoxLayout(this);
    pages->addWidget(panAnno);
    pages->addWidget(panContainer);
    centreOnScreen(this);

    installEnterMove(txtCodFisc, txtAnno);
    installEnterMove(txtAnno, btnApri);
    connect(btnApri, &QPushButton::clicked, this, &TfrmValoreTotale::btnApriClick);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnChiudi, &QPushButton::clicked, this, &QWidget::close);
    connect(btnTrova, &QPushButton::clicked, this, &TfrmValoreTotale::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmValoreTotale::btnStampaClick);
}

// Proposes the current year, clears the find text and puts the focus on the tax code. The tax code
// of the previous request is left in its box.
void TfrmValoreTotale::FormShow() {
    txtAnno->setText(QDate::currentDate().toString(QStringLiteral("yyyy")));
    forgetFindKey(this);
    txtTrova->clear();
    txtCodFisc->setFocus(Qt::OtherFocusReason);
}

// Empties the list on closing, so its lines are not held while the window is out of use.
void TfrmValoreTotale::FormClose() {
    lstRecords->clearLines();
}

// Validates the request in the order of the boxes, and each refusal returns the focus to the box
// at fault. The year is checked by yearFilePath, which gives a path only for a usable year, so the
// check and the file name cannot disagree.
void TfrmValoreTotale::btnApriClick() {
    if (trimText(txtCodFisc->text()).isEmpty()) {
        platform::showWarning(QStringLiteral("Attenzione: indicare il codice fiscale del cliente."));
        txtCodFisc->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::optional<QString> path = sales::yearFilePath(txtAnno->text());
    if (!path) {
        platform::showWarning(
            QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The previous result is wiped before the file is read, so a failed reading cannot leave an
    // old list or total behind.
    txtTrova->clear();
    lblTotale->setText(QStringLiteral("0,00"));
    lblFile->setText(*path);
    lstRecords->clearLines();
    sales::CustomerTotal total = sales::customerSalesTotal(*path, txtCodFisc->text());
    // An access failure stops silently, on the request page.
    if (total.failed)
        return;
    // The lines are moved out of the result, so `total.lines` must not be used after this. The
    // total is a separate member and can still be read.
    lstRecords->setLines(std::move(total.lines));
    lblTotale->setText(QStringLiteral("€ ") + total.total);
    // The result panel is shown before the focus is set, because a box in a hidden panel cannot
    // take the focus at once.
    panContainer->show();
    panAnno->hide();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmValoreTotale::btnTrovaClick() {
    FindNextInList(this, lstRecords, txtTrova->text());
}

// Prints the loaded lines under a title with the tax code and the total. The request panel is
// hidden while results show, so its box still holds the code the list was made from. The euro sign
// is already part of lblTotale's text.
void TfrmValoreTotale::btnStampaClick() {
    printListReport(this,
                    QStringLiteral("Vendite effettuate al cliente con codice fiscale ") +
                        trimText(txtCodFisc->text()) + QStringLiteral("   -   Totale importi: ") +
                        lblTotale->text(),
                    lstRecords->texts());
}
