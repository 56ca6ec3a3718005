// The chart balance of the child's birth as the naming form holds it (date, hour, minute,
// 时辰不详 and the 子时 convention): what the super-lucky button "按八字喜用神设置" and every
// name report take the 喜用神 from.
#pragma once

#include <optional>

#include "calendar/chart_balance.h"
#include "calendar/chart_pillars.h"

namespace langyue {

struct BirthTime;

// The chart options the birth's hour choices stand for.
ChartOptions chart_options_of(const BirthTime& birth);

// Nothing when the birth cannot be charted (a date outside the calendar's range).
std::optional<ChartBalance> birth_balance(const BirthTime& birth);

}  // namespace langyue
