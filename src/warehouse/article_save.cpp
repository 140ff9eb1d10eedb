/*
 * Turns the card's texts into amounts that agree with each other, or into the first reason to
 * refuse them. Defaults go in first, then stock and threshold are rounded, then gross price and
 * stock value are derived. This order decides which refusal is given when several apply.
 */
#include "warehouse/article_save.h"

#include "core/text.h"
#include "warehouse/article_prices.h"

namespace warehouse {

namespace {

QString orDefault(const QString& text, const char* fallback) {
    return trimText(text).isEmpty() ? QString::fromLatin1(fallback) : text;
}

} // namespace

std::variant<ArticleAmounts, SaveRefusal> prepareArticleSave(const QString& code,
                                                             const ArticleAmounts& boxes) {
    if (trimText(code).isEmpty())
        return SaveRefusal::MissingCode;
    // The work is done on a copy, so the caller's texts stay as they were on a refusal.
    ArticleAmounts out{orDefault(boxes.stock, "0"),   orDefault(boxes.threshold, "0"),
                       orDefault(boxes.cost, "0,00"), orDefault(boxes.value, "0,00"),
                       orDefault(boxes.net, "0,00"),  orDefault(boxes.rate, "0"),
                       orDefault(boxes.gross, "0,00")};
    const std::optional<QString> stock = wholeNumberText(out.stock);
    const std::optional<QString> threshold = wholeNumberText(out.threshold);
    if (!stock || !threshold)
        return SaveRefusal::UnreadableStock;
    out.stock = *stock;
    out.threshold = *threshold;
    const std::optional<QString> gross = grossPriceText(out.net, out.rate);
    if (!gross)
        return SaveRefusal::UnreadablePrice;
    out.gross = *gross;
    // The stock is already rounded here: cost "2,00" and stock "2,5" give 3 pieces and a value of
    // "6,00".
    const std::optional<QString> value = stockValueText(out.cost, out.stock);
    if (!value)
        return SaveRefusal::UnreadableCost;
    out.value = *value;
    return out;
}

} // namespace warehouse
