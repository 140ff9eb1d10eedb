/*
 * Puts too much text into the limited boxes of the shell's windows and checks that exactly the
 * first characters up to the limit remain. Each row carries a function that makes the window, the
 * box's object name and its limit. The test builds the window only once its Harness exists, then
 * pastes or types.
 */
#include "support/harness.h"

#include "shell/TfrmCambiaPassword.h"
#include "shell/TfrmCarta.h"
#include "shell/TfrmCodFisc.h"
#include "shell/TfrmIban.h"
#include "shell/TfrmPartitaIva.h"
#include "shell/TfrmPassword.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Repeats 36 capitals and digits, so a box that turns letters into capitals leaves the text as it
// is and the comparison sees the cut alone.
QString textOf(int length) {
    static const QString pool = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString text;
    for (int i = 0; i < length; ++i)
        text += pool.at(i % pool.size());
    return text;
}

// Steps by 7 modulo 10 and so runs through all ten digits before repeating: 3074185296, then 3
// again. A dropped or swapped digit shows.
QString digitsOf(int length) {
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar(u'0' + (i * 7 + 3) % 10);
    return text;
}

using WindowMaker = std::function<QWidget*()>;

} // namespace

// Lets a test column carry the function type through QVariant. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(WindowMaker)

// Every limited box of the shell windows cuts what the user puts beyond its limit, pasted or typed.
class TypingLimitsTest : public QObject {
    Q_OBJECT
private slots:
    void longerTextIsCutToTheLimit_data();
    void longerTextIsCutToTheLimit();
};

void TypingLimitsTest::longerTextIsCutToTheLimit_data() {
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("limit");
    // Digit boxes take no paste (their key filter swallows it): they are typed into.
    QTest::addColumn<bool>("digitsOnly");
    const auto password = [] { return new TfrmPassword(); };
    const auto change = [] { return new TfrmCambiaPassword(); };
    QTest::newRow("login password") << WindowMaker(password) << "txtPassword" << 255 << false;
    QTest::newRow("old password") << WindowMaker(change) << "txtPasswordOld" << 255 << false;
    QTest::newRow("new password") << WindowMaker(change) << "txtPasswordNew" << 255 << false;
    QTest::newRow("confirmation") << WindowMaker(change) << "txtConferma" << 255 << false;
    QTest::newRow("tax code") << WindowMaker([] { return new TfrmCodFisc(); }) << "txtCodFisc" << 16 << false;
    QTest::newRow("IBAN") << WindowMaker([] { return new TfrmIban(); }) << "txtIban" << 27 << false;
    QTest::newRow("VAT number") << WindowMaker([] { return new TfrmPartitaIva(); }) << "txtPartitaIva" << 11
                                << true;
    QTest::newRow("card number") << WindowMaker([] { return new TfrmCarta(); }) << "txtNumero" << 30 << true;
}

void TypingLimitsTest::longerTextIsCutToTheLimit() {
    QFETCH(WindowMaker, make);
    QFETCH(QString, box);
    QFETCH(int, limit);
    QFETCH(bool, digitsOnly);
    Harness harness;
    const std::unique_ptr<QWidget> window(make());
    auto* edit = window->findChild<QLineEdit*>(box);
    QVERIFY(edit);
    showForTest(window.get());
    edit->setFocus();
    if (digitsOnly) {
        // For a limit of 11, 16 digits are typed and 30741852963 must remain.
        QTest::keyClicks(edit, digitsOf(limit + 5));
        QCOMPARE(edit->text(), digitsOf(limit));
        return;
    }
    const QString pasted = textOf(limit + 10);
    QApplication::clipboard()->setText(pasted);
    // For a limit of 16, 26 characters are pasted and A to P must remain. The two keys typed next
    // meet a full box and must change nothing.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), pasted.left(limit));
    QTest::keyClicks(edit, QStringLiteral("XY"));
    QCOMPARE(edit->text(), pasted.left(limit));
}

QTEST_MAIN(TypingLimitsTest)
#include "test_typing_limits.moc"
