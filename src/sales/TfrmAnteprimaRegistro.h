#pragma once
#include "sales/sale_sheet_dialog.h"

// The sale sheet's preview window.
class TfrmAnteprimaRegistro : public SaleSheetDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaRegistro(QWidget* parent = nullptr);

protected:
    void produce(const platform::ReportDocument& sheet) override;
};

extern TfrmAnteprimaRegistro* frmAnteprimaRegistro;
