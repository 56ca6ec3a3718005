#include "db/character_table.h"

#include <iterator>

#include "db/table_definitions.h"
#include "text/gbk.h"

namespace langyue {
namespace {

const std::string& find_statement() {
    static const std::string statement =
        gbk("select Id, code, 汉字, 简体, 繁体, 简体笔画数, 繁体笔画数, 拼音1, 拼音2, 声母, 韵母, "
            "部首, 五行属性, 五笔, 基本解释, 详细解释 from LM_CNWord where 汉字=?");
    return statement;
}

const std::string& numbers_statement() {
    static const std::string statement =
        gbk("select 繁体, 简体笔画数, 繁体笔画数, 拼音2, 五行属性 from LM_CNWord where 汉字=?");
    return statement;
}

CharacterNumbers read_numbers(ColumnWalk& column) {
    CharacterNumbers numbers;
    numbers.traditional = column.text();
    numbers.simplified_strokes = column.number();
    numbers.traditional_strokes = column.number();
    numbers.pinyin = column.text();
    numbers.element = column.text();
    return numbers;
}

CharacterRow read_character(ColumnWalk& column) {
    CharacterRow row;
    row.id = column.number();
    row.code = column.number();
    row.character = column.text();
    row.simplified = column.text();
    row.traditional = column.text();
    row.simplified_strokes = column.number();
    row.traditional_strokes = column.number();
    row.pinyin_plain = column.text();
    row.pinyin = column.text();
    row.initial = column.text();
    row.final_sound = column.text();
    row.radical = column.text();
    row.element = column.text();
    row.wubi = column.text();
    row.basic_meaning = column.text();
    row.detailed_meaning = column.text();
    return row;
}

}  // namespace

CharacterTable::CharacterTable(NameDatabase& db)
    : lookup_(db, find_statement()), numbers_lookup_(db, numbers_statement()) {}

std::optional<CharacterNumbers> CharacterTable::find_numbers(const std::string& character) const {
    return first_row(numbers_lookup_, character, read_numbers);
}

std::optional<CharacterRow> CharacterTable::find(const std::string& character) const {
    return first_row(lookup_, character, read_character);
}

std::vector<std::pair<std::string, std::string>> character_row_columns(const CharacterRow& row) {
    const std::string values[] = {std::to_string(row.id),
                                  std::to_string(row.code),
                                  row.character,
                                  row.simplified,
                                  row.traditional,
                                  std::to_string(row.simplified_strokes),
                                  std::to_string(row.traditional_strokes),
                                  row.pinyin_plain,
                                  row.pinyin,
                                  row.initial,
                                  row.final_sound,
                                  row.radical,
                                  row.element,
                                  row.wubi,
                                  row.basic_meaning,
                                  row.detailed_meaning};
    // The names come from the table's definition, the first of the name tables.
    const std::vector<FieldDef>& fields = name_tables().front().fields;
    std::vector<std::pair<std::string, std::string>> columns;
    for (size_t i = 0; i < fields.size() && i < std::size(values); ++i) {
        columns.emplace_back(fields[i].name, values[i]);
    }
    return columns;
}

}  // namespace langyue
