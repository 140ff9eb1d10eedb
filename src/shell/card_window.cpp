/*
 * Sets up the window shared by the area cards and leads back to the start window when a card
 * closes.
 */
#include "shell/card_window.h"

#include "shell/TfrmAvvio.h"

CardWindow::CardWindow(QWidget* parent, const QString& caption) : Form(parent) {
    setWindowTitle(caption);
    setWindowState(Qt::WindowMaximized);
    resize(1280, 720);
}

void CardWindow::FormClose() {
    // The start window is called up before the card is hidden, so that the user is not left
    // without a window between the two steps.
    showStartWindow();
    hide();
}
