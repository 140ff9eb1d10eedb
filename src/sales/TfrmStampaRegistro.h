#pragma once
#include "sales/sale_sheet_dialog.h"

// The sale sheet's print window.
class TfrmStampaRegistro : public SaleSheetDialog {
    Q_OBJECT
public:
    explicit TfrmStampaRegistro(QWidget* parent = nullptr);

protected:
    void produce(const platform::ReportDocument& sheet) override;
};

extern TfrmStampaRegistro* frmStampaRegistro;
