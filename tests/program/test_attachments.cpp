/*
 * Checks the dialog that attaches up to three files, each with a description, to a customer card.
 * Some tests build the dialog alone and work its buttons; others set up a card, queue a driver in
 * the harness and call openAttachments, which fills the dialog from the card's labels. The driver
 * has to be queued before that call, since it acts on the dialog while it is shown. Edits reach
 * the card only through the apply button, so those tests compare the card's six texts after
 * openAttachments returns.
 */
#include "support/harness.h"

#include "customers/TfrmClienti.h"
#include "platform/file_dialog.h"
#include "program/areas.h"
#include "shell/TfrmAllegaCartella.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

using platform::MessageKind;

namespace {

// One text serves both reasons for refusal, a path that is too long and a character that cannot be
// stored.
const QString kRefused =
    QStringLiteral("Attenzione: il percorso del file scelto è troppo lungo o contiene "
                   "caratteri non supportati. Spostare o rinominare il file e riprovare.");

// The customer card as the dialog's target, with its attachments already loaded.
struct CustomerCard {
    // registerCustomerEntries takes no argument, so the global form has to be in place before it
    // is called.
    CustomerCard() {
        frmClienti = new TfrmClienti();
        frmClienti->setObjectName(QStringLiteral("frmClienti"));
        registerCustomerEntries();
        // The rows differ on purpose: the first has a file and a description, the second only a
        // description, the third only a file.
        const QStringList values = {"/doc/a.pdf", "Contratto", "", "Senza file", "/doc/c.txt", ""};
        for (int i = 0; i < 6; ++i)
            label(i)->setText(values[i]);
    }
    // The registered entries go while the form still exists, so none outlives it. Resetting the
    // global keeps a dead pointer from the next test.
    ~CustomerCard() {
        TagTableBase::clearAll();
        delete frmClienti;
        frmClienti = nullptr;
    }
    // In the order the dialog writes them: file 1, description 1, file 2 ...
    QLabel* label(int i) const {
        // Even indexes are files and odd ones descriptions: label(3) is lblDesc02. The index must
        // be 0 to 5, as nothing checks it.
        QLabel* labels[6] = {frmClienti->lblFile01, frmClienti->lblDesc01, frmClienti->lblFile02,
                             frmClienti->lblDesc02, frmClienti->lblFile03, frmClienti->lblDesc03};
        return labels[i];
    }
    QStringList texts() const {
        QStringList result;
        for (int i = 0; i < 6; ++i)
            result << label(i)->text();
        return result;
    }
};

TfrmAllegaCartella* dialogOf(QDialog* dialog) {
    return qobject_cast<TfrmAllegaCartella*>(dialog);
}

} // namespace

class AttachmentsTest : public QObject {
    Q_OBJECT
private slots:
    void designState();
    void apriFollowsThePath();
    void cardFillsTheDialog();
    void sfogliaAsksForAnyFile();
    void sfogliaRefusesPathsTheCardCannotStore_data();
    void sfogliaRefusesPathsTheCardCannotStore();
    void cancelledFileDialogKeepsTheRow();
    void apriOpensTheTrimmedPath();
    void eraserKeepsTheDescription();
    void applyWritesTheCardInOrder();
    void cancelWritesNothing();
    void unknownTagLeavesTheDialogOpen();
};

void AttachmentsTest::designState() {
    Harness harness;
    TfrmAllegaCartella dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" Allega file"));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    for (QPushButton* apri : {dialog.btnApri01, dialog.btnApri02, dialog.btnApri03}) {
        QCOMPARE(apri->text(), QStringLiteral("Apri"));
        QVERIFY(!apri->isEnabled());
    }
    for (QLineEdit* path : {dialog.txtFile01, dialog.txtFile02, dialog.txtFile03})
        QVERIFY(path->isReadOnly());
    QCOMPARE(dialog.btnSfoglia02->text(), QStringLiteral("Sfoglia..."));
    QCOMPARE(dialog.btnApplica->text(), QStringLiteral("Applica e chiudi"));
    QCOMPARE(dialog.btnAnnulla->text(), QStringLiteral("Annulla"));
    QCOMPARE(dialog.imgCancella03->focusPolicy(), Qt::NoFocus);
    // A child of a dialog not yet shown is never visible, so without this step the next check
    // would pass for any label. lblMemory holds the tag given to openAttachments and is not meant
    // for the user.
    showForTest(&dialog);
    QVERIFY(!dialog.lblMemory->isVisible());
}

void AttachmentsTest::apriFollowsThePath() {
    Harness harness;
    TfrmAllegaCartella dialog;
    dialog.txtFile02->setText(QStringLiteral("/doc/b.odt"));
    QVERIFY(dialog.btnApri02->isEnabled());
    QVERIFY(!dialog.btnApri01->isEnabled());
    // The button follows the trimmed text: spaces and tabs alone count as no path. Each row's
    // button looks at its own box, so the first one stays disabled throughout.
    dialog.txtFile02->setText(QStringLiteral(" \t "));
    QVERIFY(!dialog.btnApri02->isEnabled());
}

void AttachmentsTest::cardFillsTheDialog() {
    Harness harness;
    CustomerCard card;
    QStringList seen;
    QList<bool> apriEnabled;
    QString tag;
    // The driver only collects what it sees, and the comparisons come after the dialog is gone. If
    // it never ran, the lists would be empty and the comparisons would fail.
    harness.dialogDrivers.push_back([&](QDialog* shown) {
        TfrmAllegaCartella* dialog = dialogOf(shown);
        QVERIFY(dialog);
        QCOMPARE(dialog->parentWidget(), frmClienti);
        for (QLineEdit* box : {dialog->txtFile01, dialog->txtDesc01, dialog->txtFile02, dialog->txtDesc02,
                               dialog->txtFile03, dialog->txtDesc03})
            seen << box->text();
        for (QPushButton* apri : {dialog->btnApri01, dialog->btnApri02, dialog->btnApri03})
            apriEnabled << apri->isEnabled();
        tag = dialog->lblMemory->text();
    });
    openAttachments(frmClienti, QStringLiteral("clienti"));
    QCOMPARE(harness.dialogsShown, QStringList{"TfrmAllegaCartella"});
    QCOMPARE(seen, card.texts());
    // The second row has a description but no file, so there is nothing to open.
    QCOMPARE(apriEnabled, (QList<bool>{true, false, true}));
    QCOMPARE(tag, QStringLiteral("clienti"));
    // The dialog is a child of the card, so one that was merely hidden on closing would still be
    // found here, and one more would pile up at each opening.
    QVERIFY(frmClienti->findChildren<QDialog*>().isEmpty());
}

void AttachmentsTest::sfogliaAsksForAnyFile() {
    Harness harness;
    QString title;
    QString filter;
    // A chooser of the test's own, because the harness's chosenFiles queue supplies answers and
    // this test also needs the title and filter passed in. The path has a space and no extension,
    // and must be taken as it is.
    platform::setFileChooser([&](const QString& t, const QString& f) {
        title = t;
        filter = f;
        return QStringLiteral("/home/anna/documenti/contratto firmato");
    });
    TfrmAllegaCartella dialog;
    showForTest(&dialog);
    QTest::mouseClick(dialog.btnSfoglia03, Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Selezionare il file da allegare:"));
    QCOMPARE(filter, QStringLiteral("Tutti i file (*)"));
    QCOMPARE(dialog.txtFile03->text(), QStringLiteral("/home/anna/documenti/contratto firmato"));
    QVERIFY(dialog.btnApri03->isEnabled());
    QVERIFY(dialog.txtFile01->text().isEmpty());
    QVERIFY(harness.messages.isEmpty());
}

void AttachmentsTest::sfogliaRefusesPathsTheCardCannotStore_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("refused");
    const QString folder = QStringLiteral("/home/anna/");
    // The folder has 11 characters, so 239 letters are added to reach 250, the longest path
    // accepted, and 240 to reach 251.
    QTest::newRow("250 characters") << folder + QString(250 - folder.size(), QLatin1Char('a')) << false;
    QTest::newRow("251 characters") << folder + QString(251 - folder.size(), QLatin1Char('a')) << true;
    QTest::newRow("accents Windows-1252 holds") << QStringLiteral("/home/anna/perché €.txt") << false;
    // Windows-1252 has the ó but neither Ł nor ź, so accents as such are not the reason for the
    // refusal.
    QTest::newRow("letter Windows-1252 lacks") << QStringLiteral("/home/anna/Łódź.txt") << true;
    QTest::newRow("emoji") << QStringLiteral("/home/anna/foto \U0001F600.jpg") << true;
}

void AttachmentsTest::sfogliaRefusesPathsTheCardCannotStore() {
    QFETCH(QString, chosen);
    QFETCH(bool, refused);
    Harness harness;
    harness.chosenFiles.push_back(chosen);
    TfrmAllegaCartella dialog;
    // The row starts filled so that a refusal can be seen to keep the old path and not clear it.
    dialog.txtFile01->setText(QStringLiteral("/doc/vecchio.pdf"));
    dialog.txtDesc01->setText(QStringLiteral("Vecchio"));
    showForTest(&dialog);
    QTest::mouseClick(dialog.btnSfoglia01, Qt::LeftButton);
    if (refused) {
        const RecordedMessage shown = harness.onlyMessage();
        QCOMPARE(shown.kind, MessageKind::Warning);
        QCOMPARE(shown.text, kRefused);
        QCOMPARE(dialog.txtFile01->text(), QStringLiteral("/doc/vecchio.pdf"));
    } else {
        QVERIFY(harness.messages.isEmpty());
        QCOMPARE(dialog.txtFile01->text(), chosen);
    }
    // Choosing a file leaves the description alone, whether the path is taken or refused.
    QCOMPARE(dialog.txtDesc01->text(), QStringLiteral("Vecchio"));
    QVERIFY(dialog.isVisible());
}

void AttachmentsTest::cancelledFileDialogKeepsTheRow() {
    Harness harness;
    TfrmAllegaCartella dialog;
    dialog.txtFile02->setText(QStringLiteral("/doc/b.odt"));
    showForTest(&dialog);
    // No file is queued in the harness, which stands for a cancelled file dialog: the old path
    // stays and no message appears.
    QTest::mouseClick(dialog.btnSfoglia02, Qt::LeftButton);
    QCOMPARE(dialog.txtFile02->text(), QStringLiteral("/doc/b.odt"));
    QVERIFY(dialog.btnApri02->isEnabled());
    QVERIFY(harness.messages.isEmpty());
}

void AttachmentsTest::apriOpensTheTrimmedPath() {
    Harness harness;
    TfrmAllegaCartella dialog;
    // Only the outer spaces are trimmed. The quotes, the ampersand and the inner spaces must
    // arrive unchanged; they are characters that a command line put together as text would
    // misread.
    dialog.txtFile01->setText(QStringLiteral("  /doc/prezzi \"2024\" & note.ods "));
    showForTest(&dialog);
    QTest::mouseClick(dialog.btnApri01, Qt::LeftButton);
    QCOMPARE(harness.opened,
             QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/doc/prezzi \"2024\" & note.ods"))});
    QVERIFY(dialog.isVisible());
}

void AttachmentsTest::eraserKeepsTheDescription() {
    Harness harness;
    CustomerCard card;
    harness.dialogDrivers.push_back([](QDialog* shown) {
        TfrmAllegaCartella* dialog = dialogOf(shown);
        // Erasing empties the path alone, which also disables the open button. Applying then
        // stores an empty file beside a description, a state the card allows, as its second row
        // shows.
        QTest::mouseClick(dialog->imgCancella01, Qt::LeftButton);
        QVERIFY(dialog->txtFile01->text().isEmpty());
        QCOMPARE(dialog->txtDesc01->text(), QStringLiteral("Contratto"));
        QVERIFY(!dialog->btnApri01->isEnabled());
        QTest::mouseClick(dialog->btnApplica, Qt::LeftButton);
    });
    openAttachments(frmClienti, QStringLiteral("clienti"));
    QCOMPARE(card.texts(), (QStringList{"", "Contratto", "", "Senza file", "/doc/c.txt", ""}));
}

void AttachmentsTest::applyWritesTheCardInOrder() {
    Harness harness;
    CustomerCard card;
    harness.chosenFiles.push_back(QStringLiteral("/home/anna/preventivo.pdf"));
    // Starts as true so that the check below fails if the driver never runs. It is read inside the
    // driver because the dialog no longer exists once openAttachments has returned.
    bool stillOpen = true;
    harness.dialogDrivers.push_back([&stillOpen](QDialog* shown) {
        TfrmAllegaCartella* dialog = dialogOf(shown);
        QTest::mouseClick(dialog->btnSfoglia02, Qt::LeftButton);
        // This box comes filled with the card's text, and typing would add to it. The third
        // description is empty on the card and needs no clearing.
        dialog->txtDesc02->clear();
        QTest::keyClicks(dialog->txtDesc02, "  Preventivo 2024  ");
        QTest::keyClicks(dialog->txtDesc03, " Note ");
        QTest::mouseClick(dialog->btnApplica, Qt::LeftButton);
        stillOpen = dialog->isVisible();
    });
    // The spaces around the tag are deliberate: it must still find the card's entries. The typed
    // descriptions are trimmed too, so " Note " is stored as "Note".
    openAttachments(frmClienti, QStringLiteral(" clienti "));
    QVERIFY(!stillOpen);
    QCOMPARE(card.texts(), (QStringList{"/doc/a.pdf", "Contratto", "/home/anna/preventivo.pdf",
                                        "Preventivo 2024", "/doc/c.txt", "Note"}));
}

void AttachmentsTest::cancelWritesNothing() {
    Harness harness;
    CustomerCard card;
    const QStringList before = card.texts();
    harness.chosenFiles.push_back(QStringLiteral("/home/anna/altro.pdf"));
    bool stillOpen = true;
    harness.dialogDrivers.push_back([&stillOpen](QDialog* shown) {
        TfrmAllegaCartella* dialog = dialogOf(shown);
        // One change in each row, a new file, an erased file and an edited description, so a label
        // written before the user applies would show up whichever row it belongs to.
        QTest::mouseClick(dialog->btnSfoglia01, Qt::LeftButton);
        QTest::mouseClick(dialog->imgCancella03, Qt::LeftButton);
        QTest::keyClicks(dialog->txtDesc02, "cambiata");
        QTest::mouseClick(dialog->btnAnnulla, Qt::LeftButton);
        stillOpen = dialog->isVisible();
    });
    openAttachments(frmClienti, QStringLiteral("clienti"));
    QVERIFY(!stillOpen);
    QCOMPARE(card.texts(), before);
}

void AttachmentsTest::unknownTagLeavesTheDialogOpen() {
    Harness harness;
    CustomerCard card;
    const QStringList before = card.texts();
    // The reverse of the other tests: the dialog is expected to stay open, so the starting value
    // that fails without a driver is false.
    bool stillOpen = false;
    harness.dialogDrivers.push_back([&stillOpen](QDialog* shown) {
        TfrmAllegaCartella* dialog = dialogOf(shown);
        QTest::mouseClick(dialog->imgCancella01, Qt::LeftButton);
        QTest::mouseClick(dialog->btnApplica, Qt::LeftButton);
        stillOpen = dialog->isVisible();
    });
    // Tags are matched by case, so the capital C finds no entries. Applying then writes nothing,
    // shows no message and keeps the dialog open with the user's edits.
    openAttachments(frmClienti, QStringLiteral("Clienti"));
    QVERIFY(stillOpen);
    QCOMPARE(card.texts(), before);
    QVERIFY(harness.messages.isEmpty());
}

QTEST_MAIN(AttachmentsTest)
#include "test_attachments.moc"
