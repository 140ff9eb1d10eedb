/*
 * Gives the shared SheetDialog its preview action and TfrmRegistro::currentSheet as the sheet's
 * source.
 */
#include "sales/TfrmAnteprimaRegistro.h"

#include "sales/TfrmRegistro.h"

TfrmAnteprimaRegistro* frmAnteprimaRegistro = nullptr;

TfrmAnteprimaRegistro::TfrmAnteprimaRegistro(QWidget* parent)
    : SheetDialog(parent, Action::Preview, &TfrmRegistro::currentSheet) {}
