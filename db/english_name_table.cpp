#include "db/english_name_table.h"

#include "db/row_reading.h"

namespace langyue {

std::vector<EnglishNameEntry> EnglishNameTable::all() const {
    // The column and table names are ASCII, the same in GBK.
    return every_row(*db_,
                     "select EIndex, EIndex2, Name, NameLength, Sex, Cnword, Mean from LM_EName",
                     [](ColumnWalk& column) {
                         EnglishNameEntry row;
                         row.initial = column.text();
                         row.sound_initial = column.text();
                         row.name = column.text();
                         row.length = column.number();
                         row.sex = column.number();
                         row.chinese_reading = column.text();
                         row.meaning = column.text();
                         return row;
                     });
}

}  // namespace langyue
