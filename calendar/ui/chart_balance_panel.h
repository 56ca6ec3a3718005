// The day master's strength on the chart page: the birth-hour and 子-hour choices (a line of
// the date group), and beside the chart text the bar chart of the element strengths and the
// text of the strength with 喜用神 and 忌神 followed by the method in brief. Built here;
// BirthChartPage fills it by control names.
#pragma once

#include <QString>

#include "calendar/chart_pillars.h"

class QGroupBox;
class QHBoxLayout;
class QWidget;

namespace langyue {

// A line holding 复选框_时辰不详 and 组合框_子时换日 (item 0 "23时", item 1 "0时").
QHBoxLayout* build_chart_hour_choices();

// 分组框_喜用神 holding 五行力量图 (the method as its tooltip) with its legend and 编辑框_喜用神,
// where BirthChartPage puts the section followed by the method.
QGroupBox* build_chart_balance_panel();

// The options the hour choices stand for; the defaults when `page` lacks them.
ChartOptions chart_options_of(const QWidget* page);

}  // namespace langyue
