#include "shell/TfrmGuida.h"
#include "common/command_pictures.h"

#include "common/widgets.h"
#include "common/window_placement.h"
#include "core/app_folder.h"
#include "platform/modal.h"
#include "shell/TMisc.h"
#include "shell/artwork.h"
#include "shell/link_label.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

TfrmGuida* frmGuida = nullptr;

namespace {
constexpr int kWidth = 676;
constexpr int kHeight = 598;
} // namespace

TfrmGuida::TfrmGuida(QWidget* parent)
    : LinkDialog(parent, QStringLiteral(" Guida all'utilizzo del software")) {
    imgLogo = makeLabel(this, QStringLiteral("imgLogo"), QString());
    imgLogo->setPixmap(artwork::productBanner(kWidth - 40, 64));
    imgLogo->setAlignment(Qt::AlignCenter);

    lblTitolo = makeLabel(this, QStringLiteral("lblTitolo"), QStringLiteral("Argomento della guida."));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    lblTitolo->setFont(titleFont);
    QPalette titlePalette = lblTitolo->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(220, 20, 60));
    lblTitolo->setPalette(titlePalette);
    lblTitolo->setWordWrap(true);

    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont textFont(QStringLiteral("Verdana"));
    textFont.setPointSize(12);
    textFont.setBold(true);
    txtGuida->setFont(textFont);

    imgPDF = makeLink(QStringLiteral("Visualizza guida in formato PDF"), QStringLiteral("imgPDF"),
                      CommandPicture::Pdf, 32);
    QFont linkFont(QStringLiteral("Tahoma"));
    linkFont.setPointSize(14);
    linkFont.setUnderline(true);
    lnkWeb->setFont(linkFont);
    makeCloseButton();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(imgPDF);
    bottom->addWidget(lnkWeb);
    bottom->addStretch(1);
    bottom->addWidget(btnChiudi);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 14);
    layout->setSpacing(10);
    layout->addWidget(imgLogo);
    layout->addWidget(lblTitolo);
    layout->addWidget(txtGuida, 1);
    layout->addLayout(bottom);

    setFixedSize(kWidth, kHeight);
}

void TfrmGuida::FormShow() {
    setFixedSize(kWidth, kHeight);
    centreOnScreen(this);
}

void TfrmGuida::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(173, 216, 230));
    gradient.setColorAt(1, Qt::white);
    painter.fillRect(rect(), gradient);
}

QString TfrmGuida::linkTarget() const {
    return QLatin1Char('"') + core::executableFolder() + QStringLiteral("Guida.pdf") + QLatin1Char('"');
}

QString joinHelpParagraphs(const QStringList& paragraphs) {
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

void showHelp(QWidget* owner, const QString& title, const QStringList& paragraphs) {
    auto help = std::make_unique<TfrmGuida>(owner);
    help->lblTitolo->setText(title);
    help->txtGuida->setPlainText(joinHelpParagraphs(paragraphs));
    platform::showModal(help.get());
}
