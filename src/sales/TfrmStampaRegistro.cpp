/*
 * Sets up the shared sheet dialog for printing, fed by TfrmRegistro::currentSheet.
 */
#include "sales/TfrmStampaRegistro.h"

#include "sales/TfrmRegistro.h"

TfrmStampaRegistro* frmStampaRegistro = nullptr;

TfrmStampaRegistro::TfrmStampaRegistro(QWidget* parent)
    : SheetDialog(parent, Action::Print, &TfrmRegistro::currentSheet) {}
