/*
 * Builds the start window and sends its clicks on. A tile's picture and caption share one slot,
 * which passes the tile's name to openTile; openTile looks the name up in startTiles, runs the
 * function registered there and hides the window. showStartWindow brings the same window back
 * later, so it is hidden and not closed between areas. The corner pictures and the banner open
 * dialogs, help or the web site, while the exit corner and the closing of the window both end in
 * endProgram.
 */
#include "shell/TfrmAvvio.h"

#include "platform/modal.h"
#include "shell/TMisc.h"
#include "shell/TfrmGuida.h"
#include "shell/TfrmInfo.h"
#include "shell/TfrmSplash.h"
#include "shell/artwork.h"
#include "shell/general_help.h"
#include "shell/maker.h"
#include "shell/program_end.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QToolButton>
#include <memory>

TfrmAvvio* frmAvvio = nullptr;

namespace {

constexpr int kTileSize = 150;
constexpr int kCornerSize = 64;

// The icon size is set to the pixmap's own size, because a tool button would otherwise shrink the
// picture to its small default. Without a focus policy the button answers to the mouse and is not
// reached with Tab.
QToolButton* makePicture(QWidget* parent, const QString& name, const QPixmap& pixmap, const QString& hint) {
    auto* picture = new QToolButton(parent);
    picture->setObjectName(name);
    picture->setIcon(QIcon(pixmap));
    picture->setIconSize(pixmap.size());
    picture->setAutoRaise(true);
    picture->setFocusPolicy(Qt::NoFocus);
    picture->setCursor(Qt::PointingHandCursor);
    picture->setToolTip(hint);
    picture->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"
                                          "QToolButton:hover { background: rgba(255, 255, 255, 90); "
                                          "border-radius: 16px; }"));
    return picture;
}

// The minimum width of 150 + 60 = 210 gives short captions a common width; a longer text can still
// widen its button.
QToolButton* makeCaption(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumWidth(kTileSize + 60);
    button->setStyleSheet(
        QStringLiteral("QToolButton { color: #163c82; background: rgba(255, 255, 255, 200); "
                       "border: 1px solid #8fb0e0; border-radius: 12px; padding: 6px 14px; "
                       "font: bold 13pt 'Liberation Sans'; }"
                       "QToolButton:hover { background: white; border-color: #163c82; }"));
    return button;
}

QLabel* makeDecoration(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

} // namespace

// The widgets are created first, then arranged in layouts, then the corner pictures and the banner
// are connected. The tiles are connected in the loop that creates them.
TfrmAvvio::TfrmAvvio(QWidget* parent) : Form(parent) {
    setWindowTitle(QStringLiteral(" Corvinaro"));
    setWindowState(Qt::WindowMaximized);
    setMinimumSize(900, 660);

    icoIcona = makeDecoration(this, QStringLiteral("icoIcona"));
    icoIcona->setPixmap(artwork::productLogo(84));
    icoTitolo = makeDecoration(this, QStringLiteral("icoTitolo"));
    icoTitolo->setText(QStringLiteral("Corvinaro"));
    icoTitolo->setStyleSheet(QStringLiteral("QLabel { color: #163c82; font: bold 34pt 'Liberation Sans'; }"));
    icoSottotitolo = makeDecoration(this, QStringLiteral("icoSottotitolo"));
    icoSottotitolo->setText(QStringLiteral("Clienti, operatori e agenti, magazzino, vendite e scadenze"));
    icoSottotitolo->setStyleSheet(
        QStringLiteral("QLabel { color: #2f4f7f; font: italic 14pt 'Liberation Sans'; }"));

    using artwork::Tile;
    // One entry describes a whole tile: where to store its two buttons, the stem of their object
    // names, the artwork, the visible text and the slot. A new tile needs an entry here, its two
    // members and a slot that passes the registered name to openTile.
    struct TileSpec {
        QToolButton** picture;
        QToolButton** caption;
        const char* stem;
        Tile tile;
        const char* text;
        void (TfrmAvvio::*handler)();
    };
    const TileSpec tiles[] = {
        {&imgClienti, &btnClienti, "Clienti", Tile::Clienti, "Anagrafica Clienti",
         &TfrmAvvio::imgClientiClick},
        {&imgAgenti, &btnAgenti, "Agenti", Tile::Agenti, "Operatori e Agenti", &TfrmAvvio::imgAgentiClick},
        {&imgMagazzino, &btnMagazzino, "Magazzino", Tile::Magazzino, "Magazzino Prodotti e Servizi",
         &TfrmAvvio::imgMagazzinoClick},
        {&imgScadenzario, &btnScadenzario, "Scadenzario", Tile::Scadenzario, "Scadenzario e Appuntamenti",
         &TfrmAvvio::imgScadenzarioClick},
        {&imgRegistro, &btnRegistro, "Registro", Tile::Registro, "Registro Vendite",
         &TfrmAvvio::imgRegistroClick},
        {&imgStatistiche, &btnStatistiche, "Statistiche", Tile::Statistiche, "Statistiche Entrate",
         &TfrmAvvio::imgStatisticheClick},
    };
    auto* tileGrid = new QGridLayout;
    tileGrid->setHorizontalSpacing(60);
    tileGrid->setVerticalSpacing(24);
    int index = 0;
    for (const TileSpec& spec : tiles) {
        const QString stem = QString::fromLatin1(spec.stem);
        // The stem is plain ASCII, while the visible text is read as UTF-8 so that an accented
        // letter in it would display correctly.
        const QString text = QString::fromUtf8(spec.text);
        *spec.picture =
            makePicture(this, QStringLiteral("img") + stem, artwork::tilePicture(spec.tile, kTileSize), text);
        *spec.caption = makeCaption(this, QStringLiteral("btn") + stem, text);
        // Picture and caption call the same slot, so a click on either opens the area.
        connect(*spec.picture, &QToolButton::clicked, this, spec.handler);
        connect(*spec.caption, &QToolButton::clicked, this, spec.handler);
        auto* cell = new QVBoxLayout;
        cell->setSpacing(6);
        cell->addWidget(*spec.picture, 0, Qt::AlignHCenter);
        cell->addWidget(*spec.caption, 0, Qt::AlignHCenter);
        // The index fills the grid three to a row: "Registro", at index 4, lands in row 4 / 3 = 1
        // and column 4 % 3 = 1.
        tileGrid->addLayout(cell, index / 3, index % 3, Qt::AlignCenter);
        ++index;
    }

    using artwork::Corner;
    imgInfo = makePicture(this, QStringLiteral("imgInfo"), artwork::cornerPicture(Corner::Info, kCornerSize),
                          QStringLiteral("Informazioni su Corvinaro"));
    imgGuida =
        makePicture(this, QStringLiteral("imgGuida"), artwork::cornerPicture(Corner::Guida, kCornerSize),
                    QStringLiteral("Guida all'utilizzo del software"));
    imgCopyright =
        makePicture(this, QStringLiteral("imgCopyright"),
                    artwork::cornerPicture(Corner::Copyright, kCornerSize), QStringLiteral("Copyright"));
    imgEsci = makePicture(this, QStringLiteral("imgEsci"), artwork::cornerPicture(Corner::Esci, kCornerSize),
                          QStringLiteral("Esci dal programma"));
    icoSito = makePicture(this, QStringLiteral("icoSito"), artwork::siteBanner(maker::kWebAddress, 420, 48),
                          QStringLiteral("Visita il sito di ") + maker::kName);

    // The stretches on both sides keep the logo and the two lines of text together in the middle
    // of the space between the corner pictures.
    auto* title = new QHBoxLayout;
    title->setSpacing(18);
    title->addStretch(1);
    title->addWidget(icoIcona);
    auto* titleTexts = new QVBoxLayout;
    titleTexts->setSpacing(0);
    titleTexts->addWidget(icoTitolo);
    titleTexts->addWidget(icoSottotitolo);
    title->addLayout(titleTexts);
    title->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(imgInfo, 0, Qt::AlignTop);
    top->addLayout(title, 1);
    top->addWidget(imgGuida, 0, Qt::AlignTop);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(imgCopyright, 0, Qt::AlignBottom);
    bottom->addStretch(1);
    bottom->addWidget(imgEsci, 0, Qt::AlignBottom);

    // Only this layout is given the window as its parent. The others are created without one and
    // are taken over when they are added, so each must end up inside this layout.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addLayout(top);
    // This stretch and the one after the grid share the spare height equally, which keeps the
    // tiles midway between the title and the banner.
    layout->addStretch(1);
    layout->addLayout(tileGrid);
    layout->addStretch(1);
    layout->addWidget(icoSito, 0, Qt::AlignHCenter);
    layout->addLayout(bottom);

    connect(imgInfo, &QToolButton::clicked, this, &TfrmAvvio::imgInfoClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmAvvio::imgGuidaClick);
    connect(imgCopyright, &QToolButton::clicked, this, &TfrmAvvio::imgCopyrightClick);
    connect(imgEsci, &QToolButton::clicked, this, &TfrmAvvio::imgEsciClick);
    connect(icoSito, &QToolButton::clicked, this, &TfrmAvvio::icoSitoClick);
}

// The gradient is rebuilt at each painting because it spans the current height. It runs from blue
// at the top to white at the bottom, about (162, 192, 235) halfway down, and shows through the
// transparent picture buttons.
void TfrmAvvio::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(70, 130, 215));
    gradient.setColorAt(1, Qt::white);
    painter.fillRect(rect(), gradient);
}

// The table is created on first use, so areas may register before the start window exists.
TagTable<std::function<void()>>& startTiles() {
    static TagTable<std::function<void()>> tiles;
    return tiles;
}

void showStartWindow() {
    // Before the start window has been created the pointer is null and the call does nothing.
    if (frmAvvio)
        frmAvvio->show();
}

// Each tile opens its area through the area's global window and hides the start window.
void TfrmAvvio::openTile(const QString& tile) {
    // The area is opened before this window hides, so the start window stays on screen until the
    // area's function has returned. A name without an entry leaves the window visible.
    if (const auto* open = startTiles().find(tile)) {
        (*open)();
        // This must stay hide: closing would run FormClose and end the program.
        hide();
    }
}

// The six tile slots differ only in the name they pass. It has to be the name under which the area
// registers, and it is separate from the stem and the caption in the constructor, so renaming one
// does not change the others.
void TfrmAvvio::imgClientiClick() {
    openTile(QStringLiteral("Clienti"));
}

void TfrmAvvio::imgAgentiClick() {
    openTile(QStringLiteral("Agenti"));
}

void TfrmAvvio::imgMagazzinoClick() {
    openTile(QStringLiteral("Magazzino"));
}

void TfrmAvvio::imgScadenzarioClick() {
    openTile(QStringLiteral("Scadenzario"));
}

void TfrmAvvio::imgRegistroClick() {
    openTile(QStringLiteral("Registro"));
}

void TfrmAvvio::imgStatisticheClick() {
    openTile(QStringLiteral("Statistiche"));
}

void TfrmAvvio::imgInfoClick() {
    // The dialog is owned here and destroyed when the slot returns, so each click builds a new
    // one.
    auto about = std::make_unique<TfrmInfo>(this);
    platform::showModal(about.get());
}

void TfrmAvvio::imgGuidaClick() {
    showHelp(this, generalHelpTitle(), generalHelpParagraphs());
}

void TfrmAvvio::imgCopyrightClick() {
    auto copyright = std::make_unique<TfrmSplash>(this);
    platform::showModal(copyright.get());
}

void TfrmAvvio::imgEsciClick() {
    endProgram();
}

void TfrmAvvio::icoSitoClick() {
    // The address must begin with its scheme, such as "https:", because TMisc::Open treats a text
    // without one as a local path.
    TMisc::Open(maker::kWebAddress);
}

// Closing the start window by any means ends the program, although the login window still exists.
void TfrmAvvio::FormClose() {
    endProgram();
}
