#include "customers/TfrmRicontatta.h"

#include "common/input_behaviours.h"
#include "common/list_report.h"
#include "common/result_list.h"
#include "common/search.h"
#include "common/widgets.h"
#include "customers/TfrmClienti.h"
#include "customers/customer_lines.h"
#include "customers/customer_record.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmRicontatta* frmRicontatta = nullptr;

using namespace customers;

namespace {

QLabel* makeText(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

bool isToCallBack(const RecordView& record) {
    return record.flagIs(Ricontatta, kFlagYes);
}

} // namespace

TfrmRicontatta::TfrmRicontatta(QWidget* parent) : Dialog(parent) {
    setWindowTitle(QStringLiteral(" Riepilogo clienti da ricontattare"));
    setFixedSize(862, 560);

    lstRecords = new ResultList(this);
    txtTrova = new QLineEdit(this);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    btnTrova = makeButton(this, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    btnStampa = makeButton(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    btnChiudi = makeButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));

    auto* page = new QVBoxLayout(this);
    page->addWidget(lstRecords, 1);
    page->addWidget(
        makeText(this, QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in "
                                      "elenco da cercare e premere il pulsante Trova.")));
    page->addWidget(makeText(this, QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa "
                                                  "chiave di ricerca, fare di nuovo clic su Trova.")));
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(txtTrova, 1);
    findRow->addWidget(btnTrova);
    findRow->addSpacing(24);
    findRow->addWidget(btnStampa);
    findRow->addWidget(btnChiudi);
    page->addLayout(findRow);
    page->addWidget(makeText(
        this, QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.")));

    installEnterMove(txtTrova, btnTrova);

    connect(btnTrova, &QPushButton::clicked, this, &TfrmRicontatta::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmRicontatta::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmRicontatta::btnChiudiClick);
    connect(lstRecords, &ResultList::DblClick, this, &TfrmRicontatta::lstRecordsDblClick);
}

void TfrmRicontatta::FormShow() {
    forgetFindKey(this);
    lstRecords->selectRow(0);
    txtTrova->clear();
    lstRecords->clearLines();
    // A failed access ends the filling without a message; the lines read before it stay.
    lstRecords->setLines(scanArchive(kArchiveName, kLayout, &isToCallBack, &customerCallBackLine).lines);
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmRicontatta::FormClose() {
    lstRecords->clearLines();
}

void TfrmRicontatta::btnTrovaClick() {
    FindNextInList(this, lstRecords, txtTrova->text());
}

void TfrmRicontatta::btnStampaClick() {
    printListReport(this, QStringLiteral("Riepilogo clienti da ricontattare"), lstRecords->texts());
}

void TfrmRicontatta::btnChiudiClick() {
    close();
}

void TfrmRicontatta::lstRecordsDblClick() {
    if (const std::optional<QString> chosen = lstRecords->selectedText())
        returnPickedRecord(kArchiveName, kLayout, lstRecords->listedRecords(), &customerCallBackLine, *chosen,
                           [](const RecordView& record, int recordNumber) {
                               if (frmClienti)
                                   frmClienti->loadCard(record, recordNumber);
                           });
    close();
}
