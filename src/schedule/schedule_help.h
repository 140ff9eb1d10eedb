/*
 * Declares the titles and paragraph lists of the schedule's help; the titles are inline constants,
 * so the sources that include them share one object each.
 */
#pragma once
#include <QString>
#include <QStringList>

// The help pages of the schedule's windows.
namespace schedule {

inline const QString kScheduleHelpTitle = QStringLiteral("Applicazione Scadenzario e Appuntamenti.");
QStringList scheduleHelpParagraphs();

// Differs from the next title by one letter, "o" against "e".
inline const QString kImminentHelpTitle = QStringLiteral("Visualizzazione scadenze o appuntamenti.");
inline const QString kDayMonthHelpTitle = QStringLiteral("Visualizzazione scadenze e appuntamenti.");
QStringList viewHelpParagraphs();

inline const QString kYearExportHelpTitle =
    QStringLiteral("Esportazione Scadenzario e appuntamenti in Microsoft Excel.");
QStringList yearExportHelpParagraphs();

} // namespace schedule
