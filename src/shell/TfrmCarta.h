#pragma once
#include "common/forms.h"

class QLineEdit;
class QPushButton;

// Tells whether a credit-card number passes the Luhn check and names its brand.
class TfrmCarta : public Dialog {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* parent = nullptr);

    QLineEdit* txtNumero;
    QPushButton* btnControlla;
    QPushButton* btnChiudi;

public slots:
    void btnControllaClick();
    void btnChiudiClick();

protected:
    void FormShow() override;
};

extern TfrmCarta* frmCarta;
