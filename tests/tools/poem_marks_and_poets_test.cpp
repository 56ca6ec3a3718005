// The builder's rules for the corpus's texts and poets: marks that do not pair are balanced,
// and Song lyric poets whose names the corpus cut to the surname get their names back.
#include <gtest/gtest.h>

#include "tools/namedata/poem_text.h"
#include "tools/namedata/poet_names.h"

namespace namedata {
namespace {

TEST(PoemMarksTest, UnpairedBracketsAndQuotesAreBalanced) {
    const struct {
        const char* text;
        const char* balanced;
    } cases[] = {
        // Paired marks stay as they are, nested or not.
        {"子曰：“学而时习之，不亦说乎？”", "子曰：“学而时习之，不亦说乎？”"},
        {"（见《全唐诗》卷一）", "（见《全唐诗》卷一）"},
        {"公西华曰：“子曰‘有父兄在’。”", "公西华曰：“子曰‘有父兄在’。”"},
        // An editor's note cut off after its bracket; a bracket closing nothing.
        {"东篱菊稍芳。（以上二十八首均见《王无功文集》", "东篱菊稍芳。以上二十八首均见《王无功文集》"},
        {"空灵觉心反）。", "空灵觉心反。"},
        {"命报恰（一作「怜「）相当。", "命报恰（一作怜）相当。"},
        {"（《古今图书集成·山川典》八六《灊山部）。", "（《古今图书集成·山川典》八六灊山部）。"},
        // A speech that lost its closing mark before the next one opens, or at the end.
        {"子曰：“闻斯行之。公西华曰：“赤也惑，敢问。”", "子曰：“闻斯行之。”公西华曰：“赤也惑，敢问。”"},
        {"曰：“甚善曰：“可。”", "曰：“甚善曰：”“可。”"},
        {"子曰：“君子不器。", "子曰：“君子不器。”"},
        // A closing mark whose opening one was lost.
        {"齐人归女乐，季桓子受之，三日不朝，孔子行。”", "齐人归女乐，季桓子受之，三日不朝，孔子行。"},
    };
    for (const auto& c : cases) EXPECT_EQ(balanced_marks(c.text), c.balanced) << c.text;
    EXPECT_EQ(join_poem_lines({"子曰：“闻斯行之。", "公西华曰：“赤也惑。”"}),
              "子曰：“闻斯行之。”公西华曰：“赤也惑。”");
}

TEST(PoetNamesTest, CutNamesTakeTheirNeighbourTheReviewedNameOrAreMarked) {
    const ReviewedPoetNames reviewed = {{{"滕宗谅", "张"}, "张昪"}};
    const std::vector<std::string> authors = {
        "向滈", "向", "向", "向滈", "向",  // inside and after the run of 向滈
        "欧阳澈", "曾", "曾惇", "曾",      // before and after the run of 曾惇
        "滕宗谅", "张", "王益",            // the reviewed name
        "刘翰", "赵", "杜", "刘仙伦",      // neither: marked
        "李白",
    };
    const std::vector<std::string> expected = {
        "向滈", "向滈", "向滈", "向滈", "向滈",
        "欧阳澈", "曾惇", "曾惇", "曾惇",
        "滕宗谅", "张昪", "王益",
        "刘翰", "赵某", "杜某", "刘仙伦",
        "李白",
    };
    EXPECT_EQ(full_poet_names(authors, reviewed), expected);
    EXPECT_EQ(full_poet_names({"张"}, {}), std::vector<std::string>{"张某"});
    EXPECT_TRUE(full_poet_names({}, {}).empty());
}

}  // namespace
}  // namespace namedata
