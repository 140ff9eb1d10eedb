/*
 * Fills combos with zero-padded numbers and empties, when a combo loses focus, a text its items
 * lack.
 */
#include "sales/sale_combos.h"

#include "core/text.h"

#include <QComboBox>
#include <QEvent>

namespace sales {
namespace {

class EmptyUnlisted : public QObject {
public:
    explicit EmptyUnlisted(QComboBox* combo) : QObject(combo), m_combo(combo) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut &&
            m_combo->findText(trimText(m_combo->currentText()), Qt::MatchExactly | Qt::MatchCaseSensitive) <
                0)
            m_combo->setEditText(QString());
        // The event is never swallowed, so the combo still gets its own focus handling.
        return false;
    }

private:
    QComboBox* m_combo;
};

} // namespace

QStringList numberItems(int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return items;
}

void emptyUnlistedTextOnExit(QComboBox* combo) {
    // The combo is the filter's parent and deletes it, so m_combo needs no separate clean-up.
    combo->installEventFilter(new EmptyUnlisted(combo));
}

} // namespace sales
