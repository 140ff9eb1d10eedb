#pragma once
#include <QUrl>
#include <functional>

// Hands a file, folder or address to the desktop, which opens it with its associated program.
namespace platform {

using DesktopOpener = std::function<void(const QUrl&)>;

// A test installs a recorder; an empty opener restores the desktop's.
void setDesktopOpener(DesktopOpener opener);

// The result is not examined: what the desktop cannot open, it reports itself, or not at all.
void openWithDesktop(const QUrl& url);

} // namespace platform
