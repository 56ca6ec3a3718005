// The Tang poems: each poem with its title, poet, text and the first character of each of
// its clauses. Texts are GBK.
//
// Threads: a PoemTable serves one thread at a time (its lookup statement is kept between
// calls); tables on different threads may read at once. Rows are the caller's.
#pragma once

#include <string>
#include <vector>

#include "db/name_database.h"
#include "db/row_reading.h"

namespace langyue {

struct PoemRow {
    int id = 0;            // Id
    std::string title;     // 标题
    std::string poet;      // 作者
    std::string content;   // 内容
    std::string initials;  // 首字母: the first character of each clause
};

class PoemTable {
public:
    explicit PoemTable(NameDatabase& db = name_database());

    // The poems of a poet (GBK) in the table's order; empty for a poet without poems.
    std::vector<PoemRow> poems_by(const std::string& poet) const;

private:
    mutable PreparedLookup by_poet_;
};

}  // namespace langyue
