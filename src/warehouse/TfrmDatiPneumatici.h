#pragma once
#include "common/forms.h"

class QLineEdit;
class QPushButton;

// The extra data of an article, which have no box on the card: height, width, length and expiry.
// "Applica e chiudi" writes them into the card's hidden labels; Save then stores them.
class TfrmDatiPneumatici : public Dialog {
    Q_OBJECT
public:
    explicit TfrmDatiPneumatici(QWidget* parent = nullptr);

    QLineEdit* txtConsumo;
    QLineEdit* txtAderenza;
    QLineEdit* txtRumore;
    QLineEdit* txtOnde;
    QPushButton* btnApplica;
    QPushButton* btnAnnulla;

public slots:
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void FormShow() override;
};

extern TfrmDatiPneumatici* frmDatiPneumatici;
