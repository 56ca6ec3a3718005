#include "generation/result_list.h"

#include <algorithm>

#include "analysis/name_analysis.h"
#include "common/safe_file.h"
#include "text/gbk.h"

namespace langyue {
namespace {

const std::string& column_separator() {
    static const std::string blanks = "    ";
    return blanks;
}


}  // namespace

NameRow make_name_row(const std::string& surname, const std::string& given,
                      const NameAnalysis& record, int score) {
    const FiveGrids& g = record.grids;
    NameRow row;
    row.surname = surname;
    row.given = given;
    row.simplified_strokes = record.simplified_total;
    row.traditional_strokes = g.total;
    row.elements = record.element_string;
    row.grids = {g.heaven, g.person, g.earth, g.total, g.outer};
    row.pattern = record.pattern;
    row.score = score;
    return row;
}

void sort_by_score(std::vector<NameRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const NameRow& a, const NameRow& b) { return a.score > b.score; });
}

std::string result_list_export_text(const std::vector<NameRow>& rows) {
    static const std::string header =
        gbk("编号    姓名    简体笔划    繁体笔划    五行    五格    三才    评分") + "\r\n";
    std::string text = header;
    text.reserve(header.size() + rows.size() * 64);
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::array<std::string, 8> cells = name_row_cells(rows[i], static_cast<int>(i + 1));
        for (size_t c = 0; c < cells.size(); ++c) {
            if (c != 0) text += column_separator();
            text += cells[c];
        }
        text += "\r\n";
    }
    return text;
}

FileWriteOutcome export_result_list(const std::vector<NameRow>& rows, const std::string& path) {
    return write_file_safely(path, result_list_export_text(rows));
}

FileWriteOutcome export_classic_text(const std::string& text, const std::string& path) {
    return write_file_safely(path, text);
}

}  // namespace langyue
