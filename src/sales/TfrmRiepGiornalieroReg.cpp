/*
 * Sets up the shared sales list window for the daily period, supplying its titles, file name and
 * help, while everything it does comes from SalesListWindow.
 */
#include "sales/TfrmRiepGiornalieroReg.h"

#include "sales/sales_help.h"

TfrmRiepGiornalieroReg* frmRiepGiornalieroReg = nullptr;

TfrmRiepGiornalieroReg::TfrmRiepGiornalieroReg(QWidget* parent)
    : SalesListWindow(parent,
                      {sales::SalesSelection::Period::Day, QStringLiteral(" Riepilogo giornaliero vendite"),
                       QStringLiteral("Vendite_Giornaliere.xls"), QStringLiteral("Vendite Giornaliere"),
                       QStringLiteral("Riepilogo vendite."), sales::salesListHelpParagraphs()}) {}
