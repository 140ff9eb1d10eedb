#include "customers/TfrmTrovaClienti.h"

#include "common/input_behaviours.h"
#include "common/list_report.h"
#include "common/result_list.h"
#include "common/result_page.h"
#include "common/widgets.h"
#include "core/archive.h"
#include "core/search.h"
#include "core/text.h"
#include "customers/TfrmClienti.h"
#include "customers/customer_lines.h"
#include "customers/customer_record.h"
#include "platform/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmTrovaClienti* frmTrovaClienti = nullptr;

using namespace customers;

namespace {

QLineEdit* makeFilterBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

// The field each filter box looks in, in the order of the boxes.
constexpr Field kFilterFields[] = {Cliente,     ComuneRes, PartitaIva, CodFisc,   Documento,
                                   Occupazione, Prodotti,  Zona,       Questioni, Note};

} // namespace

TagTable<TfrmTrovaClienti::PickBranch>& TfrmTrovaClienti::pickBranches() {
    static TagTable<PickBranch> branches;
    return branches;
}

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* parent) : Dialog(parent) {
    setWindowTitle(QStringLiteral(" Trova clienti in archivio"));
    setFixedSize(862, 560);

    lblMemory = makeHiddenLabel(this, QStringLiteral("lblMemory"));

    // Filter page.
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    txtCliente = makeFilterBox(panAvvio, QStringLiteral("txtCliente"));
    txtComuneRes = makeFilterBox(panAvvio, QStringLiteral("txtComuneRes"));
    txtPartitaIva = makeFilterBox(panAvvio, QStringLiteral("txtPartitaIva"));
    txtCodFisc = makeFilterBox(panAvvio, QStringLiteral("txtCodFisc"));
    txtDocumento = makeFilterBox(panAvvio, QStringLiteral("txtDocumento"));
    txtOccupazione = makeFilterBox(panAvvio, QStringLiteral("txtOccupazione"));
    txtProdotti = makeFilterBox(panAvvio, QStringLiteral("txtProdotti"));
    txtZona = makeFilterBox(panAvvio, QStringLiteral("txtZona"));
    txtQuestioni = makeFilterBox(panAvvio, QStringLiteral("txtQuestioni"));
    txtNote = makeFilterBox(panAvvio, QStringLiteral("txtNote"));
    btnCerca = makeButton(panAvvio, QStringLiteral("btnCerca"), QStringLiteral("Cerca"));
    btnAnnulla = makeButton(panAvvio, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"));
    lblConta = makeHiddenLabel(panAvvio, QStringLiteral("lblConta"));
    lblConta->setText(QStringLiteral("0"));
    lblAttendere = makeHiddenLabel(panAvvio, QStringLiteral("lblAttendere"));
    lblAttendere->setText(QStringLiteral("Ricerca schede in corso. Attendere..."));

    auto* filterPage = new QVBoxLayout(panAvvio);
    filterPage->addWidget(
        makeWrappedText(panAvvio, QStringLiteral("Immettere nei campi prescelti una o più parole "
                                                 "consecutive presenti nelle schede da trovare e "
                                                 "premere il pulsante Cerca.")));
    filterPage->addWidget(
        makeWrappedText(panAvvio, QStringLiteral("Lasciare in bianco tutti gli altri campi.")));
    filterPage->addWidget(makeWrappedText(
        panAvvio,
        QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente.")));
    filterPage->addSpacing(12);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    const std::pair<QString, QLineEdit*> filters[] = {
        {QStringLiteral("Cognome e nome cliente:"), txtCliente},
        {QStringLiteral("Comune di residenza:"), txtComuneRes},
        {QStringLiteral("Partita IVA:"), txtPartitaIva},
        {QStringLiteral("Codice fiscale:"), txtCodFisc},
        {QStringLiteral("Estremi documento:"), txtDocumento},
        {QStringLiteral("Occupazione:"), txtOccupazione},
        {QStringLiteral("Prodotti e servizi di interesse:"), txtProdotti},
        {QStringLiteral("Zona di appartenenza:"), txtZona},
        {QStringLiteral("Questioni in sospeso:"), txtQuestioni},
        {QStringLiteral("Note:"), txtNote},
    };
    for (int i = 0; i < 10; ++i) {
        const int row = i % 5;
        const int column = (i / 5) * 2;
        grid->addWidget(new QLabel(filters[i].first, panAvvio), row, column);
        grid->addWidget(filters[i].second, row, column + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    filterPage->addLayout(grid);
    filterPage->addStretch(1);
    auto* filterButtons = new QHBoxLayout;
    filterButtons->addWidget(lblAttendere);
    filterButtons->addStretch(1);
    filterButtons->addWidget(btnCerca);
    filterButtons->addWidget(btnAnnulla);
    filterPage->addLayout(filterButtons);

    // Result page.
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    lblTrovate = makeLabel(panContainer, QStringLiteral("lblTrovate"), QString());
    const ResultPage page = ResultPage::build(panContainer, new QVBoxLayout(panContainer), lblTrovate);
    lstRecords = page.lstRecords;
    txtTrova = page.txtTrova;
    btnTrova = page.btnTrova;
    btnStampa = page.btnStampa;
    btnChiudi = page.btnChiudi;
    panContainer->hide();

    auto* pages = new QVBoxLayout(this);
    pages->addWidget(panAvvio);
    pages->addWidget(panContainer);

    // Input behaviours.
    const std::vector<QLineEdit*> boxes = filterBoxes();
    const std::vector<QWidget*> chain(boxes.begin(), boxes.end());
    for (QWidget* box : chain)
        installHighlight(box);
    installEnterChain(chain, ChainEnd::Wrap);

    connect(btnCerca, &QPushButton::pressed, this, &TfrmTrovaClienti::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaClienti::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmTrovaClienti::btnAnnullaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmTrovaClienti::btnChiudiClick);
    connect(btnTrova, &QPushButton::clicked, this, &TfrmTrovaClienti::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmTrovaClienti::btnStampaClick);
    connect(lstRecords, &ResultList::DblClick, this, &TfrmTrovaClienti::lstRecordsDblClick);
}

std::vector<QLineEdit*> TfrmTrovaClienti::filterBoxes() const {
    return {txtCliente,     txtComuneRes, txtPartitaIva, txtCodFisc,   txtDocumento,
            txtOccupazione, txtProdotti,  txtZona,       txtQuestioni, txtNote};
}

void TfrmTrovaClienti::FormShow() {
    forgetFindKey(this);
    lstRecords->selectRow(0);
    txtTrova->clear();
    txtCliente->setFocus(Qt::OtherFocusReason);
}

void TfrmTrovaClienti::FormClose() {
    lstRecords->clearLines();
    lblAttendere->hide();
}

void TfrmTrovaClienti::btnCercaMouseDown() {
    lblAttendere->show();
    lblAttendere->repaint();
}

void TfrmTrovaClienti::btnCercaClick() {
    std::vector<SearchFilter> filters;
    const std::vector<QLineEdit*> boxes = filterBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        filters.push_back({kFilterFields[i], boxes[i]->text()});
    const SearchRule rule(filters);
    lblConta->setText(QString::number(rule.filledCount()));

    lstRecords->clearLines();
    ListScan scan = searchArchive(kArchiveName, kLayout, rule, &customerSearchLine);
    // The notice would otherwise stay on the filter page after a failure.
    lblAttendere->hide();
    if (scan.failed) {
        platform::showPlain(kArchiveErrorText);
        return;
    }
    const int found = int(scan.lines.size());
    lstRecords->setLines(std::move(scan.lines));
    lblTrovate->setText(QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(found));
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmTrovaClienti::btnAnnullaClick() {
    close();
}

void TfrmTrovaClienti::btnChiudiClick() {
    close();
}

void TfrmTrovaClienti::btnTrovaClick() {
    FindNextInList(this, lstRecords, txtTrova->text());
}

void TfrmTrovaClienti::btnStampaClick() {
    printListReport(this, QStringLiteral("Riepilogo clienti"), lstRecords->texts());
}

void TfrmTrovaClienti::lstRecordsDblClick() {
    const std::optional<QString> chosen = lstRecords->selectedText();
    const PickBranch* branch = pickBranches().find(lblMemory->text());
    if (chosen && branch)
        returnPickedRecord(kArchiveName, kLayout, lstRecords->listedRecords(), &customerSearchLine, *chosen,
                           *branch);
    close();
}
