#include "calendar/birth_moment.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "calendar/solar_time.h"
#include "text/gbk.h"

namespace langyue {
namespace {

constexpr std::array<const char*, 12> kSectionalTerms = {
    "小寒", "立春", "惊蛰", "清明", "立夏", "芒种", "小暑", "立秋", "白露", "寒露", "立冬", "大雪"};
constexpr std::array<const char*, 4> kPillarNames = {"年", "月", "日", "时"};
constexpr std::int64_t kEdgeSeconds = kEdgeNoteMinutes * 60;

// Year and month from the instant (the Beijing clock), day and hour from the chart's clock;
// nothing outside the calendar's range.
std::optional<FourPillars> pillars_at(const DateTime& clock, const DateTime& chart_time,
                                      ZiConvention zi) {
    const auto instant = pillars_under(clock, zi);
    const auto local = pillars_under(chart_time, zi);
    if (!instant || !local || instant->year.empty() || local->year.empty()) return std::nullopt;
    return FourPillars{instant->year, instant->month, local->day, local->hour};
}

std::string clock_text(const DateTime& moment) {
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", moment.hour, moment.minute);
    return text;
}

// The pillars that differ, each with its name: "癸卯年 乙丑月".
std::string differing_pillars(const FourPillars& ours, const FourPillars& other) {
    const std::array<const std::string*, 4> a = {&ours.year, &ours.month, &ours.day, &ours.hour};
    const std::array<const std::string*, 4> b = {&other.year, &other.month, &other.day,
                                                 &other.hour};
    std::string text;
    for (std::size_t i = 0; i < 4; ++i) {
        if (*a[i] == *b[i]) continue;
        if (!text.empty()) text += " ";
        text += gbk_to_utf8(*b[i]) + kPillarNames[i];
    }
    return text;
}

// The moment to the nearest minute, as a note shows it.
DateTime to_nearest_minute(const DateTime& moment) {
    return moment_after(moment, moment.second >= 30 ? 60 - moment.second : -moment.second);
}

class NoteMaker {
public:
    NoteMaker(const BirthReading& reading, const ChartOptions& options)
        : reading_(reading), options_(options) {}

    // A note when `edge` (on the timeline `birth` is read on) lies within the window and the
    // other side of it gives other pillars.
    void consider(const DateTime& birth, const DateTime& edge, const std::string& edge_name,
                  const std::string& who, std::vector<EdgeNote>& notes) const {
        const std::int64_t to_edge = elapsed_seconds(birth, edge);
        if (std::llabs(to_edge) > kEdgeSeconds) return;
        const bool before = to_edge > 0;
        // Just across the edge: the edge itself when the birth is before it (a term has begun
        // at its moment), the second before it otherwise.
        const std::int64_t shift = before ? to_edge : to_edge - 1;
        const auto other = pillars_at(moment_after(reading_.clock, shift),
                                      moment_after(reading_.chart_time, shift), options_.zi);
        if (!other) return;
        const std::string changed = differing_pillars(reading_.pillars, *other);
        if (changed.empty()) return;

        EdgeNote note;
        note.edge = edge_name;
        note.edge_time = edge;
        note.birth_before_edge = before;
        note.other = *other;
        const DateTime shown = to_nearest_minute(edge);
        note.minutes = static_cast<int>(std::llabs(elapsed_seconds(birth, shown)) / 60);
        const std::string distance =
            note.minutes == 0 ? "不到1分钟" : "仅" + std::to_string(note.minutes) + "分钟";
        const std::string edge_label = edge_name == kHourEdge ? clock_text(shown) : edge_name;
        note.text = who + "距" + edge_name + "（" + clock_text(shown) + "）" + distance +
                    "，若实际在" + edge_label + (before ? "之后" : "之前") + "，则为" + changed;
        notes.push_back(std::move(note));
    }

    static constexpr const char* kHourEdge = "时辰交界";

private:
    const BirthReading& reading_;
    const ChartOptions& options_;
};

}  // namespace

std::optional<BirthReading> read_birth_moment(const BirthMoment& birth,
                                              const ChartOptions& options) {
    BirthReading reading;
    reading.clock = birth.clock;
    reading.clock.second = 0;
    if (!is_valid(reading.clock)) return std::nullopt;
    reading.chart_time =
        birth.longitude ? true_solar_time(reading.clock, *birth.longitude) : reading.clock;
    const auto pillars = pillars_at(reading.clock, reading.chart_time, options.zi);
    if (!pillars) return std::nullopt;
    reading.pillars = *pillars;
    if (!options.hour_known) return reading;

    const NoteMaker maker(reading, options);
    // The sectional terms of the birth's year: 小寒 in early January is the first, so a
    // term of another year never lies within half an hour.
    for (int index = 0; index < 24; index += 2) {
        if (const auto term = solar_term_moment(reading.clock.year, index))
            maker.consider(reading.clock, *term, kSectionalTerms[index / 2], "出生时刻",
                           reading.notes);
    }
    // The hour edges next to the birth on the chart's clock: the odd hours, and midnight
    // (where the day changes under the midnight convention).
    DateTime hour_start = reading.chart_time;
    hour_start.minute = hour_start.second = 0;
    const std::string who = birth.longitude ? "出生的真太阳时" : "出生时刻";
    for (int later = 0; later <= 1; ++later) {
        const DateTime edge = moment_after(hour_start, later * 3600);
        if (edge.hour % 2 == 1 || edge.hour == 0)
            maker.consider(reading.chart_time, edge, NoteMaker::kHourEdge, who, reading.notes);
    }
    return reading;
}

}  // namespace langyue
