#include "staff/staff_rules.h"

#include "core/dates.h"
#include "core/text.h"

#include <functional>

namespace staff {

namespace {

// The card's own line break inside a message.
const QString kBreak = QStringLiteral("\n\r\n\r");

struct SaveCheck {
    std::function<bool(const CardTexts&)> fails;
    std::function<SaveRefusal(const CardTexts&)> refusal;
};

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

std::optional<int> warningDaysNumber(const QString& text) {
    QString t = trimText(text);
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.startsWith(QLatin1Char('-'));
        t.remove(0, 1);
    }
    // Nine digits at most keep the number, and the days it moves a date, well inside range.
    if (t.isEmpty() || t.size() > 9 || !IsDigitsOnly(t))
        return std::nullopt;
    bool ok = false;
    const int value = t.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<bool> isDueForRenewal(const QString& expiry, const QString& warningDays, const QDate& today) {
    const std::optional<QDate> date = parseDate(expiry);
    const std::optional<int> days = warningDaysNumber(warningDays);
    if (!date || !days)
        return std::nullopt;
    return date->addDays(-*days) <= today;
}

} // namespace staff
