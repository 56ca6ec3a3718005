// The calendar over its whole range, 1900-2100, against an independent one: the npm package
// lunar-javascript, whose answers tests/calendar/independent_calendar.js wrote into
// tests/fixtures/independent_calendar.tsv (pillars at chosen moments, every lunar month, the
// moments of the terms of some years).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/chinese_calendar.h"
#include "tests/test_support.h"
#include "text/gbk.h"

namespace langyue {
namespace {

std::vector<std::vector<std::string>> fixture_rows() {
    std::ifstream in(test::source_dir() + "/tests/fixtures/independent_calendar.tsv");
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::istringstream fields_in(line);
        std::string field;
        while (std::getline(fields_in, field, '\t')) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

// "2100-12-31", "2100-12-31 23:30" or "2100-12-31 23:30:05".
DateTime moment_from(const std::string& text) {
    DateTime m;
    std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &m.year, &m.month, &m.day, &m.hour, &m.minute,
                &m.second);
    return m;
}

std::string joined(const FourPillars& p) {
    return gbk_to_utf8(p.year) + " " + gbk_to_utf8(p.month) + " " + gbk_to_utf8(p.day) + " " +
           gbk_to_utf8(p.hour);
}

LunarDate lunar_from(const std::string& month, int day) {
    const int number = std::stoi(month);
    return LunarDate{std::abs(number), number < 0, day};
}

int term_index(const std::string& name) {
    static const char* const names[] = {"小寒", "大寒", "立春", "雨水", "惊蛰", "春分",
                                        "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
                                        "小暑", "大暑", "立秋", "处暑", "白露", "秋分",
                                        "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
    for (int i = 0; i < 24; ++i)
        if (name == names[i]) return i;
    return -1;
}

TEST(IndependentCalendar, PillarsAndLunarDatesAgreeAtBothEndsAndAroundTerms) {
    int checked = 0;
    for (const auto& row : fixture_rows()) {
        if (row.size() != 5 || row[0] != "P") continue;
        const DateTime moment = moment_from(row[1]);
        const auto pillars = four_pillars(moment);
        const auto lunar = lunar_date(moment);
        ASSERT_TRUE(pillars && lunar) << row[1];
        EXPECT_EQ(joined(*pillars), row[2]) << row[1];
        EXPECT_EQ(*lunar, lunar_from(row[3], std::stoi(row[4]))) << row[1];
        ++checked;
    }
    EXPECT_GT(checked, 300);
}

// The one month start the two calendars set apart: the new moon of 28 September 2057 falls
// two seconds before midnight in our tables and just after it in the other calendar, closer
// than either can know the Earth's turn (Delta T) that far ahead. Ours begins the 9th month
// on the 28th, the other on the 29th.
bool near_disputed_new_moon(const DateTime& day) {
    return std::llabs(elapsed_seconds(day, DateTime{2057, 9, 29})) <= 86400;
}

TEST(IndependentCalendar, EveryLunarMonthFrom1900To2100StartsAndEndsOnTheSameDay) {
    const DateTime first_day{kFirstCalendarYear, 1, 1};
    const DateTime last_day{kLastCalendarYear, 12, 31};
    int checked = 0;
    for (const auto& row : fixture_rows()) {
        if (row.size() != 5 || row[0] != "M") continue;
        const DateTime start = moment_from(row[3]);
        const int days = std::stoi(row[4]);
        const DateTime end = moment_after(start, (days - 1) * 86400LL);
        // The months that straddle an end of the range are checked on the side inside it.
        if (near_disputed_new_moon(start) || near_disputed_new_moon(end)) continue;
        if (elapsed_seconds(first_day, start) >= 0) {
            EXPECT_EQ(lunar_date(start), lunar_from(row[2], 1)) << row[3];
        }
        if (elapsed_seconds(end, last_day) >= 0) {
            EXPECT_EQ(lunar_date(end), lunar_from(row[2], days)) << row[3];
        }
        ++checked;
    }
    EXPECT_GT(checked, 2480);  // 201 lunar years of 12 or 13 months
}

// The two calendars compute the Sun apart; their terms agree within a minute (15 seconds on
// average, 33 at most over the eight years of the fixture), 2100 included, where Delta T
// (the slowing of the Earth's turn) is only extrapolated.
TEST(IndependentCalendar, SolarTermsAgreeWithinAMinute) {
    int checked = 0;
    for (const auto& row : fixture_rows()) {
        if (row.size() != 4 || row[0] != "T") continue;
        const auto ours = solar_term_moment(std::stoi(row[1]), term_index(row[2]));
        ASSERT_TRUE(ours) << row[1] << row[2];
        EXPECT_LE(std::llabs(elapsed_seconds(*ours, moment_from(row[3]))), 60)
            << row[1] << row[2];
        ++checked;
    }
    EXPECT_GT(checked, 150);
}

}  // namespace
}  // namespace langyue
