#include "db/poet_table.h"

#include "db/row_reading.h"

namespace langyue {

std::vector<PoetRow> PoetTable::all() const {
    // ASCII names, the same in GBK.
    return every_row(*db_, "select Id, Poet from LM_Poet order by OrderId ASC",
                     [](ColumnWalk& column) {
                         PoetRow row;
                         row.id = column.number();
                         row.name = column.text();
                         return row;
                     });
}

}  // namespace langyue
