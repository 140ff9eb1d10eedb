#pragma once
#include "common/command_pictures.h"
#include "common/input_behaviours.h"

#include <QString>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// A window's commands, each declared once: its member and name, picture, caption, hint and handler.
// One table builds the controls (command pictures take no focus; buttons are not auto-default),
// connects each click to its handler and feeds the hint line panInfo.
//
//   m_commands = std::make_unique<CommandSet>(this, panInfo, 28, std::vector<Command>{
//       {CARD_CONTROL(cmdSalva), CommandPicture::Salva, "Salva", "Salva in archivio la scheda corrente.",
//        [this] { cmdSalvaClick(); }},
//       {CARD_CONTROL(btnVendita), CommandPicture::Foglio, "Nuova vendita", "Registra ...",
//        [this] { btnVenditaClick(); }},                         // a QPushButton member: a button
//       {CARD_CONTROL(btnIban), CommandPicture::Controlla, "", "Controlla l'IBAN.",
//        [this] { btnIbanClick(); }, CommandSize::Small},         // the small picture beside a box
//   });
//   m_commands->hints().add(chkRicontatta, "...");   // hints of controls that are not commands
//   m_commands->hints().clearOver(panel);            // surfaces that empty the hint line
//
// CARD_CONTROL comes from common/card_binding.h; any `&member, "name"` pair does as well.

enum class CommandSize { Normal, Small };

struct Command {
    std::variant<QToolButton**, QPushButton**> control;
    const char* name;
    CommandPicture picture; // unused for a push button
    const char* caption;    // under the picture, on the button; "" for a picture alone
    QString hint;
    std::function<void()> handler;
    CommandSize size = CommandSize::Normal;
};

// A command that several cards declare alike (cmdNuovo, cmdSalva, cmdTrova, cmdStampa, btnCodFisc ...):
// its picture, caption, hint and size come from one table by name. A card whose wording differs
// declares the whole Command itself. A name not in the table is a programming error.
//   sharedCommand(CARD_CONTROL(cmdNuovo), [this] { cmdNuovoClick(); }),
Command sharedCommand(QToolButton** control, const char* name, std::function<void()> handler);

class CommandSet {
public:
    // Pictures of `pictureSize` pixels (small ones 20); the window itself empties the hint line.
    CommandSet(QWidget* window, QLabel* panInfo, int pictureSize, std::vector<Command> commands);
    ~CommandSet();

    // More commands, built and connected as those of the table.
    void add(std::vector<Command> commands);

    HintLine& hints() { return *m_hints; }

private:
    QWidget* m_window;
    int m_pictureSize;
    std::unique_ptr<HintLine> m_hints;
};
