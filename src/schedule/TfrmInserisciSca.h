#pragma once
#include "common/card_binding.h"
#include "common/forms.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The quick appointment: a new item for the customer the customer card shows, appended to the file
// of the year in its own year box.
class TfrmInserisciSca : public Dialog {
    Q_OBJECT
public:
    explicit TfrmInserisciSca(QWidget* parent = nullptr);
    ~TfrmInserisciSca() override;

    QComboBox* txtGiorno;
    QComboBox* txtMese;
    QLineEdit* lblAnno; // a year box, despite its name
    QComboBox* txtOreApp;
    QComboBox* txtMinutiApp;
    QLineEdit* txtAvviso;
    QLineEdit* txtPagatore;
    QLineEdit* txtCodFisc;
    QLineEdit* txtNumTessera;
    QLineEdit* txtTelCel;
    QLineEdit* txtRecapito;
    QLineEdit* txtAnticipi;
    QLineEdit* txtComplessivo;
    QLineEdit* txtBeneficiario;
    QLineEdit* txtDettagli;
    QLineEdit* txtNote;
    QLineEdit* txtCosto;
    QLineEdit* txtOfficina;
    QLabel* lblData;
    QLabel* lblOra;
    QLabel* lblFile;
    QPushButton* btnAnnulla;
    QPushButton* btnChiudi;

public slots:
    void btnAnnullaClick();
    void btnChiudiClick();

protected:
    void FormShow() override;

private:
    std::unique_ptr<CardBinding> m_binding;
};

extern TfrmInserisciSca* frmInserisciSca;
