#pragma once
#include "sales/sales_list_window.h"

// The register export of the year open on the sale card.
class TfrmExpRegistro : public SalesListWindow {
    Q_OBJECT
public:
    explicit TfrmExpRegistro(QWidget* parent = nullptr);
};

extern TfrmExpRegistro* frmExpRegistro;
