#pragma once
#include <QString>
#include <variant>

// What the article card's Save checks and works out before it writes: the ordered steps, the first
// refusal stopping the save with nothing written and no box changed.
namespace warehouse {

// The texts of the card's number boxes.
struct ArticleAmounts {
    QString stock;     // txtGiacenza
    QString threshold; // txtSottoscorta
    QString cost;      // txtCosto
    QString value;     // txtValore
    QString net;       // txtPrezzo
    QString rate;      // txtPercIva
    QString gross;     // txtPrezzo_con_Iva
    bool operator==(const ArticleAmounts&) const = default;
};

enum class SaveRefusal {
    MissingCode,     // the code is blank
    UnreadableStock, // stock or threshold is not a number
    UnreadablePrice, // net price or rate is not a number
    UnreadableCost,  // the cost is not a number
};

// Empty boxes take their defaults, stock and threshold are rounded to whole numbers, the gross
// price is worked out from net price and rate and the stock value from cost and stock.
std::variant<ArticleAmounts, SaveRefusal> prepareArticleSave(const QString& code,
                                                             const ArticleAmounts& boxes);

// The warning of each refusal but UnreadableStock, which shows the archive error.
inline const QString kMissingCodeText =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo.");
inline const QString kUnreadablePriceText =
    QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA "
                   "prima di premere il pulsante Calcola.");
inline const QString kUnreadableNetPriceText =
    QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e "
                   "l'aliquota IVA prima di premere il pulsante Scorpora.");
inline const QString kUnreadableCostText =
    QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo e la giacenza "
                   "prima di premere il pulsante Salva.");

} // namespace warehouse
