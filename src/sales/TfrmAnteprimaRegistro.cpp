#include "sales/TfrmAnteprimaRegistro.h"

TfrmAnteprimaRegistro* frmAnteprimaRegistro = nullptr;

TfrmAnteprimaRegistro::TfrmAnteprimaRegistro(QWidget* parent)
    : SaleSheetDialog(
          parent, QStringLiteral(" Anteprima di stampa"), QStringLiteral("Anteprima di stampa"),
          {QStringLiteral("Questa operazione consente di"),
           QStringLiteral("visualizzare in anteprima i dati che"), QStringLiteral("appariranno in stampa."),
           QStringLiteral("Fare clic su Mostra anteprima"), QStringLiteral("per visualizzare il documento"),
           QStringLiteral("sullo schermo prima di eseguire"), QStringLiteral("la stampa su carta.")},
          QStringLiteral("Mostra anteprima")) {}

void TfrmAnteprimaRegistro::produce(const platform::ReportDocument& sheet) {
    platform::previewReport(sheet, this);
}
