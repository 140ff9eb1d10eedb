// The warehouse area's windows and what it offers the other windows.
#include "program/areas.h"
#include "program/window_creation.h"
#include "shell/TfrmAllegaCartella.h"
#include "shell/TfrmAvvio.h"
#include "warehouse/TfrmDatiPneumatici.h"
#include "warehouse/TfrmExpMagazzino.h"
#include "warehouse/TfrmGiacenza.h"
#include "warehouse/TfrmMagazzino.h"
#include "warehouse/TfrmSottoscorta.h"
#include "warehouse/TfrmTrovaMagazzino.h"

// Places 11 and 12 only: createWindows() creates frmAllegaCartella as number 13 before it goes on
// with the warehouse windows from 14.
void createWarehouseWindows11to12() {
    createWindow(frmMagazzino, "frmMagazzino"); // 11
    createWindow(frmGiacenza, "frmGiacenza");   // 12
}

void createWarehouseWindows14to17() {
    createWindow(frmSottoscorta, "frmSottoscorta");       // 14
    createWindow(frmExpMagazzino, "frmExpMagazzino");     // 15
    createWindow(frmTrovaMagazzino, "frmTrovaMagazzino"); // 16
    createWindow(frmDatiPneumatici, "frmDatiPneumatici"); // 17
}

void registerWarehouseEntries() {
    startTiles().add(QStringLiteral("Magazzino"), [] { frmMagazzino->show(); });
    // Evaluated at each lookup, so the target is the instance that exists then and not one
    // remembered from start-up.
    attachmentTargets().add(QStringLiteral("magazzino"), []() -> QWidget* { return frmMagazzino; });
    // This picker's table also holds the "riepilogo" branch of the statistics area; the tag
    // decides whether a picked article opens on this card or only fills the statement's filter.
    TfrmTrovaMagazzino::pickBranches().add(QStringLiteral("magazzino"),
                                           [](const RecordView& record, int recordNumber) {
                                               if (frmMagazzino)
                                                   frmMagazzino->loadCard(record, recordNumber);
                                           });
}
