#pragma once
#include "staff/sheet_dialog.h"

// Prints the staff sheet of the person the staff card shows, saved or not.
class TfrmStampaIstruttore : public StaffSheetDialog {
    Q_OBJECT
public:
    explicit TfrmStampaIstruttore(QWidget* parent = nullptr);

protected:
    void output() override;
};

extern TfrmStampaIstruttore* frmStampaIstruttore;
