/*
 * Builds the common parts of the shell's small dialogs: the fixed window frame, the form with one
 * box to check, and the window with a link. The two classes leave the variable part to their
 * subclasses through pure virtual methods, btnControllaClick() for the check and linkTarget() for
 * the address. CodeCheckDialog lays itself out completely in its constructor, while LinkDialog
 * offers pieces that the subclass creates and places itself. In that second case makeCloseButton()
 * has to run before closeRow(), and the final size is fixed only after the layout is filled.
 */
#include "shell/fixed_dialog.h"

#include "common/command_pictures.h"
#include "common/input_behaviours.h"
#include "common/widgets.h"
#include "common/window_placement.h"
#include "platform/messages.h"
#include "shell/TMisc.h"
#include "shell/link_label.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Call it before the dialog is shown, since setWindowFlags() hides a window that is already
// visible.
void setFixedFrame(QDialog* dialog, const QString& caption) {
    dialog->setWindowTitle(caption);
    // This replaces all the window's flags, so Qt::Dialog has to be named again.
    // CustomizeWindowHint switches off the default decorations and WindowTitleHint brings back the
    // title alone, which is why there is no system menu or close button and the dialog needs its
    // own button.
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint);
}

void setFixedCentredFrame(QDialog* dialog, const QString& caption, int minimumWidth) {
    setFixedFrame(dialog, caption);
    // Makes the layout take in the widgets just added, so that the size hint read next is up to
    // date.
    if (QLayout* layout = dialog->layout())
        layout->activate();
    QSize size = dialog->sizeHint();
    // The minimum only ever widens the dialog: with 500 asked for, a hint of 420 becomes 500 and
    // one of 620 stays as it is, so long captions or texts are not cut.
    size.setWidth(std::max(size.width(), minimumWidth));
    dialog->setFixedSize(size);
    // Comes last because the centred position depends on the final size.
    centreOnScreen(dialog);
}

// The widgets are children of the dialog, which deletes them. The order matters in one place: the
// layout must be complete before setFixedCentredFrame() measures it and freezes the size, so a
// widget added by a subclass later would have to fit in the space already fixed.
CodeCheckDialog::CodeCheckDialog(QWidget* parent, const QString& instanceName, const QString& caption,
                                 const QString& prompt, const QString& boxName, int typingLimit)
    : Dialog(parent) {
    setObjectName(instanceName);
    QLabel* text = makeLabel(this, QStringLiteral("lblTesto"), prompt);
    // Lets a long prompt run over several lines instead of stretching the dialog to the length of
    // the text.
    text->setWordWrap(true);
    m_box = new QLineEdit(this);
    m_box->setObjectName(boxName);
    limitTyping(m_box, typingLimit);
    btnControlla = makeButton(this, QStringLiteral("btnControlla"), QStringLiteral("Controlla"));
    btnChiudi = makeButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    layout->addWidget(text);
    layout->addWidget(m_box);
    auto* buttons = new QHBoxLayout();
    // The stretch takes the free width on the left and pushes both buttons to the right.
    buttons->addStretch(1);
    buttons->addWidget(btnControlla);
    buttons->addWidget(btnChiudi);
    layout->addLayout(buttons);

    installHighlight(m_box);
    installEnterMove(m_box, btnControlla);
    setFixedCentredFrame(this, caption, 500);
    // The slot is pure virtual here, yet connecting it is fine: nothing is called during
    // construction, and a later click reaches the subclass's version.
    connect(btnControlla, &QPushButton::clicked, this, &CodeCheckDialog::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &CodeCheckDialog::btnChiudiClick);
}

void CodeCheckDialog::FormShow() {
    m_box->setFocus(Qt::OtherFocusReason);
}

void CodeCheckDialog::btnChiudiClick() {
    close();
}

// For a text that cannot be checked as it stands. The box keeps what was typed and gets the focus
// after the warning, so the user can correct it and try again; a subclass should return after
// calling this rather than go on to conclude().
void CodeCheckDialog::refuse(const QString& warning) {
    platform::showWarning(warning);
    m_box->setFocus(Qt::OtherFocusReason);
}

// For a check that was carried out. Both outcomes close the dialog, also that of an invalid text,
// and this is the difference from refuse().
void CodeCheckDialog::conclude(bool valid, const QString& information, const QString& warning) {
    if (valid)
        platform::showInformation(information);
    else
        platform::showWarning(warning);
    close();
}

// Fixes only the frame. The size is left to the subclass, because the link and the other widgets
// do not exist yet.
LinkDialog::LinkDialog(QWidget* parent, const QString& caption) : Dialog(parent) {
    setFixedFrame(this, caption);
}

// Creates both widgets but places neither: the picture is returned, the link is left in lnkWeb,
// and the caller puts them into its layout. Both belong to the dialog. Meant for one link per
// window, since a second call would overwrite lnkWeb and the click handler would then colour the
// newer link.
QLabel* LinkDialog::makeLink(const QString& text, const QString& pictureName, CommandPicture picture,
                             int pictureSize) {
    QLabel* image = makeLabel(this, pictureName, QString());
    image->setPixmap(commandPicture(picture, pictureSize));
    lnkWeb = new LinkLabel(this, QStringLiteral("lnkWeb"), text);
    // Ties the picture to the link, so that clicking it counts as clicking the text.
    lnkWeb->addPicture(image);
    connect(lnkWeb, &LinkLabel::clicked, this, &LinkDialog::lnkWebClick);
    return image;
}

void LinkDialog::makeCloseButton() {
    btnChiudi = makeButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    connect(btnChiudi, &QPushButton::clicked, this, &LinkDialog::btnChiudiClick);
}

// Needs btnChiudi, which is null until makeCloseButton() has run. The row comes back without a
// parent, so the caller has to add it to a layout, which then owns it.
QHBoxLayout* LinkDialog::closeRow() {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(btnChiudi);
    return row;
}

// The target is asked for at the moment of the click, so a subclass may work it out from its
// current state. The colour changes whether or not the opening succeeds.
void LinkDialog::lnkWebClick() {
    lnkWeb->setColour(LinkLabel::kDarkBlue);
    TMisc::Open(linkTarget());
}

void LinkDialog::btnChiudiClick() {
    close();
}
