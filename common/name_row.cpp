#include "common/name_row.h"

#include <charconv>

namespace langyue {
namespace {

void append_number(std::string& text, int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

}  // namespace

std::array<std::string, 8> name_row_cells(const NameRow& row, int number) {
    std::string grids;
    for (size_t i = 0; i < row.grids.size(); ++i) {
        if (i != 0) grids += ',';
        append_number(grids, row.grids[i]);
    }
    return {std::to_string(number),
            row.full_name(),
            std::to_string(row.simplified_strokes),
            std::to_string(row.traditional_strokes),
            row.elements,
            grids,
            row.pattern,
            std::to_string(row.score)};
}

}  // namespace langyue
