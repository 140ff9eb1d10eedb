#pragma once
#include <QDialog>
#include <functional>

// Modal showing of dialogs. At run time a dialog runs its own event loop (exec); a test installs a
// driver that receives the dialog, already filled by its caller, acts on it as a user would and
// returns, after which the caller discards the dialog as usual.
namespace platform {

using ModalDriver = std::function<void(QDialog*)>;

// An empty driver restores exec().
void setModalDriver(ModalDriver driver);

void showModal(QDialog* dialog);

// A new modal instance owned by `owner`: `fill` sets it up, it is shown, then freed.
template <typename Dialog>
void showOwnedModal(QWidget* owner, const std::function<void(Dialog*)>& fill = {}) {
    Dialog dialog(owner);
    if (fill)
        fill(&dialog);
    showModal(&dialog);
}

} // namespace platform
