#include "calendar/birth_chart.h"

#include "calendar/chart_pillars.h"
#include "calendar/five_elements.h"
#include "calendar/nayin_table.h"
#include "calendar/zodiac_advice.h"
#include "text/gbk.h"

namespace langyue {
namespace {

// The fixed texts of the chart, converted once.
struct ChartWords {
    std::string year = gbk("年");
    std::string month = gbk("月");
    std::string day = gbk("日");
    std::string hour = gbk("时");
    std::string gregorian = gbk("公历日期：");
    std::string lunar = gbk("农历日期：");
    std::string lunar_pattern = gbk("%Y年    %M  %D日  ");
    std::string pillars = gbk("八字四柱：");
    std::string elements = gbk("八字五行：");
    std::string nayin = gbk("五行纳音：");
    std::string no_such_date =
        gbk("没有这一天，或者这一天不在本软件的历法范围（1901年2月19日至2048年12月31日）内，"
            "请重新选择日期。");
    std::string hour_unknown = gbk("（时辰不详）");
    std::string hour_pillar_unknown = gbk("时辰不详");
};

const ChartWords& words() {
    static const ChartWords w;
    return w;
}

constexpr const char* kParagraphEnd = "\r\n\r\n";

}  // namespace

std::string BirthChart::pillars_text() const {
    const ChartWords& w = words();
    return pillars[0] + w.year + "  " + pillars[1] + w.month + "  " + pillars[2] + w.day + "  " +
           pillars[3] + w.hour;
}

ChartTexts compute_birth_chart(BirthChart& chart, std::string_view year, std::string_view month,
                               std::string_view day, std::string_view hour,
                               const ChartOptions& options) {
    const ChartWords& w = words();
    const std::optional<DateTime> moment = moment_from_texts(year, month, day, hour);
    const std::optional<FourPillars> pillars =
        moment ? pillars_under(*moment, options.zi) : std::optional<FourPillars>();
    // four_pillars gives empty texts from 1901-01-01 to 1901-02-18 and after 2048: no chart.
    if (!pillars || pillars->year.empty()) {
        // A date that does not exist (2-30) or lies outside the calendar's tables: say so, and
        // leave the last chart as it was rather than show its pillars under this date.
        ChartTexts texts;
        texts.chart = w.gregorian + std::string(year) + w.year + std::string(month) + w.month +
                      std::string(day) + w.day + std::string(hour) + w.hour + kParagraphEnd +
                      w.no_such_date + kParagraphEnd;
        return texts;
    }
    chart.year = year;
    chart.month = month;
    chart.day = day;
    chart.hour = hour;
    chart.moment = moment;
    chart.pillars = {pillars->year, pillars->month, pillars->day, pillars->hour};
    for (int i = 0; i < 4; ++i) {
        if (const NayinEntry* entry = nayin_entry(cycle_position(chart.pillars[i]))) {
            chart.pillar_elements[i] = entry->element_pair;
            chart.pillar_nayin[i] = entry->nayin;
        }
    }
    // Without the hour the chart is three pillars; the kept hour pillar is left as it is for
    // the next query that knows the hour.
    const bool hour_known = options.hour_known;
    const std::string hour_pillar = hour_known ? chart.pillars[3] : std::string();

    ChartTexts texts;
    for (int i = 0; i < (hour_known ? 4 : 3); ++i) texts.five_elements += chart.pillar_elements[i];
    const MissingElements missing = find_missing_elements(texts.five_elements);
    texts.missing_elements = missing.missing;

    const std::string date_text =
        chart.year + w.year + chart.month + w.month + chart.day + w.day +
        (hour_known ? chart.hour + w.hour : w.hour_unknown);
    const std::string lunar_text =
        chart.moment ? lunar_date_text(*chart.moment, w.lunar_pattern) : std::string();

    std::string& out = texts.chart;
    out = w.gregorian + date_text + kParagraphEnd;
    out += w.lunar;
    if (!lunar_text.empty()) out += lunar_text + (hour_known ? hour_pillar + w.hour : std::string());
    out += kParagraphEnd;
    out += w.pillars +
           (hour_known ? chart.pillars_text()
                       : chart.pillars[0] + w.year + "  " + chart.pillars[1] + w.month + "  " +
                             chart.pillars[2] + w.day + "  " + w.hour_pillar_unknown) +
           kParagraphEnd;
    out += w.elements + texts.five_elements + " ( " + missing.text + " ) " + kParagraphEnd;
    out += w.nayin + chart.pillar_nayin[0] + "  " + chart.pillar_nayin[1] + "  " +
           chart.pillar_nayin[2] + (hour_known ? "  " + chart.pillar_nayin[3] : std::string()) +
           kParagraphEnd;
    append_zodiac_advice(out, chart.pillars[0]);

    texts.balance = chart_balance(
        {chart.pillars[0], chart.pillars[1], chart.pillars[2], chart.pillars[3]}, options);
    if (texts.balance) texts.balance_text = gbk(balance_section_text(*texts.balance));
    return texts;
}

}  // namespace langyue
