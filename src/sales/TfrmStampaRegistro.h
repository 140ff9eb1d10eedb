#pragma once
#include "shell/sheet_dialog.h"

// The sale sheet's print window.
class TfrmStampaRegistro : public SheetDialog {
    Q_OBJECT
public:
    explicit TfrmStampaRegistro(QWidget* parent = nullptr);
};

extern TfrmStampaRegistro* frmStampaRegistro;
