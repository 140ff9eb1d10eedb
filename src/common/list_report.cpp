#include "common/list_report.h"

#include "platform/report.h"

// Stand-in until the list report lands: the print goes through, with no pages yet.
void printListReport(QWidget* parent, const QString& title, const QStringList& lines) {
    Q_UNUSED(lines);
    platform::ReportDocument document;
    document.name = QStringLiteral("Riepilogo dati");
    document.title = title;
    platform::printReport(document, parent);
}
