#pragma once
#include <QDialog>
#include <QWidget>

// Bases of the program's windows. They map Qt's events to the names the windows use: FormShow at
// every real showing (not when a minimised window is restored), FormClose when the window closes.
// Constructors play the part of FormCreate.
//
// Both bases also give their buttons the program's keyboard rule: Enter on a focused button presses
// it, as Space does, and Enter in an input box never presses a button.

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(QWidget* parent = nullptr);

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    // Escape closes through close(), so FormClose runs as for any other closing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void runFormClose();
    bool m_closing = false;
};

// Gives every button below the widget the keyboard rule above; safe to call again.
void applyButtonKeyRule(QWidget* window);
