#pragma once
#include "shell/fixed_dialog.h"

// Tells whether a credit-card number passes the Luhn check and names its brand.
class TfrmCarta : public CodeCheckDialog {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* parent = nullptr);

    QLineEdit* txtNumero;

public slots:
    void btnControllaClick() override;
};

extern TfrmCarta* frmCarta;
