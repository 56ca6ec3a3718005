#include "db/number_verdict_table.h"

#include "text/gbk.h"

namespace langyue {
namespace {

const char* const kColumns =
    "select Id, 吉凶, 解释一, 解释二, 解释三, 基业, 家庭, 健康, 含义, 数理暗示 "
    "from LM_八一灵动数";

NumberVerdictRow read_number_verdict(ColumnWalk& column) {
    NumberVerdictRow row;
    row.number = column.number();
    row.verdict = column.text();
    row.summary = column.text();
    row.explanation = column.text();
    row.summary_note = column.text();
    row.foundation = column.text();
    row.family = column.text();
    row.health = column.text();
    row.meaning = column.text();
    row.hint = column.text();
    return row;
}

const std::string& lookup_statement() {
    static const std::string statement = gbk(std::string(kColumns) + " where Id=?");
    return statement;
}

}  // namespace

NumberVerdictTable::NumberVerdictTable(NameDatabase& db)
    : db_(&db), lookup_(db, lookup_statement()) {}

std::optional<NumberVerdictRow> NumberVerdictTable::find(int number) const {
    return first_row(lookup_, number, read_number_verdict);
}

std::vector<NumberVerdictRow> NumberVerdictTable::all() const {
    static const std::string statement = gbk(kColumns);
    return every_row(*db_, statement, read_number_verdict);
}

std::vector<NumberVerdictRow> NumberVerdictTable::all_verdicts() const {
    static const std::string statement = gbk("select Id, 吉凶 from LM_八一灵动数");
    return every_row(*db_, statement, [](ColumnWalk& column) {
        NumberVerdictRow row;
        row.number = column.number();
        row.verdict = column.text();
        return row;
    });
}

}  // namespace langyue
