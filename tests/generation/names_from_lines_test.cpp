#include "generation/names_from_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/generation/synthetic_database.h"
#include "text/gbk.h"

namespace langyue {
namespace {

std::vector<std::string> utf8_all(const std::vector<std::string>& texts) {
    std::vector<std::string> result;
    for (const auto& text : texts) result.push_back(gbk_to_utf8(text));
    return result;
}

TEST(TextLines, SentencesKeepTheirCommasAndLoseTheirQuotes) {
    const struct {
        const char* content;
        std::vector<std::string> lines;
    } cases[] = {
        {"昔我往矣，杨柳依依。今我来思，雨雪霏霏。", {"昔我往矣，杨柳依依。", "今我来思，雨雪霏霏。"}},
        {"子曰：“学而时习之，不亦说乎？有朋自远方来，不亦乐乎？”",
         {"子曰：“学而时习之，不亦说乎？", "有朋自远方来，不亦乐乎？"}},
        {"明月几时有？把酒问青天", {"明月几时有？", "把酒问青天"}},
        {"。。", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8_all(text_lines(gbk(c.content))), c.lines) << c.content;
    }
    EXPECT_EQ(utf8_all(line_characters(gbk("子曰：“学而”"))),
              (std::vector<std::string>{"子", "曰", "学", "而"}));
}

// The characters of 采薇's first sentence with fixed facts; 矣 is left without an element, so
// that no name holds it.
void open_caiwei_database() {
    test::open_synthetic_database([](int n) { return n % 2 ? "吉" : "凶"; },
                                  [](int, int, int) { return "吉"; },
                                  {{"李", 7, 1}, {"昔", 8, 0}, {"我", 7, 1}, {"往", 8, 2},
                                   {"杨", 13, 1}, {"柳", 9, 1}, {"依", 8, 4}},
                                  {"矣"});
}

TEST(NamesFromLines, EveryOrderedPairOfOneLineOnceWithItsLine) {
    open_caiwei_database();
    const auto names = names_from_lines(gbk("昔我往矣，杨柳依依。"), gbk("李"));
    std::vector<std::string> given;
    for (const LineName& name : names) {
        given.push_back(gbk_to_utf8(name.given));
        EXPECT_EQ(gbk_to_utf8(name.line), "昔我往矣，杨柳依依。");
    }
    // Seven usable characters, 依 twice: 21 pairs, of which 杨依, 柳依, 往依 … appear twice
    // and count once, and 依依 once.
    for (const char* expected : {"杨柳", "依依", "往依", "昔我", "我杨"}) {
        EXPECT_EQ(std::count(given.begin(), given.end(), expected), 1) << expected;
    }
    for (const char* absent : {"柳杨", "矣杨", "我矣"}) {
        EXPECT_EQ(std::count(given.begin(), given.end(), absent), 0) << absent;
    }
    EXPECT_EQ(given.size(), 16u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const auto& a, const auto& b) {
        return a.rank_score() > b.rank_score();
    }));
}

TEST(NamesFromLines, SurnameCharactersAreLeftOutAndAJudgementReorders) {
    open_caiwei_database();
    EXPECT_TRUE(names_from_lines(gbk("李杨。"), gbk("李")).empty());
    // A judgement that loves 依依 puts it first whatever its numerology.
    const LineJudgement judgement = [](const std::string&, const std::string& given) {
        return given == gbk("依依") ? 1000 : 0;
    };
    const auto names = names_from_lines(gbk("杨柳依依。"), gbk("李"), judgement);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(gbk_to_utf8(names.front().given), "依依");
    EXPECT_EQ(names.front().judgement, 1000);
}

TEST(SourceCitation, TitledSourcesStayAndBooksGetTitleMarks) {
    EXPECT_EQ(gbk_to_utf8(source_citation(gbk("李白《静夜思》"), gbk("床前明月光，疑是地上霜。"))),
              "出自李白《静夜思》：“床前明月光，疑是地上霜。”");
    EXPECT_EQ(gbk_to_utf8(source_citation(gbk("楚辞·九歌·湘夫人"), gbk("沅有芷兮澧有兰"))),
              "出自《楚辞·九歌·湘夫人》：“沅有芷兮澧有兰”");
}

}  // namespace
}  // namespace langyue
