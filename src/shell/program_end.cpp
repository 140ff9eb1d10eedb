#include "shell/program_end.h"

#include <QCoreApplication>

namespace {
std::function<void()> endHandler;
}

void endProgram() {
    if (endHandler) {
        endHandler();
        return;
    }
    QCoreApplication::quit();
}

void setProgramEndHandler(std::function<void()> handler) {
    endHandler = std::move(handler);
}
