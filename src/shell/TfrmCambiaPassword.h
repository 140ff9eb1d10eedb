#pragma once
#include "common/forms.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The password change, reached from the login window before access is granted.
class TfrmCambiaPassword : public Form {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget* parent = nullptr);

    QLabel* lblRigo01;
    QLabel* lblRigo02;
    QLabel* lblPasswordOld;
    QLabel* lblPasswordNew;
    QLabel* lblConferma;
    QLineEdit* txtPasswordOld;
    QLineEdit* txtPasswordNew;
    QLineEdit* txtConferma;
    QFrame* effPasswordOld;
    QFrame* effPasswordNew;
    QFrame* effConferma;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;
    QLabel* lblMemory;

public slots:
    void cmdOKClick();
    void cmdEsciClick();
    void txtChange();

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateOK();
};

extern TfrmCambiaPassword* frmCambiaPassword;
