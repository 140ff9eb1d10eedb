#include "program/startup.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "Corvinaro needs a graphical display (no DISPLAY or WAYLAND_DISPLAY is set).\n");
        return 1;
    }
    // Drawing must not depend on the graphics hardware.
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Corvinaro"));
    // The program ends from the login window and the start window only.
    app.setQuitOnLastWindowClosed(false);
    installItalianQtTexts();
    createWindows();
    return app.exec();
}
