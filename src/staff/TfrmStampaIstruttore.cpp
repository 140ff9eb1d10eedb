/*
 * Configures the shared SheetDialog to print the sheet that TfrmIstruttori::currentSheet builds.
 */
#include "staff/TfrmStampaIstruttore.h"

#include "staff/TfrmIstruttori.h"

TfrmStampaIstruttore* frmStampaIstruttore = nullptr;

TfrmStampaIstruttore::TfrmStampaIstruttore(QWidget* parent)
    : SheetDialog(parent, Action::Print, &TfrmIstruttori::currentSheet) {}
