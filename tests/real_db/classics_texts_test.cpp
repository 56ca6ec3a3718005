// The texts the builders made from chinese-poetry: every 唐诗 and 论语 text has its brackets
// and quotation marks in pairs, and the Song lyric poets carry full names.
#include <gtest/gtest.h>


#include <filesystem>
#include <string>
#include <vector>

#include "tests/test_support.h"
#include "tools/namedata/character_rules.h"

namespace langyue {
namespace {

// Every row of a statement on build/data/classics.db, each column as UTF-8 text.
std::vector<std::vector<std::string>> classics_rows(const std::string& statement) {
    const std::string path =
        (std::filesystem::path(test::real_database_file()).parent_path() / "classics.db").string();
    return test::database_file_rows(path, statement);
}

// Whether each kind of mark closes only what it opened and leaves nothing open.
bool marks_pair(const std::string& utf8) {
    static const std::u32string openers = U"（(【[《「『〖“‘";
    static const std::u32string closers = U"）)】]》」』〗”’";
    std::vector<int> depth(openers.size(), 0);
    for (const char32_t c : namedata::to_u32(utf8)) {
        if (const auto kind = openers.find(c); kind != std::u32string::npos) ++depth[kind];
        if (const auto kind = closers.find(c); kind != std::u32string::npos)
            if (--depth[kind] < 0) return false;
    }
    for (const int open : depth)
        if (open != 0) return false;
    return true;
}

TEST(RealClassics, TangAndAnalectsTextsHaveTheirMarksInPairs) {
    int checked = 0;
    for (const auto& row : classics_rows(
             "SELECT 集, 出处, 内容 FROM LM_古诗文 WHERE 集 IN ('唐诗', '论语', '宋词')")) {
        EXPECT_TRUE(marks_pair(row[2])) << row[0] << " " << row[1] << ": " << row[2];
        ++checked;
    }
    EXPECT_GT(checked, 50000);
    for (const auto& row : test::real_database_rows("SELECT 作者, 标题, 内容 FROM LM_全唐诗"))
        EXPECT_TRUE(marks_pair(row[2])) << row[0] << "《" << row[1] << "》: " << row[2];
}

TEST(RealClassics, SongLyricPoetsCarryFullNames) {
    for (const auto& row :
         classics_rows("SELECT 作者, 篇数 FROM LM_古诗文作者 WHERE 集 = '宋词'")) {
        EXPECT_GT(namedata::to_u32(row[0]).size(), 1u) << row[0] << " (" << row[1] << ")";
    }
    // 向滈 is cut to 向 in 38 of his poems, 张镃 to 张 in 27; 张昪 is named from the author
    // table's account of him.
    const auto poems_of = [](const std::string& poet) {
        const auto rows = classics_rows(
            "SELECT 篇数 FROM LM_古诗文作者 WHERE 集 = '宋词' AND 作者 = '" + poet + "'");
        return rows.empty() ? 0 : std::stoi(rows[0][0]);
    };
    EXPECT_GE(poems_of("向滈"), 38);
    EXPECT_GE(poems_of("张镃"), 27);
    EXPECT_GE(poems_of("张昪"), 1);
}

}  // namespace
}  // namespace langyue
