// Page 6 "生辰八字": the date choice and the chart text. The chart itself is computed by the
// calendar part of the program; this file only builds the controls.
#include "calendar/ui/chart_page_layout.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calendar/ui/chart_balance_panel.h"
#include "common/ui/control_factory.h"
#include "common/ui/control_names.h"
#include "common/ui/date_lists.h"

namespace langyue {
namespace {

// Three lines: the child's birth (the naming form's), or a date of the page's own to try, with 查询 beside;
// then the birth-hour and 子-hour choices.
QGroupBox* date_choice(ChartPage& page) {
    QGroupBox* group = make_group(controls::kGroup15);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setVerticalSpacing(4);
    page.use_naming_date =
        make_radio(controls::kUseNamingDateRadio, QStringLiteral("使用起名日期:"), true);
    grid->addWidget(page.use_naming_date, 0, 0);
    page.naming_date = make_label(controls::kNamingDateLabel, QString());
    grid->addWidget(page.naming_date, 0, 1);
    page.custom_date = make_radio(controls::kCustomDateRadio, QStringLiteral("自定义日期:"));
    page.custom_date->setToolTip(
        QStringLiteral("只在本页试看另一个日期的八字，不改变起名设置和其他页面的结果"));
    grid->addWidget(page.custom_date, 1, 0);

    auto* date = new QHBoxLayout;
    date->setSpacing(3);
    date->addWidget(make_label(controls::kCaption34, QStringLiteral("出生日期:")));
    QComboBox* year = make_combo(controls::kChartYearCombo);
    QComboBox* month = make_combo(controls::kChartMonthCombo);
    QComboBox* day = make_combo(controls::kChartDayCombo);
    QComboBox* hour = make_combo(controls::kChartHourCombo);
    fill_date_lists(year, month, day, hour, nullptr, kYearIndex2013);
    size_date_lists(year, month, day, hour, nullptr);
    page.year = year;
    page.month = month;
    page.day = day;
    page.hour = hour;
    const struct {
        QComboBox* list;
        const char* label;
        const char* unit;
    } parts[] = {{year, controls::kCaption33, "年"},
                 {month, controls::kCaption32, "月"},
                 {day, controls::kCaption31, "日"},
                 {hour, controls::kCaption13, "时"}};
    for (const auto& part : parts) {
        date->addWidget(part.list);
        date->addWidget(make_label(part.label, QString::fromUtf8(part.unit)));
        date->addSpacing(3);
    }
    date->addWidget(new QLabel(QStringLiteral("（仅本页试看）")));
    date->addStretch();
    grid->addLayout(date, 1, 1);

    QPushButton* query = make_button(controls::kChartQueryButton, QStringLiteral("查询"));
    query->setMinimumSize(72, 40);
    grid->addWidget(query, 0, 2, 2, 1, Qt::AlignVCenter);
    page.query = query;
    page.hour_choices = build_chart_hour_choices();
    grid->addLayout(page.hour_choices.line, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    return group;
}

QGroupBox* chart_text(ChartPage& page) {
    QGroupBox* group = make_group(controls::kGroup14);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(8, 8, 8, 8);
    auto* text = new QPlainTextEdit;
    text->setObjectName(controls::kChartText);
    text->setReadOnly(true);
    column->addWidget(text);
    page.chart_text = text;
    return group;
}

}  // namespace

ChartPage build_chart_page() {
    ChartPage page;
    page.page = new QWidget;
    auto* column = new QVBoxLayout(page.page);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    column->addWidget(date_choice(page));
    // The chart text and the balance panel side by side, both the full height below the
    // dates: one above the other, the chart text kept only two or three lines at the
    // window's first size.
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(chart_text(page), 1);
    page.balance = build_chart_balance_panel();
    row->addWidget(page.balance.group, 1);
    column->addLayout(row, 1);
    return page;
}

}  // namespace langyue
