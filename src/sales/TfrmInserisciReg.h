#pragma once
#include "common/card_binding.h"
#include "common/forms.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The quick sale: one sale typed straight from the customer card and appended to the file of the
// year in its own year box.
class TfrmInserisciReg : public Dialog {
    Q_OBJECT
public:
    explicit TfrmInserisciReg(QWidget* parent = nullptr);
    ~TfrmInserisciReg() override;

    QComboBox* txtGiorno;
    QComboBox* txtMese;
    QLineEdit* lblAnno;
    QComboBox* txtOreApp;
    QComboBox* txtMinutiApp;
    QLineEdit* txtCodice;
    QLineEdit* txtDescrizione;
    QLineEdit* txtTipologia;
    QLineEdit* txtConsegna;
    QLineEdit* txtImporto;
    QLineEdit* txtPagamento;
    QLineEdit* txtCliente;
    QLineEdit* txtCodFisc;
    QLineEdit* txtZona;
    QLineEdit* txtTelCel;
    QLineEdit* txtRecapito;
    QLineEdit* txtEmail;
    QLineEdit* txtOperatore;
    QLineEdit* txtNote;
    QLabel* lblData;
    QLabel* lblOra;
    QLabel* lblFile;
    QPushButton* btnAnnulla;
    QPushButton* btnChiudi;

public slots:
    void btnChiudiClick();
    void btnAnnullaClick();

protected:
    void FormShow() override;

private:
    std::unique_ptr<CardBinding> m_binding;
};

extern TfrmInserisciReg* frmInserisciReg;
