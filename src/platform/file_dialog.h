#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace platform {

// The file-open dialog: the chosen file's full path, or an empty text when the user cancels.
QString chooseFileToOpen(QWidget* parent, const QString& title, const QString& filter);

// Tests answer the dialog instead of showing it; an empty chooser restores the real dialog.
using FileChooser = std::function<QString(const QString& title, const QString& filter)>;
void setFileChooser(FileChooser chooser);

} // namespace platform
