/*
 * Decides whether a sale's texts may be saved or mailed, and builds the record, the mail body and
 * the mail link from them. The checks are tables of field, test and message, run in order until
 * one fails. A save goes through its table first, then has the month turned into a number and the
 * whole date tested. The date built on the way comes back in SaveCheck; saleRecord takes a built
 * date as an argument and refuses nothing itself.
 */
#include "sales/sale_rules.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "core/text.h"
#include "sales/year_files.h"
#include "shell/TMisc.h"

#include <vector>

namespace sales {
namespace {

// Begins with line breaks because it is appended to the sentence that says what is wrong with the
// month or the date.
const QString kNoDate =
    QStringLiteral("\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.");

enum class Test { Empty, ShorterThanTwo, YearShorterThanFour };

// One row of a check table: `field` is both the text tested and the box to focus, and `text` is
// the complete message.
struct Check {
    Field field;
    Test test;
    QString text;
};

// A save refusal: "Attenzione: per salvare la scheda è necessario indicare " and what is missing.
QString toSave(const char* missing) {
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ") +
           QString::fromUtf8(missing);
}

// A confirmation mail refusal, worded the same way.
QString toMail(const char* missing) {
    return QStringLiteral("Attenzione: per inviare l'e-mail è necessario indicare ") +
           QString::fromUtf8(missing);
}

bool fails(const Check& check, const SaleTexts& sale) {
    switch (check.test) {
    case Test::Empty:
        return trimText(sale[check.field]).isEmpty();
    case Test::ShorterThanTwo:
        // Only the length after trimming counts: "5" fails and "05" passes. Whether a day exists
        // is left to checkDate.
        return trimText(sale[check.field]).size() < 2;
    case Test::YearShorterThanFour:
        // Four digits exactly: a shorter, longer or non-digit year builds no file name.
        return !isFourDigitYear(sale[check.field]);
    }
    return false;
}

// The order of the table decides which message is shown when several boxes are wrong; nullopt
// means that every row passed.
std::optional<Refusal> firstFailing(const std::vector<Check>& checks, const SaleTexts& sale) {
    for (const Check& check : checks)
        if (fails(check, sale))
            return Refusal{check.text, platform::MessageKind::Warning, check.field};
    return std::nullopt;
}

// The checks of both save orders: the day's and the month's (worded as each window words them), the
// time's, then the article's and the customer's, which end both.
std::vector<Check> saveChecks(const char* day, const char* dayDigits, const char* month, const char* minutes,
                              const char* minutesDigits) {
    using enum Test;
    // An empty text also fails ShorterThanTwo, so the Empty row of a field must come before its
    // length row, or the message for an empty box would never appear. Hour and minutes are both
    // tested for emptiness before either is tested for length.
    return {
        {GiornoRit, Empty, toSave(day)},
        {GiornoRit, ShorterThanTwo, toSave(dayDigits)},
        {MeseRit, Empty, toSave(month)},
        {OreRit, Empty, toSave("l'ora della vendita.")},
        {MinutiRit, Empty, toSave(minutes)},
        {OreRit, ShorterThanTwo, toSave("l'ora della vendita usando due cifre.")},
        {MinutiRit, ShorterThanTwo, toSave(minutesDigits)},
        {Codice, Empty, toSave("il codice dell'articolo venduto.")},
        {Tipologia, Empty, toSave("la tipologia dell'articolo venduto.")},
        {Cliente, Empty, toSave("cognome e nome del cliente.")},
        {CodFisc, Empty, toSave("il codice fiscale del cliente.")},
    };
}

// Built on the first call and kept, so the returned reference stays valid for the callers.
const std::vector<Check>& cardChecks() {
    static const std::vector<Check> checks =
        saveChecks("il giorno della data di vendita.", "il giorno della data di vendita usando due cifre.",
                   "il mese della data di vendita.", "i minuti dell'ora della vendita.",
                   "i minuti dell'ora della vendita usando due cifre.");
    return checks;
}

const std::vector<Check>& quickChecks() {
    static const std::vector<Check> checks = [] {
        // The year comes before everything else in the quick sale. The card's table has no year
        // row, so there the year is looked at only as part of the date.
        std::vector<Check> all = {
            {AnnoRit, Test::YearShorterThanFour, toSave("l'anno solare utilizzando quattro cifre.")}};
        // The temporary vector lives until the loop ends, so its rows can be moved out instead of
        // copied.
        for (Check& check :
             saveChecks("il giorno della vendita.", "il giorno della vendita usando due cifre.",
                        "il mese della vendita.", "i minuti primi dell'ora della vendita.",
                        "i minuti prima dell'ora della vendita usando due cifre."))
            all.push_back(std::move(check));
        return all;
    }();
    return checks;
}

// Asks for the description, the amount and the e-mail address, which a save accepts empty, and
// tests neither lengths nor the date.
const std::vector<Check>& mailChecks() {
    using enum Test;
    static const std::vector<Check> checks = {
        {GiornoRit, Empty, toMail("il giorno della data di vendita.")},
        {MeseRit, Empty, toMail("il mese della data di vendita.")},
        {OreRit, Empty, toMail("l'ora della vendita.")},
        {MinutiRit, Empty, toMail("i minuti primi dell'ora della vendita.")},
        {Codice, Empty, toMail("il codice dell'articolo venduto.")},
        {Descrizione, Empty, toMail("la descrizione dell'articolo venduto.")},
        {Importo, Empty, toMail("il prezzo dell'articolo venduto.")},
        {Cliente, Empty, toMail("cognome e nome del cliente.")},
        {Email, Empty, toMail("l'indirizzo e-mail del cliente.")},
    };
    return checks;
}

// The month and the date, after the ordered checks.
SaveCheck checkDate(const SaleTexts& sale) {
    const std::optional<QString> month = monthNumber(sale[MeseRit]);
    if (!month)
        return {Refusal{QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.") + kNoDate,
                        platform::MessageKind::Warning, MeseRit},
                QString(), true};
    // Day "05", month number "03" and year "2024" give "05/03/2024". monthlyRevenue later reads
    // the stored date by position, the month from the fourth character and the year from the
    // seventh, so the order and the separators must stay.
    const QString date =
        trimText(sale[GiornoRit]) + QLatin1Char('/') + *month + QLatin1Char('/') + trimText(sale[AnnoRit]);
    // The refused date is still returned, unlike in the month's refusal, where there is none to
    // show. The focus goes to the day whichever part makes the date impossible.
    if (!IsValidDate(date))
        return {
            Refusal{QStringLiteral("Attenzione: la data ") + date + QStringLiteral(" non esiste.") + kNoDate,
                    platform::MessageKind::Plain, GiornoRit},
            date, true};
    return {std::nullopt, date, true};
}

SaveCheck checkSave(const std::vector<Check>& checks, const SaleTexts& sale) {
    // The date is not even built while a row fails: builtDate stays empty and boxesFilled false,
    // which tells this refusal from those of checkDate.
    if (std::optional<Refusal> refusal = firstFailing(checks, sale))
        return {std::move(refusal), QString(), false};
    return checkDate(sale);
}

} // namespace

SaveCheck checkCardSave(const SaleTexts& sale) {
    return checkSave(cardChecks(), sale);
}

SaveCheck checkQuickSave(const SaleTexts& sale) {
    return checkSave(quickChecks(), sale);
}

std::optional<Refusal> checkConfirmationMail(const SaleTexts& sale) {
    return firstFailing(mailChecks(), sale);
}

QString confirmationMailBody(const SaleTexts& sale) {
    return QStringLiteral("Gentile Sig. ") + trimText(sale[Cliente]) +
           QStringLiteral(", con la presente le confermiamo la corretta registrazione del suo acquisto "
                          "effettuato in data ") +
           sale[GiornoRit] + QLatin1Char(' ') + sale[MeseRit] + QLatin1Char(' ') + sale[AnnoRit] +
           QStringLiteral(" alle ore ") + sale[OreRit] + QLatin1Char(':') + sale[MinutiRit] +
           QStringLiteral(" relativo all'articolo con codice n. ") + trimText(sale[Codice]) +
           QStringLiteral(" al prezzo convenuto di euro ") + trimText(sale[Importo]) +
           QStringLiteral(" con le seguenti caratteristiche: ") + trimText(sale[Descrizione]) +
           QStringLiteral(". Ringraziandola per la preferenza accordataci, le porgiamo cordiali saluti.");
}

QString confirmationMailLink(const SaleTexts& sale) {
    return TMisc::mailLink(trimText(sale[Email]), QStringLiteral("Conferma acquisto"),
                           confirmationMailBody(sale));
}

QString storedAmount(const QString& amount) {
    const QString text = trimText(amount);
    if (!parseNumber(text))
        return QStringLiteral("0,00");
    return text;
}

double amountValue(QStringView amount) {
    // Uses the same parser as storedAmount, so the "0,00" stored in place of an unreadable text
    // and the unreadable text itself both count 0.
    return parseNumber(amount.toString()).value_or(0.0);
}

Record saleRecord(const SaleTexts& sale, const QString& builtDate) {
    Record record(kLayout);
    // Must run before the three lines below, which replace what it copies into DataRit, OraRit and
    // Importo. Run last, it would put the raw texts back.
    for (int f = 0; f < FieldCount; ++f)
        record.setText(f, trimText(sale[f]));
    record.setText(DataRit, trimText(builtDate));
    record.setText(OraRit, buildSaleTime(sale[OreRit], sale[MinutiRit]));
    record.setText(Importo, storedAmount(sale[Importo]));
    return record;
}

} // namespace sales
