// Writes the files that ship next to the executable into the folder given as argument.
#include "core/app_folder.h"
#include "shell/installation.h"
#include "shell/password_store.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvinaro_install FOLDER\n");
        return 2;
    }
    core::setExecutableFolder(QString::fromLocal8Bit(argv[1]));

    if (!installFirstAccessStore()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(password_store::storePath()));
        return 1;
    }
    if (!installUserGuide()) {
        std::fprintf(stderr, "cannot write %sGuida.pdf\n", qPrintable(core::executableFolder()));
        return 1;
    }
    return 0;
}
