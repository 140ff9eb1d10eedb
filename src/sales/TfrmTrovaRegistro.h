#pragma once
#include "common/search_window.h"

class QLineEdit;

// The sales search over the year file the sale card has open; a double click loads the chosen sale
// into the window named by the caller's tag ("registro": the sale card).
class TfrmTrovaRegistro : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaRegistro(QWidget* parent = nullptr);

    using PickBranch = ::PickBranch;
    static TagTable<PickBranch>& pickBranches();

    QLineEdit* txtDataRit;
    QLineEdit* txtMeseRit;
    QLineEdit* txtCodice;
    QLineEdit* txtTipologia;
    QLineEdit* txtDescrizione;
    QLineEdit* txtOperatore;
    QLineEdit* txtCliente;
    QLineEdit* txtCodFisc;
    QLineEdit* txtZona;
    QLineEdit* txtNote;
};

extern TfrmTrovaRegistro* frmTrovaRegistro;
