#pragma once
#include "platform/messages.h"
#include "staff/staff_record.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <array>
#include <optional>

// The plain rules of the staff area that need no window: the save checks of the card and the rule
// of the renewal list.
namespace staff {

// The texts of the card's boxes as they stand, indexed by Field (the attachment fields unused).
using CardTexts = std::array<QString, FieldCount>;

// Why a save is refused: the message, its box, and the box to focus (none: the focus stays).
struct SaveRefusal {
    platform::MessageKind kind;
    QString text;
    std::optional<Field> focus;
};

// The first check the card's texts fail, in the card's order; nullopt when the card can be saved.
std::optional<SaveRefusal> firstSaveRefusal(const CardTexts& texts);

// Whether a contract is due for renewal on `today`: from its warning day (expiry minus the warning
// days) onwards, and for as long as the expiry stays passed. nullopt when the expiry is not a date
// or the warning days are not a whole number.
std::optional<bool> isDueForRenewal(const QString& expiry, const QString& warningDays, const QDate& today);
// The same rule on the stored Windows-1252 bytes of the two fields, for scans of the whole archive.
std::optional<bool> isDueForRenewal(QByteArrayView expiry, QByteArrayView warningDays, const QDate& today);

// The warning days as a whole number; nullopt for an empty or unreadable text.
std::optional<int> warningDaysNumber(const QString& text);

} // namespace staff
