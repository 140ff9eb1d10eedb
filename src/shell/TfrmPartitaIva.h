#pragma once
#include "shell/fixed_dialog.h"

// Tells whether an Italian VAT number is well formed and names the office that issued it.
class TfrmPartitaIva : public CodeCheckDialog {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* parent = nullptr);

    QLineEdit* txtPartitaIva;

public slots:
    void btnControllaClick() override;
};

extern TfrmPartitaIva* frmPartitaIva;
