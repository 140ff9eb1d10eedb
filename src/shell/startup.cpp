#include "shell/startup.h"

#include "customers/TfrmCartella.h"
#include "customers/TfrmClienti.h"
#include "customers/TfrmExpClienti.h"
#include "customers/TfrmRicontatta.h"
#include "customers/TfrmTrovaClienti.h"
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
#include <functional>
#include <vector>

namespace {

// How to delete each window created so far, in the order of creation.
std::vector<std::function<void()>>& createdWindows() {
    static std::vector<std::function<void()>> windows;
    return windows;
}

// The global instance is named after the window: objectName "frmClienti" for frmClienti.
template <typename Window> void create(Window*& instance, const char* name) {
    instance = new Window();
    instance->setObjectName(QString::fromLatin1(name));
    createdWindows().push_back([&instance] {
        delete instance;
        instance = nullptr;
    });
}

} // namespace

void createWindows() {
    // The program's windows in their fixed order of creation; each area adds its own at its place.
    // Dialogs get a global instance too, although their callers always open a new one.
    create(frmPassword, "frmPassword");             // 1
    create(frmAvvio, "frmAvvio");                   // 2
    create(frmCambiaPassword, "frmCambiaPassword"); // 3
    create(frmCarta, "frmCarta");                   // 4
    create(frmCodFisc, "frmCodFisc");               // 5
    create(frmGuida, "frmGuida");                   // 6
    create(frmIban, "frmIban");                     // 7
    create(frmInfo, "frmInfo");                     // 8
    create(frmPartitaIva, "frmPartitaIva");         // 9
    create(frmSplash, "frmSplash");                 // 10
    // 11 frmMagazzino, 12 frmGiacenza
    create(frmAllegaCartella, "frmAllegaCartella"); // 13
    // 14 frmSottoscorta, 15 frmExpMagazzino, 16 frmTrovaMagazzino, 17 frmDatiPneumatici
    create(frmClienti, "frmClienti");   // 18
    create(frmCartella, "frmCartella"); // 22
    // 23 frmInserisciSca ... 54 frmValoreTotale

    // The login window is the first created and the only one shown.
    frmPassword->show();
}

void destroyWindows() {
    auto& windows = createdWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        (*it)();
    windows.clear();
}

void showStartWindow() {
    if (frmAvvio)
        frmAvvio->show();
}

void installItalianQtTexts() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}
