#include "shell/startup.h"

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
template <typename Window> [[maybe_unused]] void create(Window*& instance, const char* name) {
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
}

void destroyWindows() {
    auto& windows = createdWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        (*it)();
    windows.clear();
}

void showStartWindow() {
    // The start window joins the program with the shell's windows.
}

void installItalianQtTexts() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}
