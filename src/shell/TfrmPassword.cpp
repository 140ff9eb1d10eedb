#include "shell/TfrmPassword.h"

#include "common/input_behaviours.h"
#include "common/widgets.h"
#include "common/window_placement.h"
#include "core/text.h"
#include "install_settings.h"
#include "platform/messages.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"
#include "shell/artwork.h"
#include "shell/password_store.h"
#include "shell/program_end.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmPassword* frmPassword = nullptr;

namespace {

const QColor kCrimson(220, 20, 60);

} // namespace

QLineEdit* makePasswordBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    QFont font = box->font();
    font.setPointSize(14);
    font.setBold(true);
    box->setFont(font);
    limitTyping(box, password_store::kMaxPasswordLength);
    return box;
}

TfrmPassword::TfrmPassword(QWidget* parent) : Form(parent) {
    setWindowTitle(QStringLiteral(" Corvinaro - Autenticazione"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    imgLogo = makeLabel(this, QStringLiteral("imgLogo"), QString());
    imgLogo->setPixmap(artwork::productLogo(72));
    imgLogo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    lblRigo01 = makeLabel(this, QStringLiteral("lblRigo01"),
                          QStringLiteral("E' possibile proteggere l'accesso al programma"));
    lblRigo02 =
        makeLabel(this, QStringLiteral("lblRigo02"), QStringLiteral("con una password di propria scelta."));
    lblRigo03 = makeLabel(this, QStringLiteral("lblRigo03"),
                          QStringLiteral("Per il primo accesso dopo ogni installazione del software,"));
    lblRigo04 = makeLabel(this, QStringLiteral("lblRigo04"),
                          QStringLiteral("usare la password \"%1\" (senza le virgolette).")
                              .arg(QStringLiteral(CORVINARO_FIRST_PASSWORD)));
    for (QLabel* label : {lblRigo03, lblRigo04}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, kCrimson);
        label->setPalette(p);
    }
    lblRigo05 =
        makeLabel(this, QStringLiteral("lblRigo05"), QStringLiteral("Immettere la password e premere OK."));

    txtPassword = makePasswordBox(this, QStringLiteral("txtPassword"));

    cmdOK = makeButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setEnabled(false);
    cmdEsci = makeButton(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"));
    btnCambiaPassword =
        makeButton(this, QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia Password"));
    lblMemory = makeHiddenLabel(this, QStringLiteral("lblMemory"));

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(lblRigo01);
    texts->addWidget(lblRigo02);
    texts->addSpacing(10);
    texts->addWidget(lblRigo03);
    texts->addWidget(lblRigo04);
    texts->addSpacing(10);
    texts->addWidget(lblRigo05);
    texts->addSpacing(6);
    texts->addWidget(txtPassword);

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(imgLogo);
    top->addLayout(texts, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCambiaPassword);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdEsci);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->addLayout(top);
    layout->addSpacing(14);
    layout->addLayout(buttons);

    effPassword = installHighlight(txtPassword);
    txtPassword->installEventFilter(this);

    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);

    setFixedSize(480, sizeHint().height());
}

void TfrmPassword::FormShow() {
    centreOnScreen(this);
    txtPassword->setFocus(Qt::OtherFocusReason);
}

// The login window is the main window: closing it by any means ends the program.
void TfrmPassword::FormClose() {
    endProgram();
}

void TfrmPassword::updateOK() {
    cmdOK->setEnabled(!trimText(txtPassword->text()).isEmpty());
}

void TfrmPassword::txtPasswordChange() {
    updateOK();
}

bool TfrmPassword::eventFilter(QObject* watched, QEvent* event) {
    if (watched != txtPassword)
        return Form::eventFilter(watched, event);
    if (event->type() == QEvent::KeyRelease) {
        updateOK();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!trimText(txtPassword->text()).isEmpty())
                cmdOKClick();
            return true;
        }
    }
    return false;
}

void TfrmPassword::cmdOKClick() {
    // The passwords are compared as local values; none of them is ever written into a control.
    const std::optional<QString> stored = password_store::readStoredPassword();
    if (!stored) {
        platform::showPlain(
            QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                           "della password. Si consiglia di reinstallare il software."));
        return;
    }
    const QString typed = trimText(upperAZ(txtPassword->text()));
    // A missing store holds no password, and no typed password matches it.
    if (!typed.isEmpty() && typed == *stored) {
        frmAvvio->show();
        hide();
        return;
    }
    platform::showWarning(QStringLiteral("Attenzione: password errata."));
    txtPassword->clear();
    txtPassword->setFocus(Qt::OtherFocusReason);
}

void TfrmPassword::cmdEsciClick() {
    close();
}

void TfrmPassword::btnCambiaPasswordClick() {
    frmCambiaPassword->show();
    hide();
}
