// The name judgement on the fixture database (tests/fixtures/tables: name_characters_fixture,
// name_avoid_words_fixture, LM_字对): each rule once, the verdict bands and the syllables.
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/name_judgement.h"
#include "db/name_database.h"
#include "tests/test_support.h"

namespace langyue {
namespace {

class NameJudgementTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::load_fixture_database();
        knowledge_ = shared_name_knowledge(name_database());
    }
    NameJudgement judge(const std::string& surname, const std::string& given,
                        GenderLean sex = GenderLean::kNeutral, bool nickname = false) const {
        return NameJudge(*knowledge_, surname, {sex, nickname}).judge(utf8_characters(given));
    }
    std::shared_ptr<const NameKnowledge> knowledge_;
};

TEST_F(NameJudgementTest, EachRuleGivesItsVerdictAndReason) {
    const struct Case {
        const char* surname;
        const char* given;
        GenderLean sex;
        NameVerdict verdict;
        const char* reason;  // one of the reasons
    } cases[] = {
        {"李", "明月", GenderLean::kNeutral, NameVerdict::kGood, "“明月”见于诗文"},
        {"杜", "子腾", GenderLean::kNeutral, NameVerdict::kUnfit, "谐音“肚子疼”"},   // across the surname
        {"范", "统", GenderLean::kNeutral, NameVerdict::kUnfit, "谐音“饭桶”"},
        {"史", "珍香", GenderLean::kNeutral, NameVerdict::kUnfit, "谐音“屎真香”"},
        {"吴", "仁耀", GenderLean::kNeutral, NameVerdict::kUnfit, "谐音“无人要”"},
        {"王", "纳里", GenderLean::kNeutral, NameVerdict::kUnfit, "谐音“哪里”"},    // within the name
        {"李", "战争", GenderLean::kNeutral, NameVerdict::kUnfit, "含“战争”"},
        {"张", "战", GenderLean::kNeutral, NameVerdict::kUnfit, "“战”不宜入名"},
        {"张", "巷", GenderLean::kNeutral, NameVerdict::kCareful, "“巷”慎用（字义为小巷）"},
        {"张", "浩浩", GenderLean::kNeutral, NameVerdict::kCareful, "叠字“浩浩”"},
        {"李", "晓雪", GenderLean::kFemale, NameVerdict::kCareful, "三字同调"},
        {"张", "强然", GenderLean::kNeutral, NameVerdict::kCareful, "“强”“然”意思不相连"},
        {"张", "婷", GenderLean::kMale, NameVerdict::kUsable, "“婷”偏女性"},
        {"李", "丽", GenderLean::kFemale, NameVerdict::kUsable, "“李丽”同音相连"},
        {"张", "鑫", GenderLean::kNeutral, NameVerdict::kCareful, "“鑫”少用于名字"},
        {"张", "浩家", GenderLean::kNeutral, NameVerdict::kUsable, "“家”在名末，读如“作家”“学者”一类称谓"},
    };
    for (const Case& c : cases) {
        const NameJudgement j = judge(c.surname, c.given, c.sex);
        const std::string name = std::string(c.surname) + c.given;
        EXPECT_EQ(j.verdict, c.verdict) << name << " " << j.quality << " " << joined_reasons(j);
        EXPECT_NE(std::find(j.reasons.begin(), j.reasons.end(), c.reason), j.reasons.end())
            << name << ": " << joined_reasons(j);
        EXPECT_EQ(j.verdict, verdict_for(j.quality));
    }
}

TEST_F(NameJudgementTest, NicknamesMayUseTheirAffixesButNoOtherCarefulCharacter) {
    EXPECT_GE(judge("张", "小浩", GenderLean::kNeutral, true).quality, 60);
    EXPECT_LT(judge("张", "小浩", GenderLean::kNeutral, false).quality, 60);
    EXPECT_LT(judge("张", "巷巷", GenderLean::kNeutral, true).quality, 60);
    EXPECT_LT(judge("张", "小小", GenderLean::kNeutral, true).quality, 60);
    EXPECT_EQ(judge("张", "战", GenderLean::kNeutral, true).verdict, NameVerdict::kUnfit);
}

// A nickname may double a character the poems or the phrase list double (明明); doubling one
// they never double (浩浩 in the fixture) sounds made up. A given name's doubling stays careful
// either way, and a doubled character leaning to the other sex is the other sex's nickname.
TEST_F(NameJudgementTest, NicknamesMayDoubleACharacterThatIsCommonlyDoubled) {
    const NameJudgement attested = judge("张", "明明", GenderLean::kMale, true);
    EXPECT_GE(attested.quality, 60);
    EXPECT_NE(std::find(attested.reasons.begin(), attested.reasons.end(), "“明明”是常见叠词"),
              attested.reasons.end())
        << joined_reasons(attested);
    EXPECT_EQ(judge("张", "明明", GenderLean::kMale, false).verdict, NameVerdict::kCareful);

    const NameJudgement made_up = judge("张", "浩浩", GenderLean::kMale, true);
    EXPECT_EQ(made_up.verdict, NameVerdict::kCareful) << joined_reasons(made_up);
    EXPECT_EQ(joined_reasons(made_up), "“浩浩”不是常见叠词");
    test::exec_sql("insert into LM_字对 values ('浩浩', 3), ('婷婷', 3)");
    knowledge_ = shared_name_knowledge(name_database());
    EXPECT_GE(judge("张", "浩浩", GenderLean::kMale, true).quality, 60);
    // A doubled character is the whole name: one that leans to the other sex makes it the
    // other sex's nickname.
    EXPECT_GE(judge("张", "婷婷", GenderLean::kFemale, true).quality, 60);
    EXPECT_LT(judge("张", "婷婷", GenderLean::kMale, true).quality, 60);
}

TEST_F(NameJudgementTest, QualityAloneEqualsTheFullJudgement) {
    const NameJudge judge(*knowledge_, "李", {GenderLean::kMale, false});
    for (const char* given : {"明月", "战争", "晓雪", "朗", "强然"}) {
        EXPECT_EQ(judge.quality(utf8_characters(given)), judge.judge(utf8_characters(given)).quality)
            << given;
    }
}

// The generation asks quality_of, which skips the search for listed words when the judge's
// tables say none can be there; it must give what the full judgement gives, for every pair
// of the fixture's characters and surnames that start words, end in them or hold none.
TEST_F(NameJudgementTest, TheQuickQualityOfEveryPairIsTheFullJudgementsQuality) {
    std::vector<std::string> characters;
    for (const char* c : {"李", "杜", "子", "腾", "统", "珍", "香", "仁", "耀", "纳", "里", "战",
                          "争", "明", "月", "浩", "然", "晓", "雪", "婷", "丽", "海", "朗", "鑫",
                          "小", "家"}) {
        characters.push_back(c);
    }
    for (const char* surname : {"李", "杜", "范", "史", "吴", "王", "欧阳"}) {
        for (const bool nickname : {false, true}) {
            const NameJudge judge(*knowledge_, surname, {GenderLean::kMale, nickname});
            for (const std::string& a : characters) {
                for (const std::string& b : characters) {
                    const int ids[2] = {judge.id_of(a), judge.id_of(b)};
                    EXPECT_EQ(judge.quality_of(ids, 2), judge.judge({a, b}).quality)
                        << surname << a << b;
                    EXPECT_GE(judge.best_quality_of(ids[0], ids[1]), judge.quality_of(ids, 2))
                        << surname << a << b;
                }
            }
        }
    }
}

// A surname is heard as the surname table reads it: 乐 as a surname is yuè, so 乐月 runs one
// syllable twice, which the everyday reading lè would not.
TEST_F(NameJudgementTest, TheSurnameIsReadAsTheSurnameTableReadsIt) {
    const auto heard_twice = [&] {
        const NameJudgement j = judge("乐", "月明");
        return std::find(j.reasons.begin(), j.reasons.end(), "“乐月”同音相连") != j.reasons.end();
    };
    test::exec_sql("delete from LM_姓氏读音 where 姓氏 = '乐'");
    knowledge_ = shared_name_knowledge(name_database());
    EXPECT_FALSE(heard_twice());
    test::exec_sql("insert into LM_姓氏读音 values ('乐', 'yuè/lè', '')");
    knowledge_ = shared_name_knowledge(name_database());
    EXPECT_TRUE(heard_twice()) << joined_reasons(judge("乐", "月明"));
}

TEST_F(NameJudgementTest, ReasonsSpeakForANameOnlyWhenNothingSpeaksAgainstIt) {
    const NameJudgement j = judge("李", "战争");
    for (const std::string& reason : j.reasons) EXPECT_EQ(reason.find("见于诗文"), std::string::npos);
}

TEST(NameVerdicts, BandsAndWords) {
    const struct {
        int quality;
        const char* word;
    } cases[] = {{100, "宜名"}, {80, "宜名"}, {79, "可用"}, {60, "可用"},
                 {59, "慎用"}, {40, "慎用"}, {39, "不宜"}, {0, "不宜"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(verdict_text(verdict_for(c.quality)), c.word) << c.quality;
    }
}

TEST(NameSyllables, ToneMarksGiveLettersToneInitialAndFinal) {
    const struct {
        const char* reading;
        const char* toneless;
        int tone;
        const char* initial;
        const char* final_part;
    } cases[] = {{"zhāng", "zhang", 1, "zh", "ang"}, {"lǚ", "lv", 3, "l", "v"},
                 {"ài", "ai", 4, "", "ai"},          {"zi", "zi", 0, "z", "i"},
                 {"yuè, lè", "yue", 4, "y", "ue"}};
    for (const auto& c : cases) {
        const NameSyllable s = parse_syllable(c.reading);
        EXPECT_EQ(s.toneless, c.toneless) << c.reading;
        EXPECT_EQ(s.tone, c.tone) << c.reading;
        EXPECT_EQ(s.initial, c.initial) << c.reading;
        EXPECT_EQ(s.final_part, c.final_part) << c.reading;
    }
}

TEST(NameMeaningFields, RadicalsAndSensesShareAPicture) {
    EXPECT_NE(NameKnowledge::meaning_fields("氵", "") & NameKnowledge::meaning_fields("", "泉水"), 0);
    EXPECT_EQ(NameKnowledge::meaning_fields("", "没有；寓意山高水长") , 0);  // the wish is not read
}

}  // namespace
}  // namespace langyue
