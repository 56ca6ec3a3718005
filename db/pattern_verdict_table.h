// The verdicts of the three-talent patterns (三才配置): one row per ordered triple of the
// five elements ("木火土"), with its verdict word and the texts the name report shows. Every
// text is GBK.
//
// Threads: a PatternVerdictTable serves one thread at a time (its lookup statement is kept
// between calls); tables on different threads may read at once. Rows are the caller's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "db/name_database.h"
#include "db/row_reading.h"

namespace langyue {

struct PatternVerdictRow {
    std::string pattern;  // 三才: the elements of heaven, person and earth
    std::string verdict;  // 吉凶
    std::string summary;  // 解释一
    // The twelve aspects, in the table's order.
    std::string overall;          // 总论
    std::string temperament;      // 性格
    std::string will;             // 意志
    std::string career;           // 事业
    std::string family;           // 家庭
    std::string marriage;         // 婚姻
    std::string children;         // 子女
    std::string social_life;      // 社交
    std::string spirit;           // 精神
    std::string wealth;           // 财运
    std::string health;           // 健康
    std::string old_age;          // 老运
    std::string basic_fortune;    // 对基础运的影响
    std::string success_fortune;  // 对成功运的影响
    std::string relationships;    // 对人际关系的影响
    std::string character;        // 对性格的影响
};

class PatternVerdictTable {
public:
    explicit PatternVerdictTable(NameDatabase& db = name_database());

    // The first row of a pattern (GBK, six bytes); none without a row.
    std::optional<PatternVerdictRow> find(const std::string& pattern) const;
    // Every row in the table's order; empty without the table.
    std::vector<PatternVerdictRow> all() const;
    // The same rows with their key and verdict (吉凶) alone: what the rating needs, without
    // reading the long texts.
    std::vector<PatternVerdictRow> all_verdicts() const;

private:
    NameDatabase* db_;
    mutable PreparedLookup lookup_;
};

}  // namespace langyue
