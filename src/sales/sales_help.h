#pragma once
#include <QStringList>

// The help topics of the sales register.
namespace sales {

QStringList yearMenuHelpParagraphs();
QStringList saleCardHelpParagraphs();
QStringList salesListHelpParagraphs();
QStringList registerExportHelpParagraphs();

} // namespace sales
