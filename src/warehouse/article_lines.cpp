/*
 * Builds an article's list line by chaining columns on a ListLineMaker, after measuring the stored
 * brand to decide how much room the model gets.
 */
#include "warehouse/article_lines.h"

#include "core/list_line.h"
#include "warehouse/article_record.h"

namespace warehouse {

namespace {

constexpr int kBrandModelWidth = 40;

// Counts bytes, dropping those up to 32 at both ends. The cast keeps bytes above 127 from
// comparing as negative where char is signed.
int trimmedLength(QByteArrayView bytes) {
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && static_cast<unsigned char>(bytes[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(bytes[end - 1]) <= 32)
        --end;
    return int(end - begin);
}

} // namespace

QString articleSearchLine(const RecordView& record) {
    ListLineMaker line(record);
    line.column(Codice, 30).text("  ");
    // Brand, one blank and model share one column of 40, each trimmed on its own.
    const int brand = trimmedLength(record.storedBytes(Marca));
    if (brand >= kBrandModelWidth) {
        line.column(Marca, kBrandModelWidth);
    } else {
        // A brand of 6 bytes leaves 40 - 6 - 1 = 33 for the model; an empty brand still gets the
        // blank and leaves 39.
        line.column(Marca, brand).text(" ").column(Modello, kBrandModelWidth - brand - 1);
    }
    return line.text("  Costo: ")
        .column(Costo, 12)
        .text("  Giacenza: ")
        .column(Giacenza, 12)
        .text("  Note: ")
        .whole(Note)
        .line();
}

} // namespace warehouse
