#pragma once
#include "common/forms.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class ResultList;

// The profit statement: the sales of the period asked for in the request window, one line each,
// with the period and the total; find-next and print. Unlike the other lists it keeps the last find
// text from one statement to the next.
class TfrmRiepCosti : public Dialog {
    Q_OBJECT
public:
    explicit TfrmRiepCosti(QWidget* parent = nullptr);

    ResultList* lstRecords;
    QLabel* lblTipologia;
    QLabel* titTipologia;
    QLabel* infIntervallo;
    QLabel* lblIntervallo;
    QLabel* infTotKmPercorsi;
    QLabel* lblTotCosti;
    QLabel* lblConta;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QPushButton* btnStampa;
    QPushButton* btnEsci;
    QToolButton* imgGuida;

public slots:
    void btnTrovaClick();
    void btnStampaClick();
    void btnEsciClick();
    void imgGuidaClick();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TfrmRiepCosti* frmRiepCosti;
