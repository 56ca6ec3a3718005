#include "calendar/chart_pillars.h"

namespace langyue {

std::optional<FourPillars> pillars_under(const DateTime& moment, ZiConvention zi) {
    auto pillars = four_pillars(moment);
    if (!pillars || zi == ZiConvention::kDayChangesAt23 || moment.hour != 23) return pillars;
    // The year and month change at the moment of a term, not at a day's start, so only the
    // day pillar is taken from earlier in the same civil day.
    DateTime same_day = moment;
    same_day.hour = 22;
    same_day.minute = 0;
    same_day.second = 0;
    if (const auto earlier = four_pillars(same_day)) pillars->day = earlier->day;
    return pillars;
}

std::optional<ChartNumbers> chart_numbers(const FourPillars& pillars, bool hour_known) {
    const auto year = stem_branch_from_pillar(pillars.year);
    const auto month = stem_branch_from_pillar(pillars.month);
    const auto day = stem_branch_from_pillar(pillars.day);
    if (!year || !month || !day) return std::nullopt;
    ChartNumbers numbers{*year, *month, *day, std::nullopt};
    if (hour_known) {
        numbers.hour = stem_branch_from_pillar(pillars.hour);
        if (!numbers.hour) return std::nullopt;
    }
    return numbers;
}

StemBranch hour_pillar(int day_stem, int hour_branch) {
    return {((day_stem % 5) * 2 + hour_branch) % 10, hour_branch};
}

}  // namespace langyue
