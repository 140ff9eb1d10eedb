/*
 * Shows messages and questions in Qt boxes, unless an installed sink takes them. The public show
 * functions share one local function that checks the sink and picks the buttons, while a question
 * checks the sink itself because it needs the answer back. Title and icon both follow from the
 * message kind.
 */
#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

// Not owned: whoever installs a sink must keep it alive until it is replaced or reset to null.
MessageSink* activeSink = nullptr;

QString titleFor(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return QStringLiteral("Attenzione");
    case MessageKind::Error:
        return QStringLiteral("Errore");
    case MessageKind::Information:
        return QStringLiteral("Informazione");
    case MessageKind::Question:
        return QStringLiteral("Conferma");
    case MessageKind::Plain:
        break;
    }
    // Reached by Plain, which has no title of its own; iconFor treats it likewise and gives no
    // icon.
    return QStringLiteral("Corvinaro");
}

QMessageBox::Icon iconFor(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Question:
        return QMessageBox::Question;
    case MessageKind::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

// Blocks until the box is closed and returns the pressed button's value. The parent is null when
// no window of the application is active.
int runBox(MessageKind kind, const QString& text, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton defaultButton) {
    QMessageBox box(iconFor(kind), titleFor(kind), text, buttons, QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    return box.exec();
}

void show(MessageKind kind, const QString& text) {
    if (activeSink) {
        activeSink->show(kind, text);
        return;
    }
    if (kind == MessageKind::Plain)
        runBox(kind, text, QMessageBox::Ok, QMessageBox::Ok);
    else
        runBox(kind, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
}

} // namespace

void setMessageSink(MessageSink* sink) {
    activeSink = sink;
}

void showWarning(const QString& text) {
    show(MessageKind::Warning, text);
}
void showError(const QString& text) {
    show(MessageKind::Error, text);
}
void showInformation(const QString& text) {
    show(MessageKind::Information, text);
}
void showPlain(const QString& text) {
    show(MessageKind::Plain, text);
}

bool askQuestion(const QString& text) {
    if (activeSink)
        return activeSink->ask(text);
    return runBox(MessageKind::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) !=
           QMessageBox::No;
}

} // namespace platform
