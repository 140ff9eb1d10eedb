/*
 * Builds the text lines that the staff search and the renewal list show, and picks the records for
 * the latter. dueForRenewal hands the archive scan a test and a line maker; the test passes the
 * stored bytes of two fields to the rule in staff_rules.
 */
#include "staff/staff_lines.h"

#include "core/list_line.h"
#include "staff/staff_record.h"
#include "staff/staff_rules.h"

namespace staff {

QString staffSearchLine(const RecordView& record) {
    return ListLineMaker(record)
        .joined(Cognome, Nome, 28)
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
        .joined(Cognome, Nome, 30)
        .text("  Tel. ")
        .column(Recapito, 12)
        .text("  Scad. ")
        .column(Scadenza, 10)
        // "€" is the byte 0x80 in Windows-1252, as the line is built.
        .text("  Tot. \x80 ")
        .column(Totale, 12)
        .text("  Rata: \x80 ")
        .column(Rata, 12)
        .text("  Tipo: ")
        .whole(Acquisto)
        .line();
}

bool isDueForRenewal(const RecordView& record, const QDate& today) {
    // An unreadable expiry or warning comes back as nullopt, which counts here as not due.
    return isDueForRenewal(record.storedBytes(Scadenza), record.storedBytes(Preavviso), today)
        .value_or(false);
}

ListScan dueForRenewal(const QDate& today) {
    // The lambda holds its own copy of today, so one date serves the whole scan.
    return scanArchive(
        kArchiveName, kLayout, [today](const RecordView& record) { return isDueForRenewal(record, today); },
        &renewalLine);
}

} // namespace staff
