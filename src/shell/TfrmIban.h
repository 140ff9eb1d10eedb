#pragma once
#include "shell/fixed_dialog.h"

// Tells whether an IBAN of 27 characters passes the ISO 13616 check.
class TfrmIban : public CodeCheckDialog {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* parent = nullptr);

    QLineEdit* txtIban;

public slots:
    void btnControllaClick() override;
};

extern TfrmIban* frmIban;
