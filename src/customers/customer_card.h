#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The plain rules of the customer card that need no window.
namespace customers {

// The 112 province codes offered by the card's province combos.
const QStringList& provinceCodes();

enum class BrowseCommand { First, Back, Forward, Last };

struct BrowseStep {
    enum class Action { Load, Nothing, EmptyArchive } action = Action::Nothing;
    int record = 0;             // for Load
    bool clearPosition = false; // for EmptyArchive: forward also empties the position
};

// What a browse command does with `count` records when the card shows `position` (nullopt for a new
// card).
BrowseStep browseStep(BrowseCommand command, int count, std::optional<int> position);

// The position label as a record number; nullopt when empty or not a number.
std::optional<int> positionNumber(const QString& positionText);

inline const QString kEmptyArchiveText = QStringLiteral("L'archivio non contiene nessuna scheda.");

} // namespace customers
