// The surname table (百家姓): each surname with its origin, where its bearers live and its
// famous bearers, for the surname page and the check of a typed surname. Texts are GBK.
//
// Threads: a SurnameTable serves one thread at a time (its lookup statement is kept between
// calls); tables on different threads may read at once. Rows are the caller's.
#pragma once

#include <optional>
#include <string>

#include "db/name_database.h"
#include "db/row_reading.h"

namespace langyue {

struct SurnameRow {
    std::string surname;        // 姓
    std::string origin;         // 姓氏起源
    std::string regions;        // 聚集地
    std::string famous_people;  // 历史名人
};

class SurnameTable {
public:
    explicit SurnameTable(NameDatabase& db = name_database());

    // The first row whose surname is the whole of `surname` (GBK); none without one.
    std::optional<SurnameRow> find(const std::string& surname) const;

private:
    mutable PreparedLookup lookup_;
};

}  // namespace langyue
