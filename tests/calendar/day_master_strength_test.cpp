// The strength of the day master and the favourable elements over charts whose reading the
// books agree on, the 子-hour conventions and the chart with the hour unknown.
#include "calendar/day_master_strength.h"

#include <gtest/gtest.h>

#include <sstream>

#include "calendar/birth_chart.h"
#include "calendar/chart_balance.h"
#include "calendar/favourable_elements.h"
#include "text/gbk.h"

namespace langyue {
namespace {

ChartNumbers chart_of(const std::string& utf8_pillars) {
    std::istringstream in(utf8_pillars);
    std::string p[4];
    in >> p[0] >> p[1] >> p[2] >> p[3];
    ChartNumbers chart{*stem_branch_from_utf8(p[0]), *stem_branch_from_utf8(p[1]),
                       *stem_branch_from_utf8(p[2]), std::nullopt};
    if (!p[3].empty()) chart.hour = *stem_branch_from_utf8(p[3]);
    return chart;
}

struct TextbookChart {
    const char* pillars;  // year month day hour (UTF-8)
    StrengthOutcome outcome;
    const char* useful;   // the first favourable element (用神), UTF-8
    const char* avoided;  // one element named as harmful (忌神), UTF-8
};

// Where each chart comes from, and the reading the test holds it to:
const TextbookChart kTextbookCharts[] = {
    // 《滴天髓阐微》 (任铁樵's notes), the chart of the Qianlong emperor: 庚 born in the 酉
    // month (its 阳刃), strong; the 火 of 丙 丁 午 is what it uses.
    {"辛卯 丁酉 庚午 丙子", StrengthOutcome::kStrong, "火", "金"},
    // Mao Zedong's chart (1893-12-26, 辰 hour) as popular chart books read it: 丁 born in the
    // 子 month, weak; 木 (印) first, 水 harmful.
    {"癸巳 甲子 丁酉 甲辰", StrengthOutcome::kWeak, "木", "水"},
    // Chiang Kai-shek's chart (1887-10-31, 午 hour) as the same books read it: 己 born in the
    // 戌 month with 巳 午 丁 feeding it, strong; 火 and 土 harmful. The books differ on which
    // drain comes first; the rule here takes 木 (官杀), as 比劫 outweigh 印.
    {"丁亥 庚戌 己巳 庚午", StrengthOutcome::kStrong, "木", "土"},
    // Sun Yat-sen's chart (1866-11-12, 寅 hour) as the same books read it: 辛 born in the 亥
    // month among 寅 卯 木, weak with wealth heavy; 比劫 and 印 (金 土) favourable.
    {"丙寅 己亥 辛卯 庚寅", StrengthOutcome::kWeak, "金", "木"},
    // The five one-element patterns (专旺) as 《渊海子平》 and 《三命通会》 define them; the
    // charts are built to the definition (stems of month and hour from the year and day
    // stem by the usual rules).
    // 曲直格: 甲 乙 day, 寅卯辰 (or 亥卯未) complete, no 庚 辛 申 酉.
    {"癸卯 乙卯 甲辰 丙寅", StrengthOutcome::kFollowsStrength, "木", "金"},
    // 炎上格: 丙 丁 day, 寅午戌 (or 巳午未) complete, no 壬 癸 亥 子.
    {"丁巳 丙午 丙午 乙未", StrengthOutcome::kFollowsStrength, "火", "水"},
    // 润下格: 壬 癸 day, 申子辰 (or 亥子丑) complete, no 戊 己.
    {"壬申 壬子 壬辰 辛亥", StrengthOutcome::kFollowsStrength, "水", "土"},
    // 稼穑格: 戊 己 day, 辰戌丑未 all four.
    {"戊戌 己未 己丑 戊辰", StrengthOutcome::kFollowsStrength, "土", "木"},
    // 从革格: 庚 辛 day, 申酉戌 (or 巳酉丑) complete, no 丙 丁.
    {"戊申 辛酉 庚戌 乙酉", StrengthOutcome::kFollowsStrength, "金", "火"},
    // The following patterns of 《滴天髓》's chapter on following (从象): a day master with
    // no root follows the overwhelming element. Charts built to the definition.
    // 从财: 甲 without root among 土.
    {"戊戌 己未 甲戌 己巳", StrengthOutcome::kFollowsOther, "土", "木"},
    // 从杀: 乙 without root among 金.
    {"丁酉 己酉 乙酉 辛巳", StrengthOutcome::kFollowsOther, "金", "水"},
    // 从儿: 庚 without root among 水.
    {"壬子 壬子 庚子 壬午", StrengthOutcome::kFollowsOther, "水", "土"},
    // 调候 as 《穷通宝鉴》 (栏江网) sets it: 庚 in the 子 month is cold metal and wants 丁 丙
    // 火 to warm it even when weak; 甲 in the 午 month is scorched wood and wants 癸 水 first.
    // Built charts: the 庚 one is weak (土 first by strength, 火 for warmth), the 甲 one weak
    // with 财 heavy (木 first, 水 both by strength and for moisture).
    {"甲子 丙子 庚辰 戊寅", StrengthOutcome::kWeak, "土", "水"},
    {"戊午 戊午 甲午 甲戌", StrengthOutcome::kWeak, "木", "土"},
    // A balanced chart (built): 甲 born in the 亥 month fed by 印, drained by 午 午 庚 辛.
    {"辛未 己亥 甲午 庚午", StrengthOutcome::kBalanced, "火", "水"},
};

TEST(DayMasterStrength, TextbookChartsGiveTheirReading) {
    for (const TextbookChart& c : kTextbookCharts) {
        SCOPED_TRACE(c.pillars);
        const DayMasterStrength strength = day_master_strength(chart_of(c.pillars));
        const FavourableElements advice = favourable_elements(strength);
        EXPECT_EQ(strength.outcome, c.outcome) << "support share " << strength.support_share;
        ASSERT_FALSE(advice.favourable.empty());
        EXPECT_EQ(element_name(advice.favourable.front().element), c.useful);
        EXPECT_TRUE(advice.is_unfavourable(*element_from_name(c.avoided)));
        // An element is never both.
        for (const ElementAdvice& a : advice.favourable) EXPECT_FALSE(advice.is_unfavourable(a.element));
    }
}

TEST(DayMasterStrength, FollowingChartsNameWhatTheyFollow) {
    struct Case {
        const char* pillars;
        const char* name;
    };
    for (const Case& c : {Case{"戊戌 己未 甲戌 己巳", "从财格"}, Case{"丁酉 己酉 乙酉 辛巳", "从杀格"},
                          Case{"壬子 壬子 庚子 壬午", "从儿格"},
                          Case{"癸卯 乙卯 甲辰 丙寅", "从强格（专旺）"}}) {
        EXPECT_EQ(outcome_name(day_master_strength(chart_of(c.pillars))), c.name) << c.pillars;
    }
}

TEST(DayMasterStrength, PointsFollowTheDocumentedWeights) {
    // 甲子 丙子 庚辰 戊寅 in the 子 month (水 旺 1.2, 木 相 1.1, 金 休 1.0, 土 囚 0.9, 火 死 0.8):
    // 水 = (子 1 + month 子 3 + 辰's 癸 0.1) × 1.2 = 4.92.
    const DayMasterStrength s = day_master_strength(chart_of("甲子 丙子 庚辰 戊寅"));
    EXPECT_NEAR(s.points[index_of(ChartElement::kWater)], 4.92, 1e-9);
    // 木 = (甲 1 + 辰's 乙 0.3 + 寅's 甲 0.6) × 1.1 = 2.09.
    EXPECT_NEAR(s.points[index_of(ChartElement::kWood)], 2.09, 1e-9);
    // 金 = 庚 1 (the day stem counts) × 1.0.
    EXPECT_NEAR(s.points[index_of(ChartElement::kMetal)], 1.0, 1e-9);
    EXPECT_EQ(s.season[index_of(ChartElement::kFire)], SeasonState::kDead);
    EXPECT_NEAR(s.support + s.drain, 4.92 + 2.09 + 1.0 + s.points[index_of(ChartElement::kFire)] +
                                         s.points[index_of(ChartElement::kEarth)], 1e-9);
}

TEST(DayMasterStrength, ClimateWarmsAWinterChartAndIsNamed) {
    const FavourableElements advice =
        favourable_elements(day_master_strength(chart_of("甲子 丙子 庚辰 戊寅")));
    ASSERT_TRUE(advice.is_favourable(ChartElement::kFire));
    EXPECT_EQ(advice.favourable.back().role, ElementRole::kClimate);
    EXPECT_FALSE(advice.is_unfavourable(ChartElement::kFire));
    EXPECT_NE(advice.climate_note.find("隆冬"), std::string::npos);
    // A chart born in spring has no climate note.
    EXPECT_TRUE(favourable_elements(day_master_strength(chart_of("癸巳 甲寅 丁未 丙午")))
                    .climate_note.empty());
}

TEST(ChartPillars, ZiConventionMovesOnlyTheDayPillarOfTheLastHour) {
    const DateTime late{2013, 2, 10, 23, 0, 0};
    const auto at23 = pillars_under(late, ZiConvention::kDayChangesAt23);
    const auto at0 = pillars_under(late, ZiConvention::kDayChangesAtMidnight);
    ASSERT_TRUE(at23 && at0);
    EXPECT_EQ(*at23, *four_pillars(late));
    EXPECT_EQ(gbk_to_utf8(at23->day), "戊申");
    EXPECT_EQ(gbk_to_utf8(at0->day), "丁未");
    EXPECT_EQ(gbk_to_utf8(at0->hour), "壬子");  // the next day's 子 hour
    EXPECT_EQ(at0->month, at23->month);
    const DateTime noon{2013, 2, 10, 12, 0, 0};
    EXPECT_EQ(pillars_under(noon, ZiConvention::kDayChangesAtMidnight), four_pillars(noon));
}

TEST(ChartBalance, UnknownHourChartsThreePillarsAndSaysWhatItCannotTell) {
    BirthChart chart;
    ChartOptions options;
    options.hour_known = false;
    const ChartTexts texts = compute_birth_chart(chart, "2013", "2", "10", "12", options);
    const std::string text = gbk_to_utf8(texts.chart);
    EXPECT_NE(text.find("公历日期：2013年2月10日（时辰不详）"), std::string::npos);
    EXPECT_NE(text.find("八字四柱：癸巳年  甲寅月  丁未日  时辰不详"), std::string::npos);
    EXPECT_EQ(gbk_to_utf8(texts.five_elements), "水,火,木,木,火,土,");
    ASSERT_TRUE(texts.balance);
    EXPECT_FALSE(texts.balance->numbers.hour);
    const std::string section = gbk_to_utf8(texts.balance_text);
    EXPECT_NE(section.find("时辰不详（只用三柱）"), std::string::npos);
    EXPECT_NE(section.find("五行缺什么"), std::string::npos);

    // The pillars kept for the next query still have the hour.
    const ChartTexts known = compute_birth_chart(chart, "2013", "2", "10", "12");
    EXPECT_EQ(gbk_to_utf8(chart.pillars_text()), "癸巳年  甲寅月  丁未日  丙午时");
    EXPECT_TRUE(known.balance && known.balance->numbers.hour);
}

TEST(ChartBalance, UnknownHourListsTheHoursThatChangeTheOutcome) {
    // 辛未 己亥 甲午 is strong on three pillars (support 0.57); the hours 寅 辰 巳 午 未 bring
    // enough 火 or 土 to make it balanced.
    const auto balance = chart_balance({gbk("辛未"), gbk("己亥"), gbk("甲午"), ""},
                                       {ZiConvention::kDayChangesAt23, false});
    ASSERT_TRUE(balance);
    EXPECT_EQ(balance->strength.outcome, StrengthOutcome::kStrong);
    EXPECT_TRUE(balance->hour_changes_outcome());
    const std::string section = balance_section_text(*balance);
    EXPECT_NE(section.find("时柱会改变结论——子丑卯申酉戌亥时为身强，寅辰巳午未时为中和；"),
              std::string::npos)
        << section;
    // With a known hour nothing is left open.
    const auto known = chart_balance({gbk("辛未"), gbk("己亥"), gbk("甲午"), gbk("庚午")}, {});
    ASSERT_TRUE(known);
    EXPECT_FALSE(known->hour_changes_outcome());
    EXPECT_EQ(balance_section_text(*known).find("时辰不详"), std::string::npos);
}

TEST(ChartBalance, SectionFollowsTheChartAndKeepsItsTextApart) {
    BirthChart chart;
    const ChartTexts texts = compute_birth_chart(chart, "2013", "2", "10", "12");
    const std::string section = gbk_to_utf8(texts.balance_text);
    EXPECT_EQ(section.rfind("\r\n【日主旺衰与喜用神】\r\n", 0), 0u);
    EXPECT_NE(section.find("所据四柱：癸巳年  甲寅月  丁未日  丙午时"), std::string::npos);
    EXPECT_NE(section.find("结论：身强"), std::string::npos);
    EXPECT_EQ(gbk_to_utf8(texts.chart).find("喜用神"), std::string::npos);
    // A date the calendar cannot chart has no section.
    BirthChart empty;
    EXPECT_TRUE(compute_birth_chart(empty, "1800", "1", "1", "0").balance_text.empty());
}

TEST(StemsBranches, HiddenStemSharesAddUpToOne) {
    for (int branch = 0; branch < 12; ++branch) {
        const HiddenStems& hidden = hidden_stems(branch);
        double sum = 0;
        for (int i = 0; i < hidden.count; ++i) sum += hidden.stems[i].share;
        EXPECT_NEAR(sum, 1.0, 1e-12) << branch;
        // The main qi is the branch's own element.
        EXPECT_EQ(stem_element(hidden.stems[0].stem), branch_element(branch)) << branch;
    }
}

}  // namespace
}  // namespace langyue
