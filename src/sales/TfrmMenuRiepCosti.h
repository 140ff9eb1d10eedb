#pragma once
#include "common/forms.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The profit statement request: the year, the customer's tax code and the article code as
// filters, and the two dates of the period. Shown in place of the year menu; the statement window
// reads everything from here.
class TfrmMenuRiepCosti : public Form {
    Q_OBJECT
public:
    explicit TfrmMenuRiepCosti(QWidget* parent = nullptr);

    QLineEdit* txtAnno;
    QLineEdit* txtCliente;
    QToolButton* impCliente;
    QLineEdit* txtTarga;
    QToolButton* impArticolo;
    QGroupBox* grpInizio;
    QComboBox* txtGiornoInizio;
    QComboBox* txtMeseInizio;
    QLabel* lblAnnoInizio;
    QGroupBox* grpFine;
    QComboBox* txtGiornoFine;
    QComboBox* txtMeseFine;
    QLabel* lblAnnoFine;
    QLabel* lblDataInizio;
    QLabel* lblDataFine;
    QLabel* lblFile;
    QLabel* lblAttendere;
    QPushButton* btnVisualizza;
    QPushButton* btnEsci;

public slots:
    void impClienteClick();
    void impArticoloClick();
    void btnVisualizzaMouseDown();
    void btnVisualizzaClick();
    void btnEsciClick();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TfrmMenuRiepCosti* frmMenuRiepCosti;
