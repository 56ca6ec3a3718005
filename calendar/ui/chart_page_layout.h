// The builder of the main window's page "生辰八字": the date choice and the chart text. The
// chart is filled in by birth_chart_page.
#pragma once

#include "calendar/ui/chart_balance_panel.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace langyue {

struct ChartPage {
    QWidget* page = nullptr;
    QRadioButton* use_naming_date = nullptr;  // 单选框1: the child's birth (the naming form's)
    QLabel* naming_date = nullptr;            // 透明标签_起名日期
    QRadioButton* custom_date = nullptr;      // 单选框_自定义日期: a date to try, the page's own
    QComboBox* year = nullptr;                // 组合框_八字年 … 组合框_八字时
    QComboBox* month = nullptr;
    QComboBox* day = nullptr;
    QComboBox* hour = nullptr;
    QPushButton* query = nullptr;             // 按钮_八字查询
    ChartHourChoices hour_choices;            // the naming form's 时辰不详 and 子时 convention
    QPlainTextEdit* chart_text = nullptr;     // 编辑框_八字信息
    ChartBalancePanel balance;
};

ChartPage build_chart_page();

}  // namespace langyue
