/*
 * Refuses an invalid address first, then gives it to the installed opener or, with none installed,
 * to the real desktop.
 */
#include "platform/desktop.h"

#include <QDesktopServices>

namespace platform {
namespace {
DesktopOpener activeOpener;
}

void setDesktopOpener(DesktopOpener opener) {
    activeOpener = std::move(opener);
}

bool openWithDesktop(const QUrl& url) {
    if (!url.isValid())
        return false;
    if (activeOpener) {
        activeOpener(url);
        return true;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace platform
