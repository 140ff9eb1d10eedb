#pragma once
#include <QString>
#include <optional>

// The stock decrease of the article import: the article's new stock and stock value.
namespace sales {

struct StockDecrease {
    QString stock; // shortest number text ("9", "7,5")
    QString value; // cost times the new stock, in cents ("0,00" when the cost cannot be read)
};

// nullopt when the import must be refused with the quantity warning: a quantity that is not a
// positive whole number of at most six digits, a stock that cannot be read, a quantity above the
// stock, or a stock or value that would not fit its 15 characters.
std::optional<StockDecrease> lowerStock(const QString& stock, const QString& cost, const QString& quantity);

// What the quantity box shows once left: empty stays empty, a number is written back rounded to four
// decimals in its shortest form ("1,50" becomes "1,5"), anything else becomes "0".
QString normalizedQuantity(const QString& text);

inline const QString kQuantityWarning = QStringLiteral(
    "Attenzione: la quantità da scaricare non può essere superiore alla giacenza in magazzino.\n\r\n\r"
    "Indicare una quantità inferiore oppure utilizzare il pulsante per importare l'articolo senza aggiornare "
    "la giacenza.");

} // namespace sales
