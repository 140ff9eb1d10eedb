#pragma once
#include "staff/sheet_dialog.h"

// Shows the staff sheet of the person the staff card shows in the preview window.
class TfrmAnteprimaIstruttore : public StaffSheetDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaIstruttore(QWidget* parent = nullptr);

protected:
    void output() override;
};

extern TfrmAnteprimaIstruttore* frmAnteprimaIstruttore;
