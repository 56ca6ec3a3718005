#include "calendar/ui/birth_date_balance.h"

#include <QComboBox>

#include "app/ui/qt_text.h"
#include "calendar/birth_chart.h"
#include "calendar/ui/chart_balance_panel.h"

namespace langyue {

std::optional<ChartBalance> birth_date_balance(const QWidget* window) {
    if (!window) return std::nullopt;
    std::string texts[4];
    const char* names[] = {"组合框_年份", "组合框_月份", "组合框_日子", "组合框_时间"};
    for (int i = 0; i < 4; ++i) {
        auto* list = window->findChild<QComboBox*>(QString::fromUtf8(names[i]));
        if (!list) return std::nullopt;
        texts[i] = to_gbk(list->currentText());
    }
    // A chart of its own, so the chart page's kept pillars are not touched.
    BirthChart chart;
    const ChartOptions options = chart_options_of(window);
    const ChartTexts charted =
        compute_birth_chart(chart, texts[0], texts[1], texts[2], texts[3], options);
    if (!chart.moment) return std::nullopt;
    return charted.balance;
}

}  // namespace langyue
