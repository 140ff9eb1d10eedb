#pragma once
#include "common/forms.h"

class QLineEdit;
class QPushButton;

// Tells whether an IBAN of 27 characters passes the ISO 13616 check.
class TfrmIban : public Dialog {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* parent = nullptr);

    QLineEdit* txtIban;
    QPushButton* btnControlla;
    QPushButton* btnChiudi;

public slots:
    void btnControllaClick();
    void btnChiudiClick();

protected:
    void FormShow() override;
};

extern TfrmIban* frmIban;
