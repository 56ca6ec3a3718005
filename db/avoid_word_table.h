// The words a name must not form or sound like, for the name judgement: each word with its
// reading and its category. Texts are GBK.
//
// Threads: any thread; each call prepares and reads on its own. Rows are the caller's.
#pragma once

#include <string>
#include <vector>

#include "db/name_database.h"

namespace langyue {

struct AvoidWordRow {
    std::string word;      // 词语
    std::string reading;   // 读音: toned syllables separated by blanks
    std::string category;  // 类别
};

class AvoidWordTable {
public:
    explicit AvoidWordTable(NameDatabase& db = name_database()) : db_(&db) {}

    // Every word in the table's order; empty without the table.
    std::vector<AvoidWordRow> all() const;

private:
    NameDatabase* db_;
};

}  // namespace langyue
