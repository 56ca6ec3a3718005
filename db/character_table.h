// The character table: one row per character with its forms, stroke counts, readings,
// radical, element and meanings. Every text is GBK.
//
// Threads: a CharacterTable serves one thread at a time, since its lookup statement is kept
// between calls; any number of tables may be used on different threads at once (the
// connection is serialized). Rows are the caller's.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "db/name_database.h"
#include "db/row_reading.h"

namespace langyue {

struct CharacterRow {
    int id = 0;
    int code = 0;                  // the character's code point
    std::string character;         // 汉字
    std::string simplified;        // 简体
    std::string traditional;       // 繁体
    int simplified_strokes = 0;    // 简体笔画数
    int traditional_strokes = 0;   // 繁体笔画数: the Kangxi count the numerology uses
    std::string pinyin_plain;      // 拼音1, without tones
    std::string pinyin;            // 拼音2, with tones
    std::string initial;           // 声母
    std::string final_sound;       // 韵母
    std::string radical;           // 部首
    std::string element;           // 五行属性
    std::string wubi;              // 五笔
    std::string basic_meaning;     // 基本解释
    std::string detailed_meaning;  // 详细解释
};

// What the numerology and the name report's grid read of a character: a run looks up
// hundreds of characters, and the full row's meanings would be read and converted for none.
struct CharacterNumbers {
    std::string traditional;      // 繁体
    int simplified_strokes = 0;   // 简体笔画数
    int traditional_strokes = 0;  // 繁体笔画数
    std::string pinyin;           // 拼音2
    std::string element;          // 五行属性
};

class CharacterTable {
public:
    explicit CharacterTable(NameDatabase& db = name_database());

    // The first row of `character`; none when the table has no row for it (or no table is
    // there). The statement is prepared once per table, however many characters are found.
    std::optional<CharacterRow> find(const std::string& character) const;
    // The same row's numbers alone, by a statement of their own.
    std::optional<CharacterNumbers> find_numbers(const std::string& character) const;

private:
    mutable PreparedLookup lookup_;
    mutable PreparedLookup numbers_lookup_;
};

// A row as the table's column names (GBK) and its values as text, in the table's column
// order: what langyue-cli lookup prints.
std::vector<std::pair<std::string, std::string>> character_row_columns(const CharacterRow& row);

}  // namespace langyue
