#include "customer_search_timing.h"

#include "common/archive.h"
#include "common/cp1252.h"
#include "common/text.h"
#include "customers/customer_record.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <future>
#include <string.h>
#include <sys/mman.h>

namespace {

using Line = BenchResult::Line;
using Lines = std::vector<Line>;

// For every byte, the place of its character in the list order: a to z count as A to Z, every
// other character by its code. Ranks start at 1; 0 stands for "past the end of the line".
const std::array<quint8, 256>& orderRanks() {
    static const std::array<quint8, 256> ranks = [] {
        std::array<char16_t, 256> folded{};
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            char16_t code = fromCp1252(&byte, 1).at(0).unicode();
            if (code >= 'a' && code <= 'z')
                code -= 32;
            folded[std::size_t(b)] = code;
        }
        std::array<char16_t, 256> sorted = folded;
        std::sort(sorted.begin(), sorted.end());
        const auto last = std::unique(sorted.begin(), sorted.end());
        std::array<quint8, 256> result{};
        for (std::size_t b = 0; b < 256; ++b)
            result[b] = quint8(1 + (std::lower_bound(sorted.begin(), last, folded[b]) - sorted.begin()));
        return result;
    }();
    return ranks;
}

struct FieldBytes {
    const char* data;
    int size;
};

// The stored value, trimmed: in Windows-1252 the bytes up to 32 are exactly the characters up to 32.
FieldBytes trimmedBytes(const RecordLayout& layout, const char* record, int field) {
    const char* stored = record + layout.offset(field);
    int size = std::min<int>(static_cast<unsigned char>(stored[0]), layout.capacity(field));
    const char* data = stored + 1;
    while (size > 0 && static_cast<unsigned char>(data[0]) <= 32) {
        ++data;
        --size;
    }
    while (size > 0 && static_cast<unsigned char>(data[size - 1]) <= 32)
        --size;
    return {data, size};
}

bool lessInListOrder(const Line& a, const Line& b) {
    if (a.prefix != b.prefix)
        return a.prefix < b.prefix;
    const std::array<quint8, 256>& rank = orderRanks();
    const auto* x = reinterpret_cast<const unsigned char*>(a.bytes);
    const auto* y = reinterpret_cast<const unsigned char*>(b.bytes);
    const int common = std::min(a.length, b.length);
    int i = std::min(common, 8);
    while (i < common) {
        // Skip equal bytes eight at a time, then weigh the first ones that differ.
        if (i + 8 <= common) {
            quint64 u, v;
            std::memcpy(&u, x + i, 8);
            std::memcpy(&v, y + i, 8);
            if (u == v) {
                i += 8;
                continue;
            }
            i += std::countr_zero(u ^ v) / 8;
        } else if (x[i] == y[i]) {
            ++i;
            continue;
        }
        if (rank[x[i]] != rank[y[i]])
            return rank[x[i]] < rank[y[i]];
        ++i;
    }
    if (a.length != b.length)
        return a.length < b.length;
    return a.record < b.record; // equal lines keep the file's order
}

// Sorts in list order on several threads: lines are dealt into buckets between splitters taken
// from a sample, and each bucket is sorted on its own. No two lines are equal (the record number
// decides), so every line has exactly one bucket.
Lines sortLines(Lines lines) {
    constexpr std::size_t kBuckets = 8;
    if (lines.size() < 16384) {
        std::sort(lines.begin(), lines.end(), lessInListOrder);
        return lines;
    }
    Lines sample;
    const std::size_t step = lines.size() / 1024;
    for (std::size_t i = 0; i < lines.size(); i += step)
        sample.push_back(lines[i]);
    std::sort(sample.begin(), sample.end(), lessInListOrder);
    Lines splitters;
    for (std::size_t k = 1; k < kBuckets; ++k)
        splitters.push_back(sample[sample.size() * k / kBuckets]);

    // Each thread deals one slice of the lines into the buckets.
    std::vector<std::array<Lines, kBuckets>> dealt(kBuckets);
    std::vector<std::future<void>> work;
    for (std::size_t t = 0; t < kBuckets; ++t)
        work.push_back(std::async(std::launch::async, [&, t] {
            const std::size_t first = lines.size() * t / kBuckets;
            const std::size_t last = lines.size() * (t + 1) / kBuckets;
            for (std::size_t i = first; i < last; ++i) {
                const std::size_t bucket = std::size_t(
                    std::upper_bound(splitters.begin(), splitters.end(), lines[i], lessInListOrder) -
                    splitters.begin());
                dealt[t][bucket].push_back(lines[i]);
            }
        }));
    for (std::future<void>& done : work)
        done.get();

    // Each thread gathers one bucket from every slice, sorts it and puts it in its place.
    std::array<std::size_t, kBuckets + 1> starts{};
    for (std::size_t b = 0; b < kBuckets; ++b) {
        starts[b + 1] = starts[b];
        for (std::size_t t = 0; t < kBuckets; ++t)
            starts[b + 1] += dealt[t][b].size();
    }
    work.clear();
    for (std::size_t b = 0; b < kBuckets; ++b)
        work.push_back(std::async(std::launch::async, [&, b] {
            auto at = lines.begin() + qsizetype(starts[b]);
            for (std::size_t t = 0; t < kBuckets; ++t)
                at = std::copy(dealt[t][b].begin(), dealt[t][b].end(), at);
            std::sort(lines.begin() + qsizetype(starts[b]), lines.begin() + qsizetype(starts[b + 1]),
                      lessInListOrder);
        }));
    for (std::future<void>& done : work)
        done.get();
    return lines;
}

constexpr std::size_t kArenaSize = std::size_t(2) << 20;
// The longest line: the four cut parts, the fixed texts and a whole note.
constexpr int kLongestLine = 26 + 7 + 15 + 2 + 25 + 8 + 30 + 2 + 250;

// Room for lines. Fresh memory costs a page fault per page on first touch, which for the lines of
// 100,000 customers is a good part of the search; in large pages it is a few faults.
BenchResult::Arena newArena() {
    void* memory = std::aligned_alloc(kArenaSize, kArenaSize);
    if (!memory)
        throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
    madvise(memory, kArenaSize, MADV_HUGEPAGE);
#endif
    return BenchResult::Arena(static_cast<char*>(memory));
}

} // namespace

QString BenchResult::line(std::size_t i) const {
    return fromCp1252(lines[i].bytes, lines[i].length);
}

BenchResult searchCustomersForBench(const std::vector<BenchFilter>& filters) {
    using namespace customers;
    // Filters made of blanks count for nothing; the others are compared as typed, lower-cased.
    struct ActiveFilter {
        int field;
        QByteArray bytes;
    };
    std::vector<ActiveFilter> active;
    bool impossible = false;
    for (const BenchFilter& filter : filters) {
        if (trimText(filter.text).isEmpty())
            continue;
        const QString lowered = lowerAZ(filter.text);
        // A character outside the code page occurs in no stored field.
        impossible = impossible || !fitsCp1252(lowered);
        active.push_back({filter.field, toCp1252(lowered)});
    }

    const std::array<quint8, 256>& rank = orderRanks();
    BenchResult result;
    Lines lines;
    char* out = nullptr;
    const char* arenaEnd = nullptr;
    Archive archive(kArchiveName, kLayout);
    if (active.empty())
        lines.reserve(std::size_t(archive.count()));
    archive.forEach([&](const RecordView& record, int number) {
        if (impossible)
            return;
        const char* base = record.bytes();
        for (const ActiveFilter& filter : active) {
            const FieldBytes field = trimmedBytes(kLayout, base, filter.field);
            char lowered[256];
            for (int i = 0; i < field.size; ++i)
                lowered[i] =
                    field.data[i] >= 'A' && field.data[i] <= 'Z' ? char(field.data[i] + 32) : field.data[i];
            if (!memmem(lowered, std::size_t(field.size), filter.bytes.constData(),
                        std::size_t(filter.bytes.size())))
                return;
        }
        if (arenaEnd - out < kLongestLine) {
            result.storage.push_back(newArena());
            out = result.storage.back().get();
            arenaEnd = out + kArenaSize;
        }
        char* const start = out;
        const auto part = [&](int field, int width) {
            const FieldBytes value = trimmedBytes(kLayout, base, field);
            const int copied = std::min(value.size, width);
            std::memcpy(out, value.data, std::size_t(copied));
            std::memset(out + copied, ' ', std::size_t(width - copied));
            out += width;
        };
        const auto text = [&](const char* literal, int size) {
            std::memcpy(out, literal, std::size_t(size));
            out += size;
        };
        part(Cliente, 26);
        text("  Tel. ", 7);
        part(Recapito, 15);
        text("  ", 2);
        part(Occupazione, 25);
        text("  Prod. ", 8);
        part(Prodotti, 30);
        text("  ", 2);
        const FieldBytes note = trimmedBytes(kLayout, base, Note);
        text(note.data, note.size);

        Line line{0, start, int(out - start), number};
        for (int i = 0; i < 8; ++i)
            line.prefix =
                (line.prefix << 8) | (i < line.length ? rank[static_cast<unsigned char>(start[i])] : 0);
        lines.push_back(line);
    });
    archive.close();
    result.lines = sortLines(std::move(lines));
    return result;
}
