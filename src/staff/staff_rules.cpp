/*
 * Decides whether a staff card may be saved and whether a contract is due for renewal. The save
 * side is a table of checks, built once and walked in order until one fails; a later entry may
 * rely on earlier ones having passed. The renewal side parses the expiry and the warning days from
 * Windows-1252 bytes, and the QString overload converts its texts and joins the same path.
 * Unreadable input travels as nullopt, never as a default date or number.
 */
#include "staff/staff_rules.h"

#include "core/cp1252.h"
#include "core/dates.h"
#include "core/text.h"

#include <functional>

namespace staff {

namespace {

// The card's own line break inside a message.
const QString kBreak = QStringLiteral("\n\r\n\r");

// The test and the message are kept apart, so a refusal text is put together only once its test
// has failed.
struct SaveCheck {
    std::function<bool(const CardTexts&)> fails;
    std::function<SaveRefusal(const CardTexts&)> refusal;
};

// The lambda keeps the pointer, not a copy of the text, so the text must outlive the static table,
// as string literals do.
SaveCheck requiredField(Field field, const char* text) {
    return {[field](const CardTexts& t) { return trimText(t[field]).isEmpty(); },
            [field, text](const CardTexts&) {
                return SaveRefusal{platform::MessageKind::Warning, QString::fromUtf8(text), field};
            }};
}

SaveCheck validDate(Field field, const char* opening) {
    return {[field](const CardTexts& t) { return !IsValidDate(t[field]); },
            [field, opening](const CardTexts& t) {
                return SaveRefusal{platform::MessageKind::Plain,
                                   QString::fromUtf8(opening) + trimText(t[field]) +
                                       QStringLiteral(" non esiste.") + kBreak +
                                       QStringLiteral("Per poter salvare la scheda è necessario indicare "
                                                      "una data valida nel formato gg/mm/aaaa."),
                                   field};
            }};
}

// The order matters: the comparison of the two dates dereferences parseDate without testing the
// result, so it has to stay behind both validDate entries. Equal dates pass, since only a start
// later than the expiry is refused.
const std::vector<SaveCheck>& saveChecks() {
    static const std::vector<SaveCheck> checks = {
        requiredField(Cognome,
                      "Attenzione: per salvare la scheda è necessario indicare il cognome del Cliente."),
        requiredField(Nome, "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente."),
        requiredField(Decorrenza, "Attenzione: per salvare la scheda è necessario indicare la data di "
                                  "decorrenza dell'acquisto rateale effettuato."),
        requiredField(Scadenza, "Attenzione: per salvare la scheda è necessario indicare la data di "
                                "scadenza della prossima rata."),
        validDate(Decorrenza, "Attenzione: la data di decorrenza "),
        validDate(Scadenza, "Attenzione: la data di scadenza "),
        {[](const CardTexts& t) { return *parseDate(t[Decorrenza]) > *parseDate(t[Scadenza]); },
         [](const CardTexts& t) {
             // The fault lies between two boxes, so no box is named and the focus stays where it
             // is.
             return SaveRefusal{platform::MessageKind::Plain,
                                QStringLiteral("Attenzione: la data di scadenza della prossima rata (") +
                                    trimText(t[Scadenza]) +
                                    QStringLiteral(") non può essere anteriore a quella di decorrenza (") +
                                    trimText(t[Decorrenza]) + QStringLiteral(").") + kBreak +
                                    QStringLiteral("Per poter salvare la scheda è necessario indicare un "
                                                   "intervallo di tempo valido."),
                                std::nullopt};
         }},
        requiredField(Preavviso,
                      "Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso."),
    };
    return checks;
}

} // namespace

std::optional<SaveRefusal> firstSaveRefusal(const CardTexts& texts) {
    for (const SaveCheck& check : saveChecks())
        if (check.fails(texts))
            return check.refusal(texts);
    return std::nullopt;
}

namespace {

QByteArrayView trimmedBytes(QByteArrayView bytes) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would be cut
    // off as blanks.
    while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.front()) <= 32)
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.back()) <= 32)
        bytes.chop(1);
    return bytes;
}

// ASCII digits only, between minDigits and maxDigits of them.
std::optional<int> digitsValue(QByteArrayView bytes, int minDigits, int maxDigits) {
    // Both callers ask for at least one digit, so empty input ends here.
    if (bytes.size() < minDigits || bytes.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (const char c : bytes) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // "365" grows as 3, 36, 365. Callers allow nine digits at most, and 999999999 still fits a
        // 32-bit int.
        value = value * 10 + (c - '0');
    }
    return value;
}

// The date reader's rule ("d/m/yyyy", one or two digits for day and month, blanks around), on bytes.
std::optional<QDate> dateOf(QByteArrayView bytes) {
    bytes = trimmedBytes(bytes);
    const qsizetype first = bytes.indexOf('/');
    if (first < 0)
        return std::nullopt;
    // This position counts from the byte after the first slash. In "5/3/2024" first is 1 and
    // second is 1, so the year starts at 1 + 1 + 1 + 1 = 4.
    const qsizetype second = bytes.sliced(first + 1).indexOf('/');
    if (second < 0)
        return std::nullopt;
    const QByteArrayView yearPart = bytes.sliced(first + 1 + second + 1);
    if (yearPart.contains('/'))
        return std::nullopt;
    // Blanks next to a slash are not trimmed, so "5 /3/2024" fails as a non-digit.
    const std::optional<int> day = digitsValue(bytes.first(first), 1, 2);
    const std::optional<int> month = digitsValue(bytes.sliced(first + 1, second), 1, 2);
    const std::optional<int> year = digitsValue(yearPart, 4, 4);
    if (!day || !month || !year)
        return std::nullopt;
    // The digit counts alone would let 31/02/2024 through; the calendar check refuses it.
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// A whole number: an optional sign and up to nine digits, blanks around.
std::optional<int> wholeNumberOf(QByteArrayView bytes) {
    bytes = trimmedBytes(bytes);
    bool negative = false;
    // One sign at most is taken off: in "+-5" the minus reaches digitsValue and is refused.
    if (!bytes.isEmpty() && (bytes.front() == '-' || bytes.front() == '+')) {
        negative = bytes.front() == '-';
        bytes = bytes.sliced(1);
    }
    const std::optional<int> value = digitsValue(bytes, 1, 9);
    if (!value)
        return std::nullopt;
    return negative ? -*value : *value;
}

} // namespace

std::optional<int> warningDaysNumber(const QString& text) {
    return wholeNumberOf(toCp1252(text));
}

std::optional<bool> isDueForRenewal(QByteArrayView expiry, QByteArrayView warningDays, const QDate& today) {
    // An expiry of 10/03/2024 with 30 days of warning is due from 09/02/2024 on. A negative
    // warning moves the first due day past the expiry.
    const std::optional<QDate> date = dateOf(expiry);
    const std::optional<int> days = wholeNumberOf(warningDays);
    if (!date || !days)
        return std::nullopt;
    // Counted in whole days on the day numbers, so no warning is too large for the calendar.
    return date->toJulianDay() - *days <= today.toJulianDay();
}

std::optional<bool> isDueForRenewal(const QString& expiry, const QString& warningDays, const QDate& today) {
    // The explicit views select the byte overload, and the converted texts they point into live
    // until the call returns.
    return isDueForRenewal(QByteArrayView(toCp1252(expiry)), QByteArrayView(toCp1252(warningDays)), today);
}

} // namespace staff
