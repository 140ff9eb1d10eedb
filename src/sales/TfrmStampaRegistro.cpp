#include "sales/TfrmStampaRegistro.h"

#include "platform/messages.h"

TfrmStampaRegistro* frmStampaRegistro = nullptr;

TfrmStampaRegistro::TfrmStampaRegistro(QWidget* parent)
    : SaleSheetDialog(parent, QStringLiteral(" Stampa scheda"), QStringLiteral("Stampa scheda corrente"),
                      {QStringLiteral("Questa operazione provvederà a"),
                       QStringLiteral("stampare la scheda corrente su carta"),
                       QStringLiteral("con i dati immessi dall'utente."),
                       QStringLiteral("Premere il pulsante Stampa per"),
                       QStringLiteral("dare avvio alla stampa oppure"),
                       QStringLiteral("premere Annulla per annullare"), QStringLiteral("l'operazione.")},
                      QStringLiteral("Stampa")) {}

void TfrmStampaRegistro::produce(const platform::ReportDocument& sheet) {
    // A print that did not complete is said so, never passed over in silence.
    if (!platform::printReport(sheet, this))
        platform::showError(
            QStringLiteral("Attenzione: non è stato possibile completare la stampa della scheda."));
}
