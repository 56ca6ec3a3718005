#include "db/surname_table.h"

#include "text/gbk.h"

namespace langyue {
namespace {

const std::string& lookup_statement() {
    static const std::string statement =
        gbk("select 姓, 姓氏起源, 聚集地, 历史名人 from LM_百家姓 where 姓=?");
    return statement;
}

}  // namespace

SurnameTable::SurnameTable(NameDatabase& db) : lookup_(db, lookup_statement()) {}

std::optional<SurnameRow> SurnameTable::find(const std::string& surname) const {
    return first_row(lookup_, surname, [](ColumnWalk& column) {
        SurnameRow row;
        row.surname = column.text();
        row.origin = column.text();
        row.regions = column.text();
        row.famous_people = column.text();
        return row;
    });
}

}  // namespace langyue
