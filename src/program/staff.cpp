// The staff area's windows and what it offers the other windows.
#include "program/areas.h"
#include "program/window_creation.h"
#include "staff/TfrmTrovaIstruttori.h"

void createStaffWindows33to38() {
    createWindow(frmTrovaIstruttori, "frmTrovaIstruttori"); // 33
}

void registerStaffEntries() {}
