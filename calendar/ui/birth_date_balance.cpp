#include "calendar/ui/birth_date_balance.h"

#include <string>

#include "calendar/birth_chart.h"
#include "common/ui/naming_form.h"

namespace langyue {

ChartOptions chart_options_of(const BirthTime& birth) {
    ChartOptions options;
    options.hour_known = !birth.hour_unknown;
    options.zi = birth.day_changes_at_midnight ? ZiConvention::kDayChangesAtMidnight
                                               : ZiConvention::kDayChangesAt23;
    return options;
}

std::optional<ChartBalance> birth_balance(const BirthTime& birth) {
    // A chart of its own, so the chart page's kept pillars are not touched.
    BirthChart chart;
    const ChartTexts charted =
        compute_birth_chart(chart, std::to_string(birth.year), std::to_string(birth.month),
                            std::to_string(birth.day), std::to_string(birth.hour),
                            chart_options_of(birth));
    if (!chart.moment) return std::nullopt;
    return charted.balance;
}

}  // namespace langyue
