#pragma once
#include "shell/fixed_dialog.h"

class QLabel;

// The copyright box, with the maker's web address as a link.
class TfrmSplash : public LinkDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);

    QLabel* imgLogo;
    QLabel* lblCopyright;
    QLabel* imgWeb;

protected:
    void FormShow() override;
    QString linkTarget() const override;
};

extern TfrmSplash* frmSplash;
