#pragma once
#include <QString>

// Message boxes and questions. At run time they are real Qt message boxes; a test installs a
// MessageSink that records them and answers the questions.
namespace platform {

enum class MessageKind { Warning, Error, Information, Plain, Question };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(MessageKind kind, const QString& text) = 0;
    // true for Yes, false for No.
    virtual bool ask(const QString& text) = 0;
};

// nullptr restores the real message boxes.
void setMessageSink(MessageSink* sink);

// Warning, error and information boxes offer OK and Cancel; the answer is not used.
void showWarning(const QString& text);
void showError(const QString& text);
void showInformation(const QString& text);
// A plain box with OK alone.
void showPlain(const QString& text);
// A question with Yes and No; true unless the user answers No.
bool askQuestion(const QString& text);

} // namespace platform
