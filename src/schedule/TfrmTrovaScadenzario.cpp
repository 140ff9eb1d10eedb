#include "schedule/TfrmTrovaScadenzario.h"

#include "common/input_behaviours.h"
#include "common/list_report.h"
#include "common/result_list.h"
#include "common/result_page.h"
#include "common/widgets.h"
#include "core/archive.h"
#include "core/search.h"
#include "core/text.h"
#include "platform/messages.h"
#include "schedule/schedule_lists.h"
#include "schedule/schedule_record.h"
#include "schedule/schedule_rules.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmTrovaScadenzario* frmTrovaScadenzario = nullptr;

using namespace schedule;

namespace {

struct FilterSpec {
    const char* box;
    const char* caption;
    Field field;
};

// The filters in screen and Enter order: two columns, the last two boxes across the width.
const FilterSpec kFilters[] = {
    {"txtData", "Data scadenza (gg/mm/aaaa):", Data},
    {"txtOra", "Ora appuntamento (HH:MM):", Ora},
    {"txtPagatore", "Cognome e nome cliente:", Pagatore},
    {"txtCodFisc", "Codice fiscale:", CodFisc},
    {"txtNumTessera", "Zona di appartenenza:", NumTessera},
    {"txtCarica", "Questioni in sospeso:", Carica},
    {"txtAnticipi", "Operatore telefonico:", Anticipi},
    {"txtBeneficiario", "Agente incaricato:", Beneficiario},
    {"txtDettagli", "Causale scadenza:", Dettagli},
    {"txtNote", "Note:", Note},
};

} // namespace

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget* parent) : Dialog(parent) {
    setWindowTitle(QStringLiteral(" Trova scadenze e appuntamenti in archivio"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(862, 560);

    // Filter page.
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    QLineEdit** const boxes[] = {&txtData,   &txtOra,      &txtPagatore,     &txtCodFisc,  &txtNumTessera,
                                 &txtCarica, &txtAnticipi, &txtBeneficiario, &txtDettagli, &txtNote};
    static_assert(std::size(boxes) == std::size(kFilters));
    for (std::size_t i = 0; i < std::size(kFilters); ++i) {
        *boxes[i] = new QLineEdit(panAvvio);
        (*boxes[i])->setObjectName(QString::fromLatin1(kFilters[i].box));
    }
    btnAnnulla = makeButton(panAvvio, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"));
    btnCerca = makeButton(panAvvio, QStringLiteral("btnCerca"), QStringLiteral("Cerca"));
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
    const std::vector<QLineEdit*> filters = filterBoxes();
    for (int i = 0; i < int(filters.size()); ++i) {
        auto* caption = new QLabel(QString::fromUtf8(kFilters[i].caption), panAvvio);
        if (i >= 8) {
            grid->addWidget(caption, 4 + (i - 8), 0);
            grid->addWidget(filters[std::size_t(i)], 4 + (i - 8), 1, 1, 3);
            continue;
        }
        grid->addWidget(caption, i / 2, (i % 2) * 2);
        grid->addWidget(filters[std::size_t(i)], i / 2, (i % 2) * 2 + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    filterPage->addLayout(grid);
    filterPage->addStretch(1);
    auto* filterButtons = new QHBoxLayout;
    filterButtons->addWidget(btnAnnulla);
    filterButtons->addWidget(lblAttendere);
    filterButtons->addStretch(1);
    filterButtons->addWidget(btnCerca);
    filterPage->addLayout(filterButtons);

    // Result page.
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    lblTrovate = makeLabel(panContainer, QStringLiteral("lblTrovate"),
                           QStringLiteral("Il presente elenco contiene 0 schede."));
    lblMemory = makeHiddenLabel(panContainer, QStringLiteral("lblMemory"));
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

    const std::vector<QWidget*> chain(filters.begin(), filters.end());
    for (QWidget* box : chain)
        installHighlight(box);
    installEnterChain(chain, ChainEnd::Wrap);

    connect(btnCerca, &QPushButton::pressed, this, &TfrmTrovaScadenzario::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaScadenzario::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmTrovaScadenzario::btnAnnullaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmTrovaScadenzario::btnChiudiClick);
    connect(btnTrova, &QPushButton::clicked, this, &TfrmTrovaScadenzario::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmTrovaScadenzario::btnStampaClick);
    connect(lstRecords, &ResultList::DblClick, this, &TfrmTrovaScadenzario::lstRecordsDblClick);
}

std::vector<QLineEdit*> TfrmTrovaScadenzario::filterBoxes() const {
    return {txtData,   txtOra,      txtPagatore,     txtCodFisc,  txtNumTessera,
            txtCarica, txtAnticipi, txtBeneficiario, txtDettagli, txtNote};
}

void TfrmTrovaScadenzario::FormShow() {
    forgetFindKey(this);
    txtTrova->clear();
    txtData->setFocus(Qt::OtherFocusReason);
}

void TfrmTrovaScadenzario::FormClose() {
    lstRecords->clearLines();
    lblAttendere->hide();
}

void TfrmTrovaScadenzario::btnCercaMouseDown() {
    lblAttendere->show();
    lblAttendere->repaint();
}

void TfrmTrovaScadenzario::btnCercaClick() {
    std::vector<SearchFilter> filters;
    const std::vector<QLineEdit*> boxes = filterBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        filters.push_back({kFilters[i].field, boxes[i]->text()});
    const SearchRule rule(filters);
    lblConta->setText(QString::number(rule.filledCount()));

    lstRecords->clearLines();
    ListScan scan = searchArchive(openYearFile(), kLayout, rule, &scheduleLine);
    if (scan.failed) {
        // The waiting line stays, as the search did not end.
        platform::showPlain(kArchiveErrorText);
        return;
    }
    lblAttendere->hide();
    const int found = int(scan.lines.size());
    lstRecords->setLines(std::move(scan.lines));
    lblTrovate->setText(QStringLiteral("Il presente elenco contiene %1 schede.").arg(found));
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmTrovaScadenzario::btnAnnullaClick() {
    close();
}

void TfrmTrovaScadenzario::btnChiudiClick() {
    close();
}

void TfrmTrovaScadenzario::btnTrovaClick() {
    FindNextInList(this, lstRecords, txtTrova->text());
}

void TfrmTrovaScadenzario::btnStampaClick() {
    printListReport(this, QStringLiteral("Riepilogo scadenze e appuntamenti"), lstRecords->texts());
}

void TfrmTrovaScadenzario::lstRecordsDblClick() {
    if (trimText(lblMemory->text()) == QStringLiteral("Scadenzario"))
        loadChosenIntoCard(lstRecords);
    close();
}
