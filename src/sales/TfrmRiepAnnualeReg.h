#pragma once
#include "sales/sales_list_window.h"

// The yearly sales list of the year open on the sale card.
class TfrmRiepAnnualeReg : public SalesListWindow {
    Q_OBJECT
public:
    explicit TfrmRiepAnnualeReg(QWidget* parent = nullptr);
};

extern TfrmRiepAnnualeReg* frmRiepAnnualeReg;
