#pragma once
#include "common/search_window.h"

class QLineEdit;

// The customer search: up to ten filters, the sorted result list, find-next and print; a double
// click returns the chosen customer to the window named by the caller's tag in lblMemory.
class TfrmTrovaClienti : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget* parent = nullptr);

    using PickBranch = ::PickBranch;
    // Registered by the areas whose windows take a customer: "clienti" (the customer card),
    // "scadenzario", "registro", "riepilogo".
    static TagTable<PickBranch>& pickBranches();

    QLineEdit* txtCliente;
    QLineEdit* txtComuneRes;
    QLineEdit* txtPartitaIva;
    QLineEdit* txtCodFisc;
    QLineEdit* txtDocumento;
    QLineEdit* txtOccupazione;
    QLineEdit* txtProdotti;
    QLineEdit* txtZona;
    QLineEdit* txtQuestioni;
    QLineEdit* txtNote;
};

extern TfrmTrovaClienti* frmTrovaClienti;
