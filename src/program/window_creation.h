#pragma once
#include <QString>
#include <functional>

// Records how to delete a window created at start-up, so that destroyWindows() can undo them in
// reverse order.
void rememberCreatedWindow(std::function<void()> destroy);

// Creates a global instance; its objectName is the instance's name ("frmClienti" for frmClienti).
template <typename Window> void createWindow(Window*& instance, const char* name) {
    instance = new Window();
    instance->setObjectName(QString::fromLatin1(name));
    rememberCreatedWindow([&instance] {
        delete instance;
        instance = nullptr;
    });
}
