#pragma once
#include "common/forms.h"
#include "schedule/schedule_rules.h"

class QLineEdit;
class QPushButton;
class ResultList;

// The three lists over the open year (appointments to confirm, payments to make, payments made): one
// design, one code; each class gives its caption, the flag it tests and its print title. A double
// click loads the chosen item into the appointment card.
class TScheduleList : public Dialog {
    Q_OBJECT
public:
    ResultList* lstRecords;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QPushButton* btnStampa;
    QPushButton* btnChiudi;

public slots:
    void btnTrovaClick();
    void btnStampaClick();
    void btnChiudiClick();
    void lstRecordsDblClick();

protected:
    TScheduleList(QWidget* parent, const QString& caption, schedule::FlagList list,
                  const QString& printTitle);
    void FormShow() override;
    void FormClose() override;

private:
    schedule::FlagList m_list;
    QString m_printTitle;
};

class TfrmDaConfermare : public TScheduleList {
    Q_OBJECT
public:
    explicit TfrmDaConfermare(QWidget* parent = nullptr);
};

class TfrmConfermati : public TScheduleList {
    Q_OBJECT
public:
    explicit TfrmConfermati(QWidget* parent = nullptr);
};

class TfrmNonConfermati : public TScheduleList {
    Q_OBJECT
public:
    explicit TfrmNonConfermati(QWidget* parent = nullptr);
};

extern TfrmDaConfermare* frmDaConfermare;
extern TfrmConfermati* frmConfermati;
extern TfrmNonConfermati* frmNonConfermati;

namespace schedule {

// The open year's file, as the schedule window names it in lblFile.
QString openYearFile();

// Loads the chosen line's record into the appointment card: the last record of the file, among
// those listed, whose line equals the chosen one.
void loadChosenIntoCard(const ResultList* list);

} // namespace schedule
