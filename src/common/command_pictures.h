#pragma once
#include <QIcon>
#include <QPixmap>

// The pictures of the program's commands, drawn at the size asked for so they stay sharp.
enum class CommandPicture {
    Nuovo,
    Salva,
    Cartella,
    File,
    Trova,
    Anteprima,
    Stampa,
    Pdf,
    Ricontatta,
    Esporta,
    Guida,
    Esci,
    Primo,
    Indietro,
    Avanti,
    Ultimo,
    Controlla,
    Email,
    Cancella,
    Info,
    Web,
    Foglio, // a plain sheet, for a command without a picture of its own
};

// A square picture of size x size pixels on a transparent background.
QPixmap commandPicture(CommandPicture picture, int size);

// The picture at the sizes the windows use (16 to 48 px).
QIcon commandPictureIcon(CommandPicture picture);
