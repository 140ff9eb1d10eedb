/*
 * Reads an archive from start to end to build sorted result lines, and later finds the record
 * behind a chosen line. searchArchive turns a SearchRule into the test that scanArchive applies to
 * each record. returnPickedRecord makes a second pass, rebuilding the lines with the same builder,
 * so that builder must give the same text for the same record both times. Archive errors are
 * caught here and reported through the result.
 */
#include "common/search.h"

#include "common/archive.h"
#include "common/text.h"

#include <algorithm>
#include <optional>

namespace {

// Folds only A to Z by adding 32 ('A' 65 becomes 'a' 97); accented letters such as 'È' keep their
// case.
void lowerInPlace(QString& text) {
    for (QChar& c : text)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
}

// Cuts characters up to code 32 at both ends without copying; the view is valid only while `text`
// lives.
QStringView trimmedView(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

// A blank filter is dropped, but a kept one is stored untrimmed, so spaces typed around a word
// count in the comparison.
SearchRule::SearchRule(const std::vector<SearchFilter>& filters) {
    for (const SearchFilter& filter : filters)
        if (!trimText(filter.text).isEmpty())
            m_filters.push_back({filter.field, lowerAZ(filter.text)});
}

// Every filter must be found in its field; with no filters left, each record matches.
bool SearchRule::matches(const RecordView& record) const {
    for (const SearchFilter& filter : m_filters) {
        QString value = record.text(filter.field);
        lowerInPlace(value);
        if (!trimmedView(value).contains(filter.text))
            return false;
    }
    return true;
}

bool containsFolded(QStringView text, QStringView lowerNeedle) {
    if (lowerNeedle.isEmpty())
        return false;
    // Negative when the needle is longer than the text, so the loop does not run. For "Vite M6"
    // and "m6" it is 7 - 2 = 5, and the match is at 5.
    const qsizetype last = text.size() - lowerNeedle.size();
    const char16_t first = lowerNeedle.at(0).unicode();
    auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    for (qsizetype i = 0; i <= last; ++i) {
        if (fold(text.at(i).unicode()) != first)
            continue;
        qsizetype j = 1;
        while (j < lowerNeedle.size() && fold(text.at(i + j).unicode()) == lowerNeedle.at(j).unicode())
            ++j;
        if (j == lowerNeedle.size())
            return true;
    }
    return false;
}

void sortListLines(std::vector<ListLine>& lines) {
    // A stable sort keeps lines that compare equal in the order the archive gave them.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const ListLine& a, const ListLine& b) { return listOrderLess(a.text, b.text); });
}

ListScan scanArchive(const QString& archiveName, const RecordLayout& layout, const RecordTest& keep,
                     const LineBuilder& buildLine) {
    ListScan scan;
    try {
        Archive archive(archiveName, layout);
        scan.lines.reserve(std::size_t(archive.count()));
        archive.forEach([&](const RecordView& record, int number) {
            if (keep(record))
                scan.lines.push_back({buildLine(record), number});
        });
        // Inside the try, so an ArchiveError on closing also sets `failed`. Lines collected before
        // an error are still sorted and returned.
        archive.close();
    } catch (const ArchiveError&) {
        scan.failed = true;
    }
    sortListLines(scan.lines);
    return scan;
}

ListScan searchArchive(const QString& archiveName, const RecordLayout& layout, const SearchRule& rule,
                       const LineBuilder& buildLine) {
    return scanArchive(
        archiveName, layout, [&rule](const RecordView& record) { return rule.matches(record); }, buildLine);
}

// Two listed records can give the same line; the last one wins. If records 4 and 9 both match, 9
// is loaded. Checking `listed` first leaves out records that were not in the list, even if their
// text is equal.
bool returnPickedRecord(const QString& archiveName, const RecordLayout& layout, const QSet<int>& listed,
                        const LineBuilder& buildLine, const QString& chosenLine, const RecordVisitor& load) {
    const QString chosen = trimText(chosenLine);
    std::optional<Record> picked;
    int pickedNumber = 0;
    try {
        Archive archive(archiveName, layout);
        int lastMatch = 0;
        archive.forEach([&](const RecordView& record, int number) {
            if (listed.contains(number) && trimText(buildLine(record)) == chosen)
                lastMatch = number;
        });
        if (lastMatch > 0) {
            picked = archive.read(lastMatch);
            pickedNumber = lastMatch;
        }
        archive.close();
    } catch (const ArchiveError&) {
        return false;
    }
    if (!picked)
        return false;
    // Runs after the archive is closed and outside the try, so an ArchiveError thrown by `load`
    // reaches the caller instead of becoming false.
    load(picked->view(), pickedNumber);
    return true;
}
