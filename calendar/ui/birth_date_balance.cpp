#include "calendar/ui/birth_date_balance.h"

#include <string>

#include "calendar/birth_chart.h"
#include "calendar/birth_moment.h"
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
    // To the minute: a birth minutes after a 节 or an hour's edge has the later pillars.
    BirthChart chart;
    BirthMoment moment;
    moment.clock = DateTime{birth.year, birth.month, birth.day, birth.hour, birth.minute, 0};
    const ChartTexts charted = compute_birth_chart(chart, moment, chart_options_of(birth));
    if (!chart.moment) return std::nullopt;
    return charted.balance;
}

}  // namespace langyue
