#include "calendar/stems_branches.h"

#include "calendar/chinese_calendar.h"

namespace langyue {
namespace {

constexpr std::array<std::string_view, 5> kElementNames = {"木", "火", "土", "金", "水"};
constexpr std::array<std::string_view, 10> kStemNames = {"甲", "乙", "丙", "丁", "戊",
                                                         "己", "庚", "辛", "壬", "癸"};
constexpr std::array<std::string_view, 12> kBranchNames = {"子", "丑", "寅", "卯", "辰", "巳",
                                                           "午", "未", "申", "酉", "戌", "亥"};

// The hidden stems as the common tables give them, main qi first:
// 子 癸 | 丑 己癸辛 | 寅 甲丙戊 | 卯 乙 | 辰 戊乙癸 | 巳 丙庚戊 | 午 丁己 | 未 己丁乙 |
// 申 庚壬戊 | 酉 辛 | 戌 戊辛丁 | 亥 壬甲.
HiddenStems make(std::initializer_list<int> stems) {
    static constexpr double one[] = {1.0};
    static constexpr double two[] = {0.7, 0.3};
    static constexpr double three[] = {0.6, 0.3, 0.1};
    const double* shares = stems.size() == 1 ? one : stems.size() == 2 ? two : three;
    HiddenStems result;
    for (int stem : stems) {
        result.stems[result.count] = {stem, shares[result.count]};
        ++result.count;
    }
    return result;
}

}  // namespace

std::string_view element_name(ChartElement e) { return kElementNames[index_of(e)]; }

std::optional<ChartElement> element_from_name(std::string_view utf8) {
    for (int i = 0; i < kElementCount; ++i)
        if (kElementNames[i] == utf8) return element_at(i);
    return std::nullopt;
}

std::optional<StemBranch> stem_branch_from_pillar(std::string_view gbk_pillar) {
    const int position = cycle_position(gbk_pillar);
    if (position == 0) return std::nullopt;
    return StemBranch{(position - 1) % 10, (position - 1) % 12};
}

std::optional<StemBranch> stem_branch_from_utf8(std::string_view utf8_pillar) {
    for (int stem = 0; stem < 10; ++stem) {
        for (int branch = stem % 2; branch < 12; branch += 2) {
            std::string name(kStemNames[stem]);
            name += kBranchNames[branch];
            if (name == utf8_pillar) return StemBranch{stem, branch};
        }
    }
    return std::nullopt;
}

std::string_view stem_name(int stem) { return kStemNames[stem]; }
std::string_view branch_name(int branch) { return kBranchNames[branch]; }

ChartElement branch_element(int branch) {
    static constexpr std::array<ChartElement, 12> elements = {
        ChartElement::kWater, ChartElement::kEarth, ChartElement::kWood,  ChartElement::kWood,
        ChartElement::kEarth, ChartElement::kFire,  ChartElement::kFire,  ChartElement::kEarth,
        ChartElement::kMetal, ChartElement::kMetal, ChartElement::kEarth, ChartElement::kWater};
    return elements[branch];
}

const HiddenStems& hidden_stems(int branch) {
    static const std::array<HiddenStems, 12> table = {
        make({9}),       make({5, 9, 7}), make({0, 2, 4}), make({1}),
        make({4, 1, 9}), make({2, 6, 4}), make({3, 5}),    make({5, 3, 1}),
        make({6, 8, 4}), make({7}),       make({4, 7, 3}), make({8, 0})};
    return table[branch];
}

}  // namespace langyue
