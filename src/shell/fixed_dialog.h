#pragma once
#include <QString>

class QDialog;

// The frame of the shell's small dialogs: the caption, a fixed size that holds the layout, no border
// icons, centred on the screen. Call it once the layout is built.
void setFixedCentredFrame(QDialog* dialog, const QString& caption, int minimumWidth);

class QLabel;
class QLineEdit;
class QPushButton;

// The controls every check dialog has: a prompt, one box and the buttons "Controlla" and "Chiudi".
struct CheckDialogControls {
    QLabel* prompt;
    QLineEdit* box;
    QPushButton* btnControlla;
    QPushButton* btnChiudi;
};

// Builds them into the dialog with its frame: the box named boxName takes at most typingLimit typed
// characters, shows its highlight frame, and Enter in it moves the focus to "Controlla".
CheckDialogControls buildCheckDialog(QDialog* dialog, const QString& caption, const QString& prompt,
                                     const QString& boxName, int typingLimit);
