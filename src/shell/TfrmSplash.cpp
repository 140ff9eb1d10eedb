#include "shell/TfrmSplash.h"
#include "common/command_pictures.h"

#include "common/widgets.h"
#include "shell/TMisc.h"
#include "shell/artwork.h"
#include "shell/link_label.h"
#include "shell/maker.h"
#include "common/window_placement.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

TfrmSplash* frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget* parent) : Dialog(parent) {
    setWindowTitle(QStringLiteral(" Corvinaro - Copyright ") + maker::kName);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    imgLogo = makeLabel(this, QStringLiteral("imgLogo"), QString());
    imgLogo->setPixmap(artwork::productLogo(180));
    imgLogo->setAlignment(Qt::AlignCenter);
    lblCopyright =
        makeLabel(this, QStringLiteral("lblCopyright"),
                  QStringLiteral("Corvinaro \u00a9 %1. Tutti i diritti riservati.").arg(maker::kName));
    lblCopyright->setAlignment(Qt::AlignCenter);

    imgWeb = makeLabel(this, QStringLiteral("imgWeb"), QString());
    imgWeb->setPixmap(commandPicture(CommandPicture::Web, 24));
    lnkWeb = new LinkLabel(this, QStringLiteral("lnkWeb"), maker::kWebAddress);
    lnkWeb->addPicture(imgWeb);

    btnChiudi = makeButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));

    auto* link = new QHBoxLayout;
    link->addStretch(1);
    link->addWidget(imgWeb);
    link->addWidget(lnkWeb);
    link->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnChiudi);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(12);
    layout->addWidget(imgLogo);
    layout->addWidget(lblCopyright);
    layout->addLayout(link);
    layout->addLayout(buttons);

    connect(lnkWeb, &LinkLabel::clicked, this, &TfrmSplash::lnkWebClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);

    setFixedSize(400, sizeHint().height());
}

void TfrmSplash::FormShow() {
    centreOnOwner(this);
}

void TfrmSplash::lnkWebClick() {
    lnkWeb->setColour(LinkLabel::kDarkBlue);
    TMisc::Open(maker::kWebAddress);
}

void TfrmSplash::btnChiudiClick() {
    close();
}
