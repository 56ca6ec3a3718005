// The character pairs of the name judgement: two characters that stand together in the poems
// or the phrase list, with how strongly (a phrase-list word counts 3, poem pairs from 4 on).
// Texts are GBK.
//
// Threads: any thread; each call prepares and reads on its own. Rows are the caller's.
#pragma once

#include <string>
#include <vector>

#include "db/name_database.h"

namespace langyue {

struct CharacterPairRow {
    std::string pair;  // 字对: the two characters
    int count = 0;     // 次数
};

class CharacterPairTable {
public:
    explicit CharacterPairTable(NameDatabase& db = name_database()) : db_(&db) {}

    // Every pair in the table's order; empty without the table.
    std::vector<CharacterPairRow> all() const;

private:
    NameDatabase* db_;
};

}  // namespace langyue
