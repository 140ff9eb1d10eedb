/*
 * Sets up the shared SalesListWindow for a yearly export by passing it the period, the texts, the
 * .xls file name and the help paragraphs, adding no behaviour.
 */
#include "sales/TfrmExpRegistro.h"

#include "sales/sales_help.h"

TfrmExpRegistro* frmExpRegistro = nullptr;

TfrmExpRegistro::TfrmExpRegistro(QWidget* parent)
    : SalesListWindow(parent, {sales::SalesSelection::Period::Year,
                               QStringLiteral(" Esportazione Registro vendite in Microsoft Excel"),
                               QStringLiteral("Registro_Vendite.xls"), QStringLiteral("Registro Vendite"),
                               QStringLiteral("Esportazione Registro vendite in Microsoft Excel."),
                               sales::registerExportHelpParagraphs()}) {}
