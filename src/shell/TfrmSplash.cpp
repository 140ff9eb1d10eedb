#include "shell/TfrmSplash.h"
#include "common/command_pictures.h"

#include "common/widgets.h"
#include "common/window_placement.h"
#include "shell/TMisc.h"
#include "shell/artwork.h"
#include "shell/link_label.h"
#include "shell/maker.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

TfrmSplash* frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget* parent)
    : LinkDialog(parent, QStringLiteral(" Corvinaro - Copyright ") + maker::kName) {
    imgLogo = makeLabel(this, QStringLiteral("imgLogo"), QString());
    imgLogo->setPixmap(artwork::productLogo(180));
    imgLogo->setAlignment(Qt::AlignCenter);
    lblCopyright =
        makeLabel(this, QStringLiteral("lblCopyright"),
                  QStringLiteral("Corvinaro \u00a9 %1. Tutti i diritti riservati.").arg(maker::kName));
    lblCopyright->setAlignment(Qt::AlignCenter);

    imgWeb = makeLink(maker::kWebAddress, QStringLiteral("imgWeb"), CommandPicture::Web, 24);
    makeCloseButton();

    auto* link = new QHBoxLayout;
    link->addStretch(1);
    link->addWidget(imgWeb);
    link->addWidget(lnkWeb);
    link->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(12);
    layout->addWidget(imgLogo);
    layout->addWidget(lblCopyright);
    layout->addLayout(link);
    layout->addLayout(closeRow());

    setFixedSize(400, sizeHint().height());
}

void TfrmSplash::FormShow() {
    centreOnOwner(this);
}

QString TfrmSplash::linkTarget() const {
    return maker::kWebAddress;
}
