#include "db/avoid_word_table.h"

#include "db/row_reading.h"
#include "text/gbk.h"

namespace langyue {

std::vector<AvoidWordRow> AvoidWordTable::all() const {
    static const std::string statement = gbk("select 词语, 读音, 类别 from LM_忌讳词语");
    return every_row(*db_, statement, [](ColumnWalk& column) {
        AvoidWordRow row;
        row.word = column.text();
        row.reading = column.text();
        row.category = column.text();
        return row;
    });
}

}  // namespace langyue
