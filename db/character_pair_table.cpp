#include "db/character_pair_table.h"

#include "db/row_reading.h"
#include "text/gbk.h"

namespace langyue {

std::vector<CharacterPairRow> CharacterPairTable::all() const {
    static const std::string statement = gbk("select 字对, 次数 from LM_字对");
    return every_row(*db_, statement, [](ColumnWalk& column) {
        CharacterPairRow row;
        row.pair = column.text();
        row.count = column.number();
        return row;
    });
}

}  // namespace langyue
