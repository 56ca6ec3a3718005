// The eight-character chart (生辰八字) of a date and hour: the chart state kept between
// queries and the texts of the chart page, without any widget.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/birth_moment.h"
#include "calendar/chart_balance.h"
#include "calendar/chinese_calendar.h"

namespace langyue {

// BirthChart: one instance for the program's life. Texts are GBK.
struct BirthChart {
    // The four combo item texts last charted.
    std::string year;
    std::string month;
    std::string day;
    std::string hour;
    // The date-time made of them, when that date exists.
    std::optional<DateTime> moment;
    // Year, month, day and hour pillar; empty until the first successful query, and kept when
    // a query has no pillars (a date that does not exist, a year before 1900).
    std::array<std::string, 4> pillars;
    // The element pair ("木,水,") and nayin ("海中金") of each pillar, kept between queries.
    std::array<std::string, 4> pillar_elements;
    std::array<std::string, 4> pillar_nayin;

    // year pillar + "年  " + month pillar + "月  " + day pillar + "日  " + hour pillar + "时".
    std::string pillars_text() const;
};

// What one query puts on the chart page.
struct ChartTexts {
    std::string chart;          // 编辑框_八字信息: five paragraphs, then the zodiac advice
    std::string five_elements;  // 八字五行标签: the eight elements, each followed by a comma
    std::string missing_elements;  // 缺五行标签: for example "金", empty when none is missing
    // The balance of the chart shown below the chart text (nothing without pillars) and its
    // text (GBK, lines ending in CR LF, opening with a blank line; empty without pillars).
    std::optional<ChartBalance> balance;
    std::string balance_text;
    // The births close to an edge of a pillar (GBK, one sentence each), also in the chart text
    // after the pillars; only charts to the minute have them.
    std::vector<std::string> edge_notes;
};

// Charts the date given by four decimal combo texts, updating `chart`:
//   公历日期：2013年2月10日12时
//   农历日期：癸巳年    正月  初一日  丙午时
//   八字四柱：癸巳年  甲寅月  丁未日  丙午时
//   八字五行：水,火,木,木,火,土,火,火, ( 五行缺：金 )
//   五行纳音：长流水  大溪水  天河水  天河水
// each paragraph ending in "\r\n\r\n", followed by the zodiac advice of the year pillar.
// A date that does not exist (2-30) or lies outside the calendar's tables gives the date
// paragraph and a paragraph saying so, no elements, and leaves `chart` as it was.
// Options: under ZiConvention::kDayChangesAtMidnight a birth from 23:00 keeps its day's day
// pillar; with the hour unknown the hour is left out of every paragraph (the date reads
// "2013年2月10日（时辰不详）", the hour pillar "时辰不详", and the elements and nayin are
// those of three pillars). The default options give the chart text described above.
ChartTexts compute_birth_chart(BirthChart& chart, std::string_view year, std::string_view month,
                               std::string_view day, std::string_view hour,
                               const ChartOptions& options = {});

// Charts a birth known to the minute, perhaps at a longitude, as above with these changes:
//   公历日期：2024年2月4日16时40分
// and with a longitude a second paragraph before the lunar date:
//   真太阳时：2024年2月12日5时26分（乌鲁木齐，东经87.62°；经度差-129.5分钟，均时差-14.2分钟）
// The year and month pillars change at the moment of the sectional term, the day and hour on
// the chart's clock (true solar time when a longitude is given; the lunar date follows it
// too). A birth within half an hour of an edge gets a paragraph after the pillars naming the
// edge and the other reading (read_birth_moment). Hour-unknown charts ignore the minute.
ChartTexts compute_birth_chart(BirthChart& chart, const BirthMoment& birth,
                               const ChartOptions& options = {});

}  // namespace langyue
