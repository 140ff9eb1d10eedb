#pragma once
#include "shell/fixed_dialog.h"

// Tells whether an Italian tax code (codice fiscale) has the right check character.
class TfrmCodFisc : public CodeCheckDialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* parent = nullptr);

    QLineEdit* txtCodFisc;

public slots:
    void btnControllaClick() override;
};

extern TfrmCodFisc* frmCodFisc;
