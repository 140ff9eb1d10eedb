/*
 * Brings up the program's global windows and takes them down again. createWindows() mixes its own
 * creations with those of the areas so that the numbered order holds, then has the areas register
 * their entries and shows the login window. Each creation leaves a deleter in one shared list
 * through rememberCreatedWindow(), and destroyWindows() runs that list backwards.
 */
#include "program/startup.h"

#include "core/tag_table.h"
#include "program/areas.h"
#include "program/window_creation.h"
#include "shell/TfrmAllegaCartella.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"
#include "shell/TfrmCarta.h"
#include "shell/TfrmCodFisc.h"
#include "shell/TfrmGuida.h"
#include "shell/TfrmIban.h"
#include "shell/TfrmInfo.h"
#include "shell/TfrmPartitaIva.h"
#include "shell/TfrmPassword.h"
#include "shell/TfrmSplash.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>
#include <vector>

namespace {

// A static inside the function is built at first use, so the list exists whenever the first
// deleter arrives.
std::vector<std::function<void()>>& createdWindows() {
    static std::vector<std::function<void()>> windows;
    return windows;
}

} // namespace

void rememberCreatedWindow(std::function<void()> destroy) {
    createdWindows().push_back(std::move(destroy));
}

void createWindows() {
    // The program's windows in their fixed order of creation. Dialogs get a global instance too,
    // although their callers always open a new one.
    createWindow(frmPassword, "frmPassword");             // 1
    createWindow(frmAvvio, "frmAvvio");                   // 2
    createWindow(frmCambiaPassword, "frmCambiaPassword"); // 3
    createWindow(frmCarta, "frmCarta");                   // 4
    createWindow(frmCodFisc, "frmCodFisc");               // 5
    createWindow(frmGuida, "frmGuida");                   // 6
    createWindow(frmIban, "frmIban");                     // 7
    createWindow(frmInfo, "frmInfo");                     // 8
    createWindow(frmPartitaIva, "frmPartitaIva");         // 9
    createWindow(frmSplash, "frmSplash");                 // 10
    createWarehouseWindows11to12();
    createWindow(frmAllegaCartella, "frmAllegaCartella"); // 13
    createWarehouseWindows14to17();
    createCustomerWindows18to22();
    createScheduleWindows23to32();
    createStaffWindows33to38();
    createSalesWindows39to48();
    createStatsWindows49to52();
    createSalesWindows53to54();

    registerCustomerEntries();
    registerWarehouseEntries();
    registerStaffEntries();
    registerSalesEntries();
    registerStatsEntries();
    registerScheduleEntries();

    // The login window is the first created and the only one shown.
    frmPassword->show();
}

void destroyWindows() {
    // The registrations go first, so that no table still offers a window while the windows are
    // being deleted.
    TagTableBase::clearAll();
    auto& windows = createdWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        (*it)();
    // Leaves an empty list, so a later createWindows() starts over instead of adding to spent
    // deleters.
    windows.clear();
}

void installItalianQtTexts() {
    // The application object must exist already, as it owns the translator. If the file does not
    // load, the translator is not installed and Qt keeps its built-in texts.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}
