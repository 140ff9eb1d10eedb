#include "customers/TfrmRicontatta.h"

#include "common/list_report.h"
#include "common/result_list.h"
#include "common/result_page.h"
#include "common/widgets.h"
#include "core/search.h"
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

bool isToCallBack(const RecordView& record) {
    return record.flagIs(Ricontatta, kFlagYes);
}

} // namespace

TfrmRicontatta::TfrmRicontatta(QWidget* parent) : Dialog(parent) {
    setWindowTitle(QStringLiteral(" Riepilogo clienti da ricontattare"));
    setFixedSize(862, 560);

    auto* layout = new QVBoxLayout(this);
    const ResultPage page = ResultPage::build(this, layout);
    lstRecords = page.lstRecords;
    txtTrova = page.txtTrova;
    btnTrova = page.btnTrova;
    btnStampa = page.btnStampa;
    btnChiudi = page.btnChiudi;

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
