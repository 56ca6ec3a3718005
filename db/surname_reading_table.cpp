#include "db/surname_reading_table.h"

#include "text/gbk.h"

namespace langyue {
namespace {

const std::string& lookup_statement() {
    static const std::string statement = gbk("select 读音, 五行属性 from LM_姓氏读音 where 姓氏=?");
    return statement;
}

}  // namespace

SurnameReadingTable::SurnameReadingTable(NameDatabase& db) : lookup_(db, lookup_statement()) {}

std::optional<SurnameReadingRow> SurnameReadingTable::find(const std::string& surname) const {
    return first_row(lookup_, surname, [](ColumnWalk& column) {
        SurnameReadingRow row;
        row.reading = column.text();
        row.elements = column.text();
        return row;
    });
}

}  // namespace langyue
