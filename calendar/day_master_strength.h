// The strength of the day master (日主旺衰): how much of a chart's weight stands with the day
// stem's element and how much against it, with the number behind each element, so the page can
// show why a chart comes out strong, weak or balanced, or follows one element (从格).
//
// The method (the README's "Strength of the day master" says the same for users):
// - every stem shown counts 1 point for its element, the day stem included;
// - every branch counts 1 point shared among its hidden stems (one stem 1; two 0.7 / 0.3;
//   three 0.6 / 0.3 / 0.1 for main, middle and residual qi); the month branch counts 3;
// - then each element is scaled by its state in the season of the month branch:
//   旺 (the season's own element) ×1.2, 相 (the one it produces) ×1.1, 休 (the one producing
//   it) ×1.0, 囚 (the one overcoming it) ×0.9, 死 (the one it overcomes) ×0.8;
// - support is the day master's element (比劫) and the one producing it (印); drain is the
//   three others (食伤, 财, 官杀). The share of support decides:
//   at least 0.55 strong (身强), at most 0.45 weak (身弱), between them balanced (中和);
//   at least 0.75 with 官杀 at most 0.06 of the whole: the chart follows its own strength
//   (从强, 专旺); at most 0.15 with no root (the day master's element is no branch's main or
//   middle qi): the chart follows the strongest draining element (从弱: 从儿, 从财, 从杀).
#pragma once

#include <array>
#include <optional>

#include "calendar/stems_branches.h"

namespace langyue {

// The pillars a chart is reckoned from; the hour may be unknown (时辰不详).
struct ChartNumbers {
    StemBranch year;
    StemBranch month;
    StemBranch day;
    std::optional<StemBranch> hour;
};

// The state of an element in the season of the month branch.
enum class SeasonState { kProsperous, kStrengthening, kResting, kConfined, kDead };  // 旺相休囚死

// The ten-god family an element forms with the day master.
enum class Relation { kCompanion, kOutput, kWealth, kOfficer, kResource };  // 比劫 食伤 财 官杀 印

enum class StrengthOutcome { kStrong, kWeak, kBalanced, kFollowsStrength, kFollowsOther };

struct DayMasterStrength {
    int day_stem = 0;
    ChartElement day_master = ChartElement::kWood;
    int month_branch = 0;
    std::array<double, 5> points{};  // by index_of(ChartElement), after the season factors
    std::array<SeasonState, 5> season{};
    double support = 0;        // 比劫 + 印
    double drain = 0;          // 食伤 + 财 + 官杀
    double support_share = 0;  // support / (support + drain)
    bool rooted = false;       // the day master's element is a branch's main or middle qi
    StrengthOutcome outcome = StrengthOutcome::kBalanced;
    // For kFollowsOther: the strongest draining element, which the chart follows.
    ChartElement followed = ChartElement::kWood;

    double total() const { return support + drain; }
    double share(ChartElement e) const { return total() > 0 ? points[index_of(e)] / total() : 0; }
};

// The weights and limits of the method above, named so tests and texts quote the same figures.
struct StrengthWeights {
    static constexpr double kStem = 1.0;
    static constexpr double kBranch = 1.0;
    static constexpr double kMonthBranch = 3.0;
    static constexpr std::array<double, 5> kSeasonFactor = {1.2, 1.1, 1.0, 0.9, 0.8};
    static constexpr double kStrongFrom = 0.55;
    static constexpr double kWeakUpTo = 0.45;
    static constexpr double kFollowsStrengthFrom = 0.75;
    static constexpr double kFollowsStrengthOfficerUpTo = 0.06;
    static constexpr double kFollowsOtherUpTo = 0.15;
};

SeasonState season_state(ChartElement e, int month_branch);
Relation relation_to(ChartElement day_master, ChartElement e);
// The element that stands in `relation` to the day master.
ChartElement element_in_relation(ChartElement day_master, Relation relation);

DayMasterStrength day_master_strength(const ChartNumbers& chart);

}  // namespace langyue
