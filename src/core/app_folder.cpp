/*
 * Supplies the program's folder, from the application path or an override.
 */
#include "core/app_folder.h"

#include <QCoreApplication>

namespace core {
namespace {
// Shared by the whole process; empty means no override.
QString overriddenFolder;

// Adds the slash only when absent, so callers can append names directly.
QString withSeparator(QString folder) {
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

QString executableFolder() {
    if (!overriddenFolder.isEmpty())
        return overriddenFolder;
    return withSeparator(QCoreApplication::applicationDirPath());
}

void setExecutableFolder(const QString& folder) {
    overriddenFolder = folder.isEmpty() ? QString() : withSeparator(folder);
}

} // namespace core
