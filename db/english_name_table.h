// The English given names (the English mode): each name with the initial it is found by, its
// length, the sex it suits, how it reads in Chinese and what it means. Every text is GBK.
//
// Threads: any thread; each call prepares and reads on its own. Rows are the caller's.
#pragma once

#include <string>
#include <vector>

#include "db/name_database.h"

namespace langyue {

struct EnglishNameEntry {
    std::string initial;          // EIndex: the first letter
    std::string sound_initial;    // EIndex2: the initial as heard ("ch", "sh"); may be empty
    std::string name;             // Name
    int length = 0;               // NameLength: letters
    int sex = 0;                  // Sex: 1 男性化, 2 女性化, 3 中性化
    std::string chinese_reading;  // Cnword
    std::string meaning;          // Mean
};

class EnglishNameTable {
public:
    explicit EnglishNameTable(NameDatabase& db = name_database()) : db_(&db) {}

    // Every name in the table's order; empty without the table.
    std::vector<EnglishNameEntry> all() const;

private:
    NameDatabase* db_;
};

}  // namespace langyue
