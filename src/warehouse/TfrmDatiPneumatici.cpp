/*
 * Builds a small dialog with four text boxes and hands their contents to the article card. The
 * constructor creates the boxes from a table, then the buttons, the Enter chain and the
 * connections. Applying copies the trimmed texts into the card's labels and closes; cancelling
 * closes without touching the card. Nothing here writes to the archive.
 */
#include "warehouse/TfrmDatiPneumatici.h"

#include "common/input_behaviours.h"
#include "common/widgets.h"
#include "common/window_placement.h"
#include "core/text.h"
#include "warehouse/TfrmMagazzino.h"
#include "warehouse/article_record.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Starts null, and the constructor does not set it.
TfrmDatiPneumatici* frmDatiPneumatici = nullptr;

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget* parent) : Dialog(parent) {
    setObjectName(QStringLiteral("frmDatiPneumatici"));
    setWindowTitle(QStringLiteral(" Altre informazioni"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addWidget(
        makeWrappedText(this, QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e "
                                             "poi sul pulsante Salva per salvare le modifiche.")));
    auto* grid = new QGridLayout;
    layout->addSpacing(6);
    layout->addLayout(grid);

    // Captions and member names do not match: txtConsumo takes the height, txtAderenza the width,
    // txtRumore the length and txtOnde the expiry. Go by this table when adding or moving a box.
    const struct {
        QLineEdit** member;
        const char* name;
        const char* caption;
        int field;
    } boxes[] = {
        {&txtConsumo, "txtConsumo", "Altezza:", warehouse::Consumo},
        {&txtAderenza, "txtAderenza", "Larghezza:", warehouse::Aderenza},
        {&txtRumore, "txtRumore", "Lunghezza:", warehouse::Rumore},
        {&txtOnde, "txtOnde", "Scadenza:", warehouse::Onde},
    };
    int row = 0;
    for (const auto& b : boxes) {
        // Assigns the class member through its address, so the members are valid only after this
        // loop; the Enter chain below needs them.
        auto* box = *b.member = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(b.name));
        // The limit comes from the archive layout, so it follows any change of the field's size.
        limitTyping(box, warehouse::kLayout.capacity(b.field));
        installHighlight(box);
        grid->addWidget(new QLabel(QString::fromUtf8(b.caption), this), row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);

    btnApplica = makeButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    btnAnnulla = makeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    installEnterChain({txtConsumo, txtAderenza, txtRumore, txtOnde, btnApplica}, ChainEnd::Stop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnApplica);
    buttons->addWidget(btnAnnulla);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    applyButtonKeyRule(this);

    connect(btnApplica, &QPushButton::clicked, this, &TfrmDatiPneumatici::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmDatiPneumatici::btnAnnullaClick);
    // The height is taken from the layout, so this has to come after all widgets are in; centring
    // then uses the final size.
    resize(460, sizeHint().height());
    centreOnOwner(this);
}

void TfrmDatiPneumatici::FormShow() {
    txtConsumo->setFocus(Qt::OtherFocusReason);
}

void TfrmDatiPneumatici::btnApplicaClick() {
    // With no card there is nothing to fill, and the dialog just closes. An emptied box clears its
    // label.
    if (frmMagazzino) {
        frmMagazzino->memConsumo->setText(trimText(txtConsumo->text()));
        frmMagazzino->memAderenza->setText(trimText(txtAderenza->text()));
        frmMagazzino->memRumore->setText(trimText(txtRumore->text()));
        frmMagazzino->memOnde->setText(trimText(txtOnde->text()));
    }
    close();
}

void TfrmDatiPneumatici::btnAnnullaClick() {
    close();
}
