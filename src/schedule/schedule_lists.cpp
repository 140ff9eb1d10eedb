#include "schedule/schedule_lists.h"

#include "common/list_report.h"
#include "common/result_list.h"
#include "common/result_page.h"
#include "core/search.h"
#include "core/text.h"
#include "schedule/TfrmScadenzario.h"
#include "schedule/schedule_record.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDaConfermare* frmDaConfermare = nullptr;
TfrmConfermati* frmConfermati = nullptr;
TfrmNonConfermati* frmNonConfermati = nullptr;

using namespace schedule;

namespace schedule {

QString openYearFile() {
    return frmScadenzario ? yearArchiveName(trimText(frmScadenzario->lblFile->text())) : QString();
}

void loadChosenIntoCard(const ResultList* list) {
    const std::optional<QString> chosen = list->selectedText();
    if (!chosen || !frmScadenzario)
        return;
    returnPickedRecord(
        openYearFile(), kLayout, list->listedRecords(), &scheduleLine, *chosen,
        [](const RecordView& record, int number) { frmScadenzario->loadCard(record, number); });
}

} // namespace schedule

TScheduleList::TScheduleList(QWidget* parent, const QString& caption, FlagList list,
                             const QString& printTitle)
    : Dialog(parent), m_list(list), m_printTitle(printTitle) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(862, 560);

    const ResultPage page = ResultPage::build(this, new QVBoxLayout(this));
    lstRecords = page.lstRecords;
    txtTrova = page.txtTrova;
    btnTrova = page.btnTrova;
    btnStampa = page.btnStampa;
    btnChiudi = page.btnChiudi;

    connect(btnTrova, &QPushButton::clicked, this, &TScheduleList::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TScheduleList::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TScheduleList::btnChiudiClick);
    connect(lstRecords, &ResultList::DblClick, this, &TScheduleList::lstRecordsDblClick);
}

void TScheduleList::FormShow() {
    forgetFindKey(this);
    txtTrova->clear();
    lstRecords->clearLines();
    // A failed access ends the listing without a message; the lines read before it stay.
    const FlagList list = m_list;
    lstRecords->setLines(
        scanArchive(
            openYearFile(), kLayout, [list](const RecordView& r) { return listedIn(list, r); }, &scheduleLine)
            .lines);
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TScheduleList::FormClose() {
    lstRecords->clearLines();
}

void TScheduleList::btnTrovaClick() {
    FindNextInList(this, lstRecords, txtTrova->text());
}

void TScheduleList::btnStampaClick() {
    printListReport(this, m_printTitle, lstRecords->texts());
}

void TScheduleList::btnChiudiClick() {
    close();
}

void TScheduleList::lstRecordsDblClick() {
    loadChosenIntoCard(lstRecords);
    close();
}

TfrmDaConfermare::TfrmDaConfermare(QWidget* parent)
    : TScheduleList(parent, QStringLiteral(" Riepilogo appuntamenti da confermare"), FlagList::DaConfermare,
                    QStringLiteral("Riepilogo appuntamenti da confermare")) {}

TfrmConfermati::TfrmConfermati(QWidget* parent)
    : TScheduleList(parent, QStringLiteral(" Riepilogo pagamenti da effettuare"), FlagList::DaEffettuare,
                    QStringLiteral("Riepilogo pagamenti da effettuare")) {}

TfrmNonConfermati::TfrmNonConfermati(QWidget* parent)
    : TScheduleList(parent, QStringLiteral(" Riepilogo pagamenti effettuati"), FlagList::Effettuati,
                    QStringLiteral("Riepilogo pagamenti effettuati")) {}
