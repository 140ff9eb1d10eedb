#pragma once
#include "shell/sheet_dialog.h"

// Shows the staff sheet of the person the staff card shows in the preview window.
class TfrmAnteprimaIstruttore : public SheetDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaIstruttore(QWidget* parent = nullptr);
};

extern TfrmAnteprimaIstruttore* frmAnteprimaIstruttore;
