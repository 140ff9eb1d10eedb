#pragma once
#include <QString>
#include <QStringList>

// The help pages of the staff card and of the staff export.
namespace staff {

inline const QString kStaffHelpTitle = QStringLiteral("Applicazione Operatori e Agenti.");
QStringList staffHelpParagraphs();

inline const QString kStaffExportHelpTitle =
    QStringLiteral("Esportazione archivio operatori e agenti in Microsoft Excel.");
QStringList staffExportHelpParagraphs();

} // namespace staff
