#pragma once
#include <QString>
#include <optional>

class QWidget;

// The input box that asks for one text. At run time it is a real QInputDialog; a test installs an
// InputBoxSink that records the question and answers it.
namespace platform {

class InputBoxSink {
public:
    virtual ~InputBoxSink() = default;
    // The answer, or nullopt for Cancel.
    virtual std::optional<QString> askText(const QString& caption, const QString& prompt,
                                           const QString& defaultText) = 0;
};

// nullptr restores the real input box.
void setInputBoxSink(InputBoxSink* sink);

// Shows the box with its caption, prompt and default text; nullopt when the user cancels.
std::optional<QString> askText(const QString& caption, const QString& prompt, const QString& defaultText,
                               QWidget* parent = nullptr);

} // namespace platform
