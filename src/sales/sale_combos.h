#pragma once
#include <QStringList>

class QComboBox;

// The date and time combos of the sale card and the quick sale.
namespace sales {

QStringList numberItems(int first, int last); // "01" .. "31", "00" .. "59"

// Leaving the combo empties a text that, trimmed, is not exactly one of its items (case counts).
void emptyUnlistedTextOnExit(QComboBox* combo);

} // namespace sales
