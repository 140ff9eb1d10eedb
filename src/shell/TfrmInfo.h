#pragma once
#include "common/forms.h"

class QLabel;
class QPushButton;
class LinkLabel;

// The about box, with the maker's mail address as a link.
class TfrmInfo : public Dialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* parent = nullptr);

    QLabel* imgLogo;
    QLabel* imgInfo;
    QLabel* lblProdotto;
    QLabel* lblDescrizione;
    QLabel* imgEmail;
    LinkLabel* lnkWeb;
    QPushButton* btnChiudi;

public slots:
    void lnkWebClick();
    void btnChiudiClick();

protected:
    void FormShow() override;
};

extern TfrmInfo* frmInfo;

// The link of the about box: a new mail to the maker, subject and body filled in.
QString aboutMailLink();
