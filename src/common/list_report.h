#pragma once
#include "platform/report.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class QWidget;

// "Riepilogo dati": the one printed form of every result list. A4 landscape; a title band, the list
// lines as one monospaced block, and a footer with the date of printing. Lines that do not fit on a
// page continue on the next, which repeats the title and the footer.

inline constexpr double kListReportLinePitch = 12.822;

platform::ReportDocument buildListReport(const QString& title, const QStringList& lines,
                                         const QDateTime& printedAt, bool withAuthor = true);

// Builds the report as of now and prints it through the print dialog; there is no preview. A print
// that fails shows kListPrintFailureText in a warning box and returns false; the window stays as it
// was. A cancelled print dialog is no failure.
extern const QString kListPrintFailureText;
bool printListReport(QWidget* parent, const QString& title, const QStringList& lines, bool withAuthor = true);
