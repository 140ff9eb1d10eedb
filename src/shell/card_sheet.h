#pragma once
#include "platform/report.h"

#include <QString>

class QWidget;

// A card's sheet printed or written as PDF, the same on the customer and the article card.
namespace card_sheet {

inline const QString kFailureText = QStringLiteral(
    "Attenzione: non è stato possibile completare la stampa o l'esportazione in PDF della scheda.");

// Prints the sheet through the report engine; a failure shows the failure text in an error box.
void print(const platform::ReportDocument& sheet, QWidget* parent);

// Writes the sheet as `fileName` in the program's folder. A failed write shows the failure text;
// a written file asks whether to open it, and opens it on yes.
void writePdf(const platform::ReportDocument& sheet, const QString& fileName);

} // namespace card_sheet
