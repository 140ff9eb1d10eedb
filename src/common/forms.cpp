/*
 * Turns Qt's show and close events into FormShow and FormClose for the two window bases, and makes
 * Enter press a focused button. Showing applies the button rule first and then calls FormShow. A
 * Dialog can close by several paths, which meet in runFormClose.
 */
#include "common/forms.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

namespace {

class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                auto* button = static_cast<QAbstractButton*>(watched);
                if (button->isEnabled())
                    button->click();
                // Enter is consumed even when the button is disabled, so it never travels on to
                // the dialog.
                return true;
            }
        }
        return false;
    }
};

} // namespace

void applyButtonKeyRule(QWidget* window) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // In a QDialog push buttons are auto-default, and Enter in an input box would press one.
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            push->setAutoDefault(false);
            push->setDefault(false);
        }
        // The rule runs at every showing; the mark keeps a button from collecting one more filter
        // each time.
        if (button->property("corvinaroEnterRule").toBool())
            continue;
        button->setProperty("corvinaroEnterRule", true);
        button->installEventFilter(new EnterPressesButton(button));
    }
}

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    // Applied here rather than in the constructor, so that buttons created by derived constructors
    // are found too.
    applyButtonKeyRule(this);
    FormShow();
}

void Form::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    FormClose();
}

Dialog::Dialog(QWidget* parent) : QDialog(parent) {
    // A title and a close button, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void Dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    applyButtonKeyRule(this);
    FormShow();
}

void Dialog::closeEvent(QCloseEvent* event) {
    // A visible dialog closes through reject() and so through done(); a hidden one does not.
    const bool wasVisible = isVisible();
    QDialog::closeEvent(event);
    // For a visible dialog done() has already run FormClose, and a second call here would repeat
    // it.
    if (!wasVisible)
        runFormClose();
}

void Dialog::done(int result) {
    runFormClose();
    QDialog::done(result);
}

// The flag stops recursion when FormClose itself closes the dialog. It is cleared afterwards, so a
// dialog shown again gets FormClose at its next closing.
void Dialog::runFormClose() {
    if (m_closing)
        return;
    m_closing = true;
    FormClose();
    m_closing = false;
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
