// The profit statement and revenue chart area's windows and what it offers the other windows.
#include "customers/TfrmTrovaClienti.h"
#include "customers/customer_record.h"
#include "program/areas.h"
#include "program/window_creation.h"
#include "sales/TfrmMenuRegistro.h"
#include "sales/TfrmMenuRiepCosti.h"
#include "sales/TfrmMenuStats.h"
#include "sales/TfrmRiepCosti.h"
#include "sales/TfrmStatsEntrate.h"
#include "shell/TfrmAvvio.h"
#include "warehouse/TfrmTrovaMagazzino.h"
#include "warehouse/article_record.h"

#include <QLineEdit>

void createStatsWindows49to52() {
    createWindow(frmMenuRiepCosti, "frmMenuRiepCosti"); // 49
    createWindow(frmRiepCosti, "frmRiepCosti");         // 50
    createWindow(frmMenuStats, "frmMenuStats");         // 51
    createWindow(frmStatsEntrate, "frmStatsEntrate");   // 52
}

void registerStatsEntries() {
    startTiles().add(QStringLiteral("Statistiche"), [] { frmMenuStats->show(); });
    TfrmMenuRegistro::routes().add(QStringLiteral("stat_profitti"), [] { frmMenuRiepCosti->show(); });
    // The customer picker gives the statement its tax-code filter.
    TfrmTrovaClienti::pickBranches().add(QStringLiteral("riepilogo"), [](const RecordView& record, int) {
        if (frmMenuRiepCosti)
            frmMenuRiepCosti->txtCliente->setText(record.trimmed(customers::CodFisc));
    });
    // The article picker gives it the article filter.
    TfrmTrovaMagazzino::pickBranches().add(QStringLiteral("riepilogo"), [](const RecordView& record, int) {
        if (frmMenuRiepCosti)
            frmMenuRiepCosti->txtTarga->setText(record.trimmed(warehouse::Codice));
    });
}
