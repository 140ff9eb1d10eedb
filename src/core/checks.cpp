/*
 * Checks Italian tax codes and VAT numbers, payment card numbers and IBANs by their check
 * characters, and names the VAT office or card brand. The functions keep no state and take text as
 * typed in, reporting bad input through false, 0 or an empty text. CardFamilyCode yields the
 * family that CardBrandName expects, and IsValidIban rests on IbanMod97, which has
 * IbanLettersToDigits turn letters into numbers.
 */
#include "core/checks.h"

#include "core/text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Values of the characters "0" to "Z" in character order: the digits, the seven characters between
// "9" and "A" (worth 0), then the letters.
constexpr std::array<int, 43> kOddValues = {
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, // 0-9
    0, 0, 0, 0, 0, 0,  0,              // : ; < = > ? @
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23, // A-Z
};
// In even positions a digit counts as itself and a letter as its place in the alphabet, from A = 0
// to Z = 25.
constexpr std::array<int, 43> kEvenValues = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, // 0-9
    0, 0, 0, 0, 0, 0, 0,          // : ; < = > ? @
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, // A-Z
};

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The names are UTF-8, as in "Forlì", and are decoded as such in VatOfficeOfCode.
const std::pair<const char*, const char*> kVatOffices[] = {
    {"001", "Torino"},
    {"002", "Vercelli"},
    {"003", "Novara"},
    {"004", "Cuneo"},
    {"005", "Asti"},
    {"006", "Alessandria"},
    {"007", "Aosta"},
    {"008", "Imperia"},
    {"009", "Savona"},
    {"010", "Genova 1"},
    {"011", "La Spezia"},
    {"012", "Varese"},
    {"013", "Como"},
    {"014", "Sondrio"},
    {"015", "Milano 1"},
    {"016", "Bergamo"},
    {"017", "Brescia 1"},
    {"018", "Pavia"},
    {"019", "Cremona"},
    {"020", "Mantova"},
    {"021", "Bolzano"},
    {"022", "Trento"},
    {"023", "Verona"},
    {"024", "Vicenza"},
    {"025", "Belluno"},
    {"026", "Treviso"},
    {"027", "Venezia"},
    {"028", "Padova"},
    {"029", "Rovigo"},
    {"030", "Udine"},
    {"031", "Gorizia"},
    {"032", "Trieste"},
    {"033", "Piacenza"},
    {"034", "Parma"},
    {"035", "Reggio Emilia"},
    {"036", "Modena"},
    {"037", "Bologna 1"},
    {"038", "Ferrara"},
    {"039", "Ravenna"},
    {"040", "Forlì"},
    {"041", "Pesaro"},
    {"042", "Ancona"},
    {"043", "Macerata"},
    {"044", "Ascoli Piceno"},
    {"045", "Massa Carrara"},
    {"046", "Lucca"},
    {"047", "Pistoia"},
    {"048", "Firenze 1"},
    {"049", "Livorno"},
    {"050", "Pisa"},
    {"051", "Arezzo"},
    {"052", "Siena"},
    {"053", "Grosseto"},
    {"054", "Perugia"},
    {"055", "Terni"},
    {"056", "Viterbo"},
    {"057", "Rieti"},
    {"058", "Roma 1"},
    {"059", "Latina"},
    {"060", "Frosinone"},
    {"061", "Caserta"},
    {"062", "Benevento"},
    {"063", "Napoli 1"},
    {"064", "Avellino"},
    {"065", "Salerno"},
    {"066", "Aquila"},
    {"067", "Teramo"},
    {"068", "Pescara"},
    {"069", "Chieti"},
    {"070", "Campobasso"},
    {"071", "Foggia"},
    {"072", "Bari"},
    {"073", "Taranto"},
    {"074", "Brindisi"},
    {"075", "Lecce"},
    {"076", "Potenza"},
    {"077", "Matera"},
    {"078", "Cosenza"},
    {"079", "Catanzaro"},
    {"080", "Reggio Calabria"},
    {"081", "Trapani"},
    {"082", "Palermo"},
    {"083", "Messina"},
    {"084", "Agrigento"},
    {"085", "Caltanissetta"},
    {"086", "Enna"},
    {"087", "Catania"},
    {"088", "Ragusa"},
    {"089", "Siracusa"},
    {"090", "Sassari"},
    {"091", "Nuoro"},
    {"092", "Cagliari"},
    {"093", "Pordenone"},
    {"094", "Isernia"},
    {"095", "Oristano"},
    {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"},
    {"098", "Brescia 2"},
    {"099", "Chiavari (Genova 2)"},
    {"100", "Roma 2"},
    {"101", "Bologna 2"},
    {"102", "Napoli 2"},
    {"120", "Bologna 2"},
    {"121", "Napoli 2"},
};

} // namespace

// Expects 16 characters with capital letters; lower case fails. Fifteen letters A add 1 for each
// of the eight odd positions and 0 for the others, so the last character has to be I, eight places
// after A.
bool CheckTaxCode(const QString& text) {
    if (text.size() != 16)
        return false;
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        const QChar c = text.at(i);
        // Keeps the index between 0 and 42, the bounds of both tables.
        if (c < QLatin1Char('0') || c > QLatin1Char('Z'))
            return false;
        const int index = c.unicode() - '0';
        // Positions count from 1, so index 0 is an odd position.
        sum += (i % 2 == 0) ? kOddValues[index] : kEvenValues[index];
    }
    return text.at(15) == QLatin1Char(char('A' + sum % 26));
}

// Needs eleven digits. For 01234567897 the plain digits add up to 20 and the doubled ones to 23;
// 43 needs 7 to reach the next ten, and 7 is the last digit.
bool CheckVatNumber(const QString& text) {
    if (text.size() != 11)
        return false;
    for (QChar c : text)
        if (!isDigit(c))
            return false;
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        const int digit = text.at(i).unicode() - '0';
        if (i % 2 == 0) {
            sum += digit;
        } else {
            const int doubled = digit * 2;
            // Adds the two digits of the doubled value: 7 becomes 14 and counts as 5.
            sum += doubled / 10 + doubled % 10;
        }
    }
    // Without the first case a sum ending in 0 would ask for 10, which no single digit can match.
    const int check = sum % 10 == 0 ? 0 : 10 - sum % 10;
    return text.at(10).unicode() - '0' == check;
}

QString VatOfficeOfCode(const QString& code) {
    for (const auto& [officeCode, name] : kVatOffices)
        if (code == QLatin1String(officeCode))
            return QString::fromUtf8(name);
    return QString();
}

QString VatOfficeName(const QString& vatNumber) {
    // The office code is characters 8 to 10: 12345670159 gives 015, "Milano 1". The number itself
    // is not checked here, and a short or unknown one gives an empty name.
    return VatOfficeOfCode(MidChars(vatNumber, 8, 3));
}

int VatOfficeCount() {
    return int(std::size(kVatOffices));
}

// Returns the first digit minus 2 when the check digit fits, and 0 when it does not or there are
// no digits. 4111 1111 1111 1111 sums to 29, expects 1 and gives 2, which is Visa. First digits
// below 3 give 0 or less, for which CardBrandName has no name.
int CardFamilyCode(const QString& text) {
    QString digits;
    // The limit of 20 applies before separators are dropped; 16 digits with three blanks take 19.
    for (QChar c : LeftChars(text, 20))
        if (isDigit(c))
            digits += c;
    if (digits.isEmpty())
        return 0;
    int sum = 0;
    bool doubled = true;
    // Starts at the second digit from the right, leaving out the check digit, and doubles every
    // other one from there.
    for (qsizetype i = digits.size() - 2; i >= 0; --i) {
        int value = digits.at(i).unicode() - '0';
        if (doubled) {
            value *= 2;
            // Subtracting 9 equals adding the two digits: 16 gives 7 either way.
            if (value > 9)
                value -= 9;
        }
        sum += value;
        doubled = !doubled;
    }
    const int expected = sum % 10 == 0 ? 0 : 10 - sum % 10;
    if (digits.back().unicode() - '0' != expected)
        return 0;
    return digits.front().unicode() - '0' - 2;
}

QString CardBrandName(int familyCode, const QString& trimmedNumber) {
    switch (familyCode) {
    case 1: {
        // Several brands share the first digit 3, so the first two characters decide; leading
        // blanks would prevent a match.
        const QString prefix = LeftChars(trimmedNumber, 2);
        if (prefix == QLatin1String("30") || prefix == QLatin1String("36") || prefix == QLatin1String("38"))
            return QStringLiteral("Diner's Club / Carte Blanche");
        if (prefix == QLatin1String("34") || prefix == QLatin1String("37"))
            return QStringLiteral("American Express");
        if (prefix == QLatin1String("31") || prefix == QLatin1String("33") || prefix == QLatin1String("35"))
            return QStringLiteral("JCB");
        return QString();
    }
    case 2:
        return QStringLiteral("Visa");
    case 3:
        return QStringLiteral("MasterCard");
    case 4:
        return QStringLiteral("Discover");
    default:
        return QString();
    }
}

// A becomes 10 and Z becomes 35, so the result can be up to twice as long. Other characters pass
// through unchanged, and IbanMod97 rejects those that are not digits.
QString IbanLettersToDigits(const QString& text) {
    QString result;
    result.reserve(text.size() * 2);
    for (QChar c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            result += QString::number(c.unicode() - 'A' + 10);
        else
            result += c;
    }
    return result;
}

int IbanMod97(const QString& text) {
    QString iban = upperAZ(text);
    const qsizetype marker = iban.indexOf(QLatin1String("IBAN"));
    if (marker >= 0)
        iban.remove(marker, 4);
    // The country letters and check digits move to the end, as the IBAN check requires. The "IBAN"
    // marker has to be gone by now, or it would be moved in their place.
    iban = iban.mid(4) + iban.left(4);
    const QString digits = IbanLettersToDigits(iban);
    // A piece of nine characters at most always fits an int; anything but digits is no number.
    auto pieceValue = [](const QString& piece, int& value) {
        if (piece.isEmpty())
            return false;
        value = 0;
        for (QChar c : piece) {
            if (!isDigit(c))
                return false;
            value = value * 10 + (c.unicode() - '0');
        }
        return true;
    };
    int value = 0;
    // 0 stands for malformed input here and below; IsValidIban accepts only 1, so it cannot pass.
    if (!pieceValue(digits.left(9), value))
        return 0;
    int remainder = value % 97;
    qsizetype position = std::min<qsizetype>(9, digits.size());
    while (position < digits.size()) {
        const QString head = QString::number(remainder);
        // The remainder has one or two digits, so seven or eight new ones join it. For example,
        // 321428291 leaves 70, and the next piece is 70 followed by seven digits, which has the
        // same remainder as the whole number read so far.
        const qsizetype taken = 9 - head.size();
        if (!pieceValue(head + digits.mid(position, taken), value))
            return 0;
        remainder = value % 97;
        position += taken;
    }
    return remainder;
}

bool IsValidIban(const QString& text) {
    QString compact = text;
    // Only blanks are removed; dashes or other separators make the check fail.
    compact.remove(QLatin1Char(' '));
    return IbanMod97(compact) == 1;
}
