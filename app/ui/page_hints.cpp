#include "app/ui/page_hints.h"

#include <cstddef>

#include "common/main_page.h"
#include "generation/ui/mode_hints.h"

namespace langyue {
namespace {

PageHint mode_hint(int mode) {
    const ModeHint& hint = mode_hints()[static_cast<std::size_t>(mode)];
    return {hint.status_image, hint.status_text};
}

}  // namespace

PageHint page_hint(int page, int checked_mode) {
    switch (page) {
        case kModePage: return mode_hint(checked_mode >= 0 && checked_mode < 7 ? checked_mode : 0);
        case kClassicPage: return mode_hint(0);
        case kHighScorePage: return mode_hint(1);
        case kSuperLuckyPage: return mode_hint(2);
        case kPoetryPage: return mode_hint(3);
        case kCombinationPage: return mode_hint(4);
        case kNicknamePage: return mode_hint(5);
        case kEnglishPage: return mode_hint(6);
        case kChartPage:
            return {-1, "选好公历日期和时辰后点“查询”,看生辰八字、五行和所缺的五行"};
        case kScoringPage:
            return {-1, "输入姓氏和名字(各一至两个汉字)后点“评分”,双击列表中的姓名看详细解释"};
        case kRecordsPage:
            return {-1, "双击一条记录看姓名详细解释,在记录上点右键可以删除它"};
        default: return {-1, ""};
    }
}

}  // namespace langyue
