#include "staff/TfrmAnteprimaIstruttore.h"

#include "platform/report.h"
#include "staff/TfrmIstruttori.h"
#include "staff/staff_sheet.h"

TfrmAnteprimaIstruttore* frmAnteprimaIstruttore = nullptr;

TfrmAnteprimaIstruttore::TfrmAnteprimaIstruttore(QWidget* parent)
    : StaffSheetDialog(
          parent, QStringLiteral(" Anteprima di stampa"), QStringLiteral("Anteprima di stampa"),
          {QStringLiteral("Questa operazione consente di"),
           QStringLiteral("visualizzare in anteprima i dati che"), QStringLiteral("appariranno in stampa."),
           QStringLiteral("Fare clic su Mostra anteprima"), QStringLiteral("per visualizzare il documento"),
           QStringLiteral("sullo schermo prima di eseguire"), QStringLiteral("la stampa su carta.")},
          QStringLiteral("Mostra anteprima")) {}

void TfrmAnteprimaIstruttore::output() {
    if (!frmIstruttori)
        return;
    platform::previewReport(staff::buildStaffSheet(staff::staffSheetRows(frmIstruttori->cardTexts()),
                                                   QDateTime::currentDateTime()),
                            this);
}
