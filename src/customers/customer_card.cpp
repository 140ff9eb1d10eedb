/*
 * Turns the card's position label into a record number and decides which record a browse button
 * leads to, without touching a window or the archive. The caller passes the result of
 * positionNumber to browseStep with the record count, then carries out the returned step.
 */
#include "customers/customer_card.h"

#include "core/text.h"

#include <QStringList>

namespace customers {

// Split once, on the first call, and shared afterwards. Codes must be separated by exactly one
// space, since a double space would add an empty entry to the list.
const QStringList& provinceCodes() {
    static const QStringList codes = QStringLiteral("AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT "
                                                    "BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC "
                                                    "FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU "
                                                    "MB MC MD ME MI MN MO MS MT NA NO NU OG OR OT PA "
                                                    "PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM "
                                                    "RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS "
                                                    "TV UD VA VB VC VE VI VR VT VV")
                                         .split(QLatin1Char(' '));
    return codes;
}

// Accepts 1 to 999999999 after trimming: " 12 " gives 12 and "007" gives 7, while "0", "-3" and
// "12a" give nullopt. The limit of nine digits keeps toInt within the range of int.
std::optional<int> positionNumber(const QString& positionText) {
    const QString t = trimText(positionText);
    if (t.isEmpty() || !IsDigitsOnly(t) || t.size() > 9)
        return std::nullopt;
    const int n = t.toInt();
    if (n < 1)
        return std::nullopt;
    return n;
}

// Expects a position of at least 1, as positionNumber guarantees. With 5 records, Forward from 4
// loads 5 and Forward from 5 does nothing.
BrowseStep browseStep(BrowseCommand command, int count, std::optional<int> position) {
    using Action = BrowseStep::Action;
    // Back at record 1 does nothing at all, before the archive is looked at.
    if (command == BrowseCommand::Back && position == 1)
        return {Action::Nothing};
    // Must come before the switch, where First, Last and the new-card cases would otherwise load a
    // record that does not exist.
    if (count == 0)
        return {Action::EmptyArchive, 0, command == BrowseCommand::Forward};
    switch (command) {
    case BrowseCommand::First:
        return {Action::Load, 1};
    case BrowseCommand::Last:
        return {Action::Load, count};
    case BrowseCommand::Forward:
        // A new card has no place in the archive, so both Forward and Back start from record 1.
        if (!position)
            return {Action::Load, 1};
        return *position < count ? BrowseStep{Action::Load, *position + 1} : BrowseStep{Action::Nothing};
    // Position 1 has already returned above, so the result is never below 1. With 5 records,
    // position 9 gives the smaller of 8 and 5, which is record 5.
    case BrowseCommand::Back:
        if (!position)
            return {Action::Load, 1};
        // A position beyond the end (the archive shrank elsewhere) steps back to what exists.
        return {Action::Load, std::min(*position - 1, count)};
    }
    // Every named command returns inside the switch, so this is reached only by a value outside
    // the enumeration.
    return {Action::Nothing};
}

} // namespace customers
