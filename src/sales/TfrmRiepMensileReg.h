#pragma once
#include "sales/sales_list_window.h"

// The monthly sales list of the year open on the sale card.
class TfrmRiepMensileReg : public SalesListWindow {
    Q_OBJECT
public:
    explicit TfrmRiepMensileReg(QWidget* parent = nullptr);
};

extern TfrmRiepMensileReg* frmRiepMensileReg;
