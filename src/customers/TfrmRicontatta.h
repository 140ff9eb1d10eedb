#pragma once
#include "common/forms.h"

class QLineEdit;
class QPushButton;
class QWidget;
class ResultList;

// The list of the customers marked "Da ricontattare" on their card; a double click loads the chosen
// customer into the customer card.
class TfrmRicontatta : public Dialog {
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget* parent = nullptr);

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

extern TfrmRicontatta* frmRicontatta;
