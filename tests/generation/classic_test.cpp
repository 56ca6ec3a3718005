#include "generation/classic.h"

#include <gtest/gtest.h>

#include "generation/pools.h"
#include "generation/result_list.h"
#include "text/split_characters.h"
#include "tests/generation/run_helpers.h"
#include "tests/test_support.h"

namespace langyue {
namespace {

// The rows of a classic text: split at the blank line between two rows.
std::vector<std::string> rows_of(const std::string& text) {
    std::vector<std::string> rows;
    size_t start = 0;
    for (size_t at = text.find("\r\n\r\n"); at != std::string::npos;
         at = text.find("\r\n\r\n", start)) {
        rows.push_back(text.substr(start, at - start));
        start = at + 4;
    }
    if (start < text.size()) rows.push_back(text.substr(start));
    return rows;
}

struct ClassicCase {
    const char* sex;
    int length;
    size_t entries;
    size_t rows;
    size_t per_row;
    size_t last_row;
};

class ClassicRun : public testing::TestWithParam<ClassicCase> {};

// The classic page's text as the window and the command-line tool make it from the rows.
std::string box_text(RecordingSink& sink, const std::string& surname_utf8, int length) {
    std::vector<std::string> entries;
    for (const NameRow& row : sink.list(ResultList::kClassic)) {
        EXPECT_EQ(row.surname, gbk(surname_utf8));
        entries.push_back(row.given);
    }
    return classic_text(gbk(surname_utf8), entries, length);
}

TEST_P(ClassicRun, WritesEveryEntryBehindTheSurnameInRows) {
    const ClassicCase& c = GetParam();
    RecordingSink sink;
    test::run_to_end(test::inputs_for(GenerationMode::kClassic, "李", c.sex, c.length), sink);
    const std::string text = box_text(sink, "李", c.length);
    const std::vector<std::string> rows = rows_of(text);
    ASSERT_EQ(rows.size(), c.rows);
    const std::string entry_blanks = c.length == 2 ? "  " : "   ";
    const size_t entry_bytes = 2 + 2 * static_cast<size_t>(c.length) + entry_blanks.size();
    for (size_t i = 0; i < rows.size(); ++i) {
        const size_t expected = i + 1 == rows.size() ? c.last_row : c.per_row;
        ASSERT_EQ(rows[i].size(), expected * entry_bytes) << i;
        for (size_t at = 0; at < rows[i].size(); at += entry_bytes) {
            ASSERT_EQ(rows[i].substr(at, 2), gbk("李"));
            ASSERT_EQ(rows[i].substr(at + entry_bytes - entry_blanks.size(), entry_blanks.size()),
                      entry_blanks);
        }
    }
    // The last row ends without line breaks.
    EXPECT_NE(text.substr(text.size() - 2), "\r\n");
    // The same entries, reordered.
    std::vector<std::string> listed;
    for (const std::string& row : rows) {
        for (size_t at = 0; at < row.size(); at += entry_bytes) {
            listed.push_back(row.substr(at + 2, 2 * static_cast<size_t>(c.length)));
        }
    }
    std::vector<std::string> pool = classic_entries(gbk(c.sex), c.length);
    EXPECT_EQ(listed.size(), c.entries);
    EXPECT_NE(listed, pool);
    std::sort(listed.begin(), listed.end());
    std::sort(pool.begin(), pool.end());
    EXPECT_EQ(listed, pool);

    const std::vector<std::string> log = test::log_without_rows(sink);
    EXPECT_EQ(log.front(), "started 0 5 0");
    EXPECT_EQ(log.back(), "finished " + std::to_string(c.entries) + " 0");
}

INSTANTIATE_TEST_SUITE_P(Pools, ClassicRun,
                         testing::Values(ClassicCase{"男", 2, 2910, 208, 14, 12},
                                         ClassicCase{"女", 2, 2134, 153, 14, 6},
                                         ClassicCase{"男", 1, 841, 53, 16, 9},
                                         ClassicCase{"女", 1, 294, 19, 16, 6}));

TEST(Classic, NameOccurringTwiceAppearsTwice) {
    const std::string text = classic_text(gbk("李"), classic_entries(gbk("男"), 2), 2);
    size_t count = 0;
    for (size_t at = text.find(gbk("李博涛")); at != std::string::npos;
         at = text.find(gbk("李博涛"), at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 2u);
}

TEST(Classic, AnotherSexGivesAnEmptyText) {
    RecordingSink sink;
    test::run_to_end(test::inputs_for(GenerationMode::kClassic, "李", "X", 2), sink);
    EXPECT_EQ(box_text(sink, "李", 2), "");
}

TEST(Classic, ExportEqualsTheBoxByteForByte) {
    RecordingSink sink;
    test::run_to_end(test::inputs_for(GenerationMode::kClassic, "欧阳", "女", 2), sink);
    const std::string text = box_text(sink, "欧阳", 2);
    test::ScratchProgramDir dir(false);
    ASSERT_TRUE(export_classic_text(text, dir.data_file(kClassicExportFile)));
    EXPECT_EQ(test::read_file(dir.data_file(kClassicExportFile)), text);
    EXPECT_EQ(text.substr(0, 4), gbk("欧阳"));
}

// The 辈分 character keeps the classic names that hold it in its place; a character no
// classic name holds there is said, not ignored.
TEST(Classic, HonoursTheGenerationCharacterOrSaysWhyNot) {
    GenerationInputs inputs = test::inputs_for(GenerationMode::kClassic, "李", "男", 2);
    RecordingSink all;
    test::run_to_end(inputs, all);
    ASSERT_FALSE(all.list(ResultList::kClassic).empty());
    // The first character of some classic name, fixed in the second place of the full name.
    const std::string first = split_characters(all.list(ResultList::kClassic).front().given)[0];
    inputs.generation_character.state = GenerationCharacterSetting::State::kSecondFixed;
    inputs.generation_character.second_character = first;
    RecordingSink fixed;
    test::run_to_end(inputs, fixed);
    ASSERT_FALSE(fixed.list(ResultList::kClassic).empty());
    EXPECT_LT(fixed.list(ResultList::kClassic).size(), all.list(ResultList::kClassic).size());
    for (const NameRow& row : fixed.list(ResultList::kClassic)) {
        EXPECT_EQ(split_characters(row.given)[0], first) << gbk_to_utf8(row.given);
    }
    EXPECT_TRUE(fixed.messages().empty());

    inputs.generation_character.second_character = gbk("龘");
    RecordingSink none;
    test::run_to_end(inputs, none);
    EXPECT_TRUE(none.list(ResultList::kClassic).empty());
    ASSERT_EQ(none.messages().size(), 1u);
    EXPECT_NE(gbk_to_utf8(none.messages()[0].text).find("第二个字是“龘”"), std::string::npos);
}

}  // namespace
}  // namespace langyue
