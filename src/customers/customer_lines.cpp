#include "customers/customer_lines.h"

#include "common/text.h"
#include "customers/customer_record.h"

namespace customers {

namespace {

QString customerLine(const RecordView& record, Field lastPart) {
    QString line;
    line.reserve(26 + 7 + 15 + 2 + 25 + 8 + 30 + 2 + 250);
    line += padOrCut(record.trimmed(Cliente), 26);
    line += QLatin1String("  Tel. ");
    line += padOrCut(record.trimmed(Recapito), 15);
    line += QLatin1String("  ");
    line += padOrCut(record.trimmed(Occupazione), 25);
    line += QLatin1String("  Prod. ");
    line += padOrCut(record.trimmed(Prodotti), 30);
    line += QLatin1String("  ");
    line += record.trimmed(lastPart);
    return line;
}

} // namespace

QString customerSearchLine(const RecordView& record) {
    return customerLine(record, Note);
}

QString customerCallBackLine(const RecordView& record) {
    return customerLine(record, Questioni);
}

} // namespace customers
