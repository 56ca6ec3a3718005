// The day master's strength on the chart page: the birth-hour and 子-hour choices (a line of
// the date group), and beside the chart text the bar chart of the element strengths and the
// text of the strength with 喜用神 and 忌神 followed by the method in brief. Built here;
// BirthChartPage fills it.
#pragma once

#include <QString>


class QCheckBox;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QHBoxLayout;
class QWidget;

namespace langyue {

class ElementBarChart;

struct ChartHourChoices {
    QHBoxLayout* line = nullptr;
    QCheckBox* unknown_hour = nullptr;  // 复选框_时辰不详
    QComboBox* zi = nullptr;            // 组合框_子时换日: item 0 "23时", item 1 "0时"
};
ChartHourChoices build_chart_hour_choices();

struct ChartBalancePanel {
    QGroupBox* group = nullptr;     // 分组框_喜用神
    ElementBarChart* bars = nullptr;  // 五行力量图, the method as its tooltip
    QPlainTextEdit* text = nullptr;   // 编辑框_喜用神: the section followed by the method
};
ChartBalancePanel build_chart_balance_panel();

}  // namespace langyue
