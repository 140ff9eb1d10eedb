/*
 * Builds one-line summaries of a customer record: both public functions pass the record and one
 * field to the same builder, which sets the fixed columns first and that field last, where its
 * length shifts nothing.
 */
#include "customers/customer_lines.h"

#include "core/list_line.h"
#include "customers/customer_record.h"

namespace customers {

namespace {

QString customerLine(const RecordView& record, Field lastPart) {
    return ListLineMaker(record)
        .column(Cliente, 26)
        .text("  Tel. ")
        .column(Recapito, 15)
        .text("  ")
        .column(Occupazione, 25)
        .text("  Prod. ")
        .column(Prodotti, 30)
        .text("  ")
        .whole(lastPart)
        .line();
}

} // namespace

QString customerSearchLine(const RecordView& record) {
    return customerLine(record, Note);
}

QString customerCallBackLine(const RecordView& record) {
    return customerLine(record, Questioni);
}

} // namespace customers
