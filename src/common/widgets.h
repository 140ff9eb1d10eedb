#pragma once
#include <QIcon>
#include <QString>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// A command picture: a clickable image that takes no focus, so clicking it does not run the exit
// handler of the box being typed in.
QToolButton* makeCommandPicture(QWidget* parent, const QString& name, const QIcon& icon,
                                const QString& caption, int iconSize = 40);

// A push button named as the window names it.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption);

// A label with that object name and text.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text);

// A label of instructions, wrapped to the window's width.
QLabel* makeWrappedText(QWidget* parent, const QString& text);

// A hidden label that carries state between windows (lblMemory, lblPosizione, lblFile01 ...).
QLabel* makeHiddenLabel(QWidget* parent, const QString& name);

// The status strip at the bottom of a window.
QLabel* makeHintLine(QWidget* parent, const QString& designText);

// The pictures of the program's commands, by name ("salva", "stampa" ...).
QIcon commandIcon(const QString& command);
