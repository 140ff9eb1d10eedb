#include "shell/TfrmInfo.h"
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

TfrmInfo* frmInfo = nullptr;

QString aboutMailLink() {
    return TMisc::mailLink(
        maker::kMailAddress, QStringLiteral("Software Corvinaro"),
        QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
}

TfrmInfo::TfrmInfo(QWidget* parent) : LinkDialog(parent, QStringLiteral(" Informazioni su Corvinaro")) {
    imgLogo = makeLabel(this, QStringLiteral("imgLogo"), QString());
    imgLogo->setPixmap(artwork::productBanner(380, 72));
    imgLogo->setAlignment(Qt::AlignCenter);
    imgInfo = makeLabel(this, QStringLiteral("imgInfo"), QString());
    imgInfo->setPixmap(commandPicture(CommandPicture::Info, 48));
    imgInfo->setAlignment(Qt::AlignTop);

    lblProdotto = makeLabel(this, QStringLiteral("lblProdotto"), QStringLiteral("Corvinaro"));
    QFont productFont = lblProdotto->font();
    productFont.setPointSize(13);
    productFont.setBold(true);
    lblProdotto->setFont(productFont);
    lblDescrizione = makeLabel(
        this, QStringLiteral("lblDescrizione"),
        QStringLiteral("Gestione di clienti, operatori e agenti, magazzino, vendite e scadenzario.\n"
                       "Per informazioni e assistenza scrivere a %1:")
            .arg(maker::kName));
    lblDescrizione->setWordWrap(true);

    imgEmail = makeLink(maker::kMailAddress, QStringLiteral("imgEmail"), CommandPicture::Email, 24);
    makeCloseButton();

    auto* texts = new QVBoxLayout;
    texts->addWidget(lblProdotto);
    texts->addWidget(lblDescrizione);
    auto* link = new QHBoxLayout;
    link->addWidget(imgEmail);
    link->addWidget(lnkWeb);
    link->addStretch(1);
    texts->addLayout(link);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(14);
    middle->addWidget(imgInfo);
    middle->addLayout(texts, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(14);
    layout->addWidget(imgLogo);
    layout->addLayout(middle);
    layout->addLayout(closeRow());

    setFixedSize(420, sizeHint().height());
}

void TfrmInfo::FormShow() {
    centreOnScreen(this);
}

QString TfrmInfo::linkTarget() const {
    return QLatin1Char('"') + aboutMailLink() + QLatin1Char('"');
}
