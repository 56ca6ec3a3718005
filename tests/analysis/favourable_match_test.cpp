// The name report's line on how the given characters meet a birth chart's 喜用神, and its
// place in the report.
#include "analysis/favourable_match.h"

#include <gtest/gtest.h>

#include "analysis/name_analysis.h"
#include "analysis/report_pages.h"
#include "calendar/chart_balance.h"
#include "text/gbk.h"

namespace langyue {
namespace {

NameAnalysis name_with_elements(const char* first, const char* second) {
    NameAnalysis a;
    a.surname_characters = {gbk("李")};
    a.slot_facts[kSurname1].element = gbk("火");
    a.given_characters = {gbk("朗"), gbk("月")};
    a.slot_facts[kGiven1].element = gbk(first);
    a.slot_facts[kGiven2].element = gbk(second);
    return a;
}

// 癸巳 甲寅 丁未 丙午 (2013-2-10 12时): strong; 水 土 金 favourable, 火 木 unfavourable.
FavourableElements strong_fire_chart() {
    const auto balance =
        chart_balance({gbk("癸巳"), gbk("甲寅"), gbk("丁未"), gbk("丙午")}, ChartOptions{});
    return balance->favourable;
}

TEST(FavourableMatch, EachGivenCharacterIsWeighedAndTheVerdictFollows) {
    struct Case {
        const char* first;
        const char* second;
        const char* expected_tail;
    };
    const Case cases[] = {
        {"水", "金", "名字：朗（水，合喜用神）、月（金，合喜用神）——名字的五行都合喜用神。"},
        {"水", "", "名字：朗（水，合喜用神）、月（五行不明）——名字部分合喜用神，其余不犯忌神。"},
        {"水", "火", "名字：朗（水，合喜用神）、月（火，犯忌神）——有字犯忌神，宜另选合喜用神的字。"},
        {"", "", "名字：朗（五行不明）、月（五行不明）——用字的五行不明，无从对照。"},
    };
    const FavourableElements advice = strong_fire_chart();
    for (const Case& c : cases) {
        const std::string text =
            favourable_match_text(name_with_elements(c.first, c.second), "身强", advice);
        EXPECT_EQ(text.rfind("出生日期的八字身强，喜用神为水、土、金，忌神为火、木。", 0), 0u)
            << text;
        EXPECT_NE(text.find(c.expected_tail), std::string::npos) << text;
    }
}

TEST(FavourableMatch, ReportShowsTheLineUnderTheCharacterTableOnlyWhenGiven) {
    const NameAnalysis analysis = name_with_elements("水", "金");
    const std::string line = favourable_match_text(analysis, "身强", strong_fire_chart());
    const std::string with = gbk_to_utf8(fill_name_report(analysis, {}, gbk(line)));
    const size_t at = with.find("<p class=\"chart\"><b>八字喜用神：</b>" + line + "</p>");
    ASSERT_NE(at, std::string::npos);
    EXPECT_LT(with.find("字意五行"), at);
    EXPECT_GT(with.find("说明：五格剖象法"), at);
    const std::string without = gbk_to_utf8(fill_name_report(analysis));
    EXPECT_EQ(without.find("八字喜用神"), std::string::npos);
    EXPECT_EQ(without.find("{八字"), std::string::npos);
}

}  // namespace
}  // namespace langyue
