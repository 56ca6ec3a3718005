// The name filter of generation (过滤不雅名字) on a synthetic database where every name scores
// the same, so that the order of the list is the judgement's alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "analysis/name_judgement.h"
#include "db/name_database.h"
#include "generation/pools.h"
#include "tests/generation/run_helpers.h"
#include "tests/generation/synthetic_database.h"
#include "text/split_characters.h"

namespace langyue {
namespace {

const char* const kText = "明月战朗海";

class NameFilter : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::tuple<std::string, int, int>> extra;
        const auto& pool = pool_entries(Pool::kNicknameCharacters);
        int strokes = 5;
        for (const std::string& c : split_characters(gbk(std::string(kText) + "李"))) {
            if (std::find(pool.begin(), pool.end(), c) == pool.end()) {
                extra.emplace_back(gbk_to_utf8(c), strokes++, 1);
            }
        }
        test::open_synthetic_database([](int) { return "吉"; },
                                      [](int, int, int) { return "吉"; }, extra);
        test::exec_sql(
            "insert into LM_名字用字 values ('李','可','中','lǐ',''),('明','宜','中','míng',''),"
            "('月','可','中','yuè',''),('战','忌','男','zhàn','战事'),('朗','宜','男','lǎng',''),"
            "('海','可','中','hǎi','')");
        test::exec_sql("insert into LM_字对 values ('明月',946),('朗月',40)");
    }

    std::vector<std::string> run(bool filter) const {
        GenerationInputs inputs = test::inputs_for(GenerationMode::kCombination, "李", "男", 2);
        inputs.combination_text = gbk(kText);
        inputs.filter_names = filter;
        RecordingSink sink;
        test::run_to_end(inputs, sink);
        return test::given_names(sink.list(ResultList::kCombination));
    }
};

TEST_F(NameFilter, LeavesOutAwkwardNamesAndListsTheBetterFirst) {
    const std::vector<std::string> names = run(true);
    ASSERT_FALSE(names.empty());
    const auto knowledge = shared_name_knowledge(name_database());
    const NameJudge judge(*knowledge, "李", {GenderLean::kMale, false});
    int previous_band = 10;
    for (const std::string& name : names) {
        const int quality = judge.quality(utf8_characters(name));
        EXPECT_GE(quality, 60) << name;
        EXPECT_EQ(name.find("战"), std::string::npos) << name;  // a character unfit for names
        EXPECT_NE(utf8_characters(name)[0], utf8_characters(name)[1]) << name;  // no doubling
        EXPECT_LE(quality / 10, previous_band) << name;
        previous_band = quality / 10;
    }
    // The pair the poems attest most leads; the other attested pair waits for its turn,
    // as 月 ended the first name, but comes before any name of a lower band.
    EXPECT_EQ(names.front(), "明月");
    const auto langyue_pair = std::find(names.begin(), names.end(), "朗月");
    ASSERT_NE(langyue_pair, names.end());
    const int attested_quality = judge.quality(utf8_characters("朗月"));
    for (auto name = names.begin(); name != langyue_pair; ++name) {
        EXPECT_GE(judge.quality(utf8_characters(*name)) / 10, attested_quality / 10) << *name;
    }
}

TEST_F(NameFilter, LeadingCharactersTakeTurnsWithinAQualityBand) {
    const std::vector<std::string> names = run(true);
    const auto knowledge = shared_name_knowledge(name_database());
    const NameJudge judge(*knowledge, "李", {GenderLean::kMale, false});
    std::map<int, std::vector<std::string>> leads;  // band -> leading characters in list order
    for (const std::string& name : names) {
        leads[judge.quality(utf8_characters(name)) / 10].push_back(utf8_characters(name)[0]);
    }
    for (const auto& [band, characters] : leads) {
        // No character leads a second time before every character of the band led once.
        const std::set<std::string> all(characters.begin(), characters.end());
        std::set<std::string> seen;
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_TRUE(seen.insert(characters[i]).second) << "band " << band;
        }
    }
}

// The judge of a run is kept for the next run of the same surname and sex; the lists do not
// depend on what it weighed before.
TEST_F(NameFilter, AKeptJudgeGivesTheSameList) {
    const std::vector<std::string> first = run(true);
    EXPECT_EQ(run(true), first);
    EXPECT_EQ(run(false).size(), 25u);
    EXPECT_EQ(run(true), first);
}

TEST_F(NameFilter, OffGivesThePureNumerologyList) {
    const std::vector<std::string> names = run(false);
    EXPECT_EQ(names.size(), 25u);  // 5 x 5 pairs, in building order
    EXPECT_EQ(names.front(), "明明");
    EXPECT_EQ(names[2], "明战");
    EXPECT_LT(run(true).size(), names.size());
}

}  // namespace
}  // namespace langyue
