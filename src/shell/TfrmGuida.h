#pragma once
#include "shell/fixed_dialog.h"

#include <QStringList>

class QLabel;
class QPlainTextEdit;

// The help window: one topic's title and text, with a link to the user guide in PDF form.
class TfrmGuida : public LinkDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* parent = nullptr);

    QLabel* imgLogo;
    QLabel* lblTitolo;
    QPlainTextEdit* txtGuida;
    QLabel* imgPDF;

protected:
    void FormShow() override;
    QString linkTarget() const override;
    void paintEvent(QPaintEvent* event) override;
};

extern TfrmGuida* frmGuida;

// A help text as the help window shows it: the paragraphs with an empty line between them.
QString joinHelpParagraphs(const QStringList& paragraphs);

// Shows one help topic in a new help window owned by `owner`, modally, and frees the window after.
void showHelp(QWidget* owner, const QString& title, const QStringList& paragraphs);
