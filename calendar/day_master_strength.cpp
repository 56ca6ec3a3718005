#include "calendar/day_master_strength.h"

namespace langyue {
namespace {

using W = StrengthWeights;

void add_pillar(std::array<double, 5>& points, const StemBranch& pillar, double branch_weight) {
    points[index_of(stem_element(pillar.stem))] += W::kStem;
    const HiddenStems& hidden = hidden_stems(pillar.branch);
    for (int i = 0; i < hidden.count; ++i)
        points[index_of(stem_element(hidden.stems[i].stem))] += hidden.stems[i].share * branch_weight;
}

// A root is the day master's element as the main or middle qi of a branch; a residual qi
// alone is too thin to keep a day master from following.
bool has_root(const ChartNumbers& chart, ChartElement day_master) {
    const StemBranch* pillars[] = {&chart.year, &chart.month, &chart.day,
                                   chart.hour ? &*chart.hour : nullptr};
    for (const StemBranch* pillar : pillars) {
        if (!pillar) continue;
        const HiddenStems& hidden = hidden_stems(pillar->branch);
        for (int i = 0; i < hidden.count && i < 2; ++i)
            if (stem_element(hidden.stems[i].stem) == day_master) return true;
    }
    return false;
}

}  // namespace

SeasonState season_state(ChartElement e, int month_branch) {
    const ChartElement season = branch_element(month_branch);
    switch ((index_of(e) - index_of(season) + 5) % 5) {
        case 0: return SeasonState::kProsperous;
        case 1: return SeasonState::kStrengthening;
        case 4: return SeasonState::kResting;
        case 3: return SeasonState::kConfined;
        default: return SeasonState::kDead;
    }
}

Relation relation_to(ChartElement day_master, ChartElement e) {
    switch ((index_of(e) - index_of(day_master) + 5) % 5) {
        case 0: return Relation::kCompanion;
        case 1: return Relation::kOutput;
        case 2: return Relation::kWealth;
        case 3: return Relation::kOfficer;
        default: return Relation::kResource;
    }
}

ChartElement element_in_relation(ChartElement day_master, Relation relation) {
    static constexpr int steps[] = {0, 1, 2, 3, 4};
    return element_after(day_master, steps[static_cast<int>(relation)]);
}

DayMasterStrength day_master_strength(const ChartNumbers& chart) {
    DayMasterStrength result;
    result.day_stem = chart.day.stem;
    result.day_master = stem_element(chart.day.stem);
    result.month_branch = chart.month.branch;

    add_pillar(result.points, chart.year, W::kBranch);
    add_pillar(result.points, chart.month, W::kMonthBranch);
    add_pillar(result.points, chart.day, W::kBranch);
    if (chart.hour) add_pillar(result.points, *chart.hour, W::kBranch);

    for (int i = 0; i < kElementCount; ++i) {
        result.season[i] = season_state(element_at(i), chart.month.branch);
        result.points[i] *= W::kSeasonFactor[static_cast<int>(result.season[i])];
        const Relation relation = relation_to(result.day_master, element_at(i));
        (relation == Relation::kCompanion || relation == Relation::kResource ? result.support
                                                                            : result.drain) +=
            result.points[i];
    }
    result.support_share = result.total() > 0 ? result.support / result.total() : 0;
    result.rooted = has_root(chart, result.day_master);

    const ChartElement officer = element_in_relation(result.day_master, Relation::kOfficer);
    if (result.support_share >= W::kFollowsStrengthFrom &&
        result.share(officer) <= W::kFollowsStrengthOfficerUpTo) {
        result.outcome = StrengthOutcome::kFollowsStrength;
    } else if (result.support_share <= W::kFollowsOtherUpTo && !result.rooted) {
        result.outcome = StrengthOutcome::kFollowsOther;
        result.followed = element_in_relation(result.day_master, Relation::kOutput);
        for (Relation r : {Relation::kWealth, Relation::kOfficer}) {
            const ChartElement e = element_in_relation(result.day_master, r);
            if (result.points[index_of(e)] > result.points[index_of(result.followed)])
                result.followed = e;
        }
    } else if (result.support_share >= W::kStrongFrom) {
        result.outcome = StrengthOutcome::kStrong;
    } else if (result.support_share <= W::kWeakUpTo) {
        result.outcome = StrengthOutcome::kWeak;
    } else {
        result.outcome = StrengthOutcome::kBalanced;
    }
    return result;
}

}  // namespace langyue
