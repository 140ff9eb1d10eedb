#include "staff/TfrmTrovaIstruttori.h"

#include "common/input_behaviours.h"
#include "common/list_report.h"
#include "common/result_list.h"
#include "common/result_page.h"
#include "common/widgets.h"
#include "core/archive.h"
#include "core/search.h"
#include "platform/messages.h"
#include "staff/staff_lines.h"
#include "staff/staff_record.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmTrovaIstruttori* frmTrovaIstruttori = nullptr;

using namespace staff;

namespace {

struct FilterSpec {
    const char* box;
    const char* caption;
    Field field;
};

// The filters in screen and Enter order: two columns of five.
const FilterSpec kFilters[] = {
    {"txtCognome", "Cognome:", Cognome},
    {"txtNome", "Nome:", Nome},
    {"txtCodice", "Mansione:", Codice},
    {"txtCategoria", "Categoria:", Categoria},
    {"txtCodFisc", "Codice fiscale:", CodFisc},
    {"txtIva", "Partita IVA:", Iva},
    {"txtFamiliari", "Giorni e orari disponibilità:", Familiari},
    {"txtProdotti", "Equipaggiamento assegnato:", Prodotti},
    {"txtAcquisto", "Tipo contratto:", Acquisto},
    {"txtNote", "Note:", Note},
};

} // namespace

TagTable<TfrmTrovaIstruttori::PickBranch>& TfrmTrovaIstruttori::pickBranches() {
    static TagTable<PickBranch> branches;
    return branches;
}

TfrmTrovaIstruttori::TfrmTrovaIstruttori(QWidget* parent) : Dialog(parent) {
    setWindowTitle(QStringLiteral(" Trova operatori e agenti in archivio"));
    setFixedSize(862, 560);

    lblMemory = makeHiddenLabel(this, QStringLiteral("lblMemory"));

    // Filter page.
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    QLineEdit** const boxes[] = {&txtCognome, &txtNome,      &txtCodice,   &txtCategoria, &txtCodFisc,
                                 &txtIva,     &txtFamiliari, &txtProdotti, &txtAcquisto,  &txtNote};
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
        const int row = i / 2;
        const int column = (i % 2) * 2;
        grid->addWidget(new QLabel(QString::fromUtf8(kFilters[i].caption), panAvvio), row, column);
        grid->addWidget(filters[std::size_t(i)], row, column + 1);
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

    connect(btnCerca, &QPushButton::pressed, this, &TfrmTrovaIstruttori::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaIstruttori::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmTrovaIstruttori::btnAnnullaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmTrovaIstruttori::btnChiudiClick);
    connect(btnTrova, &QPushButton::clicked, this, &TfrmTrovaIstruttori::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmTrovaIstruttori::btnStampaClick);
    connect(lstRecords, &ResultList::DblClick, this, &TfrmTrovaIstruttori::lstRecordsDblClick);
}

std::vector<QLineEdit*> TfrmTrovaIstruttori::filterBoxes() const {
    return {txtCognome, txtNome,      txtCodice,   txtCategoria, txtCodFisc,
            txtIva,     txtFamiliari, txtProdotti, txtAcquisto,  txtNote};
}

void TfrmTrovaIstruttori::FormShow() {
    forgetFindKey(this);
    lstRecords->selectRow(0);
    txtTrova->clear();
    txtCognome->setFocus(Qt::OtherFocusReason);
}

void TfrmTrovaIstruttori::FormClose() {
    lstRecords->clearLines();
    lblAttendere->hide();
}

void TfrmTrovaIstruttori::btnCercaMouseDown() {
    lblAttendere->show();
    lblAttendere->repaint();
}

void TfrmTrovaIstruttori::btnCercaClick() {
    std::vector<SearchFilter> filters;
    const std::vector<QLineEdit*> boxes = filterBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        filters.push_back({kFilters[i].field, boxes[i]->text()});
    const SearchRule rule(filters);
    lblConta->setText(QString::number(rule.filledCount()));

    lstRecords->clearLines();
    ListScan scan = searchArchive(kArchiveName, kLayout, rule, &staffSearchLine);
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

void TfrmTrovaIstruttori::btnAnnullaClick() {
    close();
}

void TfrmTrovaIstruttori::btnChiudiClick() {
    close();
}

void TfrmTrovaIstruttori::btnTrovaClick() {
    FindNextInList(this, lstRecords, txtTrova->text());
}

void TfrmTrovaIstruttori::btnStampaClick() {
    printListReport(this, QStringLiteral("Riepilogo operatori e agenti in archivio"), lstRecords->texts());
}

void TfrmTrovaIstruttori::lstRecordsDblClick() {
    const std::optional<QString> chosen = lstRecords->selectedText();
    const PickBranch* branch = pickBranches().find(lblMemory->text());
    if (chosen && branch)
        returnPickedRecord(kArchiveName, kLayout, lstRecords->listedRecords(), &staffSearchLine, *chosen,
                           *branch);
    close();
}
