/*
 * Configures the shared SheetDialog to preview the sheet that TfrmIstruttori::currentSheet builds.
 */
#include "staff/TfrmAnteprimaIstruttore.h"

#include "staff/TfrmIstruttori.h"

TfrmAnteprimaIstruttore* frmAnteprimaIstruttore = nullptr;

TfrmAnteprimaIstruttore::TfrmAnteprimaIstruttore(QWidget* parent)
    : SheetDialog(parent, Action::Preview, &TfrmIstruttori::currentSheet) {}
