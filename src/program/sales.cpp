// The sales area's windows and what it offers the other windows.
#include "program/areas.h"
#include "program/window_creation.h"
#include "sales/TfrmMenuRegistro.h"
#include "sales/TfrmRegistro.h"
#include "shell/TfrmAvvio.h"

void createSalesWindows39to48() {
    createWindow(frmMenuRegistro, "frmMenuRegistro"); // 39
    createWindow(frmRegistro, "frmRegistro");         // 40
}

void createSalesWindows53to54() {}

void registerSalesEntries() {
    startTiles().add(QStringLiteral("Registro"), [] { frmMenuRegistro->show(); });
    TfrmMenuRegistro::routes().add(QStringLiteral("avvio"), [] { showStartWindow(); });
    TfrmMenuRegistro::routes().add(QStringLiteral("registro"), [] { frmRegistro->show(); });
}
