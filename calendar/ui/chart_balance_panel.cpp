#include "calendar/ui/chart_balance_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "calendar/chart_balance.h"
#include "calendar/ui/element_bar_chart.h"
#include "common/ui/control_names.h"

namespace langyue {

ChartHourChoices build_chart_hour_choices() {
    auto* line = new QHBoxLayout;
    auto* unknown_hour = new QCheckBox(QStringLiteral("时辰不详（只用年、月、日三柱）"));
    unknown_hour->setObjectName(controls::kUnknownHourBox);
    line->addWidget(unknown_hour);
    line->addSpacing(16);
    line->addWidget(new QLabel(QStringLiteral("子时换日:")));
    auto* zi = new QComboBox;
    zi->setObjectName(controls::kZiConventionCombo);
    zi->addItems({QStringLiteral("23时（23点起算次日）"), QStringLiteral("0时（夜子时仍算当日）")});
    line->addWidget(zi);
    line->addStretch();
    return {line, unknown_hour, zi};
}

ChartBalancePanel build_chart_balance_panel() {
    auto* group = new QGroupBox(QStringLiteral("日主旺衰与喜用神"));
    group->setObjectName(controls::kBalanceGroup);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(4);

    // Half the page wide: the bars with their legend, and the text under them taking the rest.
    auto* bars_line = new QHBoxLayout;
    auto* bars = new ElementBarChart;
    bars->setFixedSize(190, bars->minimumSizeHint().height());
    bars->setToolTip(QString::fromStdString(strength_method_text()));
    bars_line->addWidget(bars);
    auto* legend = new QLabel(QStringLiteral("<span style='color:#4C9A4C'>■</span> 喜用神<br>"
                                             "<span style='color:#C05040'>■</span> 忌神"));
    bars_line->addWidget(legend, 0, Qt::AlignBottom);
    bars_line->addStretch();
    column->addLayout(bars_line);

    auto* text = new QPlainTextEdit;
    text->setObjectName(controls::kBalanceText);
    text->setReadOnly(true);
    column->addWidget(text, 1);
    return {group, bars, text};
}

}  // namespace langyue
