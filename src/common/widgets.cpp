/*
 * Factory functions that create buttons and labels with the settings the windows share, and a
 * lookup from command names to icons. Each widget is created with the given parent, which then
 * deletes it as Qt parents do; with a null parent the caller has to.
 */
#include "common/widgets.h"

#include "common/command_pictures.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

QToolButton* makeCommandPicture(QWidget* parent, const QString& name, const QIcon& icon,
                                const QString& caption, int iconSize) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setText(caption);
    // Without a caption the icon stands alone, so no empty line of text is kept below it.
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    // The button's frame is drawn only while the mouse is over it, which makes it look like a
    // picture.
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // In a dialog, Enter can press an auto-default button; switching this off keeps Enter from
    // running a command by accident.
    button->setAutoDefault(false);
    return button;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel* makeWrappedText(QWidget* parent, const QString& text) {
    // This label gets no object name, so it cannot be looked up by name like those from makeLabel.
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QLabel* makeHiddenLabel(QWidget* parent, const QString& name) {
    auto* label = makeLabel(parent, name, QString());
    label->hide();
    return label;
}

QLabel* makeHintLine(QWidget* parent, const QString& designText) {
    // The object name is fixed, so two hint lines under the same parent could not be told apart by
    // name.
    auto* label = makeLabel(parent, QStringLiteral("panInfo"), designText);
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("QLabel { background: #2f4f7f; color: white; padding: 4px; }"));
    return label;
}

QIcon commandIcon(const QString& command) {
    // Built on the first call and kept for the later ones. The keys are lower case and the lookup
    // is exact, so "Salva" does not find "salva".
    static const QHash<QString, CommandPicture> pictures = {
        {QStringLiteral("nuovo"), CommandPicture::Nuovo},
        {QStringLiteral("salva"), CommandPicture::Salva},
        {QStringLiteral("cartella"), CommandPicture::Cartella},
        {QStringLiteral("file"), CommandPicture::File},
        {QStringLiteral("trova"), CommandPicture::Trova},
        {QStringLiteral("anteprima"), CommandPicture::Anteprima},
        {QStringLiteral("stampa"), CommandPicture::Stampa},
        {QStringLiteral("pdf"), CommandPicture::Pdf},
        {QStringLiteral("ricontatta"), CommandPicture::Ricontatta},
        {QStringLiteral("esporta"), CommandPicture::Esporta},
        {QStringLiteral("guida"), CommandPicture::Guida},
        {QStringLiteral("esci"), CommandPicture::Esci},
        {QStringLiteral("primo"), CommandPicture::Primo},
        {QStringLiteral("indietro"), CommandPicture::Indietro},
        {QStringLiteral("avanti"), CommandPicture::Avanti},
        {QStringLiteral("ultimo"), CommandPicture::Ultimo},
        {QStringLiteral("controlla"), CommandPicture::Controlla},
        {QStringLiteral("email"), CommandPicture::Email},
        {QStringLiteral("cancella"), CommandPicture::Cancella},
        {QStringLiteral("info"), CommandPicture::Info},
        {QStringLiteral("web"), CommandPicture::Web},
    };
    // An unknown command gets the Foglio picture instead of an empty icon.
    return commandPictureIcon(pictures.value(command, CommandPicture::Foglio));
}
