/*
 * Lets the user choose, describe, open and clear the three files attached to a card.
 * openAttachments copies the card's hidden labels into the dialog, stores the tag and shows it
 * modally. The edits stay in the dialog until Apply looks the tag up in attachmentTargets, asks
 * the function found there for the card and writes the six texts into its labels. Cancel leaves
 * the labels as they were. The tag must therefore lead back to the card that was passed to
 * openAttachments, or the texts would be read from one card and written to another.
 */
#include "shell/TfrmAllegaCartella.h"

#include "common/input_behaviours.h"
#include "common/widgets.h"
#include "core/cp1252.h"
#include "core/text.h"
#include "platform/file_dialog.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "shell/TMisc.h"
#include "shell/fixed_dialog.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

TfrmAllegaCartella* frmAllegaCartella = nullptr;

namespace {

// The hidden labels of a card, in the order the dialog writes them.
const char* const kCardLabelNames[6] = {"lblFile01", "lblDesc01", "lblFile02",
                                        "lblDesc02", "lblFile03", "lblDesc03"};

// The record fields File01 .. File03 hold 250 characters.
constexpr int kPathCapacity = 250;

QLineEdit* makeBox(QWidget* parent, const QString& name, bool readOnly) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    return box;
}

} // namespace

// Both conditions must hold: 250 characters still pass, 251 do not, and a single character outside
// code page 1252 rejects the path whatever its length.
bool isAttachablePath(const QString& path) {
    return path.size() <= kPathCapacity && fitsCp1252(path);
}

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* parent) : Dialog(parent) {
    setObjectName(QStringLiteral("frmAllegaCartella"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(6);
    for (const QString& text :
         {QStringLiteral(
              "Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia."),
          QStringLiteral(
              "Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."),
          QStringLiteral("Per aprire un file è sufficiente premere il pulsante Apri.")})
        layout->addWidget(new QLabel(text, this));

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    layout->addSpacing(8);
    layout->addLayout(grid);

    // These arrays hold the addresses of the public members, so one loop can create the three rows
    // while the slots and openAttachments go on using the named members. Their order must follow
    // the row numbers.
    QLineEdit** paths[3] = {&txtFile01, &txtFile02, &txtFile03};
    QLineEdit** descriptions[3] = {&txtDesc01, &txtDesc02, &txtDesc03};
    QPushButton** browseButtons[3] = {&btnSfoglia01, &btnSfoglia02, &btnSfoglia03};
    QPushButton** openButtons[3] = {&btnApri01, &btnApri02, &btnApri03};
    QToolButton** erasers[3] = {&imgCancella01, &imgCancella02, &imgCancella03};
    for (int row = 0; row < 3; ++row) {
        // Row 0 gives "01" for the object names and "1°" for the captions.
        const QString number = QStringLiteral("0%1").arg(row + 1);
        const QString ordinal = QStringLiteral("%1°").arg(row + 1);
        // The path box is read-only, so its text comes from the file dialog, the eraser or the
        // card, and not from typing.
        QLineEdit* path = *paths[row] = makeBox(this, QStringLiteral("txtFile") + number, true);
        QLineEdit* description = *descriptions[row] =
            makeBox(this, QStringLiteral("txtDesc") + number, false);
        QPushButton* browseButton = *browseButtons[row] =
            makeButton(this, QStringLiteral("btnSfoglia") + number, QStringLiteral("Sfoglia..."));
        QPushButton* openButton = *openButtons[row] =
            makeButton(this, QStringLiteral("btnApri") + number, QStringLiteral("Apri"));
        QToolButton* eraser = *erasers[row] =
            makeCommandPicture(this, QStringLiteral("imgCancella") + number,
                               commandIcon(QStringLiteral("cancella")), QString(), 20);
        // The button must start disabled by hand, because textChanged is not emitted while the box
        // simply stays empty. From then on each change of the path, including the one made by
        // openAttachments, sets the state; a path of blanks alone counts as empty.
        openButton->setEnabled(false);
        connect(path, &QLineEdit::textChanged, openButton,
                [openButton](const QString& text) { openButton->setEnabled(!trimText(text).isEmpty()); });

        const int top = row * 4;
        grid->addWidget(new QLabel(QStringLiteral("Percorso %1 file allegato:").arg(ordinal), this), top, 0,
                        1, 4);
        grid->addWidget(path, top + 1, 0);
        grid->addWidget(eraser, top + 1, 1);
        grid->addWidget(browseButton, top + 1, 2);
        grid->addWidget(openButton, top + 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Descrizione %1 file allegato:").arg(ordinal), this),
                        top + 2, 0, 1, 4);
        grid->addWidget(description, top + 3, 0, 1, 4);
        installHighlights({path, description});
    }
    grid->setColumnMinimumWidth(0, 420);

    btnApplica = makeButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    btnAnnulla = makeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(btnApplica);
    buttons->addWidget(btnAnnulla);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // This hidden label carries the tag from openAttachments to btnApplicaClick. Until a tag is
    // stored it holds its own name.
    lblMemory = makeHiddenLabel(this, QStringLiteral("lblMemory"));
    lblMemory->setText(QStringLiteral("lblMemory"));

    connect(btnSfoglia01, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia01Click);
    connect(btnSfoglia02, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia02Click);
    connect(btnSfoglia03, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia03Click);
    connect(btnApri01, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri01Click);
    connect(btnApri02, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri02Click);
    connect(btnApri03, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri03Click);
    connect(imgCancella01, &QToolButton::clicked, this, &TfrmAllegaCartella::imgCancella01Click);
    connect(imgCancella02, &QToolButton::clicked, this, &TfrmAllegaCartella::imgCancella02Click);
    connect(imgCancella03, &QToolButton::clicked, this, &TfrmAllegaCartella::imgCancella03Click);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);

    setFixedCentredFrame(this, QStringLiteral(" Allega file"), 560);
}

void TfrmAllegaCartella::browse(QLineEdit* path) {
    const QString chosen = platform::chooseFileToOpen(
        this, QStringLiteral("Selezionare il file da allegare:"), QStringLiteral("Tutti i file (*)"));
    // An empty result means that nothing was chosen, and the path already in the box is kept.
    if (chosen.isEmpty())
        return;
    // The separators are converted before the check, so the text that is tested is exactly the
    // text that is stored.
    const QString file = QDir::toNativeSeparators(chosen);
    // A longer path, or one with characters the archive cannot hold, would be cut or garbled on saving.
    if (!isAttachablePath(file)) {
        platform::showWarning(
            QStringLiteral("Attenzione: il percorso del file scelto è troppo lungo o contiene caratteri non "
                           "supportati. Spostare o rinominare il file e riprovare."));
        return;
    }
    path->setText(file);
}

// TMisc::Open removes the quotes added here before it looks at the text, so a path with spaces
// arrives whole. A path such as "C:\a b.pdf" is taken as a local file, since one letter before the
// colon does not make a scheme.
void TfrmAllegaCartella::open(QLineEdit* path) {
    TMisc::Open(QStringLiteral("\"") + trimText(path->text()) + QStringLiteral("\""));
}

void TfrmAllegaCartella::btnSfoglia01Click() {
    browse(txtFile01);
}
void TfrmAllegaCartella::btnSfoglia02Click() {
    browse(txtFile02);
}
void TfrmAllegaCartella::btnSfoglia03Click() {
    browse(txtFile03);
}
void TfrmAllegaCartella::btnApri01Click() {
    open(txtFile01);
}
void TfrmAllegaCartella::btnApri02Click() {
    open(txtFile02);
}
void TfrmAllegaCartella::btnApri03Click() {
    open(txtFile03);
}
// The erasers empty the path only, which also disables the row's open button through textChanged.
// The description stays in its box.
void TfrmAllegaCartella::imgCancella01Click() {
    txtFile01->clear();
}
void TfrmAllegaCartella::imgCancella02Click() {
    txtFile02->clear();
}
void TfrmAllegaCartella::imgCancella03Click() {
    txtFile03->clear();
}

// The card is fetched at the moment of applying, not when the dialog opens, so the function
// registered for the tag decides which window receives the texts.
void TfrmAllegaCartella::btnApplicaClick() {
    const auto* target = attachmentTargets().find(lblMemory->text());
    if (!target)
        return;
    if (QWidget* card = (*target)()) {
        // The order must match kCardLabelNames and the boxes in openAttachments, path and
        // description in turn; a swap in one place would put texts into the wrong labels.
        const QLineEdit* values[6] = {txtFile01, txtDesc01, txtFile02, txtDesc02, txtFile03, txtDesc03};
        for (int i = 0; i < 6; ++i)
            if (auto* label = card->findChild<QLabel*>(QLatin1String(kCardLabelNames[i])))
                label->setText(trimText(values[i]->text()));
    }
    close();
}

// The table is built on the first call, so an area can register its card however early it runs,
// and all callers share the same table.
TagTable<std::function<QWidget*()>>& attachmentTargets() {
    static TagTable<std::function<QWidget*()>> targets;
    return targets;
}

void TfrmAllegaCartella::btnAnnullaClick() {
    close();
}

// The card is used without a null check, so callers must pass an existing one. The dialog is a
// child of the card but is owned here and destroyed on return, so showModal has to last until the
// dialog closes.
void openAttachments(QWidget* card, const QString& tag) {
    auto dialog = std::make_unique<TfrmAllegaCartella>(card);
    QLineEdit* const boxes[6] = {dialog->txtFile01, dialog->txtDesc01, dialog->txtFile02,
                                 dialog->txtDesc02, dialog->txtFile03, dialog->txtDesc03};
    for (int i = 0; i < 6; ++i)
        if (auto* label = card->findChild<QLabel*>(QLatin1String(kCardLabelNames[i])))
            boxes[i]->setText(label->text());
    dialog->lblMemory->setText(tag);
    platform::showModal(dialog.get());
}
