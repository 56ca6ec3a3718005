// The part of the chart page below the chart text: the birth-hour and 子-hour choices, the
// bar chart of the element strengths, and the text of the day master's strength with 喜用神
// and 忌神 followed by the method in brief. Built here; BirthChartPage fills it by control names.
#pragma once

#include <QString>

#include "calendar/chart_pillars.h"

class QGroupBox;
class QWidget;

namespace langyue {

// 分组框_喜用神 holding 复选框_时辰不详, 组合框_子时换日 (item 0 "23时", item 1 "0时"),
// 五行力量图 (the method as its tooltip) and 编辑框_喜用神, where BirthChartPage puts the
// section followed by the method.
QGroupBox* build_chart_balance_panel();

// The options the panel's choices stand for; the defaults when `page` lacks them.
ChartOptions chart_options_of(const QWidget* page);

}  // namespace langyue
