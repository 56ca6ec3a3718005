// The pillars a chart is read from under the user's choices: which convention the 子 hour
// follows (the day changing at 23:00 or at midnight) and whether the birth hour is known.
#pragma once

#include <optional>

#include "calendar/chinese_calendar.h"
#include "calendar/day_master_strength.h"

namespace langyue {

enum class ZiConvention {
    // 23:00 to 23:59 already has the next day's pillar (four_pillars, the program's way).
    kDayChangesAt23,
    // The day pillar changes at midnight: 23:00 to 23:59 keeps the day's own pillar, and the
    // hour pillar is the 子 hour of the next day (the 夜子时 reading).
    kDayChangesAtMidnight,
};

struct ChartOptions {
    ZiConvention zi = ZiConvention::kDayChangesAt23;
    bool hour_known = true;

    bool operator==(const ChartOptions&) const = default;
};

// The four pillars (GBK) under a convention; the same as four_pillars for kDayChangesAt23.
std::optional<FourPillars> pillars_under(const DateTime& moment, ZiConvention zi);

// The pillars as numbers, without the hour when it is unknown; nothing when a pillar is
// missing (an unsupported date).
std::optional<ChartNumbers> chart_numbers(const FourPillars& pillars, bool hour_known);

// The hour pillar of a branch on a day: the 子 hour of a 甲 or 己 day is 甲子.
StemBranch hour_pillar(int day_stem, int hour_branch);

}  // namespace langyue
