// The sales area's windows and what it offers the other windows.
#include "core/text.h"
#include "customers/TfrmClienti.h"
#include "customers/TfrmTrovaClienti.h"
#include "platform/modal.h"
#include "program/areas.h"
#include "program/window_creation.h"
#include "sales/TfrmAnteprimaRegistro.h"
#include "sales/TfrmExpRegistro.h"
#include "sales/TfrmImportaMagazzino.h"
#include "sales/TfrmInserisciReg.h"
#include "sales/TfrmMenuRegistro.h"
#include "sales/TfrmRegistro.h"
#include "sales/TfrmRiepAnnualeReg.h"
#include "sales/TfrmRiepGiornalieroReg.h"
#include "sales/TfrmRiepMensileReg.h"
#include "sales/TfrmStampaRegistro.h"
#include "sales/TfrmTrovaRegistro.h"
#include "sales/TfrmValoreTotale.h"
#include "shell/TfrmAvvio.h"

#include <QDate>
#include <QLineEdit>
#include <memory>

// Places 39 to 48 of the creation order. The area's last two windows have their own function
// because the statistics windows 49 to 52 are created in between.
void createSalesWindows39to48() {
    createWindow(frmMenuRegistro, "frmMenuRegistro");             // 39
    createWindow(frmRegistro, "frmRegistro");                     // 40
    createWindow(frmImportaMagazzino, "frmImportaMagazzino");     // 41
    createWindow(frmTrovaRegistro, "frmTrovaRegistro");           // 42
    createWindow(frmAnteprimaRegistro, "frmAnteprimaRegistro");   // 43
    createWindow(frmStampaRegistro, "frmStampaRegistro");         // 44
    createWindow(frmExpRegistro, "frmExpRegistro");               // 45
    createWindow(frmRiepAnnualeReg, "frmRiepAnnualeReg");         // 46
    createWindow(frmRiepGiornalieroReg, "frmRiepGiornalieroReg"); // 47
    createWindow(frmRiepMensileReg, "frmRiepMensileReg");         // 48
}

void createSalesWindows53to54() {
    createWindow(frmInserisciReg, "frmInserisciReg"); // 53
    createWindow(frmValoreTotale, "frmValoreTotale"); // 54
}

namespace {

// The date is read at each call, so a dialog opened after New Year's Eve shows the new year even
// if the program kept running.
QString thisYear() {
    return QDate::currentDate().toString(QStringLiteral("yyyy"));
}

// "Nuova vendita" on the customer card: a quick sale with the customer's boxes copied.
void openQuickSale() {
    if (!frmClienti)
        return;
    // A fresh dialog, separate from the global frmInserisciReg, so earlier entries do not carry
    // over. frmClienti is its parent, but the unique_ptr deletes it at the end of this function; a
    // deleted QObject leaves its parent's child list, so it is not deleted twice.
    auto dialog = std::make_unique<TfrmInserisciReg>(frmClienti);
    dialog->lblAnno->setText(thisYear());
    // Each pair is target first, source second. The boxes share their names except the last pair,
    // where the card's txtEstremi fills txtPagamento.
    const std::pair<QLineEdit*, QLineEdit*> copies[] = {
        {dialog->txtCliente, frmClienti->txtCliente},   {dialog->txtCodFisc, frmClienti->txtCodFisc},
        {dialog->txtZona, frmClienti->txtZona},         {dialog->txtTelCel, frmClienti->txtTelCel},
        {dialog->txtEmail, frmClienti->txtEmail},       {dialog->txtRecapito, frmClienti->txtRecapito},
        {dialog->txtPagamento, frmClienti->txtEstremi},
    };
    for (const auto& [to, from] : copies)
        to->setText(trimText(from->text()));
    platform::showModal(dialog.get());
}

// "Riepilogo vendite" on the customer card: the customer's sales of a year.
void openCustomerTotal() {
    if (!frmClienti)
        return;
    auto dialog = std::make_unique<TfrmValoreTotale>(frmClienti);
    dialog->txtAnno->setText(thisYear());
    // The tax code box is filled from the customer card, with surrounding blanks cut off, and the
    // year box starts at the current year.
    dialog->txtCodFisc->setText(trimText(frmClienti->txtCodFisc->text()));
    platform::showModal(dialog.get());
}

} // namespace

void registerSalesEntries() {
    startTiles().add(QStringLiteral("Registro"), [] { frmMenuRegistro->show(); });
    TfrmMenuRegistro::routes().add(QStringLiteral("avvio"), [] { showStartWindow(); });
    TfrmMenuRegistro::routes().add(QStringLiteral("registro"), [] { frmRegistro->show(); });

    // The tag "registro" is used in three pickers without a clash, since each picker class has its
    // own table.
    TfrmTrovaClienti::pickBranches().add(QStringLiteral("registro"), [](const RecordView& customer, int) {
        if (frmRegistro)
            frmRegistro->takeCustomer(customer);
    });
    TfrmTrovaRegistro::pickBranches().add(QStringLiteral("registro"), [](const RecordView& sale, int number) {
        if (frmRegistro)
            frmRegistro->loadSale(sale, number);
    });
    // TfrmImportaMagazzino::importArticle() calls this after closing its archive. If the user
    // chose to lower the stock, the article passed here already carries the lowered figures.
    TfrmImportaMagazzino::pickBranches().add(QStringLiteral("registro"), [](const RecordView& article, int) {
        if (frmRegistro)
            frmRegistro->takeArticle(article);
    });

    // Both launches check frmClienti themselves and read its boxes when they run, so they use what
    // the card shows at that moment, saved or not.
    TfrmClienti::launches().add(QStringLiteral("Nuova vendita"), &openQuickSale);
    TfrmClienti::launches().add(QStringLiteral("Riepilogo vendite"), &openCustomerTotal);
}
