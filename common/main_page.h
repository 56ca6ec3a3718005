// The pages of the main tab control 高级选择夹1, by index. The window builds them in this order,
// and a generation run names the page it shows by the same numbers.
#pragma once

namespace langyue {

enum MainPage : int {
    kModePage = 0,         // 模式选择
    kHighScorePage = 1,    // 高分模式
    kPoetryPage = 2,       // 诗词起名
    kCombinationPage = 3,  // 组合起名
    kNicknamePage = 4,     // 起小名
    kEnglishPage = 5,      // 起英文名
    kChartPage = 6,        // 生辰八字
    kScoringPage = 7,      // 姓名评分
    kRecordsPage = 8,      // 起名记录
    kSuperLuckyPage = 9,   // 超吉模式
    kClassicPage = 10,     // 经典模式
    kMainPageCount = 11,
};

}  // namespace langyue
