#pragma once
#include <QString>
#include <initializer_list>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

// The input behaviours that every window shares. A window installs each by naming its controls.

// Highlight frame: a yellow frame named "eff" + the box's stem (effCliente for txtCliente), shown
// just around the box while it has the focus.
QFrame* installHighlight(QWidget* box);
void installHighlights(std::initializer_list<QWidget*> boxes);

// Enter in `from` moves the focus to `to`; the key goes no further.
void installEnterMove(QWidget* from, QWidget* to);
// Enter moves along the chain; with wrap, the last control leads back to the first.
enum class ChainEnd { Stop, Wrap };
void installEnterChain(const std::vector<QWidget*>& chain, ChainEnd end);

// Digit boxes accept only "0" to "9", Backspace, Delete and the left and right arrows; every other
// key is swallowed (Tab, Home and End included). Amount boxes also accept ",".
void FilterDigitKeys(QLineEdit* box);
void FilterAmountKeys(QLineEdit* box);
// The same for the text of an editable combo (a day picked or typed).
void FilterDigitKeys(QComboBox* box);

// The user may type or paste at most `length` characters: a paste that would go beyond is cut to
// fit. Text set by code is not cut.
void limitTyping(QLineEdit* box, int length);
void limitTyping(QComboBox* box, int length);

// Rewriting after every key release (and, with RewriteMoment::AlsoOnExit, on leaving the box).
enum class Rewrite { TrimmedUpper, Upper, Trimmed };
enum class RewriteMoment { WhileTyping, AlsoOnExit };
void installRewrite(QLineEdit* box, Rewrite rewrite, RewriteMoment moment = RewriteMoment::WhileTyping);
void installRewrite(QComboBox* box, Rewrite rewrite, RewriteMoment moment = RewriteMoment::WhileTyping);
QString rewritten(const QString& text, Rewrite rewrite);

// Leaving the box writes NormalizeAmount / NormalizeWholeNumber of its text back into it.
void installAmountNormalizing(QLineEdit* box);
void installWholeNumberNormalizing(QLineEdit* box);

// A combo whose value can only be chosen from its list: Enter moves the focus to `next`, every
// other key is swallowed (but Backspace and Delete when allowErase, which empty the text).
void installPickOnly(QComboBox* combo, QWidget* next, bool allowErase = false);
// On leaving the combo, a text that, trimmed, is not exactly one of its items is emptied.
void emptyUnlistedOnExit(QComboBox* combo);

// The hint line: the pointer over a command writes its hint into panInfo, over a background
// surface it empties panInfo.
class HintLine {
public:
    explicit HintLine(QLabel* panInfo) : m_panInfo(panInfo) {}
    void add(QWidget* control, const QString& hint);
    void clearOver(QWidget* surface);

private:
    QLabel* m_panInfo;
};
