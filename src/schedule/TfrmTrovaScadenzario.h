#pragma once
#include "common/forms.h"

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class ResultList;

// The schedule search: ten filters over the open year, the sorted result list, find-next and print;
// a double click loads the chosen item into the appointment card when the caller's tag is
// "Scadenzario".
class TfrmTrovaScadenzario : public Dialog {
    Q_OBJECT
public:
    explicit TfrmTrovaScadenzario(QWidget* parent = nullptr);

    // Filter page.
    QWidget* panAvvio;
    QLineEdit* txtData;
    QLineEdit* txtOra;
    QLineEdit* txtPagatore;
    QLineEdit* txtCodFisc;
    QLineEdit* txtNumTessera;
    QLineEdit* txtCarica;
    QLineEdit* txtAnticipi;
    QLineEdit* txtBeneficiario;
    QLineEdit* txtDettagli;
    QLineEdit* txtNote;
    QPushButton* btnCerca;
    QPushButton* btnAnnulla;
    QLabel* lblConta;
    QLabel* lblAttendere;

    // Result page.
    QWidget* panContainer;
    ResultList* lstRecords;
    QLabel* lblTrovate;
    QLabel* lblMemory;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QPushButton* btnStampa;
    QPushButton* btnChiudi;

public slots:
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();
    void btnChiudiClick();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    std::vector<QLineEdit*> filterBoxes() const;
};

extern TfrmTrovaScadenzario* frmTrovaScadenzario;
