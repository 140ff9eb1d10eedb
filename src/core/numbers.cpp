#include "core/numbers.h"

#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// A finite value as sign, decimal digits without leading zeros and the power of ten of the last digit:
// value = (negative ? -1 : 1) * digits * 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// From a scientific text "d.ddde+XX" as std::to_chars writes it.
Decimal decimalFromScientific(const char* begin, const char* end) {
    Decimal d;
    const char* p = begin;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    int pointPos = -1;
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.')
            pointPos = int(d.digits.size());
        else
            d.digits.push_back(*p);
    }
    int exp10 = 0;
    if (p < end && *p == 'e')
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exp10);
    const int fractionDigits = pointPos < 0 ? 0 : int(d.digits.size()) - pointPos;
    d.exponent = exp10 - fractionDigits;
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    if (d.digits == "0") {
        d.negative = false;
        d.exponent = 0;
    }
    return d;
}

// Shortest text that reads back as the same double.
Decimal shortestDecimal(double x) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
    return decimalFromScientific(buffer, result.ptr);
}

Decimal decimalWithPrecision(double x, int significant) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, significant - 1);
    return decimalFromScientific(buffer, result.ptr);
}

QString fixedText(const Decimal& d) {
    std::string s;
    if (d.exponent >= 0) {
        s = d.digits + std::string(d.exponent, '0');
    } else {
        const int fraction = -d.exponent;
        std::string digits = d.digits;
        if (int(digits.size()) <= fraction)
            digits = std::string(fraction - digits.size() + 1, '0') + digits;
        s = digits.substr(0, digits.size() - fraction) + ',' + digits.substr(digits.size() - fraction);
    }
    if (d.negative && d.digits != "0")
        s.insert(s.begin(), '-');
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

double toDouble(const Decimal& d) {
    std::string s = (d.negative ? "-" : "") + d.digits + "e" + std::to_string(d.exponent);
    double value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

void incrementDigits(std::string& digits) {
    int i = int(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') {
        digits[i] = '0';
        --i;
    }
    if (i < 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[i];
}

} // namespace

namespace {

// The number reader over any run of characters, so that a stored field is read without decoding it.
template <typename CharAt> std::optional<double> parseNumberOf(qsizetype size, CharAt at) {
    qsizetype first = 0;
    qsizetype end = size;
    while (first < end && at(first) <= 32)
        ++first;
    while (end > first && at(end - 1) <= 32)
        --end;
    qsizetype i = first;
    const bool negative = i < end && at(i) == '-';
    if (negative)
        ++i;
    // Digits with at most one comma; up to 15 digits the value is their whole number divided by a
    // power of ten, both exact in a double, so the one rounding of the division gives the nearest
    // double as the general reader does.
    std::uint64_t whole = 0;
    int digits = 0;
    int decimals = -1;
    for (qsizetype k = i; k < end; ++k) {
        const char32_t c = at(k);
        if (c >= '0' && c <= '9') {
            whole = whole * 10 + (c - '0');
            ++digits;
            if (decimals >= 0)
                ++decimals;
        } else if (c == ',' && decimals < 0) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
        if (digits > 15)
            break;
    }
    if (digits == 0)
        return std::nullopt;
    if (digits <= 15) {
        constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double value = double(whole) / kPowers[std::max(decimals, 0)];
        return negative ? -value : value;
    }
    std::string s;
    bool comma = false;
    for (; i < end; ++i) {
        const char32_t c = at(i);
        if (c >= '0' && c <= '9') {
            s.push_back(char(c));
        } else if (c == ',' && !comma) {
            s.push_back('.');
            comma = true;
        } else {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    if (result.ec != std::errc() || result.ptr != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace

std::optional<double> parseNumber(const QString& text) {
    return parseNumberOf(text.size(), [&text](qsizetype i) { return char32_t(text.at(i).unicode()); });
}

std::optional<double> parseNumber(QByteArrayView stored) {
    return parseNumberOf(stored.size(),
                         [stored](qsizetype i) { return char32_t(static_cast<unsigned char>(stored[i])); });
}

QString formatNumber(double value) {
    if (!std::isfinite(value))
        return QStringLiteral("0");
    return fixedText(decimalWithPrecision(value, 15));
}

double RoundDecimals(double x, int n) {
    if (!std::isfinite(x))
        return x;
    // A double has no digit beyond the 330th decimal place: more decimals leave it as it is, and
    // keep n + exponent far from overflowing.
    n = std::clamp(n, 0, 400);
    Decimal d = shortestDecimal(x);
    // Scaled by 10^n the value is an integer already: nothing to round.
    if (d.exponent + n >= 0)
        return x;
    const int fraction = -(d.exponent + n);
    std::string digits = d.digits;
    if (int(digits.size()) < fraction)
        digits = std::string(fraction - digits.size(), '0') + digits;
    std::string whole = digits.substr(0, digits.size() - fraction);
    const std::string rest = digits.substr(digits.size() - fraction);
    if (whole.empty())
        whole = "0";
    // floor(y + 0.5): a positive y goes up from one half on; a negative y only beyond one half.
    const bool aboveHalf =
        rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    const bool atLeastHalf = rest[0] >= '5';
    if (d.negative ? aboveHalf : atLeastHalf)
        incrementDigits(whole);
    Decimal result;
    result.negative = d.negative;
    result.digits = whole;
    result.exponent = -n;
    const double rounded = toDouble(result);
    return rounded == 0 ? 0.0 : rounded;
}

QString PadAmountText(const QString& text) {
    QString t = text;
    if (!t.contains(QLatin1Char(',')))
        t += QStringLiteral(",00");
    if (trimText(t) == QStringLiteral(","))
        return QStringLiteral("0,00");
    if (t.startsWith(QLatin1Char(',')))
        t = QLatin1Char('0') + trimText(t);
    if (t.endsWith(QLatin1Char(',')))
        t = trimText(t) + QStringLiteral("00");
    if (t.size() >= 2 && t.at(t.size() - 2) == QLatin1Char(',') && t.back().isDigit())
        t = trimText(t) + QLatin1Char('0');
    return t;
}

QString NormalizeAmount(const QString& text) {
    if (trimText(text).isEmpty())
        return QStringLiteral("0,00");
    const auto value = parseNumber(text);
    if (!value)
        return QStringLiteral("0,00");
    return PadAmountText(formatNumber(RoundDecimals(*value, 4)));
}

QString NormalizeWholeNumber(const QString& text) {
    if (trimText(text).isEmpty())
        return QStringLiteral("0");
    const auto value = parseNumber(text);
    if (!value)
        return QStringLiteral("0");
    const QString result = formatNumber(RoundDecimals(*value, 0));
    if (result == QStringLiteral(",") || result.startsWith(QLatin1Char(',')) ||
        result.endsWith(QLatin1Char(',')))
        return QStringLiteral("0");
    return result;
}
