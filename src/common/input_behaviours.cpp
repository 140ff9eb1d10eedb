/*
 * Attaches shared input habits to single controls: focus frames, Enter moves, key filters, length
 * limits, text rewriting and hints. Nearly all are a Behaviour, an event filter whose handler
 * returns true to swallow an event and false to let it go on. The length limit is a validator
 * instead, because it must see the whole text after an edit. Several behaviours can serve one
 * control, and Qt asks the filter installed last first, so a swallowed event never reaches those
 * installed earlier.
 */
#include "common/input_behaviours.h"

#include "core/numbers.h"
#include "core/text.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <functional>

namespace {

// One small event filter per behaviour, owned by the control it serves.
class Behaviour : public QObject {
public:
    using Handler = std::function<bool(QObject*, QEvent*)>;
    // The owner is also the QObject parent, which is why the callers can drop the result of new:
    // the filter is deleted with its control. Other widgets captured by a handler are plain
    // pointers and must live as long as events can arrive.
    Behaviour(QObject* owner, Handler handler) : QObject(owner), m_handler(std::move(handler)) {
        owner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return m_handler(watched, event); }

private:
    Handler m_handler;
};

// Key_Return is the main key, Key_Enter the one on the keypad.
bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

QString stemOf(const QString& name) {
    for (const char* prefix : {"txt", "cmb", "lst", "dte"})
        if (name.startsWith(QLatin1String(prefix)))
            return name.mid(3);
    return name;
}

// The frame is a ring on top of the window, just outside the box: so no panel between the box and
// the window can clip it or paint over it.
void placeFrame(QFrame* frame, QWidget* box) {
    QWidget* window = box->window();
    // The box may have moved to another window since the frame was made. setParent hides the
    // frame, so on focus show() has to come after this call.
    if (frame->parentWidget() != window)
        frame->setParent(window);
    // The ring is 3 pixels wide on each side: a box at (10, 20) of 100 x 24 gets a frame at (7,
    // 17) of 106 x 30.
    frame->setGeometry(QRect(box->mapTo(window, QPoint(0, 0)), box->size()).adjusted(-3, -3, 3, 3));
    frame->raise();
}

// Swallows every key but the editing keys and the accepted characters; Enter goes on to the chain.
void installKeyFilter(QWidget* box, const QString& acceptedExtra) {
    // The context menu and drag and drop would bring in text without any key press, past the
    // filter below.
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAcceptDrops(false);
    new Behaviour(box, [acceptedExtra](QObject*, QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (isEnter(key))
            return false;
        switch (key->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
            return false;
        default:
            break;
        }
        const QString text = key->text();
        // isDigit also accepts the digits of other scripts; the limit of 128 leaves "0" to "9".
        // Ctrl+V carries a control character as its text and is swallowed like a letter.
        if (text.size() == 1 && (text.at(0).isDigit() && text.at(0).unicode() < 128))
            return false;
        if (text.size() == 1 && acceptedExtra.contains(text.at(0)))
            return false;
        return true;
    });
}

// Cuts what the user types or pastes so that the text holds at most `length` characters; a longer
// text set by code stays (QLineEdit validates that too, but resets its modified state first), and
// the user may still shorten it, though never lengthen it.
class LengthValidator : public QValidator {
public:
    LengthValidator(QLineEdit* box, int length) : QValidator(box), m_box(box), m_length(length) {
        m_before = box->text();
        // textChanged comes after validation, so while validate runs m_before still holds the text
        // from before the edit.
        QObject::connect(box, &QLineEdit::textChanged, this,
                         [this](const QString& text) { m_before = text; });
    }

    // Always answers Acceptable, because any other state could make the line edit refuse the whole
    // edit instead of shortening it. Example with length 5: "abcd" with "XYZ" pasted after "ab"
    // arrives as "abXYZcd", cursor 5. The tail is 2 ("cd"), the head 2 ("ab"), so 5 - 2 - 2 = 1
    // new character stays: "abXcd", cursor 3.
    State validate(QString& input, int& cursor) const override {
        if (input.size() <= m_length || !m_box->isModified())
            return Acceptable;
        const qsizetype allowed = std::max<qsizetype>(m_length, m_before.size());
        if (input.size() <= allowed)
            return Acceptable;
        // The edit put new text just before the cursor: what follows the cursor is the old text's end.
        const qsizetype tail = input.size() - cursor;
        // If the end does not match the old text, the edit was no plain insertion before the
        // cursor, and the text is simply cut at its end.
        if (tail < 0 || tail > m_before.size() ||
            QStringView(input).right(tail) != QStringView(m_before).right(tail)) {
            input.truncate(allowed);
            cursor = int(std::min<qsizetype>(cursor, allowed));
            return Acceptable;
        }
        qsizetype head = 0;
        // The limit keeps an old character from counting in both head and tail. Their sum
        // therefore stays within the old length, and keep cannot become negative.
        const qsizetype headLimit = std::min<qsizetype>(cursor, m_before.size() - tail);
        while (head < headLimit && input.at(head) == m_before.at(head))
            ++head;
        const qsizetype keep = allowed - head - tail;
        input = input.left(head) + input.mid(head, keep) + input.right(tail);
        cursor = int(head + keep);
        return Acceptable;
    }

private:
    QLineEdit* m_box;
    int m_length;
    QString m_before;
};

// setText puts the cursor at the end and clears the modified state, so an unchanged text is left
// alone. Otherwise the cursor moves back by the number of characters lost: " ab" with the cursor
// at 3 becomes "ab" with the cursor at 2.
void replaceKeepingCursor(QLineEdit* box, const QString& text) {
    if (box->text() == text)
        return;
    const int cursor = box->cursorPosition();
    const int shift = int(box->text().size() - text.size());
    box->setText(text);
    box->setCursorPosition(std::max(0, std::min(int(text.size()), cursor - std::max(0, shift))));
}

// FocusOut also comes when the whole window loses activation, so normalize may run repeatedly on
// its own result.
void installExitNormalizing(QLineEdit* box, QString (*normalize)(const QString&)) {
    new Behaviour(box, [box, normalize](QObject*, QEvent* event) {
        if (event->type() == QEvent::FocusOut)
            box->setText(normalize(box->text()));
        return false;
    });
}

} // namespace

// The box needs its object name and its final window before this call, as the frame's name and the
// resize filter are taken from them once. That filter belongs to the window and keeps pointers to
// box and frame, so both should last as long as the window.
QFrame* installHighlight(QWidget* box) {
    auto* frame = new QFrame(box->window());
    frame->setObjectName(QStringLiteral("eff") + stemOf(box->objectName()));
    frame->setStyleSheet(QStringLiteral("QFrame { background: transparent; border: 3px solid qlineargradient("
                                        "x1:0, y1:0, x2:0, y2:1, stop:0 #ffc800, stop:1 #ffe97a); "
                                        "border-radius: 4px; }"));
    // The ring overlaps the surroundings of the box; clicks there must reach the widgets beneath.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->hide();
    // A window that is resized moves its boxes without telling them.
    new Behaviour(box->window(), [frame, box](QObject*, QEvent* event) {
        // A hidden frame needs no update, since FocusIn places it anew.
        if ((event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) && frame->isVisible())
            placeFrame(frame, box);
        return false;
    });
    new Behaviour(box, [frame, box](QObject*, QEvent* event) {
        switch (event->type()) {
        case QEvent::FocusIn:
            placeFrame(frame, box);
            frame->show();
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            frame->hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            placeFrame(frame, box);
            break;
        default:
            break;
        }
        return false;
    });
    return frame;
}

void installHighlights(std::initializer_list<QWidget*> boxes) {
    for (QWidget* box : boxes)
        installHighlight(box);
}

void installEnterMove(QWidget* from, QWidget* to) {
    new Behaviour(from, [to](QObject*, QEvent* event) {
        if (event->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent*>(event)))
            return false;
        to->setFocus(Qt::OtherFocusReason);
        return true;
    });
}

// For A, B, C this links A to B and B to C; Wrap adds C to A. With Stop the last control keeps its
// own handling of Enter. Writing i + 1 < size, not i < size - 1, avoids unsigned underflow on an
// empty chain.
void installEnterChain(const std::vector<QWidget*>& chain, ChainEnd end) {
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        installEnterMove(chain[i], chain[i + 1]);
    if (end == ChainEnd::Wrap && chain.size() > 1)
        installEnterMove(chain.back(), chain.front());
}

void FilterDigitKeys(QLineEdit* box) {
    installKeyFilter(box, QString());
}

void FilterAmountKeys(QLineEdit* box) {
    installKeyFilter(box, QStringLiteral(","));
}

void FilterDigitKeys(QComboBox* box) {
    // An editable combo gets the keys itself and passes them on to its line edit.
    installKeyFilter(box, QString());
    if (QLineEdit* edit = box->lineEdit()) {
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setAcceptDrops(false);
    }
}

void limitTyping(QLineEdit* box, int length) {
    // setValidator takes no ownership; the validator belongs to the box through its QObject
    // parent.
    box->setValidator(new LengthValidator(box, length));
}

void limitTyping(QComboBox* box, int length) {
    if (box->lineEdit())
        limitTyping(box->lineEdit(), length);
}

QString rewritten(const QString& text, Rewrite rewrite) {
    switch (rewrite) {
    case Rewrite::TrimmedUpper:
        return trimText(upperAZ(text));
    case Rewrite::Upper:
        return upperAZ(text);
    case Rewrite::Trimmed:
        return trimText(text);
    }
    return text;
}

// Works on key release because at the press the box does not yet hold the new character. Text
// pasted with the mouse waits for the next key release, or for the exit with AlsoOnExit.
void installRewrite(QLineEdit* box, Rewrite rewrite, RewriteMoment moment) {
    new Behaviour(box, [box, rewrite, moment](QObject*, QEvent* event) {
        if (event->type() == QEvent::KeyRelease ||
            (event->type() == QEvent::FocusOut && moment == RewriteMoment::AlsoOnExit))
            replaceKeepingCursor(box, rewritten(box->text(), rewrite));
        return false;
    });
}

void installRewrite(QComboBox* box, Rewrite rewrite, RewriteMoment moment) {
    QLineEdit* edit = box->lineEdit();
    if (!edit)
        return;
    // Keys and focus reach the combo; its line edit holds the text.
    new Behaviour(box, [edit, rewrite, moment](QObject*, QEvent* event) {
        if (event->type() == QEvent::KeyRelease ||
            (event->type() == QEvent::FocusOut && moment == RewriteMoment::AlsoOnExit))
            replaceKeepingCursor(edit, rewritten(edit->text(), rewrite));
        return false;
    });
}

void installAmountNormalizing(QLineEdit* box) {
    installExitNormalizing(box, &NormalizeAmount);
}

void installWholeNumberNormalizing(QLineEdit* box) {
    installExitNormalizing(box, &NormalizeWholeNumber);
}

void installPickOnly(QComboBox* combo, QWidget* next, bool allowErase) {
    new Behaviour(combo, [combo, next, allowErase](QObject*, QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (isEnter(key)) {
            if (next)
                next->setFocus(Qt::OtherFocusReason);
            // Enter is swallowed even without a next control.
            return true;
        }
        if (allowErase && (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)) {
            // setEditText has no effect on a combo that is not editable; there the text is emptied
            // by selecting no item.
            if (combo->isEditable())
                combo->setEditText(QString());
            else
                combo->setCurrentIndex(-1);
        }
        return true;
    });
}

// Only the comparison is trimmed: " Roma " passes for the item "Roma" and keeps its blanks, while
// "roma" is emptied because case counts.
void emptyUnlistedOnExit(QComboBox* combo) {
    new Behaviour(combo, [combo](QObject*, QEvent* event) {
        if (event->type() == QEvent::FocusOut &&
            combo->findText(trimText(combo->currentText()), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            combo->setEditText(QString());
        return false;
    });
}

void HintLine::add(QWidget* control, const QString& hint) {
    control->setMouseTracking(true);
    // The handler captures the label and not this, so it does not depend on the HintLine staying
    // alive.
    QLabel* panInfo = m_panInfo;
    new Behaviour(control, [panInfo, hint](QObject*, QEvent* event) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
            panInfo->setText(hint);
            // An unconsumed move would go on to the parent, where clearOver would erase the hint
            // just written. Enter passes, so the control can still show its hover look.
            return event->type() == QEvent::MouseMove;
        }
        return false;
    });
}

void HintLine::clearOver(QWidget* surface) {
    // Without tracking, moves arrive only while a mouse button is held down.
    surface->setMouseTracking(true);
    QLabel* panInfo = m_panInfo;
    new Behaviour(surface, [panInfo](QObject*, QEvent* event) {
        if (event->type() == QEvent::MouseMove)
            panInfo->clear();
        return false;
    });
}
