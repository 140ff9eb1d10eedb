/*
 * Turns tables of Command entries into a window's working controls. CommandSet::add() creates each
 * control, stores it in the window's member through the pointer in the entry, connects its click
 * to the handler and registers its hint; the constructor does this for the first table, and later
 * calls may add more. sharedCommand() prepares an entry from a fixed table, looked up by name, for
 * passing to either.
 */
#include "common/commands.h"

#include "common/widgets.h"

#include <QPushButton>
#include <QToolButton>
#include <cstring>

CommandSet::CommandSet(QWidget* window, QLabel* panInfo, int pictureSize, std::vector<Command> commands)
    : m_window(window), m_pictureSize(pictureSize), m_hints(std::make_unique<HintLine>(panInfo)) {
    // add() uses the window, the picture size and the hint line, so all three are set in the
    // initialiser list before this call.
    add(std::move(commands));
    m_hints->clearOver(window);
}

void CommandSet::add(std::vector<Command> commands) {
    QWidget* window = m_window;
    const int pictureSize = m_pictureSize;
    for (Command& command : commands) {
        const QString name = QString::fromLatin1(command.name);
        const QString caption = QString::fromUtf8(command.caption);
        QAbstractButton* button = nullptr;
        // The type of member pointer in the entry decides what is built. A push button ignores the
        // entry's size as well as its picture.
        if (auto* member = std::get_if<QPushButton**>(&command.control)) {
            **member = makeButton(window, name, caption);
            button = **member;
        } else {
            const int size = command.size == CommandSize::Small ? 20 : pictureSize;
            QToolButton** picture = std::get<QToolButton**>(command.control);
            *picture = makeCommandPicture(window, name, commandPictureIcon(command.picture), caption, size);
            button = *picture;
        }
        // The window is the connection's context object, so Qt drops the connection when the
        // window is destroyed and the handler can no longer run on it. The handler is moved out of
        // the entry, which is this function's own copy.
        QObject::connect(button, &QAbstractButton::clicked, window, std::move(command.handler));
        m_hints->add(button, command.hint);
    }
}

// The hint line goes with the set, so a reference obtained from hints() must not be used
// afterwards.
CommandSet::~CommandSet() = default;

namespace {

struct SharedCommand {
    const char* name;
    CommandPicture picture;
    const char* caption;
    QString hint;
    CommandSize size;
};

// The table is built on the first call and lives until the program ends, so references to it stay
// valid. Names should be unique, as the search takes the first match.
const std::vector<SharedCommand>& sharedCommands() {
    using enum CommandPicture;
    static const std::vector<SharedCommand> table = {
        {"cmdNuovo", Nuovo, "Nuovo",
         QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda."),
         CommandSize::Normal},
        {"cmdDuplica", Foglio, "Duplica",
         QStringLiteral(
             "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."),
         CommandSize::Normal},
        {"cmdSalva", Salva, "Salva", QStringLiteral("Salva la scheda corrente in archivio."),
         CommandSize::Normal},
        {"cmdFile", File, "Allega file", QStringLiteral("Allega file alla scheda corrente."),
         CommandSize::Normal},
        {"cmdTrova", Trova, "Trova", QStringLiteral("Trova una scheda in archivio."), CommandSize::Normal},
        {"cmdAnteprima", Anteprima, "Anteprima",
         QStringLiteral("Visualizza l'anteprima di stampa della scheda corrente."), CommandSize::Normal},
        {"cmdStampa", Stampa, "Stampa", QStringLiteral("Stampa la scheda corrente."), CommandSize::Normal},
        {"cmdEsporta", Esporta, "Esporta",
         QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."), CommandSize::Normal},
        {"cmdEsci", Esci, "Esci", QStringLiteral("Esci da questa schermata di lavoro."), CommandSize::Normal},
        {"btnCodFisc", Controlla, "", QStringLiteral("Controlla il codice fiscale."), CommandSize::Small},
        {"btnCarta", Controlla, "", QStringLiteral("Controlla il numero di carta di credito."),
         CommandSize::Small},
        {"btnIban", Controlla, "", QStringLiteral("Controlla l'IBAN."), CommandSize::Small},
        {"btnEmail", Email, "", QStringLiteral("Invia una e-mail all'indirizzo indicato."),
         CommandSize::Small},
    };
    return table;
}

} // namespace

// The result keeps the caller's name pointer, which must stay valid until add() has read it; a
// string literal does. For example "cmdFile" gives the picture File and the caption "Allega file".
// The handler is moved only in the entry that matches, and the function returns there.
Command sharedCommand(QToolButton** control, const char* name, std::function<void()> handler) {
    for (const SharedCommand& shared : sharedCommands())
        if (std::strcmp(shared.name, name) == 0)
            return {control,    name, shared.picture, shared.caption, shared.hint, std::move(handler),
                    shared.size};
    // qFatal() ends the program, so no value needs to be returned for an unknown name.
    qFatal("no shared command %s", name);
}
