/*
 * Builds each shared command by its name through sharedCommand() and compares the result, field by
 * field, with a row of a table written out here. The button address and the handler come from the
 * caller, so the test also checks that both arrive unchanged in the returned Command.
 */
#include "common/commands.h"

#include <QTest>
#include <QToolButton>

// The table of commands the cards share, checked whole: a swapped picture, caption, hint or size in
// any row fails here.
class SharedCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void everySharedCommandHasItsWording();
};

void SharedCommandsTest::everySharedCommandHasItsWording() {
    using enum CommandPicture;
    // name is both the key passed to sharedCommand() and the text that identifies the row when a
    // picture or size differs.
    struct Expected {
        const char* name;
        CommandPicture picture;
        const char* caption;
        const char* hint;
        CommandSize size;
    };
    // The small buttons have an empty caption and are told apart by their hint, as three of them
    // share the picture Controlla.
    const Expected expected[] = {
        {"cmdNuovo", Nuovo, "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda.",
         CommandSize::Normal},
        {"cmdDuplica", Foglio, "Duplica",
         "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.",
         CommandSize::Normal},
        {"cmdSalva", Salva, "Salva", "Salva la scheda corrente in archivio.", CommandSize::Normal},
        {"cmdFile", File, "Allega file", "Allega file alla scheda corrente.", CommandSize::Normal},
        {"cmdTrova", Trova, "Trova", "Trova una scheda in archivio.", CommandSize::Normal},
        {"cmdAnteprima", Anteprima, "Anteprima", "Visualizza l'anteprima di stampa della scheda corrente.",
         CommandSize::Normal},
        {"cmdStampa", Stampa, "Stampa", "Stampa la scheda corrente.", CommandSize::Normal},
        {"cmdEsporta", Esporta, "Esporta", "Esporta le schede in archivio in un file di Microsoft Excel.",
         CommandSize::Normal},
        {"cmdEsci", Esci, "Esci", "Esci da questa schermata di lavoro.", CommandSize::Normal},
        {"btnCodFisc", Controlla, "", "Controlla il codice fiscale.", CommandSize::Small},
        {"btnCarta", Controlla, "", "Controlla il numero di carta di credito.", CommandSize::Small},
        {"btnIban", Controlla, "", "Controlla l'IBAN.", CommandSize::Small},
        {"btnEmail", Email, "", "Invia una e-mail all'indirizzo indicato.", CommandSize::Small},
    };
    // Stays null: the command carries the address of this pointer, and the test needs no real
    // button.
    QToolButton* button = nullptr;
    for (const Expected& row : expected) {
        int calls = 0;
        const Command command = sharedCommand(&button, row.name, [&calls] { ++calls; });
        QCOMPARE(QString::fromUtf8(command.name), QString::fromUtf8(row.name));
        QVERIFY2(command.picture == row.picture, row.name);
        QCOMPARE(QString::fromUtf8(command.caption), QString::fromUtf8(row.caption));
        QCOMPARE(command.hint, QString::fromUtf8(row.hint));
        QVERIFY2(command.size == row.size, row.name);
        // std::get throws if control holds another type, so this checks the kind of control as
        // well as the address.
        QVERIFY(std::get<QToolButton**>(command.control) == &button);
        command.handler();
        // Exactly one call: the handler is the one passed in, and sharedCommand() did not run it
        // while building the command.
        QCOMPARE(calls, 1);
    }
}

QTEST_MAIN(SharedCommandsTest)
#include "test_shared_commands.moc"
