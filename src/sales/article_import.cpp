/*
 * Works out what a sale leaves in stock, as text ready to be stored. lowerStock reads the quantity
 * strictly through wholeQuantity, while normalizedQuantity is lenient and only tidies what was
 * typed.
 */
#include "sales/article_import.h"

#include "core/numbers.h"
#include "core/text.h"
#include "warehouse/article_prices.h"

namespace sales {
namespace {

constexpr int kStockCapacity = 15;

// Only plain digits pass: "12" gives 12, while "1,5", "+3" and "000" give nothing. The limit of
// six characters keeps toInt far from overflow.
std::optional<int> wholeQuantity(const QString& text) {
    const QString trimmed = trimText(text);
    if (trimmed.isEmpty() || trimmed.size() > 6)
        return std::nullopt;
    for (const QChar c : trimmed)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int quantity = trimmed.toInt();
    if (quantity <= 0)
        return std::nullopt;
    return quantity;
}

} // namespace

std::optional<StockDecrease> lowerStock(const QString& stock, const QString& cost, const QString& quantity) {
    const std::optional<int> sold = wholeQuantity(quantity);
    if (!sold)
        return std::nullopt;
    const std::optional<double> current = parseNumber(trimText(stock));
    // Selling the whole stock is allowed and leaves 0.
    if (!current || *sold > *current)
        return std::nullopt;
    StockDecrease result;
    result.stock = formatNumber(*current - *sold);
    // The value is computed from the new stock's text, so both stored fields agree.
    result.value = warehouse::stockValueText(trimText(cost), result.stock).value_or(QStringLiteral("0,00"));
    if (result.stock.size() > kStockCapacity || result.value.size() > kStockCapacity)
        return std::nullopt;
    return result;
}

QString normalizedQuantity(const QString& text) {
    const QString trimmed = trimText(text);
    if (trimmed.isEmpty())
        return QString();
    const std::optional<double> value = parseNumber(trimmed);
    if (!value)
        return QStringLiteral("0");
    return formatNumber(RoundDecimals(*value, 4));
}

} // namespace sales
