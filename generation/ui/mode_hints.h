// The seven generation modes as the mode page shows them: radio button, caption, and the
// status bar's image and text while the mode is chosen. Order: left to right on the page.
#pragma once

#include <array>

#include "common/ui/control_names.h"

namespace langyue {

struct ModeHint {
    const char* radio_name;
    const char* caption;
    int status_image;
    const char* status_text;
};

inline const std::array<ModeHint, 7>& mode_hints() {
    static const std::array<ModeHint, 7> hints = {{
        {controls::kClassicModeRadio, "经典起名", 0,
         "高速生成,以好听为主,不考虑名字的五行数理等因素"},
        {controls::kHighScoreModeRadio, "高分起名", 1, "1-20秒内生成10000个90分以上的高分姓名"},
        {controls::kSuperLuckyModeRadio, "超吉起名", 2,
         "系统将在1000万个名字中提取超吉名字,起名时间较长,并且不考虑单字名"},
        {controls::kPoetryModeRadio, "诗词起名", 3, "使用近3000位诗人的数十万诗词进行组合起名"},
        {controls::kCombinationModeRadio, "组合起名", 4, "使用您自定义的字进行组合起名"},
        {controls::kNicknameModeRadio, "起小名", 5,
         "小名即为乳名,以好听为主,侧重好记好听顺口,评分不用考虑"},
        {controls::kEnglishModeRadio, "起英文名", 6,
         "有了中文名之后,还应该给宝宝起个英文名字,向国际化接轨"},
    }};
    return hints;
}

}  // namespace langyue
