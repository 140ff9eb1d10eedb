#pragma once
#include "sales/sales_list_window.h"

// The daily sales list of the year open on the sale card.
class TfrmRiepGiornalieroReg : public SalesListWindow {
    Q_OBJECT
public:
    explicit TfrmRiepGiornalieroReg(QWidget* parent = nullptr);
};

extern TfrmRiepGiornalieroReg* frmRiepGiornalieroReg;
