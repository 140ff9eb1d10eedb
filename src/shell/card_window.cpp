#include "shell/card_window.h"

#include "shell/TfrmAvvio.h"

void CardWindow::FormClose() {
    showStartWindow();
    hide();
}
