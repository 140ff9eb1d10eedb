#pragma once
#include "shell/sheet_dialog.h"

// The sale sheet's preview window.
class TfrmAnteprimaRegistro : public SheetDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaRegistro(QWidget* parent = nullptr);
};

extern TfrmAnteprimaRegistro* frmAnteprimaRegistro;
