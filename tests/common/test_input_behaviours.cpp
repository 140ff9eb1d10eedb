#include "common/input_behaviours.h"
#include "harness.h"

#include <QApplication>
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
};

namespace {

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
        first->setFocus();
    }
};

} // namespace

void InputBehavioursTest::amountBoxNormalizesOnLeaving_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("whole");
    QTest::newRow("empty") << "" << "0,00" << "0";
    QTest::newRow("two commas") << "1,2,3" << "0,00" << "0";
    QTest::newRow("decimals") << "0,12345" << "0,1235" << "0";
    QTest::newRow("half") << "2,5" << "2,50" << "3";
}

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

void InputBehavioursTest::amountFilterAcceptsComma() {
    TwoBoxes boxes;
    FilterAmountKeys(boxes.first);
    QTest::keyClicks(boxes.first, QStringLiteral("1a2,5-x"));
    QTest::keyClick(boxes.first, Qt::Key_Home);
    QTest::keyClick(boxes.first, Qt::Key_Left);
    QTest::keyClick(boxes.first, Qt::Key_Delete);
    QCOMPARE(boxes.first->text(), QStringLiteral("12,"));
}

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
    combo->setCurrentIndex(1);
    QTest::keyClicks(combo, QStringLiteral("abc"));
    QCOMPARE(combo->currentText(), QStringLiteral("Febbraio"));
    QTest::keyClick(combo, Qt::Key_Backspace);
    QCOMPARE(combo->currentText(), QString());
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), next);
}

void InputBehavioursTest::limitTypingKeepsCodeText() {
    TwoBoxes boxes;
    limitTyping(boxes.first, 3);
    QTest::keyClicks(boxes.first, QStringLiteral("abcdef"));
    QCOMPARE(boxes.first->text(), QStringLiteral("abc"));
    boxes.first->setText(QStringLiteral("longer text"));
    QCOMPARE(boxes.first->text(), QStringLiteral("longer text"));
}

QTEST_MAIN(InputBehavioursTest)
#include "test_input_behaviours.moc"
