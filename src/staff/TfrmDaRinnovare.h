#pragma once
#include "common/forms.h"

class QLineEdit;
class QPushButton;
class ResultList;

// The contracts due for renewal: every person whose warning day has come or whose expiry has passed.
// A double click loads the chosen person into the staff card.
class TfrmDaRinnovare : public Dialog {
    Q_OBJECT
public:
    explicit TfrmDaRinnovare(QWidget* parent = nullptr);

    ResultList* lstRecords;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QPushButton* btnStampa;
    QPushButton* btnChiudi;

public slots:
    void btnTrovaClick();
    void btnStampaClick();
    void btnChiudiClick();
    void lstRecordsDblClick();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TfrmDaRinnovare* frmDaRinnovare;
