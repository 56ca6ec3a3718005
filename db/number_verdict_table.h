// The verdicts of the grid numbers (八一灵动数): one row per number from 1 to 81, with its
// verdict word and the texts the name report shows. Every text is GBK.
//
// Threads: a NumberVerdictTable serves one thread at a time (its lookup statement is kept
// between calls); tables on different threads may read at once. Rows are the caller's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "db/name_database.h"
#include "db/row_reading.h"

namespace langyue {

struct NumberVerdictRow {
    int number = 0;            // Id: the grid number
    std::string verdict;       // 吉凶
    std::string summary;       // 解释一
    std::string explanation;   // 解释二
    std::string summary_note;  // 解释三, shown in brackets after the summary
    std::string foundation;    // 基业
    std::string family;        // 家庭
    std::string health;        // 健康
    std::string meaning;       // 含义
    std::string hint;          // 数理暗示, lines separated by "|"
};

class NumberVerdictTable {
public:
    explicit NumberVerdictTable(NameDatabase& db = name_database());

    // The first row of a number, looked up unchanged (82 is 82); none without a row.
    std::optional<NumberVerdictRow> find(int number) const;
    // Every row in the table's order; empty without the table.
    std::vector<NumberVerdictRow> all() const;
    // The same rows with their key and verdict (吉凶) alone: what the rating needs, without
    // reading the long texts.
    std::vector<NumberVerdictRow> all_verdicts() const;

private:
    NameDatabase* db_;
    mutable PreparedLookup lookup_;
};

}  // namespace langyue
