/*
 * Asks for one text through the installed sink, or through a Qt input dialog placed over the given
 * parent or, without one, the active window.
 */
#include "platform/input_box.h"

#include <QApplication>
#include <QInputDialog>

namespace platform {
namespace {
InputBoxSink* activeSink = nullptr;
}

void setInputBoxSink(InputBoxSink* sink) {
    activeSink = sink;
}

std::optional<QString> askText(const QString& caption, const QString& prompt, const QString& defaultText,
                               QWidget* parent) {
    if (activeSink)
        return activeSink->askText(caption, prompt, defaultText);
    bool accepted = false;
    const QString answer = QInputDialog::getText(parent ? parent : QApplication::activeWindow(), caption,
                                                 prompt, QLineEdit::Normal, defaultText, &accepted);
    // Cancel must stay distinct from an empty text that was accepted, which is returned as an
    // empty string.
    if (!accepted)
        return std::nullopt;
    return answer;
}

} // namespace platform
