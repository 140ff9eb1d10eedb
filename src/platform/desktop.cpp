#include "platform/desktop.h"

#include <QDesktopServices>

namespace platform {
namespace {
DesktopOpener activeOpener;
}

void setDesktopOpener(DesktopOpener opener) {
    activeOpener = std::move(opener);
}

void openWithDesktop(const QUrl& url) {
    if (activeOpener) {
        activeOpener(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

} // namespace platform
