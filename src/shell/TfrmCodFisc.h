#pragma once
#include "common/forms.h"

class QLineEdit;
class QPushButton;

// Tells whether an Italian tax code (codice fiscale) has the right check character.
class TfrmCodFisc : public Dialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* parent = nullptr);

    QLineEdit* txtCodFisc;
    QPushButton* btnControlla;
    QPushButton* btnChiudi;

public slots:
    void btnControllaClick();
    void btnChiudiClick();

protected:
    void FormShow() override;
};

extern TfrmCodFisc* frmCodFisc;
