/*
 * Turns one record into one line of text by chaining captions and fields through ListLineMaker, in
 * the order they appear on the line. A changed caption, width or order changes the text by which a
 * chosen line is looked up again.
 */
#include "sales/sale_lines.h"

#include "core/list_line.h"
#include "sales/sale_record.h"
#include "warehouse/article_record.h"

namespace sales {

QString saleSearchLine(const RecordView& sale) {
    return ListLineMaker(sale)
        .text("Data: ")
        .column(DataRit, 10)
        .text("  Ora: ")
        .column(OraRit, 5)
        .text("  Cod. art. ")
        .column(Codice, 22)
        .text("  Cliente: ")
        .column(Cliente, 30)
        .text("  CF: ")
        .column(CodFisc, 16)
        .text("  Tel. ")
        .whole(Recapito)
        .line();
}

QString customerTotalLine(const RecordView& sale) {
    return ListLineMaker(sale)
        .text("Data: ")
        .column(DataRit, 10)
        .text("  Ora: ")
        .column(OraRit, 5)
        .text("  Cod. art. ")
        .column(Codice, 20)
        .text(QStringLiteral("  € "))
        .column(Importo, 12)
        .text("  Tipo: ")
        .column(Tipologia, 25)
        .text("  ")
        .whole(Descrizione)
        .line();
}

// The `warehouse::` prefix is needed: a bare Codice or Descrizione here would name the sale's
// field and so index the wrong layout.
QString articleImportLine(const RecordView& article) {
    return ListLineMaker(article)
        .column(warehouse::Codice, 30)
        .text("  ")
        .column(warehouse::Descrizione, 45)
        .text("  Prezzo: ")
        .column(warehouse::Prezzo, 15)
        .text("  Giacenza: ")
        .whole(warehouse::Giacenza)
        .line();
}

} // namespace sales
