#pragma once
#include "platform/messages.h"
#include "sales/sale_record.h"

#include <QString>
#include <array>
#include <optional>

// The rules of a sale that need no window: the save checks of the sale card and of the quick sale,
// the checks and text of the confirmation e-mail, the stored amount.
namespace sales {

// The texts of a sale as its boxes hold them, by field (DataRit and OraRit are built, not typed).
using SaleTexts = std::array<QString, FieldCount>;

// Why a save or an e-mail cannot go on: the message, its box and the box to focus.
struct Refusal {
    QString text;
    platform::MessageKind kind = platform::MessageKind::Warning;
    Field focus = GiornoRit;
};

// The outcome of the save checks: the first refusal, and DataRit once the month has passed its
// check (the card shows it in lblDataRit even when the date does not exist).
struct SaveCheck {
    std::optional<Refusal> refusal;
    QString builtDate;
    // The ordered checks passed (the refusal, if any, is the month's or the date's).
    bool boxesFilled = false;
};

// The sale card's save: eleven checks in order, the month, the date.
SaveCheck checkCardSave(const SaleTexts& sale);

// The quick sale's save: the year and eleven checks in order, the month, the date.
SaveCheck checkQuickSave(const SaleTexts& sale);

// The confirmation e-mail's nine checks in order.
std::optional<Refusal> checkConfirmationMail(const SaleTexts& sale);

// The body of the confirmation e-mail. Day, month, year, hour and minute go in as shown.
QString confirmationMailBody(const SaleTexts& sale);

// The mail link handed to the opener (address, subject and body percent-encoded).
QString confirmationMailLink(const SaleTexts& sale);

// The amount a save stores: "0,00" for an empty or unreadable text, any readable text trimmed and as
// it stands ("12,2" stays "12,2").
QString storedAmount(const QString& amount);

// An amount as readers add it: 0 when it cannot be read.
double amountValue(QStringView amount);

// The record a save writes: every text trimmed and cut to its field, with DataRit and OraRit built.
Record saleRecord(const SaleTexts& sale, const QString& builtDate);

} // namespace sales
