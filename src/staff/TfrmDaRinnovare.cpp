#include "staff/TfrmDaRinnovare.h"

#include "common/list_report.h"
#include "common/result_list.h"
#include "common/result_page.h"
#include "core/search.h"
#include "staff/TfrmIstruttori.h"
#include "staff/staff_lines.h"
#include "staff/staff_record.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDaRinnovare* frmDaRinnovare = nullptr;

using namespace staff;

TfrmDaRinnovare::TfrmDaRinnovare(QWidget* parent) : Dialog(parent) {
    setWindowTitle(QStringLiteral(" Riepilogo contratti in scadenza o scaduti"));
    setFixedSize(862, 560);

    const ResultPage page = ResultPage::build(this, new QVBoxLayout(this));
    lstRecords = page.lstRecords;
    txtTrova = page.txtTrova;
    btnTrova = page.btnTrova;
    btnStampa = page.btnStampa;
    btnChiudi = page.btnChiudi;

    connect(btnTrova, &QPushButton::clicked, this, &TfrmDaRinnovare::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmDaRinnovare::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmDaRinnovare::btnChiudiClick);
    connect(lstRecords, &ResultList::DblClick, this, &TfrmDaRinnovare::lstRecordsDblClick);
}

void TfrmDaRinnovare::FormShow() {
    forgetFindKey(this);
    lstRecords->selectRow(0);
    txtTrova->clear();
    lstRecords->clearLines();
    // A record whose expiry or warning days cannot be read is left out and the list goes on; a
    // failed access ends the filling without a message, keeping the lines read before it.
    lstRecords->setLines(dueForRenewal(QDate::currentDate()).lines);
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmDaRinnovare::FormClose() {
    lstRecords->clearLines();
}

void TfrmDaRinnovare::btnTrovaClick() {
    FindNextInList(this, lstRecords, txtTrova->text());
}

void TfrmDaRinnovare::btnStampaClick() {
    printListReport(this, QStringLiteral("Riepilogo contratti in scadenza o scaduti"), lstRecords->texts());
}

void TfrmDaRinnovare::btnChiudiClick() {
    close();
}

void TfrmDaRinnovare::lstRecordsDblClick() {
    if (const std::optional<QString> chosen = lstRecords->selectedText())
        returnPickedRecord(kArchiveName, kLayout, lstRecords->listedRecords(), &renewalLine, *chosen,
                           [](const RecordView& record, int recordNumber) {
                               if (frmIstruttori)
                                   frmIstruttori->loadCard(record, recordNumber);
                           });
    close();
}
