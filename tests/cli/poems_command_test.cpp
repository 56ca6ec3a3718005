// poems search and generate poem --from-lines, run as a user runs them, on the real
// data/classics.db of the build.
#include <gtest/gtest.h>

#include "tests/test_support.h"
#include "text/gbk.h"

namespace langyue {
namespace {

using test::run_cli;

TEST(CliPoems, SearchFindsQuietNightThoughtsByTitleAndByItsFirstLine) {
    for (const char* query : {"poems search 静夜思 --collection 唐诗", "poems search 床前明月光"}) {
        const test::CliOutput found = run_cli(query);
        EXPECT_EQ(found.exit_code, 0) << query;
        EXPECT_EQ(found.text.rfind("唐诗\t李白\t静夜思\t床前明月光，疑是地上霜，举头望明月，低头思故乡。\n", 0), 0u)
            << query << "\n" << found.text.substr(0, 300);
    }
    EXPECT_EQ(run_cli("poems search 明月 --collection 元曲").exit_code, 2);
    EXPECT_EQ(run_cli("poems search 明月 --collection 宋诗 --limit 3").lines(), 3);
}

TEST(CliPoems, NamesFromLinesCiteTheirLineInTheListAndTheReport) {
    test::ScratchProgramDir dir(false);
    const std::string report = dir.data_file("report.html");
    const test::CliOutput names = run_cli(
        "generate poem --surname 李 --collection 诗经 --poem 采薇 --from-lines --report " + report);
    EXPECT_EQ(names.exit_code, 0);
    EXPECT_NE(names.text.find("李杨柳\t"), std::string::npos);
    EXPECT_NE(names.text.find("\t出自《诗经·小雅·采薇》：“昔我往矣，杨柳依依。"),
              std::string::npos);
    const std::string page = test::read_file(report);
    EXPECT_NE(page.find("\xB3\xF6\xD7\xD4"), std::string::npos);  // 出自 in GBK
    EXPECT_NE(page.find(gbk("名字品评：")), std::string::npos);
    // By default the names sort by the numerology and the name judgement together; with the
    // filter off by the numerology alone, so the scores differ.
    const test::CliOutput pure = run_cli(
        "generate poem --surname 李 --collection 诗经 --poem 采薇 --from-lines --filter off");
    EXPECT_EQ(pure.exit_code, 0);
    EXPECT_EQ(pure.lines(), names.lines());
    EXPECT_NE(pure.text, names.text);
    EXPECT_EQ(run_cli("generate poem --surname 李 --collection 诗经 --poem 无此篇 --from-lines")
                  .exit_code,
              1);
}

}  // namespace
}  // namespace langyue
