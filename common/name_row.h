// The typed row of a listed name. It stands on the ground floor so that the shared list
// model (common/ui/name_list_model.h) can hold it without reaching up into generation/.
#pragma once

#include <array>
#include <string>

namespace langyue {

// One listed name as values; text is made from it only to show it or to write the export.
// Texts are GBK, as every text of the core is today. The list's 编号 is no part of the row:
// it is the row's place in its list, counted from 1.
struct NameRow {
    std::string surname;
    std::string given;
    int simplified_strokes = 0;   // 简体笔划: the simplified counts of every character
    int traditional_strokes = 0;  // 繁体笔划: the Kangxi total, the 总格
    std::string elements;         // 五行: one element character per character of the name
    std::array<int, 5> grids{};   // 天格, 人格, 地格, 总格, 外格
    std::string pattern;          // 三才
    int score = 0;
    // The name judgement's quality (0-100) when the run judged the name, else -1.
    int quality = -1;
    // The judgement's word on the name (宜名, 可用 …) when the run gives one; empty otherwise.
    std::string verdict;
    // The line of a classic text the name was taken from; empty for the other lists.
    std::string source_line;

    std::string full_name() const { return surname + given; }
    bool operator==(const NameRow&) const = default;
};

// The eight column texts of a row at `number` (编号, 姓名, 简体笔划, 繁体笔划, 五行, 五格 as
// "天,人,地,总,外", 三才, 评分), in the row's encoding (GBK today): what the
// lists show and what the export writes.
std::array<std::string, 8> name_row_cells(const NameRow& row, int number);

}  // namespace langyue
