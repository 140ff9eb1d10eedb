#pragma once
#include "common/forms.h"

class QLineEdit;
class QPushButton;

// Tells whether an Italian VAT number is well formed and names the office that issued it.
class TfrmPartitaIva : public Dialog {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* parent = nullptr);

    QLineEdit* txtPartitaIva;
    QPushButton* btnControlla;
    QPushButton* btnChiudi;

public slots:
    void btnControllaClick();
    void btnChiudiClick();

protected:
    void FormShow() override;
};

extern TfrmPartitaIva* frmPartitaIva;
