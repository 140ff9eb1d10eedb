#include "staff/TfrmStampaIstruttore.h"

#include "platform/messages.h"
#include "platform/report.h"
#include "staff/TfrmIstruttori.h"
#include "staff/staff_sheet.h"

TfrmStampaIstruttore* frmStampaIstruttore = nullptr;

TfrmStampaIstruttore::TfrmStampaIstruttore(QWidget* parent)
    : StaffSheetDialog(parent, QStringLiteral(" Stampa scheda"), QStringLiteral("Stampa scheda corrente"),
                       {QStringLiteral("Questa operazione provvederà a"),
                        QStringLiteral("stampare la scheda corrente su carta"),
                        QStringLiteral("con i dati immessi dall'utente."),
                        QStringLiteral("Premere il pulsante Stampa per"),
                        QStringLiteral("dare avvio alla stampa oppure"),
                        QStringLiteral("premere Annulla per annullare"), QStringLiteral("l'operazione.")},
                       QStringLiteral("Stampa")) {}

void TfrmStampaIstruttore::output() {
    if (!frmIstruttori)
        return;
    const platform::ReportDocument sheet = staff::buildStaffSheet(
        staff::staffSheetRows(frmIstruttori->cardTexts()), QDateTime::currentDateTime());
    // A failed print must not pass for a printed sheet.
    if (!platform::printReport(sheet, this))
        platform::showError(
            QStringLiteral("Attenzione: non è stato possibile completare la stampa della scheda."));
}
