#pragma once
#include <QUrl>
#include <functional>

// Hands a file, folder or address to the desktop, which opens it with its associated program.
namespace platform {

using DesktopOpener = std::function<void(const QUrl&)>;

// A test installs a recorder; an empty opener restores the desktop's.
void setDesktopOpener(DesktopOpener opener);

// false when the desktop has nothing to open the address with (or the address is not valid); what
// happens after a handler took it is the desktop's affair. A test opener always takes it.
bool openWithDesktop(const QUrl& url);

} // namespace platform
