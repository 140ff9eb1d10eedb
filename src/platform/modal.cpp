#include "platform/modal.h"

namespace platform {
namespace {
ModalDriver activeDriver;
}

void setModalDriver(ModalDriver driver) {
    activeDriver = std::move(driver);
}

void showModal(QDialog* dialog) {
    if (activeDriver) {
        // A copy: the driver may install another driver for a nested dialog.
        ModalDriver driver = activeDriver;
        driver(dialog);
        return;
    }
    dialog->exec();
}

} // namespace platform
