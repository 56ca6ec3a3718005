// langyue-cli chart to the minute and at a birthplace, as a user runs it.
#include <gtest/gtest.h>

#include <string>

#include "tests/test_support.h"

namespace langyue {
namespace {

using test::run_cli;

struct ChartCase {
    const char* arguments;
    const char* pillars;  // the pillars line
    const char* note;     // a text the output holds, or "" for none asked
    const char* absent;   // a text it must not hold, or ""
};

TEST(ChartCommand, MinutesMoveTheYearAtTheTermAndNoteTheEdge) {
    const ChartCase cases[] = {
        {"chart 2024 2 4 16 40", "八字四柱：甲辰年  丙寅月  戊戌日  庚申时",
         "出生时刻距立春（16:27）仅13分钟，若实际在立春之前，则为癸卯年 乙丑月", ""},
        {"chart 2024 2 4 16 20", "八字四柱：癸卯年  乙丑月  戊戌日  庚申时",
         "出生时刻距立春（16:27）仅7分钟，若实际在立春之后，则为甲辰年 丙寅月", ""},
        // The hour alone keeps its chart of old: no minute in the date, no notes.
        {"chart 2024 2 4 16", "八字四柱：癸卯年  乙丑月  戊戌日  庚申时", "公历日期：2024年2月4日16时\n",
         "出生时刻"},
        {"chart 2013 2 10 12 05", "八字四柱：癸巳年  甲寅月  丁未日  丙午时",
         "公历日期：2013年2月10日12时05分\n", "出生时刻"},
        // True solar time: Ürümqi at 07:50 Beijing time is about 05:26 in mid-February.
        {"chart 2024 2 12 7 50 --place 乌鲁木齐", "八字四柱：甲辰年  丙寅月  丙午日  辛卯时",
         "真太阳时：2024年2月12日5时26分（乌鲁木齐，东经87.62°", ""},
        {"chart 2024 2 12 7 50 --longitude 87.62", "八字四柱：甲辰年  丙寅月  丙午日  辛卯时",
         "真太阳时：2024年2月12日5时26分（东经87.62°", "乌鲁木齐"},
        {"chart 2024 2 12 7 50", "八字四柱：甲辰年  丙寅月  丙午日  壬辰时", "", "真太阳时"},
        // The ends of the calendar's range.
        {"chart 1900 1 1 12", "八字四柱：己亥年  丙子月  甲戌日  庚午时", "", ""},
        {"chart 2100 12 31 12", "八字四柱：庚申年  戊子月  丁未日  丙午时", "", ""},
    };
    for (const ChartCase& c : cases) {
        const test::CliOutput out = run_cli(c.arguments);
        EXPECT_EQ(out.exit_code, 0) << c.arguments << "\n" << out.errors;
        EXPECT_NE(out.text.find(c.pillars), std::string::npos) << c.arguments << "\n" << out.text;
        if (*c.note) {
            EXPECT_NE(out.text.find(c.note), std::string::npos) << c.arguments;
        }
        if (*c.absent) {
            EXPECT_EQ(out.text.find(c.absent), std::string::npos) << c.arguments;
        }
    }
}

TEST(ChartCommand, RefusesAnUnknownPlaceABadLongitudeAndDatesOutsideTheRange) {
    const struct {
        const char* arguments;
        int exit_code;
        const char* message;
    } refused[] = {
        {"chart 2024 2 12 7 50 --place 火星", 2, "出生地不在本软件的城市表中：火星"},
        {"chart 2024 2 12 7 50 --longitude east", 2, "经度应为东经度数"},
        {"chart 2024 2 12 7 50 --longitude 200", 2, "经度应为东经度数"},
        {"chart 2024 2 12 7 50 --no-hour", 2, "usage:"},
        {"chart 2024 2 12 7 60", 1, "没有这一天"},
        {"chart 1899 12 31 12", 1, "1900年1月1日至2100年12月31日"},
        {"chart 2101 1 1 0", 1, "1900年1月1日至2100年12月31日"},
    };
    for (const auto& r : refused) {
        const test::CliOutput out = run_cli(r.arguments);
        EXPECT_EQ(out.exit_code, r.exit_code) << r.arguments;
        EXPECT_EQ(out.text, "") << r.arguments;
        EXPECT_NE(out.errors.find(r.message), std::string::npos) << r.arguments << "\n" << out.errors;
    }
}

}  // namespace
}  // namespace langyue
