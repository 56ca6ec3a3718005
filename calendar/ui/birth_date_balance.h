// The chart balance of the birth date chosen on the main window's mode page (组合框_年份,
// 组合框_月份, 组合框_日子, 组合框_时间), read with the chart page's hour choices: what the
// super-lucky button "按八字喜用神设置" and the name report take the 喜用神 from.
#pragma once

#include <optional>

#include "calendar/chart_balance.h"

class QWidget;

namespace langyue {

// Nothing when `window` lacks the date lists or the date cannot be charted.
std::optional<ChartBalance> birth_date_balance(const QWidget* window);

}  // namespace langyue
