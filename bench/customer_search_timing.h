#pragma once
#include <QString>
#include <vector>

// The customer search as the benchmark times it: scan "Clienti.pro", keep the records that every
// filled filter matches, build their result lines and sort them. Point searchCustomersForBench at
// the program's own search once the search window's logic is in place.

struct BenchFilter {
    int field;
    QString text;
};

struct BenchLine {
    QString line;
    int record;
};

std::vector<BenchLine> searchCustomersForBench(const std::vector<BenchFilter>& filters);
