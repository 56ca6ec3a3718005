// The name judgement plugged into names from a line, on the fixture database: every name
// carries its quality, judged as a given name for the baby's sex, and the list sorts by the
// numerology and the quality together.
#include "generation/line_name_judgement.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/name_judgement.h"
#include "db/name_database.h"
#include "tests/generation/synthetic_database.h"
#include "tests/test_support.h"
#include "text/gbk.h"

namespace langyue {
namespace {

TEST(LineNameJudgement, EveryNameCarriesItsQualityAndTheListSortsByBoth) {
    test::load_fixture_database();
    const LineJudgement judgement = line_name_judgement(gbk("女"));
    ASSERT_TRUE(judgement);
    const auto names = names_from_lines(gbk("明月几时有？把酒问青天。"), gbk("李"), judgement);
    ASSERT_FALSE(names.empty());
    const auto knowledge = shared_name_knowledge(name_database());
    const NameJudge judge(*knowledge, "李", {GenderLean::kFemale, false});
    for (const LineName& name : names) {
        ASSERT_TRUE(name.judgement) << gbk_to_utf8(name.given);
        EXPECT_EQ(*name.judgement, judge.quality(utf8_characters(gbk_to_utf8(name.given))))
            << gbk_to_utf8(name.given);
    }
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const auto& a, const auto& b) {
        return a.rank_score() > b.rank_score();
    }));
    const auto moon = std::find_if(names.begin(), names.end(),
                                   [](const LineName& name) { return name.given == gbk("明月"); });
    ASSERT_NE(moon, names.end());
    EXPECT_GE(*moon->judgement, 80);
}

TEST(LineNameJudgement, ADatabaseWithoutANameListGivesNone) {
    test::open_synthetic_database([](int) { return "吉"; }, [](int, int, int) { return "吉"; },
                                  {{"李", 7, 1}, {"杨", 13, 1}}, {});
    EXPECT_FALSE(line_name_judgement(gbk("男")));
}

}  // namespace
}  // namespace langyue
