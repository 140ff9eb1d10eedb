#pragma once
#include "core/record.h"

#include <QSet>
#include <QString>
#include <functional>
#include <vector>

// The search rule, the scan that fills a result list, and the return of a picked line: one
// mechanism for every search and list window, each giving its archive, layout, filters and line.

// A filter box and the field it looks in.
struct SearchFilter {
    int field;
    QString text;
};

// A line of a result list and the record it was built from.
struct ListLine {
    QString text;
    int record = 0;
};

using LineBuilder = std::function<QString(const RecordView&)>;
using RecordTest = std::function<bool(const RecordView&)>;
using RecordVisitor = std::function<void(const RecordView&, int number)>;

// A record is listed when every filter whose trimmed text is not empty occurs, as typed (only A to
// Z folded), in the trimmed text of its field. A filter of blanks only counts for nothing, so with
// no filter filled every record is listed.
class SearchRule {
public:
    explicit SearchRule(const std::vector<SearchFilter>& filters);

    // The number of filled filters.
    int filledCount() const { return int(m_filters.size()); }
    bool matches(const RecordView& record) const;

private:
    std::vector<SearchFilter> m_filters; // filled ones only, lower-cased
    // The same, as Windows-1252 bytes: records are matched without decoding their fields.
    std::vector<QByteArray> m_storedNeedles;
};

// true when `lowerNeedle` (already lower-cased A to Z) occurs in the text lower-cased A to Z.
bool containsFolded(QStringView text, QStringView lowerNeedle);
// The same over Windows-1252 bytes.
bool containsFoldedBytes(QByteArrayView bytes, QByteArrayView lowerNeedle);
// The bytes without those of code 32 or lower at either end, as trimming does to the text.
QByteArrayView trimmedBytes(QByteArrayView bytes);

// Puts lines in the order of result lists; equal lines keep their order.
void sortListLines(std::vector<ListLine>& lines);

// Thrown by a record test (or a line builder) to end a scan at this record, as a list does at a
// record whose date or number does not read: the lines gathered before it stay.
struct StopScan {};

// The lines of the records that pass the test, read in file order and sorted. A failed access
// leaves `failed` set, a StopScan `stopped`; both keep, sorted, the lines read before. The archive is
// a file name in the program's folder or a full path (core/archive.h).
struct ListScan {
    std::vector<ListLine> lines;
    bool failed = false;
    bool stopped = false;
};
ListScan scanArchive(const QString& archiveName, const RecordLayout& layout, const RecordTest& keep,
                     const LineBuilder& buildLine);

// The search of a search window: the scan with the search rule. The archive is created empty when
// it is missing.
ListScan searchArchive(const QString& archiveName, const RecordLayout& layout, const SearchRule& rule,
                       const LineBuilder& buildLine);

// The return of a double-clicked line: re-reads the archive and runs `load` once with the last
// record, in file order, among the `listed` ones whose rebuilt line equals the chosen line (both
// trimmed). A record the window did not list never loads. On a failed access nothing is loaded.
// true when a record was loaded.
bool returnPickedRecord(const QString& archiveName, const RecordLayout& layout, const QSet<int>& listed,
                        const LineBuilder& buildLine, const QString& chosenLine, const RecordVisitor& load);
