#include "analysis/favourable_match.h"

#include "analysis/name_analysis.h"
#include "text/gbk.h"

namespace langyue {
namespace {

std::string element_names(const std::vector<ElementAdvice>& advice) {
    std::string text;
    for (const ElementAdvice& a : advice)
        text += (text.empty() ? "" : "、") + std::string(element_name(a.element));
    return text.empty() ? "无" : text;
}

}  // namespace

std::string favourable_match_text(const NameAnalysis& analysis, const std::string& outcome_name,
                                  const FavourableElements& advice) {
    std::string text = "出生日期的八字" + outcome_name + "，喜用神为" +
                       element_names(advice.favourable) + "，忌神为" +
                       element_names(advice.unfavourable) + "。名字：";
    int favourable = 0, harmful = 0, unknown = 0;
    const size_t count = analysis.given_characters.size();
    for (size_t i = 0; i < count && i < 2; ++i) {
        const std::string element_utf8 = gbk_to_utf8(analysis.slot_facts[kGiven1 + i].element);
        const auto element = element_from_name(element_utf8);
        std::string standing = "五行不明";
        if (!element) {
            ++unknown;
        } else if (advice.is_favourable(*element)) {
            ++favourable;
            standing = element_utf8 + "，合喜用神";
        } else if (advice.is_unfavourable(*element)) {
            ++harmful;
            standing = element_utf8 + "，犯忌神";
        } else {
            standing = element_utf8 + "，不喜不忌";
        }
        if (i > 0) text += "、";
        text += gbk_to_utf8(analysis.given_characters[i]) + "（" + standing + "）";
    }
    const int counted = static_cast<int>(count < 2 ? count : 2);
    if (harmful > 0) {
        text += "——有字犯忌神，宜另选合喜用神的字。";
    } else if (favourable == counted) {
        text += "——名字的五行都合喜用神。";
    } else if (favourable > 0) {
        text += "——名字部分合喜用神，其余不犯忌神。";
    } else if (unknown == counted) {
        text += "——用字的五行不明，无从对照。";
    } else {
        text += "——名字不犯忌神，但也未取喜用神。";
    }
    return text;
}

}  // namespace langyue
