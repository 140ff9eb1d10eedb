// The schedule area's windows and what it offers the other windows.
#include "core/text.h"
#include "customers/TfrmClienti.h"
#include "customers/TfrmTrovaClienti.h"
#include "customers/customer_record.h"
#include "platform/modal.h"
#include "program/areas.h"
#include "program/window_creation.h"
#include "schedule/TfrmInserisciSca.h"
#include "schedule/TfrmScadenzario.h"
#include "schedule/TfrmTrovaScadenzario.h"
#include "schedule/schedule_grids.h"
#include "schedule/schedule_lists.h"
#include "shell/TfrmAvvio.h"
#include "staff/TfrmTrovaIstruttori.h"
#include "staff/staff_record.h"

#include <QDate>
#include <QLineEdit>

// Places 23 to 32 of the creation order, between the customer and the staff windows. The numbers
// continue across the areas, so inserting a window here shifts the ones that follow.
void createScheduleWindows23to32() {
    createWindow(frmInserisciSca, "frmInserisciSca");         // 23
    createWindow(frmScadenzario, "frmScadenzario");           // 24
    createWindow(frmTrovaScadenzario, "frmTrovaScadenzario"); // 25
    createWindow(frmExpScadenzario, "frmExpScadenzario");     // 26
    createWindow(frmDaConfermare, "frmDaConfermare");         // 27
    createWindow(frmConfermati, "frmConfermati");             // 28
    createWindow(frmNonConfermati, "frmNonConfermati");       // 29
    createWindow(frmExpImminenti, "frmExpImminenti");         // 30
    createWindow(frmExpGiornaliere, "frmExpGiornaliere");     // 31
    createWindow(frmExpMensili, "frmExpMensili");             // 32
}

namespace {

// The quick appointment for the customer the customer card shows.
void openQuickAppointment() {
    if (!frmClienti)
        return;
    // A new dialog for each call, with the customer card as parent. It is deleted by hand after
    // the modal call; otherwise each use would leave another hidden child on frmClienti until that
    // window itself is deleted.
    auto* dialog = new TfrmInserisciSca(frmClienti);
    dialog->lblAnno->setText(QDate::currentDate().toString(QStringLiteral("yyyy")));
    dialog->txtPagatore->setText(trimText(frmClienti->txtCliente->text()));
    dialog->txtCodFisc->setText(trimText(frmClienti->txtCodFisc->text()));
    // Source and target names differ here: the card's txtZona goes to txtNumTessera, and further
    // down txtEstremi goes to txtOfficina.
    dialog->txtNumTessera->setText(trimText(frmClienti->txtZona->text()));
    dialog->txtTelCel->setText(trimText(frmClienti->txtTelCel->text()));
    dialog->txtRecapito->setText(trimText(frmClienti->txtRecapito->text()));
    dialog->txtOfficina->setText(trimText(frmClienti->txtEstremi->text()));
    platform::showModal(dialog);
    delete dialog;
}

// The person's surname, a blank and the name.
QString staffName(const RecordView& person) {
    // The blank is added whatever the two fields hold, so a person without a first name gets a
    // text ending in a blank.
    return person.trimmed(staff::Cognome) + QLatin1Char(' ') + person.trimmed(staff::Nome);
}

} // namespace

void registerScheduleEntries() {
    startTiles().add(QStringLiteral("Scadenzario"), [] { frmScadenzario->show(); });
    TfrmClienti::launches().add(QStringLiteral("Nuovo appuntamento"), &openQuickAppointment);

    // The tag starts with a capital here, unlike the lower-case "scadenzario" in the customer and
    // staff pickers' tables.
    TfrmTrovaScadenzario::pickBranches().add(QStringLiteral("Scadenzario"), &schedule::loadIntoCard);
    TfrmTrovaClienti::pickBranches().add(QStringLiteral("scadenzario"), [](const RecordView& customer, int) {
        if (!frmScadenzario)
            return;
        using namespace customers;
        // These boxes are overwritten even when the customer's field is empty, so nothing of a
        // previously picked customer stays in them. The field names come from the customers
        // namespace, opened only inside this lambda.
        frmScadenzario->txtPagatore->setText(customer.trimmed(Cliente));
        frmScadenzario->txtCodFisc->setText(customer.trimmed(CodFisc));
        frmScadenzario->txtNumTessera->setText(customer.trimmed(Zona));
        // Questioni is copied only on this path; the quick appointment leaves txtCarica alone and
        // instead fills txtOfficina, which a pick does not touch.
        frmScadenzario->txtCarica->setText(customer.trimmed(Questioni));
        frmScadenzario->txtTelCel->setText(customer.trimmed(TelCel));
        frmScadenzario->txtRecapito->setText(customer.trimmed(Recapito));
    });
    // The staff picker has two tags for the same card because the card takes a person in two
    // places: this one fills txtBeneficiario.
    TfrmTrovaIstruttori::pickBranches().add(QStringLiteral("scadenzario"), [](const RecordView& person, int) {
        if (frmScadenzario)
            frmScadenzario->txtBeneficiario->setText(staffName(person));
    });
    // The second tag fills txtAnticipi with the same surname and name text, leaving
    // txtBeneficiario as it is.
    TfrmTrovaIstruttori::pickBranches().add(QStringLiteral("scadenzario_op"),
                                            [](const RecordView& person, int) {
                                                if (frmScadenzario)
                                                    frmScadenzario->txtAnticipi->setText(staffName(person));
                                            });
}
