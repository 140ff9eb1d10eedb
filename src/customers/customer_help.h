#pragma once
#include <QStringList>

namespace customers {

// The help page of the customer card.
inline const QString kCustomerHelpTitle = QStringLiteral("Applicazione Anagrafica Clienti.");
QStringList customerHelpParagraphs();

} // namespace customers
