// langyue-cli generate, every mode, against build/data/namedata.db: the export text on
// standard output, the options steering the run, and the seed fixing the shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tests/test_support.h"

namespace langyue {
namespace {

test::CliOutput generate(const std::string& arguments) {
    return test::run_cli("generate " + arguments);
}

// The columns of an export line.
std::vector<std::string> columns(const std::string& line) {
    std::vector<std::string> result;
    size_t start = 0;
    for (size_t at = line.find("    "); at != std::string::npos; at = line.find("    ", start)) {
        result.push_back(line.substr(start, at - start));
        start = at + 4;
    }
    result.push_back(line.substr(start));
    return result;
}

const char* const kHeader =
    "编号    姓名    简体笔划    繁体笔划    五行    五格    三才    评分\r\n";

TEST(GenerateCommand, HighScoreListsTenThousandNamesOfNinetyOrMore) {
    const test::CliOutput out = generate("high --surname 李 --length 2 --seed 5 --filter off");
    ASSERT_EQ(out.exit_code, 0);
    EXPECT_EQ(out.text.rfind(kHeader, 0), 0u);
    const std::vector<std::string> rows = out.rows();
    ASSERT_EQ(rows.size(), 10000u);
    int previous = 100;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string> cells = columns(rows[i]);
        ASSERT_EQ(cells.size(), 8u) << rows[i];
        ASSERT_EQ(cells[0], std::to_string(i + 1));
        ASSERT_EQ(cells[1].rfind("李", 0), 0u);
        const int score = std::stoi(cells[7]);
        ASSERT_TRUE(score >= 90 && score <= previous) << rows[i];
        previous = score;
    }
    EXPECT_EQ(generate("high --surname 李 --length 2 --seed 5 --filter off").text, out.text);
    EXPECT_NE(generate("high --surname 李 --length 2 --seed 6 --filter off").text, out.text);
}

TEST(GenerateCommand, GenerationCharacterFixesTheSecondPlace) {
    const test::CliOutput out =
        generate("high --surname 李 --length 2 --second 朗 --seed 5 --filter off");
    ASSERT_EQ(out.exit_code, 0);
    ASSERT_GT(out.rows().size(), 300u);
    for (const std::string& row : out.rows())
        ASSERT_EQ(columns(row)[1].substr(0, 6), "李朗") << row;
}

TEST(GenerateCommand, SuperLuckyFiltersByElement) {
    // Second place 木 only: the element string's second character is 木.
    const test::CliOutput wood = generate("super --surname 李 --sex 女 --second-place 木 --seed 2");
    ASSERT_EQ(wood.exit_code, 0);
    ASSERT_FALSE(wood.rows().empty());
    for (const std::string& row : wood.rows()) ASSERT_EQ(columns(row)[4].substr(3, 3), "木") << row;
    // No 金 in the given name.
    const test::CliOutput no_metal = generate("super --surname 李 --sex 女 --forbid 金 --seed 2");
    ASSERT_FALSE(no_metal.rows().empty());
    for (const std::string& row : no_metal.rows()) {
        ASSERT_EQ(columns(row)[4].substr(3).find("金"), std::string::npos) << row;
    }
    EXPECT_EQ(generate("super --surname 李 --forbid 水火 --second-place 土 --seed 2").exit_code, 0);
    EXPECT_EQ(generate("super --surname 李 --must 石").exit_code, 2);
}

TEST(GenerateCommand, ClassicPrintsTheBoxText) {
    const test::CliOutput out = generate("classic --surname 李 --sex 女 --length 1 --seed 9");
    ASSERT_EQ(out.exit_code, 0);
    EXPECT_EQ(std::count(out.text.begin(), out.text.end(), '\n'), 2 * 18);
    EXPECT_EQ(out.text.rfind("李", 0), 0u);
    EXPECT_EQ(generate("classic --surname 李 --sex 女 --length 1 --seed 9").text, out.text);
}

TEST(GenerateCommand, RefusesBadOptions) {
    EXPECT_EQ(generate("high").exit_code, 2);
    EXPECT_EQ(generate("high --surname 李 --length 3").exit_code, 2);
    EXPECT_EQ(generate("fast --surname 李").exit_code, 2);
    EXPECT_EQ(generate("high --surname 李 --second 朗 --third 月").exit_code, 2);
    // A name part the window would refuse is a usage error, with the window's message.
    const struct {
        const char* arguments;
        const char* message;
    } refused[] = {
        {"high --surname ''", "请输入姓氏"},
        {"high --surname '  '", "请输入姓氏"},
        {"high --surname abc", "姓氏只能由汉字组成"},
        {"high --surname 欧阳司马李", "姓氏只能是一个或两个汉字"},
        {"high --surname 𠀀", "U+20000"},
        {"high --surname 李 --second 朗月", "所设定的字只能是一个汉字"},
        {"high --surname 李 --third 1", "所设定的字只能由汉字组成"},
        {"classic --surname 李 --sex x", "--sex takes 男 or 女"},
        {"high --surname 李 --seed -1", "--seed takes a number"},
        {"high --surname 李 --seed 12abc", "--seed takes a number"},
    };
    for (const auto& c : refused) {
        const test::CliOutput out = generate(c.arguments);
        EXPECT_EQ(out.exit_code, 2) << c.arguments;
        EXPECT_EQ(out.text, "") << c.arguments;
        EXPECT_NE(out.errors.find(c.message), std::string::npos) << c.arguments << ": " << out.errors;
    }
}

TEST(CliCharacterModes, PrintTheListAsTheExportWouldWriteIt) {
    const struct {
        const char* arguments;
        long lines;  // the header included
    } cases[] = {
        // 明 月 李: 9 pairs, 4 without 李
        {"poem --surname 李 --length 2 --chars 明月明 --filter off", 5},
        {"poem --surname 李 --length 1 --chars 明月 --filter off", 3},
        {"combo --surname 李 --length 2 --chars '圣诚杰泽鹤航轩辉皓君豪博楷国益佑天南泰宇' "
         "--filter off",
         401},
        {"combo --surname 李 --length 2 --chars 'a1，泽 轩' --filter off", 5},
        {"nick --surname 小 --style 小A", 1},
    };
    for (const auto& c : cases) {
        const test::CliOutput out = generate(c.arguments);
        EXPECT_EQ(out.exit_code, 0) << c.arguments;
        EXPECT_EQ(out.text.rfind(kHeader, 0), 0u) << c.arguments;
        EXPECT_EQ(out.lines(), c.lines) << c.arguments;
    }
}

TEST(GenerateCommand, TheNameFilterLeavesOutAwkwardNamesAndKeepsTheColumns) {
    const test::CliOutput filtered = generate("high --surname 李 --length 2 --seed 5");
    const test::CliOutput pure = generate("high --surname 李 --length 2 --seed 5 --filter off");
    ASSERT_EQ(filtered.exit_code, 0);
    EXPECT_EQ(filtered.text.rfind(kHeader, 0), 0u);
    const std::vector<std::string> rows = filtered.rows();
    ASSERT_GT(rows.size(), 1000u);
    EXPECT_LE(rows.size(), 10000u);
    std::set<std::string> pure_rows;
    for (const std::string& row : pure.rows()) pure_rows.insert(columns(row)[1] + columns(row)[7]);
    std::string judged;
    std::map<std::string, int> leading;  // first given character of the first 100 rows
    int previous = 100;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string> cells = columns(rows[i]);
        ASSERT_EQ(cells.size(), 8u) << rows[i];
        ASSERT_EQ(cells[0], std::to_string(i + 1));
        const int score = std::stoi(cells[7]);
        ASSERT_TRUE(score >= 90 && score <= previous) << rows[i];
        previous = score;
        if (i < 100) {
            judged += "李 " + cells[1].substr(3) + "\n";
            ++leading[cells[1].substr(3, 3)];
        }
    }
    // Every name of the first hundred is judged 宜名 or 可用, and no character leads more
    // than about a tenth of them.
    const test::CliOutput verdicts = test::run_cli("judge - --sex 男", judged);
    ASSERT_EQ(verdicts.exit_code, 0);
    EXPECT_EQ(verdicts.text.find("慎用"), std::string::npos) << verdicts.text;
    EXPECT_EQ(verdicts.text.find("不宜"), std::string::npos) << verdicts.text;
    for (const auto& [character, count] : leading) EXPECT_LE(count, 12) << character;
}

TEST(JudgeCommand, PrintsNameQualityVerdictAndReasons) {
    const test::CliOutput one = test::run_cli("judge 范 统");
    ASSERT_EQ(one.exit_code, 0);
    EXPECT_EQ(one.text.rfind("范统\t", 0), 0u) << one.text;
    EXPECT_NE(one.text.find("\t不宜\t"), std::string::npos) << one.text;
    EXPECT_NE(one.text.find("谐音“饭桶”"), std::string::npos) << one.text;

    const test::CliOutput batch = test::run_cli("judge -", "李 明月\n杜 子腾\n\n吴 仁耀\n");
    ASSERT_EQ(batch.exit_code, 0);
    EXPECT_EQ(batch.lines(), 3);
    EXPECT_NE(batch.text.find("李明月\t"), std::string::npos);
    EXPECT_NE(batch.text.find("\t宜名\t"), std::string::npos);

    EXPECT_EQ(test::run_cli("judge 李").exit_code, 2);
    EXPECT_EQ(test::run_cli("judge -", "李 明 月\n").exit_code, 1);
}

// `judge` refuses what `score` refuses, with the same messages and exit codes. The surname of
// 40,000 blanks is a fuzzing case: the judge once took it for a surname of 40,000 characters
// and made a table of their square.
TEST(JudgeCommand, RefusesWhatScoreRefuses) {
    const struct {
        std::string arguments;
        std::string input;
        const char* message;
        int exit_code;
    } cases[] = {
        {"judge '   ' 明月", "", "请输入姓氏", 1},
        {"judge '" + std::string(40000, ' ') + "' 明月 --sex 女", "", "请输入姓氏", 1},
        {"judge abc 明月", "", "姓氏只能由汉字组成", 1},
        {"judge 欧阳司马李 明月", "", "姓氏只能是一个或两个汉字", 1},
        {"judge 李 明月星辰", "", "名字只能是一个或两个汉字", 1},
        {"judge 李 𠀀", "", "U+20000", 1},
        {"judge -", "李 明月\n李 abc\n", "名字只能由汉字组成", 1},
        {"judge -", std::string(10000, 'x') + "\n", "longer than", 1},
        {"judge 李 明月 --sex x", "", "--sex takes 男 or 女", 2},
        {"judge 李 明月 --sex", "", "--sex takes 男 or 女", 2},
    };
    for (const auto& c : cases) {
        const test::CliOutput out = test::run_cli(c.arguments, c.input);
        const std::string shown = c.arguments.substr(0, 40);
        EXPECT_EQ(out.exit_code, c.exit_code) << shown;
        EXPECT_NE(out.errors.find(c.message), std::string::npos) << shown << ": " << out.errors;
        EXPECT_EQ(out.text.find("abc"), std::string::npos) << shown;
    }
    // A surname the surname table lacks is judged, and noted.
    const test::CliOutput unknown = test::run_cli("judge 甲 明月");
    EXPECT_EQ(unknown.exit_code, 0);
    EXPECT_NE(unknown.errors.find("不在本软件的姓氏表中"), std::string::npos) << unknown.errors;
}

TEST(CliCharacterModes, EnglishListsTheNamesOfTheMappedInitial) {
    const test::CliOutput out =
        generate("english --surname 李 --given 朗 --gender 女性化 --min 6 --max 3");
    EXPECT_EQ(out.exit_code, 0);
    EXPECT_EQ(out.text.rfind("编号    英文名    中文读音    相关含义\r\n1    L", 0), 0u)
        << out.text;
    EXPECT_GT(out.lines(), 2);
    EXPECT_NE(out.text.find("\r\n2    L"), std::string::npos);  // numbered from 1 down
}

TEST(CliCharacterModes, RefusesBadOptions) {
    for (const char* arguments : {"nick --surname 李 --style BB", "english --surname 李",
                                  "english --surname 李 --given 朗 --gender 男",
                                  "english --surname 李 --given 朗 --min x"}) {
        EXPECT_EQ(generate(arguments).exit_code, 2) << arguments;
    }
}

}  // namespace
}  // namespace langyue
