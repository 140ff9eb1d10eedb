#pragma once
#include "shell/sheet_dialog.h"

// Prints the staff sheet of the person the staff card shows, saved or not.
class TfrmStampaIstruttore : public SheetDialog {
    Q_OBJECT
public:
    explicit TfrmStampaIstruttore(QWidget* parent = nullptr);
};

extern TfrmStampaIstruttore* frmStampaIstruttore;
