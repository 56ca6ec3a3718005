#include "calendar/favourable_elements.h"

#include <algorithm>

namespace langyue {
namespace {

std::string name(ChartElement e) { return std::string(element_name(e)); }

std::string role_sentence(Relation relation, ChartElement e, bool favourable, StrengthOutcome outcome) {
    const std::string x = name(e);
    switch (relation) {
        case Relation::kResource:
            if (!favourable) return x + "为印，生扶日主；日主已旺，再添便太过。";
            return outcome == StrengthOutcome::kFollowsStrength
                       ? x + "为印，生扶专旺之气。"
                       : x + "为印，生扶日主，补其不足。";
        case Relation::kCompanion:
            if (!favourable)
                return outcome == StrengthOutcome::kFollowsOther
                           ? x + "与日主同类，帮扶日主便破了从势。"
                           : x + "与日主同类，添之日主更旺。";
            return outcome == StrengthOutcome::kFollowsStrength
                       ? x + "是日主本气，局中此气独旺，顺其势最宜。"
                       : x + "与日主同类，帮身分担。";
        case Relation::kOutput:
            return favourable ? x + "为食伤，泄日主过旺之气。"
                              : x + "为食伤，泄日主之气，使弱者更弱。";
        case Relation::kWealth:
            return favourable ? x + "为财，由日主所克，耗其有余之力。"
                              : x + "为财，由日主所克，弱时耗力。";
        case Relation::kOfficer:
            if (favourable) return x + "为官杀，约束过旺的日主。";
            return outcome == StrengthOutcome::kFollowsStrength
                       ? x + "为官杀，逆专旺之势，冲克为忌。"
                       : x + "为官杀，克制日主，弱时最怕。";
    }
    return {};
}

void add(std::vector<ElementAdvice>& list, ChartElement e, ElementRole role, std::string reason) {
    for (const ElementAdvice& a : list)
        if (a.element == e) return;
    list.push_back({e, role, std::move(reason)});
}

// Favourable and unfavourable by the ordinary rules: support the weak, drain the strong.
void by_strength(const DayMasterStrength& s, FavourableElements& out) {
    const ChartElement dm = s.day_master;
    auto element = [&](Relation r) { return element_in_relation(dm, r); };
    auto points = [&](Relation r) { return s.points[index_of(element(r))]; };
    auto favour = [&](Relation r, ElementRole role, std::string reason = {}) {
        add(out.favourable, element(r), role,
            reason.empty() ? role_sentence(r, element(r), true, s.outcome) : std::move(reason));
    };
    auto avoid = [&](Relation r) {
        add(out.unfavourable, element(r), ElementRole::kHarmful,
            role_sentence(r, element(r), false, s.outcome));
    };
    // The draining families, the heaviest first.
    std::vector<Relation> drains = {Relation::kOutput, Relation::kWealth, Relation::kOfficer};
    std::stable_sort(drains.begin(), drains.end(),
                     [&](Relation a, Relation b) { return points(a) > points(b); });

    switch (s.outcome) {
        case StrengthOutcome::kWeak:
            if (drains.front() == Relation::kWealth) {
                favour(Relation::kCompanion, ElementRole::kUseful,
                       name(element(Relation::kCompanion)) + "与日主同类；日主弱而财重，用它帮身担财。");
                favour(Relation::kResource, ElementRole::kHelpful);
            } else {
                favour(Relation::kResource, ElementRole::kUseful);
                favour(Relation::kCompanion, ElementRole::kHelpful);
            }
            for (Relation r : drains) avoid(r);
            break;
        case StrengthOutcome::kStrong: {
            const bool resource_heavier = points(Relation::kResource) > points(Relation::kCompanion);
            if (resource_heavier) {
                favour(Relation::kWealth, ElementRole::kUseful,
                       name(element(Relation::kWealth)) + "为财；印多而身强，用财制印、疏通其气。");
            } else {
                favour(Relation::kOfficer, ElementRole::kUseful,
                       name(element(Relation::kOfficer)) + "为官杀；比劫多而身强，用它约束日主。");
            }
            for (Relation r : drains) favour(r, ElementRole::kHelpful);
            avoid(resource_heavier ? Relation::kResource : Relation::kCompanion);
            avoid(resource_heavier ? Relation::kCompanion : Relation::kResource);
            break;
        }
        case StrengthOutcome::kBalanced: {
            std::array<int, 5> order = {0, 1, 2, 3, 4};
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return s.points[a] < s.points[b]; });
            const ChartElement weakest = element_at(order[0]);
            const ChartElement second = element_at(order[1]);
            const ChartElement strongest = element_at(order[4]);
            add(out.favourable, weakest, ElementRole::kUseful,
                name(weakest) + "在局中最弱；八字大体平衡，取它补其不足。");
            add(out.favourable, second, ElementRole::kHelpful, name(second) + "也偏弱，可作辅助。");
            add(out.unfavourable, strongest, ElementRole::kHarmful,
                name(strongest) + "在局中最旺，不宜再添。");
            break;
        }
        case StrengthOutcome::kFollowsStrength:
            favour(Relation::kCompanion, ElementRole::kUseful);
            favour(Relation::kResource, ElementRole::kHelpful);
            favour(Relation::kOutput, ElementRole::kHelpful,
                   name(element(Relation::kOutput)) + "为食伤，顺泄旺气，使气势流通。");
            avoid(Relation::kOfficer);
            break;
        case StrengthOutcome::kFollowsOther: {
            const ChartElement f = s.followed;
            const Relation followed = relation_to(dm, f);
            add(out.favourable, f, ElementRole::kUseful,
                name(f) + "为" + std::string(relation_name(followed)) +
                    "，日主无根而此气独旺，顺从其势。");
            if (followed == Relation::kOutput) {
                const ChartElement next = element_after(f, 1);
                add(out.favourable, next, ElementRole::kHelpful,
                    name(next) + "承接" + name(f) + "之气，使其流通。");
            } else {
                const ChartElement feeder = element_after(f, 4);
                add(out.favourable, feeder, ElementRole::kHelpful,
                    name(feeder) + "生" + name(f) + "，助所从之神。");
            }
            avoid(Relation::kResource);
            avoid(Relation::kCompanion);
            for (ElementAdvice& a : out.unfavourable)
                a.reason = name(a.element) +
                           (a.element == dm ? "帮扶日主，与从势相违。" : "生扶日主，与从势相违。");
            break;
        }
    }
}

void by_climate(const DayMasterStrength& s, FavourableElements& out) {
    const bool winter = s.month_branch == 0 || s.month_branch == 1;  // 子 丑
    const bool summer = s.month_branch == 6 || s.month_branch == 7;  // 午 未
    if (!winter && !summer) return;
    const ChartElement needed = winter ? ChartElement::kFire : ChartElement::kWater;
    const std::string season = winter ? "生于隆冬（子、丑月）" : "生于盛夏（午、未月）";
    const std::string want = winter ? "寒气重，宜取火暖局" : "燥热重，宜取水润局";
    if (s.outcome == StrengthOutcome::kFollowsStrength ||
        s.outcome == StrengthOutcome::kFollowsOther) {
        out.climate_note = season + "，但八字从势，顺其势为先，不另调候。";
        return;
    }
    if (s.share(needed) >= kClimateNeededBelow) {
        out.climate_note = season + "，局中" + name(needed) + "已足，不需另外调候。";
        return;
    }
    out.climate_note = season + "，局中" + name(needed) + "弱，" + want + "。";
    std::erase_if(out.unfavourable, [&](const ElementAdvice& a) { return a.element == needed; });
    if (!out.is_favourable(needed))
        out.favourable.push_back({needed, ElementRole::kClimate, out.climate_note});
}

}  // namespace

bool FavourableElements::is_favourable(ChartElement e) const {
    return std::any_of(favourable.begin(), favourable.end(),
                       [&](const ElementAdvice& a) { return a.element == e; });
}

bool FavourableElements::is_unfavourable(ChartElement e) const {
    return std::any_of(unfavourable.begin(), unfavourable.end(),
                       [&](const ElementAdvice& a) { return a.element == e; });
}

std::string_view relation_name(Relation relation) {
    static constexpr std::string_view names[] = {"比劫", "食伤", "财", "官杀", "印"};
    return names[static_cast<int>(relation)];
}

FavourableElements favourable_elements(const DayMasterStrength& strength) {
    FavourableElements out;
    by_strength(strength, out);
    by_climate(strength, out);
    return out;
}

}  // namespace langyue
