// The customer area's windows and what it offers the other windows.
#include "customers/TfrmCartella.h"
#include "customers/TfrmClienti.h"
#include "customers/TfrmExpClienti.h"
#include "customers/TfrmRicontatta.h"
#include "customers/TfrmTrovaClienti.h"
#include "program/areas.h"
#include "program/window_creation.h"
#include "shell/TfrmAllegaCartella.h"
#include "shell/TfrmAvvio.h"

// The trailing numbers are places in the whole program's creation order. createWindows() calls
// this right after warehouse window 17 and before schedule window 23, and deletion runs the same
// order backwards.
void createCustomerWindows18to22() {
    createWindow(frmClienti, "frmClienti");           // 18
    createWindow(frmRicontatta, "frmRicontatta");     // 19
    createWindow(frmTrovaClienti, "frmTrovaClienti"); // 20
    createWindow(frmExpClienti, "frmExpClienti");     // 21
    createWindow(frmCartella, "frmCartella");         // 22
}

void registerCustomerEntries() {
    startTiles().add(QStringLiteral("Clienti"), [] { frmClienti->show(); });
    attachmentTargets().add(QStringLiteral("clienti"), []() -> QWidget* { return frmClienti; });
    // The picker hands over the record and its number, and the card loads both. frmClienti is read
    // when the pick happens, not at registration; after destroyWindows() it is null and the pick
    // is dropped.
    TfrmTrovaClienti::pickBranches().add(QStringLiteral("clienti"),
                                         [](const RecordView& record, int recordNumber) {
                                             if (frmClienti)
                                                 frmClienti->loadCard(record, recordNumber);
                                         });
}
