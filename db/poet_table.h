// The poets of the Tang poems, in the order the poetry page lists them. Texts are GBK.
//
// Threads: any thread; each call prepares and reads on its own. Rows are the caller's.
#pragma once

#include <string>
#include <vector>

#include "db/name_database.h"

namespace langyue {

struct PoetRow {
    int id = 0;        // Id
    std::string name;  // Poet
};

class PoetTable {
public:
    explicit PoetTable(NameDatabase& db = name_database()) : db_(&db) {}

    // Every poet by the table's own order (OrderId); empty without the table.
    std::vector<PoetRow> all() const;

private:
    NameDatabase* db_;
};

}  // namespace langyue
