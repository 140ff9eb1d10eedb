/*
 * Puts one object behind the program's outside contacts, so that a test queues its answers first,
 * acts, and then reads what was recorded. The constructor installs the hooks and the destructor
 * removes them; they point to this object, so it must outlive whatever the test triggers.
 */
#include "harness.h"

#include "core/app_folder.h"
#include "platform/desktop.h"
#include "platform/file_dialog.h"

#include <QFile>
#include <QTest>

Harness::Harness() {
    core::setExecutableFolder(m_dir.path());
    platform::setMessageSink(this);
    platform::setReportSink(this);
    platform::setSoundSink(this);
    platform::setDesktopOpener([this](const QUrl& url) { opened.append(url); });
    platform::setFileChooser([this](const QString&, const QString&) {
        if (chosenFiles.empty())
            return QString();
        QString file = chosenFiles.front();
        chosenFiles.pop_front();
        return file;
    });
    platform::setModalDriver([this](QDialog* dialog) {
        dialogsShown.append(QString::fromLatin1(dialog->metaObject()->className()));
        if (dialogDrivers.empty())
            return;
        // The driver is taken off the queue before it runs, so a dialog opened from within it gets
        // the next driver instead of the same one.
        auto driver = std::move(dialogDrivers.front());
        dialogDrivers.pop_front();
        showForTest(dialog);
        driver(dialog);
        dialog->hide();
    });
}

// The hooks go first; the temporary folder is a member and is removed only after this body ends.
Harness::~Harness() {
    platform::setModalDriver({});
    platform::setFileChooser({});
    platform::setDesktopOpener({});
    platform::setSoundSink(nullptr);
    platform::setReportSink(nullptr);
    platform::setMessageSink(nullptr);
    core::setExecutableFolder(QString());
}

QString Harness::folder() const {
    return core::executableFolder();
}

QString Harness::pathOf(const QString& fileName) const {
    return folder() + fileName;
}

// A missing file and an empty one both give an empty array.
QByteArray Harness::fileBytes(const QString& fileName) const {
    QFile file(pathOf(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void Harness::writeFile(const QString& fileName, const QByteArray& bytes) const {
    QFile file(pathOf(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        QTest::qFail("cannot write a fixture file", __FILE__, __LINE__);
}

void Harness::clearMessages() {
    messages.clear();
    questions.clear();
}

RecordedMessage Harness::onlyMessage() const {
    if (messages.size() != 1) {
        QTest::qFail(qPrintable(QStringLiteral("expected one message, got %1").arg(messages.size())),
                     __FILE__, __LINE__);
        // qFail does not leave the caller, so a placeholder is returned for its comparisons.
        return {platform::MessageKind::Plain, QString()};
    }
    return messages.front();
}

void Harness::show(platform::MessageKind kind, const QString& text) {
    messages.append({kind, text});
}

bool Harness::ask(const QString& text) {
    questions.append(text);
    if (answers.empty())
        return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

bool Harness::print(const platform::ReportDocument& document) {
    // Recorded before the outcome is reported, so a print set to fail is still listed.
    printed.append(document);
    return printSucceeds;
}

void Harness::preview(const platform::ReportDocument& document) {
    previewed.append(document);
}

void showForTest(QWidget* window) {
    window->show();
    window->activateWindow();
    // A timeout after two seconds only warns, and the test continues.
    if (!QTest::qWaitForWindowActive(window, 2000))
        qWarning("window did not become active");
}
