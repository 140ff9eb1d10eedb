#pragma once
#include "common/list_window.h"
#include "schedule/schedule_rules.h"

class ResultList;

// The three lists over the open year (appointments to confirm, payments to make, payments made): one
// design; each class gives its caption, the flag it tests and its print title. A double click loads
// the chosen item into the appointment card.
class TfrmDaConfermare : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmDaConfermare(QWidget* parent = nullptr);
};

class TfrmConfermati : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmConfermati(QWidget* parent = nullptr);
};

class TfrmNonConfermati : public ListWindow {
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

// Shows a record in the appointment card of the schedule window.
void loadIntoCard(const RecordView& record, int number);

} // namespace schedule
