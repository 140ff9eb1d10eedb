/*
 * Works out a new stock figure for the article card and hands it back. The caller fills the boxes
 * and writes the mode into the label; the total is worked out from those, and applying it copies
 * the total into the stock box of the card behind the global frmMagazzino, then closes the dialog.
 * The archive is not touched here: the new figure is stored once the card itself is saved.
 */
#include "warehouse/TfrmGiacenza.h"

#include "common/input_behaviours.h"
#include "common/widgets.h"
#include "common/window_placement.h"
#include "core/text.h"
#include "warehouse/TfrmMagazzino.h"
#include "warehouse/article_prices.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmGiacenza* frmGiacenza = nullptr;

namespace {

// The boxes hold at most 15 digits, so that a total always stays a plain number text: a digit typed
// into a full box starts it afresh.
constexpr int kMaxDigits = 15;

class StartAfreshWhenFull : public QObject {
public:
    // The box is also the parent, so the filter is deleted with it and m_box cannot outlive its
    // target.
    explicit StartAfreshWhenFull(QLineEdit* box) : QObject(box), m_box(box) { box->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            const bool digit =
                typed.size() == 1 && typed.at(0) >= QLatin1Char('0') && typed.at(0) <= QLatin1Char('9');
            // A selection is left alone because the typed digit replaces it anyway. Otherwise a
            // full box is emptied before it handles the key: with 123456789012345 in it, typing 7
            // leaves 7.
            if (digit && !m_box->hasSelectedText() && !trimText(m_box->text()).isEmpty() &&
                m_box->text().size() >= kMaxDigits)
                m_box->clear();
        }
        // The key is never swallowed, so the digit that emptied the box still goes on to be typed.
        return false;
    }

private:
    QLineEdit* m_box;
};

QLineEdit* makeQuantityBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignCenter);
    FilterDigitKeys(box);
    limitTyping(box, kMaxDigits);
    new StartAfreshWhenFull(box);
    installWholeNumberNormalizing(box);
    return box;
}

} // namespace

TfrmGiacenza::TfrmGiacenza(QWidget* parent) : Dialog(parent) {
    setObjectName(QStringLiteral("frmGiacenza"));
    setWindowTitle(QStringLiteral(" Aggiornamento giacenza"));

    txtGiacenza = makeQuantityBox(this, "txtGiacenza");
    lblAggiunta = makeLabel(this, QStringLiteral("lblAggiunta"), kAddMode);
    txtAggiunta = makeQuantityBox(this, "txtAggiunta");
    btnTotale = makeButton(this, QStringLiteral("btnTotale"), QStringLiteral("Calcola totale"));
    txtTotale = new QLineEdit(this);
    txtTotale->setObjectName(QStringLiteral("txtTotale"));
    txtTotale->setReadOnly(true);
    txtTotale->setAlignment(Qt::AlignCenter);
    btnAggiorna = makeButton(this, QStringLiteral("btnAggiorna"), QStringLiteral("Applica e chiudi"));
    btnChiudi = makeButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Annulla"));

    installEnterMove(txtGiacenza, txtAggiunta);
    installEnterMove(txtAggiunta, btnTotale);
    setTabOrder(txtGiacenza, txtAggiunta);
    setTabOrder(txtAggiunta, btnTotale);
    setTabOrder(btnTotale, txtTotale);
    setTabOrder(txtTotale, btnAggiorna);
    setTabOrder(btnAggiorna, btnChiudi);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Giacenza attuale:"), this), 0, 0);
    grid->addWidget(txtGiacenza, 0, 1);
    grid->addWidget(lblAggiunta, 1, 0);
    grid->addWidget(txtAggiunta, 1, 1);
    grid->addWidget(btnTotale, 2, 0);
    grid->addWidget(txtTotale, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnAggiorna);
    buttons->addWidget(btnChiudi);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    applyButtonKeyRule(this);

    connect(btnTotale, &QPushButton::clicked, this, &TfrmGiacenza::btnTotaleClick);
    connect(btnAggiorna, &QPushButton::clicked, this, &TfrmGiacenza::btnAggiornaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGiacenza::btnChiudiClick);
    // The size is settled first, because centring depends on it.
    adjustSize();
    centreOnScreen(this);
}

void TfrmGiacenza::btnTotaleClick() {
    for (QLineEdit* box : {txtGiacenza, txtAggiunta, txtTotale})
        if (trimText(box->text()).isEmpty())
            box->setText(QStringLiteral("0"));
    // The label's text is itself the mode, so apart from outer blanks it must equal one of the two
    // constants. With any other text the total stays as it was.
    const QString mode = trimText(lblAggiunta->text());
    if (mode != kAddMode && mode != kSubtractMode)
        return;
    const std::optional<QString> total = warehouse::stockTotalText(
        txtGiacenza->text(), txtAggiunta->text(),
        mode == kAddMode ? warehouse::StockChange::Add : warehouse::StockChange::Subtract);
    if (total) {
        txtTotale->setText(*total);
        return;
    }
    // No total could be worked out, so all three boxes go back to 0 together.
    for (QLineEdit* box : {txtGiacenza, txtAggiunta, txtTotale})
        box->setText(QStringLiteral("0"));
}

void TfrmGiacenza::btnAggiornaClick() {
    // Worked out again here, so a quantity typed after the last press of btnTotale still counts.
    btnTotaleClick();
    if (frmMagazzino)
        frmMagazzino->txtGiacenza->setText(trimText(txtTotale->text()));
    close();
}

// Closes without writing to the card.
void TfrmGiacenza::btnChiudiClick() {
    close();
}
