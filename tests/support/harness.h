#pragma once
#include "platform/media_player.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "platform/report.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <deque>
#include <functional>

// Everything a window test needs: a temporary program folder, and recorders in place of the
// message boxes, the modal dialogs, the desktop opener, the file dialog, the printer and preview, and
// the media player.
// One per test function (create it at the start; it restores everything when it goes).

struct RecordedMessage {
    platform::MessageKind kind;
    QString text;
};

class Harness : public platform::MessageSink, public platform::ReportSink, public platform::SoundSink {
public:
    Harness();
    ~Harness() override;

    // The temporary folder that stands for the folder of the executable, with a trailing "/".
    QString folder() const;
    QString pathOf(const QString& fileName) const;
    QByteArray fileBytes(const QString& fileName) const;
    void writeFile(const QString& fileName, const QByteArray& bytes) const;

    // Messages and questions shown so far, in order.
    QList<RecordedMessage> messages;
    QStringList questions;
    // Answers to the next questions (true for Yes); Yes when the queue is empty.
    std::deque<bool> answers;
    // Clears the recorded messages and questions.
    void clearMessages();
    // The only message shown since the last clear; fails the test otherwise.
    RecordedMessage onlyMessage() const;

    // Addresses handed to the desktop.
    QList<QUrl> opened;

    // Drivers for the next modal dialogs, in order. A dialog with no driver left is only recorded.
    std::deque<std::function<void(QDialog*)>> dialogDrivers;
    QStringList dialogsShown;  // class names of the dialogs shown modally

    // Answers of the file-open dialog; an empty text when none is left.
    std::deque<QString> chosenFiles;

    // Reports printed or previewed.
    QList<platform::ReportDocument> printed;
    QList<platform::ReportDocument> previewed;
    bool printSucceeds = true;

    // Sound files the media player was given to play, and how often it was stopped.
    QStringList soundsPlayed;
    int soundStops = 0;

    // MessageSink
    void show(platform::MessageKind kind, const QString& text) override;
    bool ask(const QString& text) override;
    // ReportSink
    bool print(const platform::ReportDocument& document) override;
    void preview(const platform::ReportDocument& document) override;
    // SoundSink
    void play(const QString& path) override { soundsPlayed.append(path); }
    void stop() override { ++soundStops; }

private:
    QTemporaryDir m_dir;
};

// Shows a dialog given to a driver and waits until it is active, so that focus and keys behave as
// for a user.
void showForTest(QWidget* window);
