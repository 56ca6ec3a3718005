// The command-line tool as a user runs it, against build/data/namedata.db.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/test_support.h"
#include "text/gbk.h"

namespace langyue {
namespace {

using test::run_cli;

TEST(Cli, LookupPrintsTheRowOrSaysThereIsNone) {
    const test::CliOutput found = run_cli("lookup 李");
    EXPECT_EQ(found.exit_code, 0);
    EXPECT_EQ(found.text.rfind("Id\t", 0), 0u);
    EXPECT_NE(found.text.find("\n汉字\t李\n"), std::string::npos);
    EXPECT_NE(found.text.find("\n繁体笔画数\t7\n"), std::string::npos);
    const test::CliOutput unknown = run_cli("lookup 𠀀");
    EXPECT_EQ(unknown.exit_code, 1);
    EXPECT_NE(unknown.errors.find("not in the character table"), std::string::npos);
}

// Text given to lookup is a value, never part of the statement: none of these finds a row.
TEST(Cli, LookupTakesTheTextAsAValue) {
    for (const char* text : {"'\" or 1=1 or \"'", "'李\" or 汉字=\"一'", "'\"\"'"}) {
        const test::CliOutput found = run_cli(std::string("lookup ") + text);
        EXPECT_EQ(found.exit_code, 1) << text;
        EXPECT_EQ(found.text, "") << text;
    }
}

TEST(Cli, ScoreSkipsALineLongerThanTheLimitWithoutEchoingIt) {
    const std::string long_line = std::string(20000, 'x');
    const test::CliOutput batch = run_cli("score -", "李 朗\n" + long_line + "\n李 朗月\n");
    EXPECT_EQ(batch.exit_code, 2);
    EXPECT_EQ(std::count(batch.text.begin(), batch.text.end(), '\n'), 2) << batch.text;
    EXPECT_NE(batch.errors.find("line 2 is longer than"), std::string::npos) << batch.errors;
    EXPECT_EQ(batch.errors.find("xxxxxxxxxx"), std::string::npos);
}

TEST(Cli, ScorePrintsOneLinePerName) {
    const test::CliOutput one = run_cli("score 李 朗月");
    EXPECT_EQ(one.exit_code, 0);
    EXPECT_EQ(one.text.rfind("李朗月\t21\t22\t", 0), 0u) << one.text;
    EXPECT_NE(one.text.find("\t8,18,15,22,5\t金金土\t"), std::string::npos) << one.text;

    const test::CliOutput batch = run_cli("score -", "李 朗月\n李 朗\n\n欧阳 朗月\n");
    EXPECT_EQ(batch.exit_code, 0);
    EXPECT_EQ(std::count(batch.text.begin(), batch.text.end(), '\n'), 3);
    EXPECT_NE(batch.text.find("\n李朗\t"), std::string::npos);
}

// A refused name exits 1 with the window's own message on standard error, and nothing is
// scored for it.
TEST(Cli, ScoreRefusesWhatTheWindowRefuses) {
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"score '' 朗月", "请输入姓氏"},
        {"score 李 '  '", "请输入名字"},
        {"score 𠀀 朗", "姓氏中有本软件无法处理的字符（U+20000）"},
        {"score 李 abc", "名字只能由汉字组成"},
        {"score 欧阳司马李 朗", "姓氏只能是一个或两个汉字"},
        {"score 李 朗月光", "名字只能是一个或两个汉字"},
    };
    for (const auto& c : cases) {
        const test::CliOutput out = run_cli(c.arguments);
        EXPECT_EQ(out.exit_code, 1) << c.arguments;
        EXPECT_NE(out.errors.find(c.message), std::string::npos) << c.arguments << ": " << out.errors;
        EXPECT_EQ(out.text, "") << c.arguments;  // nothing scored
    }
    const test::CliOutput batch = run_cli("score -", "李\n李 朗\n");
    EXPECT_EQ(batch.exit_code, 1);
    EXPECT_EQ(batch.text.rfind("李朗\t", 0), 0u);
    // A surname outside the surname list is scored, with a note.
    const test::CliOutput noted = run_cli("score 朗 月");
    EXPECT_EQ(noted.exit_code, 0);
    EXPECT_NE(noted.errors.find("不在本软件的姓氏表中"), std::string::npos) << noted.errors;
}

TEST(Cli, ChartRefusesADateThatDoesNotExist) {
    EXPECT_EQ(run_cli("chart 2013 2 10 12").exit_code, 0);
    const test::CliOutput out = run_cli("chart 2013 2 30 5");
    EXPECT_EQ(out.exit_code, 1);
    EXPECT_EQ(out.text, "");
    EXPECT_NE(out.errors.find("没有这一天"), std::string::npos) << out.errors;
}

TEST(Cli, ScoreWritesTheReportOfTheLastName) {
    test::ScratchProgramDir dir(false);
    const std::string report = dir.data_file("report.html");
    EXPECT_EQ(run_cli("score - --report " + report, "李 朗\n欧阳 朗月\n").exit_code, 0);
    const std::string page = test::read_file(report);
    EXPECT_NE(page.find("charset=gb2312"), std::string::npos);
    EXPECT_NE(page.find("\xC5\xB7"), std::string::npos);  // 欧 in GBK
}

TEST(Cli, TheReportReadsSurnamesAsSurnamesAndCharactersAsInNames) {
    struct Case {
        const char* surname;
        const char* given;
        std::vector<std::string> readings;  // the report's reading cells, in slot order
        const char* surname_elements;       // the score line's elements of the surname
    };
    const Case cases[] = {
        {"单", "朗", {"shàn", "lǎng"}, "金"},          {"曾", "朗", {"zēng"}, "金"},
        {"解", "朗", {"xiè"}, ""},                     {"区", "朗", {"ōu"}, "土"},
        {"仇", "朗", {"qiú"}, ""},                     {"查", "朗", {"zhā"}, "木"},
        {"翟", "朗", {"zhái"}, ""},                    {"葛", "朗", {"gě"}, ""},
        {"缪", "朗", {"miào"}, ""},                    {"盖", "朗", {"gě"}, ""},
        {"纪", "朗", {"jǐ"}, ""},                      {"薄", "朗", {"bó"}, ""},
        {"任", "朗", {"rén"}, ""},                     {"华", "朗", {"huà"}, ""},
        {"乐", "朗", {"yuè/lè"}, ""},                  {"覃", "朗", {"qín/tán"}, ""},
        {"朴", "朗", {"piáo"}, ""},                    {"尉迟", "朗", {"yù", "chí"}, ""},
        {"万俟", "朗", {"mò", "qí"}, ""},              {"单于", "朗", {"chán", "yú"}, ""},
        {"李", "朝阳", {"lǐ", "zhāo", "yáng"}, ""},    {"王", "长青", {"wáng", "cháng"}, ""},
        {"张", "拓", {"zhāng", "tuò"}, ""},            {"陈", "莞", {"chén", "wǎn"}, ""},
        {"刘", "兴", {"liú", "xīng"}, ""},             {"周", "泊", {"zhōu", "bó"}, ""},
    };
    test::ScratchProgramDir dir(false);
    const std::string report = dir.data_file("report.html");
    for (const Case& c : cases) {
        const test::CliOutput out =
            run_cli(std::string("score ") + c.surname + " " + c.given + " --report " + report);
        ASSERT_EQ(out.exit_code, 0) << c.surname << c.given;
        const std::string page = test::read_file(report);
        size_t at = 0;
        for (const std::string& reading : c.readings) {
            const std::string cell = utf8_to_gbk("<td class=\"light\">" + reading + "</td>");
            at = page.find(cell, at);
            EXPECT_NE(at, std::string::npos) << c.surname << c.given << ": " << reading;
            if (at == std::string::npos) break;
        }
        // Line: name, simplified total, total, elements, ...
        const size_t elements = out.text.find('\t', out.text.find('\t', out.text.find('\t') + 1) + 1);
        EXPECT_EQ(out.text.compare(elements + 1, std::string(c.surname_elements).size(),
                                   c.surname_elements),
                  0)
            << out.text;
    }
}

}  // namespace
}  // namespace langyue
