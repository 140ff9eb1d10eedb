#pragma once
#include <QStringList>

// The help pages of the article card and of the warehouse export.
namespace warehouse {

inline const QString kArticleHelpTitle = QStringLiteral("Applicazione Magazzino Prodotti e Servizi.");
QStringList articleHelpParagraphs();

inline const QString kExportHelpTitle =
    QStringLiteral("Esportazione archivio prodotti e servizi in Microsoft Excel.");
QStringList exportHelpParagraphs();

} // namespace warehouse
