#include "staff/staff_lines.h"

#include "core/list_line.h"
#include "staff/staff_record.h"
#include "staff/staff_rules.h"

namespace staff {

namespace {

// Surname, one blank and name, each trimmed on its own.
QString fullName(const RecordView& record) {
    return record.trimmed(Cognome) + QLatin1Char(' ') + record.trimmed(Nome);
}

} // namespace

QString staffSearchLine(const RecordView& record) {
    return ListLineMaker(record)
        .column(fullName(record), 28)
        .text("  C.F. ")
        .column(CodFisc, 16)
        .text("  Mans. ")
        .column(Codice, 24)
        .text("  Tel. ")
        .column(Recapito, 14)
        .text("  Note: ")
        .whole(Note)
        .line();
}

QString renewalLine(const RecordView& record) {
    return ListLineMaker(record)
        .column(fullName(record), 30)
        .text("  Tel. ")
        .column(Recapito, 12)
        .text("  Scad. ")
        .column(Scadenza, 10)
        .text(QStringLiteral("  Tot. € "))
        .column(Totale, 12)
        .text(QStringLiteral("  Rata: € "))
        .column(Rata, 12)
        .text("  Tipo: ")
        .whole(Acquisto)
        .line();
}

ListScan dueForRenewal(const QDate& today) {
    const auto isDue = [today](const RecordView& record) {
        return isDueForRenewal(record.trimmed(Scadenza), record.trimmed(Preavviso), today).value_or(false);
    };
    return scanArchive(kArchiveName, kLayout, isDue, &renewalLine);
}

} // namespace staff
