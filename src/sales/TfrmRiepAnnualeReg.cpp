/*
 * Sets up the shared sales list window for the yearly period, supplying its titles, file name and
 * help, and adds no behaviour of its own.
 */
#include "sales/TfrmRiepAnnualeReg.h"

#include "sales/sales_help.h"

TfrmRiepAnnualeReg* frmRiepAnnualeReg = nullptr;

TfrmRiepAnnualeReg::TfrmRiepAnnualeReg(QWidget* parent)
    : SalesListWindow(parent,
                      {sales::SalesSelection::Period::Year, QStringLiteral(" Riepilogo annuale vendite"),
                       QStringLiteral("Vendite_Annuali.xls"), QStringLiteral("Vendite Annuali"),
                       QStringLiteral("Riepilogo vendite."), sales::salesListHelpParagraphs()}) {}
