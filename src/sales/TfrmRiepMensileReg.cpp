/*
 * Sets up the shared sales list window for whole months, handing its base class the period, the
 * titles, the file name and the help paragraphs.
 */
#include "sales/TfrmRiepMensileReg.h"

#include "sales/sales_help.h"

TfrmRiepMensileReg* frmRiepMensileReg = nullptr;

TfrmRiepMensileReg::TfrmRiepMensileReg(QWidget* parent)
    : SalesListWindow(parent,
                      {sales::SalesSelection::Period::Month, QStringLiteral(" Riepilogo mensile vendite"),
                       QStringLiteral("Vendite_Mensili.xls"), QStringLiteral("Vendite Mensili"),
                       QStringLiteral("Riepilogo vendite."), sales::salesListHelpParagraphs()}) {}
