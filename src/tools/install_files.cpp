// Writes the files that ship next to the executable into the folder given as argument.
#include "install_settings.h"
#include "platform/app_folder.h"
#include "shell/password_store.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvinaro_install FOLDER\n");
        return 2;
    }
    platform::setExecutableFolder(QString::fromLocal8Bit(argv[1]));

    // Never over an existing store: it may hold a password the user has chosen since.
    if (!QFileInfo::exists(password_store::storePath())) {
        const QString firstPassword = QStringLiteral(CORVINARO_FIRST_PASSWORD).toUpper();
        if (!password_store::writeStoredPassword(firstPassword)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(password_store::storePath()));
            return 1;
        }
    }
    return 0;
}
