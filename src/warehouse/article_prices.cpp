/*
 * Does the warehouse sums from text to text. Each function reads its boxes through readBox and
 * gives up with no result if one can't be read; money then leaves through centsText, while stock
 * totals and whole numbers go straight to formatNumber. The low-stock test stands apart and reads
 * its texts without readBox.
 */
#include "warehouse/article_prices.h"

#include "core/numbers.h"
#include "core/text.h"

namespace warehouse {

namespace {

std::optional<double> readBox(const QString& text) {
    if (trimText(text).isEmpty())
        return 0.0;
    return parseNumber(text);
}

// The value passes through its 15-digit text before it is rounded to cents, then gets two decimals.
QString centsText(double value) {
    const QString text = formatNumber(value);
    const std::optional<double> reread = parseNumber(text);
    // A text that can't be read back is padded as it is, without rounding to cents.
    if (!reread)
        return PadAmountText(text);
    return PadAmountText(formatNumber(RoundDecimals(*reread, 2)));
}

} // namespace

std::optional<QString> grossPriceText(const QString& netPrice, const QString& rate) {
    const std::optional<double> net = readBox(netPrice);
    const std::optional<double> percent = readBox(rate);
    if (!net || !percent)
        return std::nullopt;
    // Net 10 at 22 gives 10 * 22 / 100 = 2.2, so the gross is 12.2.
    const double vat = *net * *percent / 100;
    return centsText(*net + vat);
}

std::optional<NetPrice> netPriceTexts(const QString& grossPrice, const QString& rate) {
    const std::optional<double> gross = readBox(grossPrice);
    const std::optional<double> percent = readBox(rate);
    if (!gross || !percent)
        return std::nullopt;
    // Gross 12.2 at 22 gives 1220 / 122 = 10. An empty rate counts as 0 and leaves the price as it
    // was.
    return NetPrice{centsText(*gross * 100 / (*percent + 100)), formatNumber(*percent)};
}

std::optional<QString> stockValueText(const QString& cost, const QString& stock) {
    const std::optional<double> c = readBox(cost);
    const std::optional<double> q = readBox(stock);
    if (!c || !q)
        return std::nullopt;
    return centsText(*c * *q);
}

std::optional<QString> wholeNumberText(const QString& text) {
    const std::optional<double> value = readBox(text);
    if (!value)
        return std::nullopt;
    return formatNumber(RoundDecimals(*value, 0));
}

std::optional<QString> stockTotalText(const QString& stock, const QString& quantity, StockChange change) {
    const std::optional<double> s = readBox(stock);
    const std::optional<double> q = readBox(quantity);
    if (!s || !q)
        return std::nullopt;
    return formatNumber(change == StockChange::Add ? *s + *q : *s - *q);
}

} // namespace warehouse

bool warehouse::isLowStock(const QString& stock, const QString& threshold) {
    // The rule that a blank counts as zero is not applied here.
    const std::optional<double> s = parseNumber(stock);
    const std::optional<double> t = parseNumber(threshold);
    return s && t && *s <= *t;
}
