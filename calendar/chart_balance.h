// The balance of a chart as the chart page and `langyue-cli chart` show it below the chart
// text: the strength of the day master, 喜用神 and 忌神, and what an unknown birth hour leaves
// open.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "calendar/chart_pillars.h"
#include "calendar/favourable_elements.h"

namespace langyue {

struct ChartBalance {
    ChartNumbers numbers;
    DayMasterStrength strength;
    FavourableElements favourable;
    ChartOptions options;
    // With the hour unknown: the outcome each of the twelve hours (子 … 亥) would give.
    std::array<StrengthOutcome, 12> outcome_by_hour{};

    // Whether the twelve hours all give the outcome of the three pillars.
    bool hour_changes_outcome() const;
};

// Nothing when the pillars are incomplete (a date outside the calendar's range).
std::optional<ChartBalance> chart_balance(const FourPillars& pillars, const ChartOptions& options);

// "身强", "身弱", "中和", "从强格（专旺）", "从财格" … (UTF-8).
std::string outcome_name(const DayMasterStrength& strength);
std::string outcome_name(StrengthOutcome outcome, const DayMasterStrength& strength);
// One sentence saying why the outcome is what it is (UTF-8).
std::string outcome_reason(const DayMasterStrength& strength);
// "旺", "相", "休", "囚", "死".
std::string_view season_state_name(SeasonState state);

// "水、土、金" (UTF-8), or "无" for none.
std::string element_list(const std::vector<ElementAdvice>& advice);

// The method with its weights in a few sentences (UTF-8), as the chart page shows it.
std::string strength_method_text();

// The section in UTF-8, lines ending in "\r\n", starting with a blank line so it can follow
// the chart text.
std::string balance_section_text(const ChartBalance& balance);

}  // namespace langyue
