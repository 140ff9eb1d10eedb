#pragma once
#include "common/forms.h"

class QLabel;
class QPushButton;
class LinkLabel;

// The copyright box, with the maker's web address as a link.
class TfrmSplash : public Dialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);

    QLabel* imgLogo;
    QLabel* lblCopyright;
    QLabel* imgWeb;
    LinkLabel* lnkWeb;
    QPushButton* btnChiudi;

public slots:
    void lnkWebClick();
    void btnChiudiClick();

protected:
    void FormShow() override;
};

extern TfrmSplash* frmSplash;
