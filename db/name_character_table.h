// The name characters of the name judgement: each pool and list character with its fitness
// for a given name, gender lean, reading in names and a note, together with its radical and
// basic meaning from the character table. Texts are GBK.
//
// Threads: any thread; each call prepares and reads on its own. Rows are the caller's.
#pragma once

#include <string>
#include <vector>

#include "db/name_database.h"

namespace langyue {

struct NameCharacterRow {
    std::string character;      // 汉字
    std::string fitness;        // 宜忌: 宜, 可, 慎 or 忌
    std::string gender;         // 性别: 男, 女 or empty
    std::string reading;        // 名用读音
    std::string note;           // 说明
    std::string radical;        // the character table's 部首; empty without a row there
    std::string basic_meaning;  // the character table's 基本解释; empty without a row there
};

class NameCharacterTable {
public:
    explicit NameCharacterTable(NameDatabase& db = name_database()) : db_(&db) {}

    // Every row in the table's order; empty without the table.
    std::vector<NameCharacterRow> all() const;

private:
    NameDatabase* db_;
};

}  // namespace langyue
