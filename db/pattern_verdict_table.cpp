#include "db/pattern_verdict_table.h"

#include "text/gbk.h"

namespace langyue {
namespace {

const char* const kColumns =
    "select 三才, 吉凶, 解释一, 总论, 性格, 意志, 事业, 家庭, 婚姻, 子女, 社交, 精神, 财运, "
    "健康, 老运, 对基础运的影响, 对成功运的影响, 对人际关系的影响, 对性格的影响 from LM_三才配置";

PatternVerdictRow read_pattern_verdict(ColumnWalk& column) {
    PatternVerdictRow row;
    row.pattern = column.text();
    row.verdict = column.text();
    row.summary = column.text();
    row.overall = column.text();
    row.temperament = column.text();
    row.will = column.text();
    row.career = column.text();
    row.family = column.text();
    row.marriage = column.text();
    row.children = column.text();
    row.social_life = column.text();
    row.spirit = column.text();
    row.wealth = column.text();
    row.health = column.text();
    row.old_age = column.text();
    row.basic_fortune = column.text();
    row.success_fortune = column.text();
    row.relationships = column.text();
    row.character = column.text();
    return row;
}

const std::string& lookup_statement() {
    static const std::string statement = gbk(std::string(kColumns) + " where 三才=?");
    return statement;
}

}  // namespace

PatternVerdictTable::PatternVerdictTable(NameDatabase& db)
    : db_(&db), lookup_(db, lookup_statement()) {}

std::optional<PatternVerdictRow> PatternVerdictTable::find(const std::string& pattern) const {
    return first_row(lookup_, pattern, read_pattern_verdict);
}

std::vector<PatternVerdictRow> PatternVerdictTable::all() const {
    static const std::string statement = gbk(kColumns);
    return every_row(*db_, statement, read_pattern_verdict);
}

std::vector<PatternVerdictRow> PatternVerdictTable::all_verdicts() const {
    static const std::string statement = gbk("select 三才, 吉凶 from LM_三才配置");
    return every_row(*db_, statement, [](ColumnWalk& column) {
        PatternVerdictRow row;
        row.pattern = column.text();
        row.verdict = column.text();
        return row;
    });
}

}  // namespace langyue
