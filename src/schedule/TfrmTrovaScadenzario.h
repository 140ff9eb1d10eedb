#pragma once
#include "common/search_window.h"

class QLineEdit;

// The schedule search: ten filters over the open year, the sorted result list, find-next and print;
// a double click loads the chosen item into the appointment card when the caller's tag is
// "Scadenzario".
class TfrmTrovaScadenzario : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaScadenzario(QWidget* parent = nullptr);

    // What a double click writes for each caller tag; "Scadenzario" (the appointment card) is
    // registered from program/.
    static TagTable<PickBranch>& pickBranches();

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
};

extern TfrmTrovaScadenzario* frmTrovaScadenzario;
