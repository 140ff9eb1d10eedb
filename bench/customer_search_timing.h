#pragma once
#include <QByteArray>
#include <QString>
#include <cstdlib>
#include <memory>
#include <vector>

// The customer search as the benchmark times it: scan "Clienti.pro", keep the records that every
// filled filter matches, build their result lines and sort them in list order. Point
// searchCustomersForBench at the program's own search once the search window's logic is in place.
//
// It works on the archive's bytes: a field is matched and copied into its line without being
// decoded (Windows-1252 has one byte per character, so widths count bytes), and lines are ordered
// through a table of ranks of the code page (a to z count as A to Z, every other character by its
// code). Lines are sorted in batches on other threads while the scan goes on, then merged. A line
// is decoded into text only when it is shown.

struct BenchFilter {
    int field;
    QString text;
};

struct BenchResult {
    struct Line {
        quint64 prefix; // the ranks of the first eight characters, for quick comparisons
        const char* bytes;
        int length;
        int record;
    };
    std::vector<Line> lines; // in list order
    QString line(std::size_t i) const;

    struct FreeArena {
        void operator()(char* bytes) const { std::free(bytes); }
    };
    using Arena = std::unique_ptr<char, FreeArena>;
    std::vector<Arena> storage; // the bytes the lines point into
};

BenchResult searchCustomersForBench(const std::vector<BenchFilter>& filters);
