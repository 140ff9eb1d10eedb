// The staff area's windows and what it offers the other windows.
#include "program/areas.h"
#include "program/window_creation.h"
#include "shell/TfrmAllegaCartella.h"
#include "shell/TfrmAvvio.h"
#include "staff/TfrmAnteprimaIstruttore.h"
#include "staff/TfrmDaRinnovare.h"
#include "staff/TfrmExpIstruttori.h"
#include "staff/TfrmIstruttori.h"
#include "staff/TfrmStampaIstruttore.h"
#include "staff/TfrmTrovaIstruttori.h"

// Places 33 to 38 of the creation order, after the schedule windows and before the sales windows.
// The picker comes before the card it serves; that is harmless because its branch looks up
// frmIstruttori only when a person is picked.
void createStaffWindows33to38() {
    createWindow(frmTrovaIstruttori, "frmTrovaIstruttori");         // 33
    createWindow(frmIstruttori, "frmIstruttori");                   // 34
    createWindow(frmDaRinnovare, "frmDaRinnovare");                 // 35
    createWindow(frmExpIstruttori, "frmExpIstruttori");             // 36
    createWindow(frmStampaIstruttore, "frmStampaIstruttore");       // 37
    createWindow(frmAnteprimaIstruttore, "frmAnteprimaIstruttore"); // 38
}

void registerStaffEntries() {
    startTiles().add(QStringLiteral("Agenti"), [] { frmIstruttori->show(); });
    // The table stores a function rather than the window pointer, so a lookup yields the current
    // instance, or null after destroyWindows().
    attachmentTargets().add(QStringLiteral("istruttori"), []() -> QWidget* { return frmIstruttori; });
    TfrmTrovaIstruttori::pickBranches().add(QStringLiteral("istruttori"),
                                            [](const RecordView& record, int recordNumber) {
                                                // Without a card there is nothing to load into, and
                                                // the pick ends here.
                                                if (frmIstruttori)
                                                    frmIstruttori->loadCard(record, recordNumber);
                                            });
}
