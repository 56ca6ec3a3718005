#include "calendar/ui/birth_date_balance.h"

#include <QComboBox>

#include "calendar/birth_chart.h"
#include "calendar/ui/chart_balance_panel.h"
#include "common/ui/control_names.h"
#include "common/ui/qt_text.h"

namespace langyue {

std::optional<ChartBalance> birth_date_balance(const QWidget* window) {
    if (!window) return std::nullopt;
    std::string texts[4];
    const char* names[] = {controls::kYearCombo, controls::kMonthCombo, controls::kDayCombo,
                           controls::kHourCombo};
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
