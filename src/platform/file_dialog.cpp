/*
 * Lets an installed chooser answer, without passing it the parent window, or else shows Qt's open
 * dialog with no starting folder given.
 */
#include "platform/file_dialog.h"

#include <QFileDialog>

namespace platform {
namespace {
FileChooser activeChooser;
}

QString chooseFileToOpen(QWidget* parent, const QString& title, const QString& filter) {
    if (activeChooser)
        return activeChooser(title, filter);
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

void setFileChooser(FileChooser chooser) {
    activeChooser = std::move(chooser);
}

} // namespace platform
