#pragma once
#include "common/search_window.h"

class QLineEdit;

// The staff search: up to ten filters, the sorted result list, find-next and print; a double click
// returns the chosen person to the window named by the caller's tag in lblMemory.
class TfrmTrovaIstruttori : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaIstruttori(QWidget* parent = nullptr);

    using PickBranch = ::PickBranch;
    // Registered by the areas whose windows take a person: "istruttori" (the staff card),
    // "scadenzario" and "scadenzario_op" (the appointment card's agent and operator).
    static TagTable<PickBranch>& pickBranches();

    QLineEdit* txtCognome;
    QLineEdit* txtNome;
    QLineEdit* txtCodice;
    QLineEdit* txtCategoria;
    QLineEdit* txtCodFisc;
    QLineEdit* txtIva;
    QLineEdit* txtFamiliari;
    QLineEdit* txtProdotti;
    QLineEdit* txtAcquisto;
    QLineEdit* txtNote;
};

extern TfrmTrovaIstruttori* frmTrovaIstruttori;
