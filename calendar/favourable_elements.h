// 喜用神 and 忌神: which elements a chart wants more of and which it has too much of, from the
// strength of the day master, with the warming or cooling a chart born in deep winter or high
// summer needs (调候). Each element comes with one plain sentence saying why. Texts are UTF-8.
//
// The rules (the README's "Favourable elements" says the same):
// - weak: 印 and 比劫 favourable (印 first, 比劫 first when 财 is the heaviest drain), the
//   three draining families unfavourable;
// - strong: the three draining families favourable (财 first when 印 outweighs 比劫, else
//   官杀 first), 印 and 比劫 unfavourable;
// - balanced: the weakest element first, then the second weakest; the strongest unfavourable;
// - follows its own strength (专旺): 比劫 first, then 印 and 食伤; 官杀 unfavourable;
// - follows another element (从儿, 从财, 从杀): that element first, then the one feeding it
//   (for 从儿, the one it feeds); 印 and 比劫 unfavourable;
// - 调候, except for charts that follow: born in a 子 or 丑 month with 火 under 0.15 of the
//   whole, 火 is added to the favourable and taken from the unfavourable; in a 午 or 未 month
//   the same with 水.
#pragma once

#include <string>
#include <vector>

#include "calendar/day_master_strength.h"

namespace langyue {

enum class ElementRole { kUseful, kHelpful, kClimate, kHarmful };  // 用神 喜神 调候 忌神

struct ElementAdvice {
    ChartElement element = ChartElement::kWood;
    ElementRole role = ElementRole::kUseful;
    std::string reason;  // UTF-8, one sentence
};

struct FavourableElements {
    std::vector<ElementAdvice> favourable;    // 用神 first, then 喜神 and 调候
    std::vector<ElementAdvice> unfavourable;  // 忌神, the heaviest first
    // The 调候 sentence of a chart born in deep winter or high summer (also when the chart
    // needs no more warmth or moisture); empty otherwise.
    std::string climate_note;

    bool is_favourable(ChartElement e) const;
    bool is_unfavourable(ChartElement e) const;
};

inline constexpr double kClimateNeededBelow = 0.15;

FavourableElements favourable_elements(const DayMasterStrength& strength);

// "比劫", "食伤", "财", "官杀", "印".
std::string_view relation_name(Relation relation);

}  // namespace langyue
