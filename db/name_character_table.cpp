#include "db/name_character_table.h"

#include "db/row_reading.h"
#include "text/gbk.h"

namespace langyue {

std::vector<NameCharacterRow> NameCharacterTable::all() const {
    static const std::string statement =
        gbk("select n.汉字, n.宜忌, n.性别, n.名用读音, n.说明, c.部首, c.基本解释 "
            "from LM_名字用字 n left join LM_CNWord c on c.汉字 = n.汉字");
    return every_row(*db_, statement, [](ColumnWalk& column) {
        NameCharacterRow row;
        row.character = column.text();
        row.fitness = column.text();
        row.gender = column.text();
        row.reading = column.text();
        row.note = column.text();
        row.radical = column.text();
        row.basic_meaning = column.text();
        return row;
    });
}

}  // namespace langyue
