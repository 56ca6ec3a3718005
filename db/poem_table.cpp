#include "db/poem_table.h"

#include "text/gbk.h"

namespace langyue {
namespace {

const std::string& by_poet_statement() {
    static const std::string statement =
        gbk("select Id, 标题, 作者, 内容, 首字母 from LM_全唐诗 where 作者=?");
    return statement;
}

}  // namespace

PoemTable::PoemTable(NameDatabase& db) : by_poet_(db, by_poet_statement()) {}

std::vector<PoemRow> PoemTable::poems_by(const std::string& poet) const {
    return rows_for(by_poet_, poet, [](ColumnWalk& column) {
        PoemRow row;
        row.id = column.number();
        row.title = column.text();
        row.poet = column.text();
        row.content = column.text();
        row.initials = column.text();
        return row;
    });
}

}  // namespace langyue
