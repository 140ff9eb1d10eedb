#pragma once

class QWidget;

// Moves a window to the middle of the screen it is on.
void centreOnScreen(QWidget* window);

// Moves a window to the middle of its owner's window, or of the screen when it has no owner.
void centreOnOwner(QWidget* window);
