/*
 * Searches an archive, sorts the lines it shows and finds the record behind a chosen line. A scan
 * tests each record on its stored bytes and builds a line only for those kept, then sorts them by
 * precomputed keys. Picking goes the other way: it rebuilds the lines of the listed records until
 * it knows which one matches the chosen text, so it needs the same line builder that made the
 * list.
 */
#include "core/search.h"

#include "core/archive.h"
#include "core/cp1252.h"
#include "core/text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

SearchRule::SearchRule(const std::vector<SearchFilter>& filters) {
    for (const SearchFilter& filter : filters) {
        // Blank filters are skipped, so a rule with no other filter matches every record.
        if (trimText(filter.text).isEmpty())
            continue;
        m_filters.push_back({filter.field, lowerAZ(filter.text)});
        // Windows-1252 decodes every byte to a character of its own, so a filter that fits the code
        // page occurs in the decoded field exactly when its bytes occur in the stored ones. One that
        // does not fit occurs nowhere: it keeps no bytes, and an empty needle never matches.
        const QString& lower = m_filters.back().text;
        // Both vectors grow together, because matches pairs filter and needle by index.
        m_storedNeedles.push_back(fitsCp1252(lower) ? toCp1252(lower) : QByteArray());
    }
}

// All filters must match; the first that fails ends the test.
bool SearchRule::matches(const RecordView& record) const {
    for (std::size_t i = 0; i < m_filters.size(); ++i)
        if (!containsFoldedBytes(trimmedBytes(record.storedBytes(m_filters[i].field)), m_storedNeedles[i]))
            return false;
    return true;
}

// Only narrows the view, without copying; a field of blanks gives an empty one.
QByteArrayView trimmedBytes(QByteArrayView bytes) {
    while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.front()) <= 32)
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.back()) <= 32)
        bytes.chop(1);
    return bytes;
}

bool containsFoldedBytes(QByteArrayView bytes, QByteArrayView lowerNeedle) {
    if (lowerNeedle.isEmpty())
        return false;
    // Negative when the needle is longer than the field, and then the loop does not run.
    const qsizetype last = bytes.size() - lowerNeedle.size();
    // Only A to Z are folded, so "À" and "à" stay different. The needle must already be in lower
    // case: a capital in it matches nothing.
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
    for (qsizetype i = 0; i <= last; ++i) {
        qsizetype j = 0;
        while (j < lowerNeedle.size() && fold(bytes[i + j]) == lowerNeedle[j])
            ++j;
        if (j == lowerNeedle.size())
            return true;
    }
    return false;
}

bool containsFolded(QStringView text, QStringView lowerNeedle) {
    if (lowerNeedle.isEmpty())
        return false;
    const qsizetype last = text.size() - lowerNeedle.size();
    const char16_t first = lowerNeedle.at(0).unicode();
    auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    for (qsizetype i = 0; i <= last; ++i) {
        // Cheap rejection on the first character; the inner loop can then start from the second.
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

namespace {

// The first 64 characters of a line, folded, as numbers that order as the line does; a shorter line
// is padded with zeros. Most comparisons end here, without reaching the text, also in lists whose
// lines begin with a wide padded column shared by many lines (the schedule's reason).
constexpr int kKeyWords = 16;
struct SortItem {
    std::uint64_t key[kKeyWords];
    std::uint32_t index;
};

// Packs four characters into each word, the first in the highest 16 bits, so comparing words
// compares characters from left to right. "ab" gives 0x0041004200000000 in key[0]; the character
// at index 5 goes to key[1], shifted by 32.
SortItem sortItemOf(const QString& text, std::uint32_t index) {
    SortItem item{{}, index};
    const qsizetype n = std::min<qsizetype>(text.size(), 4 * kKeyWords);
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = units[i];
        // Folds to capitals, so "_" (0x5F) sorts after all the letters. The keys decide before
        // listOrderLess is asked, so both must follow the same order.
        if (c >= u'a' && c <= u'z')
            c -= 32;
        item.key[i / 4] |= std::uint64_t(c) << (16 * (3 - i % 4));
    }
    return item;
}

} // namespace

void sortListLines(std::vector<ListLine>& lines) {
    const std::size_t count = lines.size();
    if (count < 2)
        return;
    std::vector<SortItem> items(count);
    for (std::size_t i = 0; i < count; ++i)
        items[i] = sortItemOf(lines[i].text, std::uint32_t(i));
    // Stable, so that equal lines keep the order of the file.
    std::stable_sort(items.begin(), items.end(), [&lines](const SortItem& a, const SortItem& b) {
        for (int k = 0; k < kKeyWords; ++k)
            if (a.key[k] != b.key[k])
                return a.key[k] < b.key[k];
        // Reached only when the keys are equal, for instance when two lines differ after the 64th
        // character.
        return listOrderLess(lines[a.index].text, lines[b.index].text);
    });
    std::vector<ListLine> sorted(count);
    // The texts move only now: the comparison above reads them in lines through the index, so they
    // had to stay in place during the sort.
    for (std::size_t i = 0; i < count; ++i)
        sorted[i] = std::move(lines[items[i].index]);
    lines.swap(sorted);
}

ListScan scanArchive(const QString& archiveName, const RecordLayout& layout, const RecordTest& keep,
                     const LineBuilder& buildLine) {
    ListScan scan;
    try {
        Archive archive(archiveName, layout);
        archive.forEach([&](const RecordView& record, int number) {
            if (keep(record))
                scan.lines.push_back({buildLine(record), number});
        });
        // Closing inside the try makes an ArchiveError from it count as a failed scan too.
        archive.close();
    } catch (const ArchiveError&) {
        scan.failed = true;
    } catch (const StopScan&) {
        scan.stopped = true;
    }
    // Runs after a failure or a stop as well: the lines collected until then are returned sorted,
    // and the flags tell that the list may be incomplete.
    sortListLines(scan.lines);
    return scan;
}

ListScan searchArchive(const QString& archiveName, const RecordLayout& layout, const SearchRule& rule,
                       const LineBuilder& buildLine) {
    return scanArchive(
        archiveName, layout, [&rule](const RecordView& record) { return rule.matches(record); }, buildLine);
}

bool returnPickedRecord(const QString& archiveName, const RecordLayout& layout, const QSet<int>& listed,
                        const LineBuilder& buildLine, const QString& chosenLine, const RecordVisitor& load) {
    const QString chosen = trimText(chosenLine);
    std::optional<Record> picked;
    int pickedNumber = 0;
    try {
        Archive archive(archiveName, layout);
        int lastMatch = 0;
        archive.forEach([&](const RecordView& record, int number) {
            // Each match replaces the one before: if the listed records 4 and 9 give the same
            // line, 9 is picked. Both sides are trimmed, so padding at the ends does not matter.
            if (listed.contains(number) && trimText(buildLine(record)) == chosen)
                lastMatch = number;
        });
        // 0 stands for no match, which relies on record numbers starting above it.
        if (lastMatch > 0) {
            picked = archive.read(lastMatch);
            pickedNumber = lastMatch;
        }
        archive.close();
    } catch (const ArchiveError&) {
        return false;
    } catch (const StopScan&) {
        return false;
    }
    if (!picked)
        return false;
    // Called once the archive is closed and outside the try, so an exception from load reaches the
    // caller instead of turning into false. The view points into picked and is valid only during
    // this call.
    load(picked->view(), pickedNumber);
    return true;
}
