#include "shell/TfrmCambiaPassword.h"

#include "common/input_behaviours.h"
#include "common/widgets.h"
#include "common/window_placement.h"
#include "core/text.h"
#include "platform/messages.h"
#include "shell/TfrmPassword.h"
#include "shell/password_store.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmCambiaPassword* frmCambiaPassword = nullptr;

namespace {

const QString kChangeFailed =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                   "della password. Si consiglia di reinstallare il software.");

} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* parent) : Form(parent) {
    setWindowTitle(QStringLiteral(" Modifica Password"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    lblRigo01 = makeLabel(this, QStringLiteral("lblRigo01"),
                          QStringLiteral("Per cambiare la password, compilare i campi"));
    lblRigo02 =
        makeLabel(this, QStringLiteral("lblRigo02"), QStringLiteral("sottostanti e premere il pulsante OK."));
    lblPasswordOld = makeLabel(this, QStringLiteral("lblPasswordOld"), QStringLiteral("Vecchia PW:"));
    lblPasswordNew = makeLabel(this, QStringLiteral("lblPasswordNew"), QStringLiteral("Nuova PW:"));
    lblConferma = makeLabel(this, QStringLiteral("lblConferma"), QStringLiteral("Conferma nuova PW:"));
    txtPasswordOld = makePasswordBox(this, QStringLiteral("txtPasswordOld"));
    txtPasswordNew = makePasswordBox(this, QStringLiteral("txtPasswordNew"));
    txtConferma = makePasswordBox(this, QStringLiteral("txtConferma"));
    cmdOK = makeButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setEnabled(false);
    cmdEsci = makeButton(this, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"));
    lblMemory = makeHiddenLabel(this, QStringLiteral("lblMemory"));

    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(12);
    boxes->setVerticalSpacing(10);
    boxes->addWidget(lblPasswordOld, 0, 0);
    boxes->addWidget(txtPasswordOld, 0, 1);
    boxes->addWidget(lblPasswordNew, 1, 0);
    boxes->addWidget(txtPasswordNew, 1, 1);
    boxes->addWidget(lblConferma, 2, 0);
    boxes->addWidget(txtConferma, 2, 1);
    boxes->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdEsci);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(2);
    layout->addWidget(lblRigo01);
    layout->addWidget(lblRigo02);
    layout->addSpacing(14);
    layout->addLayout(boxes);
    layout->addSpacing(16);
    layout->addLayout(buttons);

    effPasswordOld = installHighlight(txtPasswordOld);
    effPasswordNew = installHighlight(txtPasswordNew);
    effConferma = installHighlight(txtConferma);
    // Enter moves round the three boxes and never presses OK.
    installEnterChain({txtPasswordOld, txtPasswordNew, txtConferma}, ChainEnd::Wrap);

    for (QLineEdit* box : {txtPasswordOld, txtPasswordNew, txtConferma}) {
        connect(box, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtChange);
        box->installEventFilter(this);
    }
    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);

    setFixedSize(440, sizeHint().height());
}

void TfrmCambiaPassword::FormShow() {
    centreOnScreen(this);
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    updateOK();
    txtPasswordOld->setFocus(Qt::OtherFocusReason);
}

void TfrmCambiaPassword::FormClose() {
    frmPassword->txtPassword->clear();
    frmPassword->lblMemory->clear();
    frmPassword->show();
    frmPassword->activateWindow();
    frmPassword->txtPassword->setFocus(Qt::OtherFocusReason);
}

bool TfrmCambiaPassword::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease)
        updateOK();
    return Form::eventFilter(watched, event);
}

void TfrmCambiaPassword::updateOK() {
    cmdOK->setEnabled(!trimText(txtPasswordOld->text()).isEmpty() &&
                      !trimText(txtPasswordNew->text()).isEmpty() &&
                      !trimText(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::txtChange() {
    updateOK();
}

void TfrmCambiaPassword::cmdOKClick() {
    // The passwords are compared as local values; none of them is ever written into a control.
    const std::optional<QString> stored = password_store::readStoredPassword();
    if (!stored) {
        platform::showPlain(kChangeFailed);
        return;
    }
    const QString oldPassword = trimText(upperAZ(txtPasswordOld->text()));
    if (oldPassword.isEmpty() || oldPassword != *stored) {
        platform::showPlain(QStringLiteral("Attenzione: vecchia password errata."));
        txtPasswordOld->clear();
        txtPasswordOld->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (trimText(txtPasswordNew->text()) != trimText(txtConferma->text())) {
        platform::showPlain(
            QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. E' "
                           "necessario reinserire entrambi i valori."));
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString newPassword = trimText(upperAZ(txtPasswordNew->text()));
    // The store keeps 8 bits per character and at most 255 of them: anything else could never be
    // matched at login again.
    if (!password_store::isStorablePassword(newPassword)) {
        platform::showPlain(
            QStringLiteral("Attenzione: la nuova password può contenere al massimo 255 caratteri e "
                           "soltanto lettere, cifre e simboli dell'alfabeto latino."));
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!password_store::writeStoredPassword(newPassword)) {
        platform::showPlain(kChangeFailed);
        return;
    }
    platform::showPlain(QStringLiteral("Modifica della password completata con successo."));
    close();
}

void TfrmCambiaPassword::cmdEsciClick() {
    close();
}
