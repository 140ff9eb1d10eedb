/*
 * Exercises the input behaviours on real widgets: the tests install one, send key strokes, pastes
 * or focus changes, and compare the resulting text, cursor or focus. Most use a TwoBoxes window,
 * whose second box gives the focus somewhere to go. The limit tests separate what the user enters,
 * which is cut to the limit, from text set by code, which is left whole.
 */
#include "common/input_behaviours.h"
#include "harness.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

class InputBehavioursTest : public QObject {
    Q_OBJECT
private slots:
    void amountBoxNormalizesOnLeaving_data();
    void amountBoxNormalizesOnLeaving();
    void amountFilterAcceptsComma();
    void pickOnlyCombo();
    void limitTypingKeepsCodeText();
    void pasteBeyondTheLimitIsCut_data();
    void pasteBeyondTheLimitIsCut();
    void codeTextLongerThanTheLimitCanOnlyShrink();
    void comboAndPasswordBoxesAreCutToo();
};

namespace {

// The boxes are children of the window and are deleted with it, so a test only keeps the struct on
// its stack. The window has to be declared first, because the initializers of both boxes use its
// address.
struct TwoBoxes {
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
    TwoBoxes() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        first->setObjectName(QStringLiteral("txtImporto"));
        showForTest(&window);
        // Focus starts in the first box, so a later second->setFocus() is a real leaving of the
        // first.
        first->setFocus();
    }
};

} // namespace

// Each row holds one typed text and two expected results, one for each normalizer. Empty text and
// text with two commas both become zero. Amounts are padded to two decimals but keep up to four,
// so 2,5 becomes 2,50 while 0,12345 is rounded to 0,1235. The whole number rounds a half up: 2,5
// gives 3.
void InputBehavioursTest::amountBoxNormalizesOnLeaving_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("whole");
    QTest::newRow("empty") << ""
                           << "0,00"
                           << "0";
    QTest::newRow("two commas") << "1,2,3"
                                << "0,00"
                                << "0";
    QTest::newRow("decimals") << "0,12345"
                              << "0,1235"
                              << "0";
    QTest::newRow("half") << "2,5"
                          << "2,50"
                          << "3";
}

// Each normalizer gets its own window in its own scope, so the two are never installed on the same
// box. The text is compared right after the focus moves, without waiting, so the rewriting has to
// be done by the time setFocus() returns.
void InputBehavioursTest::amountBoxNormalizesOnLeaving() {
    QFETCH(QString, typed);
    QFETCH(QString, amount);
    QFETCH(QString, whole);
    {
        TwoBoxes boxes;
        installAmountNormalizing(boxes.first);
        QTest::keyClicks(boxes.first, typed);
        boxes.second->setFocus();
        QCOMPARE(boxes.first->text(), amount);
    }
    {
        TwoBoxes boxes;
        installWholeNumberNormalizing(boxes.first);
        QTest::keyClicks(boxes.first, typed);
        boxes.second->setFocus();
        QCOMPARE(boxes.first->text(), whole);
    }
}

// Of the typed keys only digits and the comma stay, which gives 12,5 with the cursor at the end.
// The expected "12," fits a Home key that is ignored: Left then steps before the 5 and Delete
// removes it. Had Home moved the cursor, Delete would have taken the 1 and left "2,5".
void InputBehavioursTest::amountFilterAcceptsComma() {
    TwoBoxes boxes;
    FilterAmountKeys(boxes.first);
    QTest::keyClicks(boxes.first, QStringLiteral("1a2,5-x"));
    QTest::keyClick(boxes.first, Qt::Key_Home);
    QTest::keyClick(boxes.first, Qt::Key_Left);
    QTest::keyClick(boxes.first, Qt::Key_Delete);
    QCOMPARE(boxes.first->text(), QStringLiteral("12,"));
}

// The combo is editable, yet its text may only come from its items. Letters change nothing, one
// Backspace empties the whole text instead of removing a character, and Return passes the focus to
// the widget given as next.
void InputBehavioursTest::pickOnlyCombo() {
    QWidget window;
    auto* combo = new QComboBox(&window);
    auto* next = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(combo);
    layout->addWidget(next);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("Gennaio"), QStringLiteral("Febbraio")});
    installPickOnly(combo, next, true);
    showForTest(&window);
    combo->setFocus();
    // Choosing an item from code still works with the behaviour installed, and it gives the key
    // checks a known text to start from.
    combo->setCurrentIndex(1);
    QTest::keyClicks(combo, QStringLiteral("abc"));
    QCOMPARE(combo->currentText(), QStringLiteral("Febbraio"));
    QTest::keyClick(combo, Qt::Key_Backspace);
    QCOMPARE(combo->currentText(), QString());
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), next);
}

// The limit of 3 applies to key strokes, while setText() may go past it. QLineEdit::setMaxLength()
// would not do here, since it also cuts text set by code.
void InputBehavioursTest::limitTypingKeepsCodeText() {
    TwoBoxes boxes;
    limitTyping(boxes.first, 3);
    QTest::keyClicks(boxes.first, QStringLiteral("abcdef"));
    QCOMPARE(boxes.first->text(), QStringLiteral("abc"));
    boxes.first->setText(QStringLiteral("longer text"));
    QCOMPARE(boxes.first->text(), QStringLiteral("longer text"));
}

namespace {

// Goes through the clipboard and the key shortcut, as a user would, because calling setText() or
// insert() would not test the same path. Whatever the clipboard held before is replaced.
void paste(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// "a" to "z", then "A" to "Z", then digits, as long as asked: every cut shows where it fell.
QString letters(int count) {
    // The pool has 62 different characters, so a string of up to 62 has no repeats and a cut in
    // the wrong place changes the result. Longer strings start over from "a".
    static const QString pool =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString text;
    for (int i = 0; i < count; ++i)
        text += pool.at(i % pool.size());
    return text;
}

} // namespace

// The cursor column is also the start of the selection when selectionLength is above zero. The
// room for a paste is 50 less the characters that stay in the box, and the cursor must end right
// after the part that was accepted.
void InputBehavioursTest::pasteBeyondTheLimitIsCut_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");
    const QString sixty = letters(60);
    QTest::newRow("60 characters into an empty box of 50") << "" << 0 << 0 << sixty << sixty.left(50) << 50;
    QTest::newRow("exactly the limit") << "" << 0 << 0 << sixty.left(50) << sixty.left(50) << 50;
    QTest::newRow("at the end") << "0123456789" << 10 << 0 << sixty << "0123456789" + sixty.left(40) << 50;
    // Ten characters stay, so 40 of the 60 fit; the cursor ends at 5 + 40 = 45, before the old
    // tail.
    QTest::newRow("in the middle") << "0123456789" << 5 << 0 << sixty << "01234" + sixty.left(40) + "56789"
                                   << 45;
    // Replacing 6 of 10 characters leaves 4, so 46 fit and the cursor ends at 2 + 46 = 48.
    QTest::newRow("over a selection")
        << "0123456789" << 2 << 6 << sixty << "01" + sixty.left(46) + "89" << 48;
    // A pasted text that repeats the box's own characters is cut where it was put, not elsewhere.
    QTest::newRow("repeating the text")
        << QString(40, QLatin1Char('x')) << 20 << 0 << QString(20, QLatin1Char('x')) + "yz"
        << QString(50, QLatin1Char('x')) << 30;
    // With no room left, the paste must change neither the text nor the cursor.
    QTest::newRow("into a full box") << sixty.left(50) << 25 << 0 << "zzz" << sixty.left(50) << 25;
}

void InputBehavioursTest::pasteBeyondTheLimitIsCut() {
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(int, selectionLength);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);
    TwoBoxes boxes;
    limitTyping(boxes.first, 50);
    // The starting text is typed with the limit already on; the longest one has exactly 50
    // characters, so it still goes in whole.
    QTest::keyClicks(boxes.first, before);
    if (selectionLength > 0)
        boxes.first->setSelection(cursor, selectionLength);
    else
        boxes.first->setCursorPosition(cursor);
    paste(boxes.first, pasted);
    QCOMPARE(boxes.first->text(), after);
    QCOMPARE(boxes.first->cursorPosition(), cursorAfter);
    // Typing on at the limit adds nothing; the box still takes what fits.
    QTest::keyClicks(boxes.first, QStringLiteral("!!"));
    QCOMPARE(boxes.first->text(), after);
    // Every row ends with a full box, so Backspace frees one place. The first "!" takes it, at
    // cursorAfter - 1, and the second is refused.
    QTest::keyClick(boxes.first, Qt::Key_Backspace);
    QTest::keyClicks(boxes.first, QStringLiteral("!!"));
    QCOMPARE(boxes.first->text().size(), 50);
    QCOMPARE(boxes.first->text().at(cursorAfter - 1), QLatin1Char('!'));
}

// Text set by code may start above the limit, here 10 characters against 5. From then on the cap
// is the current length: typing adds nothing, deleting works, and the box need not drop to 5 at
// once.
void InputBehavioursTest::codeTextLongerThanTheLimitCanOnlyShrink() {
    TwoBoxes boxes;
    limitTyping(boxes.first, 5);
    boxes.first->setText(QStringLiteral("0123456789"));
    QTest::keyClicks(boxes.first, QStringLiteral("ab"));
    QCOMPARE(boxes.first->text(), QStringLiteral("0123456789"));
    QTest::keyClick(boxes.first, Qt::Key_Backspace);
    QTest::keyClick(boxes.first, Qt::Key_Backspace);
    QCOMPARE(boxes.first->text(), QStringLiteral("01234567"));
    // Replacing a part of it keeps it at most as long as it was.
    boxes.first->setSelection(0, 2);
    // Without the selection 6 characters remain, already above the limit of 5. The length before
    // the paste was 8, so just two of the four pasted characters go in: "wx" + "234567".
    paste(boxes.first, QStringLiteral("wxyz"));
    QCOMPARE(boxes.first->text(), QStringLiteral("wx234567"));
}

void InputBehavioursTest::comboAndPasswordBoxesAreCutToo() {
    QWidget window;
    auto* combo = new QComboBox(&window);
    auto* password = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(combo);
    layout->addWidget(password);
    // Only an editable combo has a line edit, so this comes before the limit is installed and
    // before lineEdit() is used below.
    combo->setEditable(true);
    password->setEchoMode(QLineEdit::Password);
    limitTyping(combo, 2);
    limitTyping(password, 8);
    showForTest(&window);
    combo->setFocus();
    paste(combo->lineEdit(), QStringLiteral("RMX"));
    QCOMPARE(combo->currentText(), QStringLiteral("RM"));
    password->setFocus();
    paste(password, letters(12));
    // text() returns the real characters whatever the echo mode shows, so the cut can be checked
    // as in a plain box.
    QCOMPARE(password->text(), letters(8));
    QTest::keyClicks(password, QStringLiteral("zz"));
    QCOMPARE(password->text(), letters(8));
}

QTEST_MAIN(InputBehavioursTest)
#include "test_input_behaviours.moc"
