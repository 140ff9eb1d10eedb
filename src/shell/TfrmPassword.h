#pragma once
#include "common/forms.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

// The login window: the program's main window and the only one visible until the right password is
// given.
class TfrmPassword : public Form {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* parent = nullptr);

    QLabel* imgLogo;
    QLabel* lblRigo01;
    QLabel* lblRigo02;
    QLabel* lblRigo03;
    QLabel* lblRigo04;
    QLabel* lblRigo05;
    QLineEdit* txtPassword;
    QFrame* effPassword;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;
    QPushButton* btnCambiaPassword;
    QLabel* lblMemory;

public slots:
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();
    void txtPasswordChange();

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateOK();
};

extern TfrmPassword* frmPassword;

// A masked password box in the login window's bold 14-point font, taking at most the longest
// password the store holds; the password change uses the same boxes.
QLineEdit* makePasswordBox(QWidget* parent, const QString& name);
