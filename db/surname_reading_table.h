// The surname readings: each surname of the surname table with the reading it has as a
// surname (单 shàn, 尉迟 yù chí) and the element that reading gives each of its characters.
// Texts are GBK.
//
// Threads: a SurnameReadingTable serves one thread at a time (its lookup statement is kept
// between calls); tables on different threads may read at once. Rows are the caller's.
#pragma once

#include <optional>
#include <string>

#include "db/name_database.h"
#include "db/row_reading.h"

namespace langyue {

struct SurnameReadingRow {
    // 读音: toned syllables separated by blanks, one per character; two accepted readings
    // separated by "/" ("qín/tán").
    std::string reading;
    std::string elements;  // 五行属性: one element per character
};

class SurnameReadingTable {
public:
    explicit SurnameReadingTable(NameDatabase& db = name_database());

    // The first row of a surname (GBK); none without one.
    std::optional<SurnameReadingRow> find(const std::string& surname) const;

private:
    mutable PreparedLookup lookup_;
};

}  // namespace langyue
