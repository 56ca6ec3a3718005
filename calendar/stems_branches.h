// The ten stems, twelve branches and five elements as numbers, with the stems hidden in each
// branch (藏干): the vocabulary the strength of the day master is reckoned in.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace langyue {

// The five elements in the order each produces the next: 木 → 火 → 土 → 金 → 水 → 木.
// So (e + 1) % 5 is what e produces and (e + 2) % 5 what e overcomes.
enum class ChartElement { kWood = 0, kFire, kEarth, kMetal, kWater };
inline constexpr int kElementCount = 5;

inline int index_of(ChartElement e) { return static_cast<int>(e); }
inline ChartElement element_at(int index) { return static_cast<ChartElement>(((index % 5) + 5) % 5); }
// The element `steps` places on in the producing order (1: the one e produces).
inline ChartElement element_after(ChartElement e, int steps) { return element_at(index_of(e) + steps); }

// 金 木 水 火 土: the order the program lists elements in (the element boxes, 八字五行).
inline constexpr std::array<ChartElement, 5> kDisplayOrder = {ChartElement::kMetal, ChartElement::kWood,
                                                         ChartElement::kWater, ChartElement::kFire,
                                                         ChartElement::kEarth};

// The element's character in UTF-8 ("木").
std::string_view element_name(ChartElement e);
// The element of a UTF-8 character 金 木 水 火 土; nothing for any other text.
std::optional<ChartElement> element_from_name(std::string_view utf8);

// A pillar as numbers: stem 0 甲 … 9 癸, branch 0 子 … 11 亥.
struct StemBranch {
    int stem = 0;
    int branch = 0;

    bool operator==(const StemBranch&) const = default;
};

// The pillar of a two-character GBK text such as the calendar gives; nothing when it is none.
std::optional<StemBranch> stem_branch_from_pillar(std::string_view gbk_pillar);
// The same from UTF-8 ("甲子"), for tables written by hand.
std::optional<StemBranch> stem_branch_from_utf8(std::string_view utf8_pillar);

std::string_view stem_name(int stem);      // UTF-8 "甲"
std::string_view branch_name(int branch);  // UTF-8 "子"

inline ChartElement stem_element(int stem) { return element_at(stem / 2); }
// The element a branch stands for in its season: 寅卯 木, 巳午 火, 申酉 金, 亥子 水,
// 辰未戌丑 土.
ChartElement branch_element(int branch);

// One stem hidden in a branch and its share of the branch. The first is the main qi (本气),
// then the middle qi (中气) and the residual qi (余气).
struct HiddenStem {
    int stem = 0;
    double share = 0;
};
struct HiddenStems {
    std::array<HiddenStem, 3> stems{};
    int count = 0;
};
// The hidden stems of a branch, the shares adding up to 1: one stem 1; two stems 0.7 and
// 0.3; three stems 0.6, 0.3 and 0.1.
const HiddenStems& hidden_stems(int branch);

}  // namespace langyue
