// The name judgement on the real database: the famous joke names, the hand-chosen classic
// names, and the quick judgement of two-character names against the full one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/name_judgement.h"
#include "common/messages.h"
#include "db/load_name_database.h"
#include "db/name_database.h"
#include "generation/pools.h"
#include "tests/test_support.h"
#include "text/gbk.h"

namespace langyue {
namespace {

class RealNameJudgement : public testing::Test {
protected:
    static void SetUpTestSuite() {
        set_message_handler([](const Message&) { return MessageAnswer::kOk; });
        const std::string file = test::real_database_file();
        ASSERT_TRUE(load_name_database(name_database(), file.substr(0, file.rfind("/data/"))));
    }
    static std::vector<std::string> utf8_entries(Pool pool) {
        std::vector<std::string> entries;
        for (const std::string& entry : pool_entries(pool)) entries.push_back(gbk_to_utf8(entry));
        return entries;
    }
    std::shared_ptr<const NameKnowledge> knowledge_ = shared_name_knowledge(name_database());
};

TEST_F(RealNameJudgement, TheFamousJokeNamesAreUnfit) {
    const char* const jokes[][2] = {{"杜", "子腾"}, {"范", "统"},   {"史", "珍香"}, {"吴", "仁耀"},
                                    {"李", "纳里"}, {"张", "妖死"}, {"王", "康熙"}, {"朱", "逸群"},
                                    {"魏", "生津"}, {"杨", "伟"}};
    for (const auto& joke : jokes) {
        const NameJudgement j =
            NameJudge(*knowledge_, joke[0], {}).judge(utf8_characters(joke[1]));
        EXPECT_EQ(j.verdict, NameVerdict::kUnfit)
            << joke[0] << joke[1] << " " << j.quality << " " << joined_reasons(j);
    }
}

// Pairs the poems use as words count as poem pairs even when their characters are common
// enough to meet by chance (春风, 清风); a word of everyday speech the poems do not use counts
// against a name.
TEST_F(RealNameJudgement, WordsOfThePoemsAndWordsOfEverydaySpeech) {
    const NameJudge judge(*knowledge_, "李", {});
    for (const char* given : {"明月", "春风", "清风", "白云", "月明", "朗月"}) {
        const NameJudgement j = judge.judge(utf8_characters(given));
        EXPECT_NE(joined_reasons(j).find("见于诗文"), std::string::npos)
            << given << ": " << joined_reasons(j);
    }
    for (const char* given : {"航行", "知道"}) {
        const NameJudgement j = judge.judge(utf8_characters(given));
        EXPECT_NE(joined_reasons(j).find("日常词语"), std::string::npos)
            << given << ": " << joined_reasons(j);
    }
}

// The classic lists were chosen by hand: after common surnames, hardly one in twenty may be
// judged 慎用 or 不宜.
TEST_F(RealNameJudgement, HardlyAnyClassicNameIsJudgedCarefulOrUnfit) {
    const struct {
        Pool pool;
        GenderLean sex;
    } lists[] = {{Pool::kClassicBoysNames, GenderLean::kMale},
                 {Pool::kClassicGirlsNames, GenderLean::kFemale}};
    for (const auto& list : lists) {
        int judged = 0;
        int below = 0;
        for (const char* surname : {"李", "王", "张", "刘", "陈"}) {
            const NameJudge judge(*knowledge_, surname, {list.sex, false});
            for (const std::string& given : utf8_entries(list.pool)) {
                ++judged;
                below += judge.quality(utf8_characters(given)) < 60;
            }
        }
        ASSERT_GT(judged, 1000);
        EXPECT_LT(below * 20, judged) << below << " of " << judged;
    }
}

// quality_of skips the word search when its tables say no listed word can be there; on the
// real words and pools it must give what the full judgement gives.
TEST_F(RealNameJudgement, TheQuickQualityIsTheFullJudgementsQuality) {
    const std::vector<std::string> pool = utf8_entries(Pool::kBoysCharacters);
    ASSERT_GT(pool.size(), 100u);
    for (const char* surname : {"李", "王", "欧阳", "单", "乐", "杜", "史", "吴", "范"}) {
        for (const bool nickname : {false, true}) {
            const NameJudge judge(*knowledge_, surname, {GenderLean::kMale, nickname});
            for (size_t i = 0; i < 3000; ++i) {
                const std::string& a = pool[(i * 7919) % pool.size()];
                const std::string& b = pool[(i * 104729 + 13) % pool.size()];
                const int ids[2] = {judge.id_of(a), judge.id_of(b)};
                ASSERT_EQ(judge.quality_of(ids, 2), judge.judge({a, b}).quality)
                    << surname << a << b << (nickname ? " (nickname)" : "");
                ASSERT_GE(judge.best_quality_of(ids[0], ids[1]), judge.quality_of(ids, 2))
                    << surname << a << b;
            }
        }
    }
}

}  // namespace
}  // namespace langyue
