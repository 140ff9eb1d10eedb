/*
 * Supplies the number lists for date and time combos, two helpers that control a combo's text and
 * selection, and two round status pictures. The lists share one zero-padding function. Both
 * pictures share one disc painter and differ in the colour and the mark they pass to it.
 */
#include "schedule/schedule_widgets.h"

#include "core/text.h"

#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace schedule {
namespace {

// Both ends are included, and numbers are padded to two digits: 7 becomes "07".
QStringList twoDigitItems(int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n)
        items.append(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    return items;
}

// The filter is a child of the combo it watches, so the combo deletes it and m_combo stays valid
// for the filter's life.
class ItemCheckOnExit : public QObject {
public:
    explicit ItemCheckOnExit(QComboBox* combo) : QObject(combo), m_combo(combo) {
        combo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            const QString text = trimText(m_combo->currentText());
            bool isItem = false;
            // The match is exact: "5" is emptied because the item is "05". Trimming serves the
            // comparison only; an accepted text stays as typed.
            for (int i = 0; i < m_combo->count() && !isItem; ++i)
                isItem = m_combo->itemText(i) == text;
            if (!isItem)
                m_combo->setEditText(QString());
        }
        // The event is never consumed, so the combo still does its own focus handling.
        return false;
    }

private:
    QComboBox* m_combo;
};

// Lengths are fractions of the size, so the picture scales: at size 100 the disc's rectangle runs
// from 5 to 95. The mark is called with the disc's pen and brush still set and must choose its
// own.
QPixmap roundPicture(int size, const QColor& colour, const std::function<void(QPainter&, double)>& mark) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    QRadialGradient fill(QPointF(s * 0.4, s * 0.35), s * 0.6);
    fill.setColorAt(0, colour.lighter(150));
    fill.setColorAt(1, colour.darker(130));
    painter.setPen(QPen(colour.darker(160), s * 0.03));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(s * 0.05, s * 0.05, s * 0.9, s * 0.9));
    mark(painter, s);
    return pixmap;
}

} // namespace

QStringList dayItems() {
    return twoDigitItems(1, 31);
}
QStringList hourItems() {
    return twoDigitItems(0, 23);
}
QStringList minuteItems() {
    return twoDigitItems(0, 59);
}

void installItemCheckOnExit(QComboBox* combo) {
    new ItemCheckOnExit(combo);
}

void dropSelection(QComboBox* combo) {
    // The text is read first because setting index -1 clears an editable combo's text.
    const QString text = combo->currentText();
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

QPixmap alarmPresentPicture(int size) {
    // A bell on red: something is due.
    return roundPicture(size, QColor(0xC6, 0x28, 0x28), [](QPainter& p, double s) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPainterPath bell;
        bell.moveTo(s * 0.30, s * 0.66);
        bell.cubicTo(s * 0.34, s * 0.58, s * 0.32, s * 0.28, s * 0.50, s * 0.26);
        bell.cubicTo(s * 0.68, s * 0.28, s * 0.66, s * 0.58, s * 0.70, s * 0.66);
        bell.closeSubpath();
        p.drawPath(bell);
        // The clapper spans 0.66 to 0.78 of the height, so it hangs just below the bell's rim at
        // 0.66.
        p.drawEllipse(QPointF(s * 0.5, s * 0.72), s * 0.06, s * 0.06);
        p.drawEllipse(QPointF(s * 0.5, s * 0.24), s * 0.04, s * 0.04);
    });
}

QPixmap alarmAbsentPicture(int size) {
    // A tick on green: nothing is due.
    return roundPicture(size, QColor(0x2E, 0x7D, 0x32), [](QPainter& p, double s) {
        p.setPen(QPen(Qt::white, s * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Without this the open path would be filled with the disc's gradient.
        p.setBrush(Qt::NoBrush);
        QPainterPath tick;
        tick.moveTo(s * 0.30, s * 0.52);
        tick.lineTo(s * 0.44, s * 0.66);
        tick.lineTo(s * 0.70, s * 0.36);
        p.drawPath(tick);
    });
}

} // namespace schedule
