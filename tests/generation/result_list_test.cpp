#include "generation/result_list.h"

#include <gtest/gtest.h>

#include "analysis/name_analysis.h"
#include "tests/test_support.h"
#include "text/gbk.h"

namespace langyue {
namespace {

NameRow row(const std::string& name, int score) {
    NameRow r;
    r.surname = gbk(name.substr(0, 3));
    r.given = gbk(name.substr(3));
    r.simplified_strokes = 20;
    r.traditional_strokes = 22;
    r.elements = gbk("木火土");
    r.grids = {8, 18, 16, 22, 6};
    r.pattern = gbk("金金土");
    r.score = score;
    return r;
}

TEST(NameRow, IsMadeFromTheRatingRecord) {
    NameAnalysis record;
    record.simplified_total = 23;
    record.grids = {8, 18, 17, 24, 7};
    record.element_string = gbk("木火木");
    record.pattern = gbk("金金金");
    const NameRow r = make_name_row(gbk("李"), gbk("朗竹"), record, 97);
    const std::array<std::string, 8> expected = {"12", gbk("李朗竹"), "23", "24", gbk("木火木"),
                                                 "8,18,17,24,7", gbk("金金金"), "97"};
    EXPECT_EQ(name_row_cells(r, 12), expected);
    EXPECT_EQ(r.quality, -1);  // not judged
}

TEST(ResultList, SortIsByValueHighestFirstAndKeepsTheOrderOfEqualScores) {
    std::vector<NameRow> rows = {row("李甲", 99), row("李乙", 100), row("李丙", 99),
                                 row("李丁", 9), row("李戊", 100)};
    sort_by_score(rows);
    std::vector<std::string> names;
    for (const NameRow& r : rows) names.push_back(gbk_to_utf8(r.full_name()));
    EXPECT_EQ(names, (std::vector<std::string>{"李乙", "李戊", "李甲", "李丙", "李丁"}));
}

// The exported bytes are those of the lists before rows were typed: header, number column
// from 1, four blanks between columns, CR LF.
TEST(ResultList, ExportWritesHeaderAndRowsWithFourBlanksAndCrLf) {
    const std::vector<NameRow> rows = {row("李朗", 100), row("李月", 96)};
    const std::string expected = gbk(
        "编号    姓名    简体笔划    繁体笔划    五行    五格    三才    评分\r\n"
        "1    李朗    20    22    木火土    8,18,16,22,6    金金土    100\r\n"
        "2    李月    20    22    木火土    8,18,16,22,6    金金土    96\r\n");
    EXPECT_EQ(result_list_export_text(rows), expected);
    EXPECT_EQ(result_list_export_text({}), gbk("编号    姓名    简体笔划    繁体笔划    五行    五格    三才    评分\r\n"));

    test::ScratchProgramDir dir(false);
    ASSERT_TRUE(export_result_list(rows, dir.data_file(kHighScoreExportFile)));
    EXPECT_EQ(test::read_file(dir.data_file(kHighScoreExportFile)), expected);
}

}  // namespace
}  // namespace langyue
