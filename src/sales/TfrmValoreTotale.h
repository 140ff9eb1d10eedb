#pragma once
#include "common/forms.h"

class QLabel;
class QLineEdit;
class QPushButton;
class ResultList;

// The customer sales total: the sales of one tax code in one year, listed, with their amounts added.
class TfrmValoreTotale : public Dialog {
    Q_OBJECT
public:
    explicit TfrmValoreTotale(QWidget* parent = nullptr);

    // Request page.
    QWidget* panAnno;
    QLineEdit* txtCodFisc;
    QLineEdit* txtAnno;
    QPushButton* btnApri;
    QPushButton* btnClose;
    QPushButton* btnStampaRichiesta;
    QLabel* lblFile;

    // Result page.
    QWidget* panContainer;
    ResultList* lstRecords;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QLabel* lblTotale;
    QPushButton* btnChiudi;
    QPushButton* btnStampa;

public slots:
    void btnApriClick();
    void btnTrovaClick();
    void btnStampaClick();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TfrmValoreTotale* frmValoreTotale;
