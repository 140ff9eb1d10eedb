#include "common/widgets.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

QToolButton* makeCommandPicture(QWidget* parent, const QString& name, const QIcon& icon,
                                const QString& caption, int iconSize) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setText(caption);
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel* makeWrappedText(QWidget* parent, const QString& text) {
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
    auto* label = makeLabel(parent, QStringLiteral("panInfo"), designText);
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("QLabel { background: #2f4f7f; color: white; padding: 4px; }"));
    return label;
}

QIcon commandIcon(const QString& command) {
    static const QHash<QString, QStyle::StandardPixmap> pictures = {
        {QStringLiteral("nuovo"), QStyle::SP_FileIcon},
        {QStringLiteral("salva"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("cartella"), QStyle::SP_DirOpenIcon},
        {QStringLiteral("file"), QStyle::SP_FileLinkIcon},
        {QStringLiteral("trova"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("anteprima"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("stampa"), QStyle::SP_DriveFDIcon},
        {QStringLiteral("pdf"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("ricontatta"), QStyle::SP_MessageBoxInformation},
        {QStringLiteral("esporta"), QStyle::SP_ArrowRight},
        {QStringLiteral("guida"), QStyle::SP_DialogHelpButton},
        {QStringLiteral("esci"), QStyle::SP_DialogCloseButton},
        {QStringLiteral("primo"), QStyle::SP_MediaSkipBackward},
        {QStringLiteral("indietro"), QStyle::SP_MediaSeekBackward},
        {QStringLiteral("avanti"), QStyle::SP_MediaSeekForward},
        {QStringLiteral("ultimo"), QStyle::SP_MediaSkipForward},
        {QStringLiteral("controlla"), QStyle::SP_DialogApplyButton},
        {QStringLiteral("email"), QStyle::SP_CommandLink},
        {QStringLiteral("cancella"), QStyle::SP_DialogDiscardButton},
        {QStringLiteral("info"), QStyle::SP_MessageBoxInformation},
        {QStringLiteral("web"), QStyle::SP_DriveNetIcon},
    };
    return QApplication::style()->standardIcon(pictures.value(command, QStyle::SP_FileIcon));
}
