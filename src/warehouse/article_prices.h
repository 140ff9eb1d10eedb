#pragma once
#include <QString>
#include <optional>

// The price and stock arithmetic of the warehouse, on the texts of the boxes ("," as decimal
// separator). A text that is empty once trimmed counts as zero; a text that is not a number gives
// no result. Results are number texts as the boxes show them.
namespace warehouse {

// The price with VAT from the net price and the rate, rounded to cents ("12,20").
std::optional<QString> grossPriceText(const QString& netPrice, const QString& rate);

// The net price from the price with VAT and the rate, rounded to cents, and the rate as read back
// ("05" becomes "5").
struct NetPrice {
    QString net;
    QString rate;
};
std::optional<NetPrice> netPriceTexts(const QString& grossPrice, const QString& rate);

// The value of the stock: cost times stock, rounded to cents. The sales article import applies the
// same rule to the record whose stock it lowers.
std::optional<QString> stockValueText(const QString& cost, const QString& stock);

// A stock or threshold rounded to a whole number ("2,5" becomes "3").
std::optional<QString> wholeNumberText(const QString& text);

// The stock dialog's total: the stock plus or minus the quantity, unrounded, possibly below zero.
enum class StockChange { Add, Subtract };
std::optional<QString> stockTotalText(const QString& stock, const QString& quantity, StockChange change);

} // namespace warehouse

namespace warehouse {

// The low-stock rule: listed when the stock is not above the threshold. A stock or threshold that
// is not a number is never listed.
bool isLowStock(const QString& stock, const QString& threshold);

} // namespace warehouse
