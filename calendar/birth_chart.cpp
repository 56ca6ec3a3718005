#include "calendar/birth_chart.h"

#include <cstdio>

#include "calendar/chart_pillars.h"
#include "calendar/five_elements.h"
#include "calendar/nayin_table.h"
#include "calendar/solar_time.h"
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
    std::string minute = gbk("分");
    std::string year_gap = gbk("年    ");
    std::string lunar_pattern = gbk("%M  %D日  ");
    std::string pillars = gbk("八字四柱：");
    std::string elements = gbk("八字五行：");
    std::string nayin = gbk("五行纳音：");
    std::string no_such_date =
        gbk("没有这一天，或者这一天不在本软件的历法范围（1900年1月1日至2100年12月31日）内，"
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

namespace {

// The texts of a chart whose date gives no pillars: the date, then why.
ChartTexts no_chart(const std::string& date_text) {
    const ChartWords& w = words();
    ChartTexts texts;
    texts.chart = w.gregorian + date_text + kParagraphEnd + w.no_such_date + kParagraphEnd;
    return texts;
}

// Sets the chart's pillars, elements and nayin and writes its texts. `dates` is the opening
// paragraphs (the Gregorian date, perhaps true solar time); the lunar date is that of
// `lunar_moment`; `notes` (GBK) stand after the pillars.
ChartTexts write_chart(BirthChart& chart, const FourPillars& pillars, const DateTime& lunar_moment,
                       const std::string& dates, const std::vector<std::string>& notes,
                       const ChartOptions& options) {
    const ChartWords& w = words();
    chart.pillars = {pillars.year, pillars.month, pillars.day, pillars.hour};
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
    texts.edge_notes = notes;

    // The year is the chart's own pillar: with true solar time the lunar date's clock may
    // stand on the other side of 立春.
    const std::string lunar_text = lunar_date_text(lunar_moment, w.lunar_pattern);

    std::string& out = texts.chart;
    out = dates;
    out += w.lunar;
    if (!lunar_text.empty())
        out += chart.pillars[0] + w.year_gap + lunar_text +
               (hour_known ? hour_pillar + w.hour : std::string());
    out += kParagraphEnd;
    out += w.pillars +
           (hour_known ? chart.pillars_text()
                       : chart.pillars[0] + w.year + "  " + chart.pillars[1] + w.month + "  " +
                             chart.pillars[2] + w.day + "  " + w.hour_pillar_unknown) +
           kParagraphEnd;
    for (const std::string& note : notes) out += note + kParagraphEnd;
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

// Minutes of the clock as the date line shows them: "05", "40".
std::string two_digits(int minutes) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", minutes);
    return text;
}

std::string minutes_text(double minutes) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f", minutes);
    return text;
}

// "真太阳时：2024年2月12日5时26分（乌鲁木齐，东经87.62°；经度差-129.5分钟，均时差-14.2分钟）"
std::string solar_time_paragraph(const BirthMoment& birth, const DateTime& solar) {
    char longitude[32];
    std::snprintf(longitude, sizeof longitude, "%.2f", *birth.longitude);
    const std::string utf8 =
        "真太阳时：" + std::to_string(solar.year) + "年" + std::to_string(solar.month) + "月" +
        std::to_string(solar.day) + "日" + std::to_string(solar.hour) + "时" +
        two_digits(solar.minute) + "分（" + (birth.place.empty() ? "" : birth.place + "，") +
        "东经" + longitude + "°；经度差" +
        minutes_text(longitude_correction_minutes(*birth.longitude)) + "分钟，均时差" +
        minutes_text(equation_of_time_minutes(birth.clock)) + "分钟）";
    return utf8_to_gbk(utf8) + kParagraphEnd;
}

}  // namespace

ChartTexts compute_birth_chart(BirthChart& chart, std::string_view year, std::string_view month,
                               std::string_view day, std::string_view hour,
                               const ChartOptions& options) {
    const ChartWords& w = words();
    const std::optional<DateTime> moment = moment_from_texts(year, month, day, hour);
    const std::optional<FourPillars> pillars =
        moment ? pillars_under(*moment, options.zi) : std::optional<FourPillars>();
    if (!pillars || pillars->year.empty()) {
        // A date that does not exist (2-30) or lies outside the calendar's tables: say so, and
        // leave the last chart as it was rather than show its pillars under this date.
        return no_chart(std::string(year) + w.year + std::string(month) + w.month +
                        std::string(day) + w.day + std::string(hour) + w.hour);
    }
    chart.year = year;
    chart.month = month;
    chart.day = day;
    chart.hour = hour;
    chart.moment = moment;
    const std::string date_text = chart.year + w.year + chart.month + w.month + chart.day + w.day +
                                  (options.hour_known ? chart.hour + w.hour : w.hour_unknown);
    return write_chart(chart, *pillars, *moment, w.gregorian + date_text + kParagraphEnd, {},
                       options);
}

ChartTexts compute_birth_chart(BirthChart& chart, const BirthMoment& birth,
                               const ChartOptions& options) {
    const ChartWords& w = words();
    const DateTime& clock = birth.clock;
    const std::string date_text =
        std::to_string(clock.year) + w.year + std::to_string(clock.month) + w.month +
        std::to_string(clock.day) + w.day +
        (options.hour_known
             ? std::to_string(clock.hour) + w.hour + two_digits(clock.minute) + w.minute
             : w.hour_unknown);
    const std::optional<BirthReading> reading = read_birth_moment(birth, options);
    if (!reading) return no_chart(date_text);

    chart.year = std::to_string(clock.year);
    chart.month = std::to_string(clock.month);
    chart.day = std::to_string(clock.day);
    chart.hour = std::to_string(clock.hour);
    chart.moment = reading->clock;
    std::string dates = w.gregorian + date_text + kParagraphEnd;
    if (birth.longitude && options.hour_known)
        dates += solar_time_paragraph(birth, reading->chart_time);
    std::vector<std::string> notes;
    for (const EdgeNote& note : reading->notes) notes.push_back(utf8_to_gbk(note.text));
    return write_chart(chart, reading->pillars, reading->chart_time, dates, notes, options);
}

}  // namespace langyue
