#pragma once
#include "shell/fixed_dialog.h"

class QLabel;

// The about box, with the maker's mail address as a link.
class TfrmInfo : public LinkDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* parent = nullptr);

    QLabel* imgLogo;
    QLabel* imgInfo;
    QLabel* lblProdotto;
    QLabel* lblDescrizione;
    QLabel* imgEmail;

protected:
    void FormShow() override;
    QString linkTarget() const override;
};

extern TfrmInfo* frmInfo;

// The link of the about box: a new mail to the maker, subject and body filled in.
QString aboutMailLink();
