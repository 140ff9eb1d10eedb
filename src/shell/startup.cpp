#include "shell/startup.h"

#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"
#include "shell/TfrmGuida.h"
#include "shell/TfrmInfo.h"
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
    // The order of creation of the program's windows; each area adds its own at its place.
    create(frmPassword, "frmPassword");             // 1
    create(frmAvvio, "frmAvvio");                   // 2
    create(frmCambiaPassword, "frmCambiaPassword"); // 3
    // 4 frmCarta
    // 5 frmCodFisc
    create(frmGuida, "frmGuida"); // 6
    // 7 frmIban
    create(frmInfo, "frmInfo"); // 8
    // 9 frmPartitaIva
    create(frmSplash, "frmSplash"); // 10
    // 11 frmMagazzino ... 54 frmValoreTotale

    // The login window is the first created and the only one shown.
    frmPassword->show();
}

void destroyWindows() {
    auto& windows = createdWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        (*it)();
    windows.clear();
}

void installItalianQtTexts() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}
