#pragma once
#include "platform/input_box.h"

#include <QList>
#include <QString>
#include <deque>
#include <optional>

// Stands in for the input box while it lives: records each question and answers from a queue
// (nullopt is Cancel). With the queue empty it answers the default text, as a user pressing OK.
class InputBoxRecorder : public platform::InputBoxSink {
public:
    struct Question {
        QString caption;
        QString prompt;
        QString defaultText;
    };

    InputBoxRecorder() { platform::setInputBoxSink(this); }
    ~InputBoxRecorder() override { platform::setInputBoxSink(nullptr); }
    InputBoxRecorder(const InputBoxRecorder&) = delete;
    InputBoxRecorder& operator=(const InputBoxRecorder&) = delete;

    QList<Question> asked;
    std::deque<std::optional<QString>> answers;

    std::optional<QString> askText(const QString& caption, const QString& prompt,
                                   const QString& defaultText) override {
        asked.append({caption, prompt, defaultText});
        if (answers.empty())
            return defaultText;
        const bool cancelled = !answers.front().has_value();
        const QString text = answers.front().value_or(QString());
        answers.pop_front();
        if (cancelled)
            return std::nullopt;
        return text;
    }
};
