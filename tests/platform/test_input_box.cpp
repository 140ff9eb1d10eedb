/*
 * Checks the text prompt two ways: as the real QInputDialog, worked by simulated input, and with a
 * recorder that answers in its place. askText blocks until the box closes, so the real-box tests
 * queue their action first and the box's own event loop runs it. What the action reads from the
 * box goes into locals captured by reference, compared once askText has returned.
 */
#include "input_box_recorder.h"
#include "platform/input_box.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// Acts on the real input box once it is up, as a user would.
void whenTheBoxShows(const std::function<void(QInputDialog*)>& act) {
    // A zero timer cannot fire before an event loop runs, and the next loop is the one inside
    // askText, when the box is already up. The action has to close the box, or askText would not
    // return.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QVERIFY(box);
        act(box);
    });
}

} // namespace

class InputBoxTest : public QObject {
    Q_OBJECT

private slots:
    void theRealBoxShowsCaptionPromptAndDefault() {
        QString caption, prompt, shown;
        whenTheBoxShows([&](QInputDialog* box) {
            caption = box->windowTitle();
            prompt = box->labelText();
            shown = box->textValue();
            auto* edit = box->findChild<QLineEdit*>();
            // The box opens holding 1; with that selected, the typed 7 replaces it instead of
            // joining it as 17 or 71.
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("7"));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        const auto answer = platform::askText(QStringLiteral("Numero copie da stampare"),
                                              QStringLiteral("Copie:"), QStringLiteral("1"));
        QCOMPARE(caption, QStringLiteral("Numero copie da stampare"));
        QCOMPARE(prompt, QStringLiteral("Copie:"));
        QCOMPARE(shown, QStringLiteral("1"));
        QCOMPARE(answer, std::optional<QString>(QStringLiteral("7")));
    }

    void cancellingTheRealBoxGivesNoAnswer() {
        whenTheBoxShows([](QInputDialog* box) { box->reject(); });
        QCOMPARE(platform::askText(QStringLiteral("Titolo"), QStringLiteral("Testo:"), QStringLiteral("1")),
                 std::nullopt);
    }

    void theRecorderAnswersInsteadOfTheBox() {
        InputBoxRecorder recorder;
        // Answers are used up in order, one per call: a text stands for OK, nullopt for Cancel.
        recorder.answers = {QStringLiteral("3"), std::nullopt};
        QCOMPARE(platform::askText(QStringLiteral("A"), QStringLiteral("B:"), QStringLiteral("1")),
                 std::optional<QString>(QStringLiteral("3")));
        QCOMPARE(platform::askText(QStringLiteral("A"), QStringLiteral("B:"), QStringLiteral("1")),
                 std::nullopt);
        // An empty queue presses OK on the default.
        QCOMPARE(platform::askText(QStringLiteral("A"), QStringLiteral("B:"), QStringLiteral("1")),
                 std::optional<QString>(QStringLiteral("1")));
        QCOMPARE(recorder.asked.size(), 3);
        QCOMPARE(recorder.asked[0].caption, QStringLiteral("A"));
        QCOMPARE(recorder.asked[0].prompt, QStringLiteral("B:"));
        QCOMPARE(recorder.asked[0].defaultText, QStringLiteral("1"));
    }
};

QTEST_MAIN(InputBoxTest)
#include "test_input_box.moc"
