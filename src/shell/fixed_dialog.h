#pragma once
#include "common/forms.h"

#include <QString>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class LinkLabel;
enum class CommandPicture;

// The frames of the shell's small dialogs: a caption, a fixed size, no border icons.

// Caption and fixed-frame flags; the size is the caller's.
void setFixedFrame(QDialog* dialog, const QString& caption);
// The same, with a fixed size that holds the layout (at least minimumWidth wide), centred on the
// screen. Call it once the layout is built.
void setFixedCentredFrame(QDialog* dialog, const QString& caption, int minimumWidth);

// The four check dialogs (tax code, VAT number, credit card, IBAN): a prompt, one box and the
// buttons "Controlla" and "Chiudi". The box takes at most typingLimit typed characters and shows its
// highlight frame; Enter in it moves the focus to "Controlla". Showing the dialog puts the focus in
// the box; "Chiudi" closes it without checking.
class CodeCheckDialog : public Dialog {
    Q_OBJECT
public:
    QPushButton* btnControlla;
    QPushButton* btnChiudi;

public slots:
    virtual void btnControllaClick() = 0;
    void btnChiudiClick();

protected:
    CodeCheckDialog(QWidget* parent, const QString& instanceName, const QString& caption,
                    const QString& prompt, const QString& boxName, int typingLimit);
    void FormShow() override;

    QLineEdit* checkedBox() const { return m_box; }
    // A text the check does not take: the warning, then the focus back in the box; the dialog
    // stays open.
    void refuse(const QString& warning);
    // The outcome of a check: the information for a valid text, the warning otherwise; then the
    // dialog closes.
    void conclude(bool valid, const QString& information, const QString& warning);

private:
    QLineEdit* m_box;
};

// The help, about and copyright windows: a text link with a picture that acts like it, and
// "Chiudi". The link turns dark blue when clicked and opens linkTarget() through the shell opener.
class LinkDialog : public Dialog {
    Q_OBJECT
public:
    LinkLabel* lnkWeb = nullptr;
    QPushButton* btnChiudi = nullptr;

public slots:
    void lnkWebClick();
    void btnChiudiClick();

protected:
    LinkDialog(QWidget* parent, const QString& caption);
    virtual QString linkTarget() const = 0;

    // The link and its picture (named pictureName), made where the window's layout wants them.
    QLabel* makeLink(const QString& text, const QString& pictureName, CommandPicture picture,
                     int pictureSize);
    void makeCloseButton();
    // A row with "Chiudi" at its right.
    QHBoxLayout* closeRow();
};
