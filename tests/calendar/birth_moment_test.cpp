// A birth to the minute: the year and month change at the term's moment, the hour at the odd
// hours, births close to an edge are noted, and a longitude moves the day and hour to true
// solar time.
#include "calendar/birth_moment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calendar/birth_chart.h"
#include "calendar/birth_places.h"
#include "calendar/solar_time.h"
#include "text/gbk.h"

namespace langyue {
namespace {

std::string joined(const FourPillars& p) {
    return gbk_to_utf8(p.year) + " " + gbk_to_utf8(p.month) + " " + gbk_to_utf8(p.day) + " " +
           gbk_to_utf8(p.hour);
}

struct BirthCase {
    DateTime clock;
    ZiConvention zi;
    const char* pillars;             // year month day hour
    std::vector<const char*> notes;  // every note, in order
};

TEST(BirthMoment, PillarsChangeAtTheExactEdgeAndCloseBirthsAreNoted) {
    constexpr auto at23 = ZiConvention::kDayChangesAt23;
    constexpr auto at0 = ZiConvention::kDayChangesAtMidnight;
    const BirthCase cases[] = {
        // 立春 2024 is at 16:27 Beijing time (our tables: 16:27:07); 17:00 begins the 酉 hour.
        {{2024, 2, 4, 16, 40}, at23, "甲辰 丙寅 戊戌 庚申",
         {"出生时刻距立春（16:27）仅13分钟，若实际在立春之前，则为癸卯年 乙丑月",
          "出生时刻距时辰交界（17:00）仅20分钟，若实际在17:00之后，则为辛酉时"}},
        {{2024, 2, 4, 16, 20}, at23, "癸卯 乙丑 戊戌 庚申",
         {"出生时刻距立春（16:27）仅7分钟，若实际在立春之后，则为甲辰年 丙寅月"}},
        {{2024, 2, 4, 16, 27}, at23, "癸卯 乙丑 戊戌 庚申",
         {"出生时刻距立春（16:27）不到1分钟，若实际在立春之后，则为甲辰年 丙寅月"}},
        {{2024, 2, 4, 16, 28}, at23, "甲辰 丙寅 戊戌 庚申",
         {"出生时刻距立春（16:27）仅1分钟，若实际在立春之前，则为癸卯年 乙丑月"}},
        {{2024, 2, 4, 15, 50}, at23, "癸卯 乙丑 戊戌 庚申", {}},
        // 小寒 2014 is at 18:24; 19:00 is an hour edge as well.
        {{2014, 1, 5, 18, 40}, at23, "癸巳 乙丑 丙子 丁酉",
         {"出生时刻距小寒（18:24）仅16分钟，若实际在小寒之前，则为甲子月",
          "出生时刻距时辰交界（19:00）仅20分钟，若实际在19:00之后，则为戊戌时"}},
        // Hour edges: the odd hours, and at 23:00 the day too.
        {{2013, 2, 10, 7, 10}, at23, "癸巳 甲寅 丁未 甲辰",
         {"出生时刻距时辰交界（7:00）仅10分钟，若实际在7:00之前，则为癸卯时"}},
        {{2013, 2, 10, 12, 0}, at23, "癸巳 甲寅 丁未 丙午", {}},
        {{2013, 1, 1, 22, 45}, at23, "壬辰 壬子 丁卯 辛亥",
         {"出生时刻距时辰交界（23:00）仅15分钟，若实际在23:00之后，则为戊辰日 壬子时"}},
        {{2013, 1, 1, 22, 45}, at0, "壬辰 壬子 丁卯 辛亥",
         {"出生时刻距时辰交界（23:00）仅15分钟，若实际在23:00之后，则为壬子时"}},
        // Midnight changes the day only under the midnight convention.
        {{2013, 1, 1, 23, 50}, at23, "壬辰 壬子 戊辰 壬子", {}},
        {{2013, 1, 1, 23, 50}, at0, "壬辰 壬子 丁卯 壬子",
         {"出生时刻距时辰交界（0:00）仅10分钟，若实际在0:00之后，则为戊辰日"}},
    };
    for (const BirthCase& c : cases) {
        const std::string label = std::to_string(c.clock.year) + "-" +
                                  std::to_string(c.clock.month) + "-" + std::to_string(c.clock.day) +
                                  " " + std::to_string(c.clock.hour) + ":" +
                                  std::to_string(c.clock.minute);
        const auto reading = read_birth_moment({c.clock, std::nullopt, ""}, {c.zi, true});
        ASSERT_TRUE(reading) << label;
        EXPECT_EQ(joined(reading->pillars), c.pillars) << label;
        std::vector<std::string> notes;
        for (const EdgeNote& note : reading->notes) notes.push_back(note.text);
        EXPECT_EQ(notes, std::vector<std::string>(c.notes.begin(), c.notes.end())) << label;
    }
}

TEST(BirthMoment, UnknownHourAndUnsupportedDatesGiveNoNotes) {
    const auto no_hour = read_birth_moment({{2024, 2, 4, 16, 20}, std::nullopt, ""},
                                           {ZiConvention::kDayChangesAt23, false});
    ASSERT_TRUE(no_hour);
    EXPECT_TRUE(no_hour->notes.empty());
    EXPECT_FALSE(read_birth_moment({{2024, 2, 30, 12, 0}, std::nullopt, ""}, {}));
    EXPECT_FALSE(read_birth_moment({{2024, 2, 4, 12, 60}, std::nullopt, ""}, {}));
}

// Published values of the equation of time (true minus mean solar time), in minutes.
TEST(SolarTime, EquationOfTimeMatchesTheAlmanac) {
    const struct {
        DateTime noon;
        double minutes;
    } published[] = {
        {{2024, 2, 11, 12, 0}, -14.2}, {{2024, 5, 14, 12, 0}, 3.65}, {{2024, 7, 26, 12, 0}, -6.5},
        {{2024, 11, 3, 12, 0}, 16.4},  {{2024, 4, 15, 12, 0}, 0.0},  {{2024, 9, 1, 12, 0}, 0.0},
        {{1950, 11, 3, 12, 0}, 16.4},  {{2090, 2, 11, 12, 0}, -14.2},
    };
    for (const auto& p : published)
        EXPECT_NEAR(equation_of_time_minutes(p.noon), p.minutes, 0.5)
            << p.noon.year << "-" << p.noon.month << "-" << p.noon.day;
}

TEST(SolarTime, UrumqiMorningIsTwoHoursAndMoreBehindBeijing) {
    const auto urumqi = find_birth_place("乌鲁木齐");
    ASSERT_TRUE(urumqi);
    EXPECT_DOUBLE_EQ(urumqi->longitude, 87.62);
    EXPECT_NEAR(longitude_correction_minutes(87.62), -129.52, 1e-9);
    // 07:50 in mid-February: 129.5 minutes for the longitude, 14.2 for the equation of time.
    EXPECT_EQ(true_solar_time({2024, 2, 12, 7, 50}, 87.62), (DateTime{2024, 2, 12, 5, 26, 15}));
    const auto clock = read_birth_moment({{2024, 2, 12, 7, 50}, std::nullopt, ""}, {});
    const auto solar = read_birth_moment({{2024, 2, 12, 7, 50}, 87.62, "乌鲁木齐"}, {});
    ASSERT_TRUE(clock && solar);
    EXPECT_EQ(gbk_to_utf8(clock->pillars.hour).substr(3), "辰");
    EXPECT_EQ(gbk_to_utf8(solar->pillars.hour).substr(3), "卯");
    EXPECT_EQ(solar->pillars.year, clock->pillars.year);
    EXPECT_EQ(solar->pillars.day, clock->pillars.day);
}

// A birth just after 立春 by the Beijing clock is after it everywhere; only the hour moves.
TEST(SolarTime, TermsStayOnTheBeijingClockWhileTheHourMoves) {
    const auto solar = read_birth_moment({{2024, 2, 4, 16, 40}, 87.62, "乌鲁木齐"}, {});
    ASSERT_TRUE(solar);
    EXPECT_EQ(joined(solar->pillars).substr(0, 13), "甲辰 丙寅");
    EXPECT_EQ(gbk_to_utf8(solar->pillars.hour).substr(3), "未");  // about 14:16 true solar time
}

TEST(BirthChartToTheMinute, DateLineSolarTimeAndNotesStandInTheChartText) {
    BirthChart chart;
    const ChartTexts near_spring =
        compute_birth_chart(chart, BirthMoment{{2024, 2, 4, 16, 20}, std::nullopt, ""});
    const std::string text = gbk_to_utf8(near_spring.chart);
    EXPECT_EQ(text.rfind("公历日期：2024年2月4日16时20分\r\n\r\n农历日期：癸卯年", 0), 0u) << text;
    EXPECT_NE(text.find("八字四柱：癸卯年  乙丑月  戊戌日  庚申时\r\n\r\n出生时刻距立春（16:27）"
                        "仅7分钟，若实际在立春之后，则为甲辰年 丙寅月\r\n\r\n八字五行："),
              std::string::npos)
        << text;
    ASSERT_EQ(near_spring.edge_notes.size(), 1u);

    const ChartTexts urumqi =
        compute_birth_chart(chart, BirthMoment{{2024, 2, 12, 7, 50}, 87.62, "乌鲁木齐"});
    EXPECT_NE(gbk_to_utf8(urumqi.chart)
                  .find("\r\n\r\n真太阳时：2024年2月12日5时26分（乌鲁木齐，东经87.62°；"
                        "经度差-129.5分钟，均时差-14.2分钟）\r\n\r\n"),
              std::string::npos)
        << gbk_to_utf8(urumqi.chart);

    // On the hour, away from any edge, the chart is the one of the hour alone.
    BirthChart by_hour;
    const ChartTexts whole = compute_birth_chart(by_hour, "2013", "2", "10", "12");
    const ChartTexts minute =
        compute_birth_chart(chart, BirthMoment{{2013, 2, 10, 12, 0}, std::nullopt, ""});
    EXPECT_EQ(gbk_to_utf8(minute.chart).substr(gbk_to_utf8(minute.chart).find("\r\n")),
              gbk_to_utf8(whole.chart).substr(gbk_to_utf8(whole.chart).find("\r\n")));
    EXPECT_EQ(minute.balance_text, whole.balance_text);
}

// Province boxes of longitude (degrees east), a little generous at the edges.
TEST(BirthPlaces, EveryCityLiesInItsProvinceAndEveryCapitalIsThere) {
    const struct {
        const char* province;
        double west, east;
        const char* capital;
    } provinces[] = {
        {"北京", 115.4, 117.5, "北京"},     {"天津", 116.7, 118.1, "天津"},
        {"上海", 120.8, 122.2, "上海"},     {"重庆", 105.2, 110.2, "重庆"},
        {"河北", 113.4, 119.9, "石家庄"},   {"山西", 110.2, 114.6, "太原"},
        {"内蒙古", 97.2, 126.1, "呼和浩特"}, {"辽宁", 118.8, 125.8, "沈阳"},
        {"吉林", 121.6, 131.3, "长春"},     {"黑龙江", 121.2, 135.1, "哈尔滨"},
        {"江苏", 116.3, 121.9, "南京"},     {"浙江", 118.0, 123.0, "杭州"},
        {"安徽", 114.9, 119.7, "合肥"},     {"福建", 115.8, 120.7, "福州"},
        {"江西", 113.6, 118.5, "南昌"},     {"山东", 114.8, 122.7, "济南"},
        {"河南", 110.3, 116.7, "郑州"},     {"湖北", 108.3, 116.1, "武汉"},
        {"湖南", 108.8, 114.3, "长沙"},     {"广东", 109.7, 117.3, "广州"},
        {"广西", 104.5, 112.1, "南宁"},     {"海南", 108.6, 111.1, "海口"},
        {"四川", 97.3, 108.6, "成都"},      {"贵州", 103.6, 109.6, "贵阳"},
        {"云南", 97.5, 106.2, "昆明"},      {"西藏", 78.4, 99.1, "拉萨"},
        {"陕西", 105.5, 111.3, "西安"},     {"甘肃", 92.2, 108.8, "兰州"},
        {"青海", 89.4, 103.1, "西宁"},      {"宁夏", 104.3, 107.7, "银川"},
        {"新疆", 73.5, 96.4, "乌鲁木齐"},   {"香港", 113.8, 114.5, "香港"},
        {"澳门", 113.5, 113.6, "澳门"},     {"台湾", 119.3, 122.1, "台北"},
    };
    const std::vector<BirthPlace>& places = birth_places();
    EXPECT_GE(places.size(), 250u);
    for (const BirthPlace& place : places) {
        bool known = false;
        for (const auto& p : provinces) {
            if (place.province != p.province) continue;
            known = true;
            EXPECT_GE(place.longitude, p.west) << place.city;
            EXPECT_LE(place.longitude, p.east) << place.city;
        }
        EXPECT_TRUE(known) << place.province << " " << place.city;
        // Two decimals, as the table promises.
        EXPECT_NEAR(place.longitude * 100, std::round(place.longitude * 100), 1e-6) << place.city;
    }
    for (const auto& p : provinces) {
        const auto capital = find_birth_place(p.capital);
        ASSERT_TRUE(capital) << p.capital;
        EXPECT_EQ(capital->province, p.province);
    }
    EXPECT_EQ(find_birth_place("乌鲁木齐市")->city, "乌鲁木齐");
    EXPECT_FALSE(find_birth_place("市"));
    EXPECT_FALSE(find_birth_place("长安"));
}

}  // namespace
}  // namespace langyue
