// The three page templates: every fixed text byte for byte, every placeholder present and
// replaced, the replacement order, and the blocks in their order down the page.
#include "analysis/report_pages.h"

#include <gtest/gtest.h>

#include <functional>

#include "analysis/judge_typed_name.h"
#include "analysis/name_analysis.h"
#include "tests/analysis/analysis_test_data.h"
#include "tests/test_support.h"
#include "text/gbk.h"

namespace langyue {
namespace {

// An analysis whose every value is a marker of its own, so the page shows which placeholder
// took which value. Markers are ASCII, the same bytes in GBK.
NameAnalysis marker_analysis() {
    NameAnalysis a;
    a.surname_characters = {gbk("甲"), gbk("乙")};
    a.given_characters = {gbk("丙"), gbk("丁")};
    const char* letters[] = {"A", "B", "C", "D"};
    for (size_t i = 0; i < 4; ++i) {
        SlotFacts& slot = a.slot_facts[i];
        slot.simplified_strokes = 9001 + static_cast<int>(i);
        slot.traditional_strokes = 9011 + static_cast<int>(i);
        slot.element = std::string("el") + letters[i];
        slot.pinyin = std::string("py") + letters[i];
        slot.traditional_form = std::string("tf") + letters[i];
    }
    a.grids = {9101, 9102, 9103, 9104, 9105};  // heaven, person, earth, total, outer
    a.grid_elements = {"geH", "geP", "geE", "geT", "geO"};
    for (size_t i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i);
        a.readings[i] = {"vd" + n, "su" + n, "ex" + n, "hi" + n};
    }
    a.pattern = "patX";
    a.talent_reading = {"tvd", "tsu", "tas", "tba", "tsc", "tre", "tch"};
    a.advice = "adv";
    a.score = 63.75f;
    return a;
}

// Whether the fragments occur in this order (each after the end of the one before); the
// message names the first one missing.
::testing::AssertionResult in_order(const std::string& page,
                                    const std::vector<std::string>& fragments) {
    size_t from = 0;
    for (const std::string& fragment : fragments) {
        const size_t at = page.find(fragment, from);
        if (at == std::string::npos) {
            return ::testing::AssertionFailure()
                   << "\"" << fragment << "\" not found after byte " << from;
        }
        from = at + fragment.size();
    }
    return ::testing::AssertionSuccess();
}

std::string report(const NameAnalysis& analysis) { return gbk_to_utf8(fill_name_report(analysis)); }

const char* const kNote =
    "说明：五格剖象法所用字的笔划以《康熙字典》为准,不能按简体字的笔画数去计算。特别注意的是,"
    "如果名字分数低或评价为凶,一旦使用,能冲破命象则能异于常人、大富大贵、高高在上,如冲不破,"
    "则可能一生坎坷,能冲破的人毕竟是少数,这就是为什么个别“名人”的名字测下来分数反而很低的原因,"
    "他们靠后天的不断努力及机遇压制了命理的限制.而分数高,命理好,则能少走很多弯路,更容易成功。"
    "本方法测命理只供参考,切勿影响生活!";

TEST(NameReportPage, HeadCharacterTableAndGridLines) {
    const std::string page = report(marker_analysis());
    EXPECT_TRUE(in_order(page, {"charset=gb2312", "<title>名字评分</title>"}));
    EXPECT_TRUE(in_order(page, {"繁体", "拼音", "简体笔划", "康熙笔划", "字意五行"}));
    // One row per slot: character, traditional form, pinyin, simplified and Kangxi strokes,
    // element.
    EXPECT_TRUE(in_order(page, {"甲", "tfA", "pyA", "9001", "9011", "elA",  //
                                "乙", "tfB", "pyB", "9002", "9012", "elB",  //
                                "丙", "tfC", "pyC", "9003", "9013", "elC",  //
                                "丁", "tfD", "pyD", "9004", "9014", "elD"}));
    EXPECT_TRUE(in_order(page, {"天格-&gt; 9101(geH)", "人格-&gt; 9102(geP)", "地格-&gt; 9103(geE)",
                                "外格-&gt; 9105(geO)", "总格-&gt; 9104(geT)"}));
}

TEST(NameReportPage, BlocksFollowEachOtherWithTheirFixedTexts) {
    const std::string page = report(marker_analysis());
    EXPECT_TRUE(in_order(
        page,
        {"字意五行", kNote, "[ 结果来源于： 朗月宝宝取名软件 ]",
         // The five grid sections.
         "天格9101的解析：",
         "天格数是先祖留传下来的，其数理对人影响不大。（由于姓是固定的，所以天格也是固定的，不论凶"
         "吉都无法改)",
         "su0", "（vd0）", " → 详细解释：", "ex0", "人格9102的解析：",
         "人格数又称主运，是整个姓名的中心点，影响人的一生命运。", "su1", "（vd1）",
         " → 详细解释：", "ex1", "地格9103的解析：",
         "地格数又称前运，影响人中年（36岁）以前的活动力。", "su2", "（vd2）", " → 详细解释：",
         "ex2", "总格9104的解析：", "总格又称后运，影响人中年（36岁）以后的命运。", "su3",
         "（vd3）", " → 详细解释：", "ex3", "外格9105的解析：",
         "外格又称变格，影响人的社交能力、智慧等，其数理不用重点去看。", "su4", "（vd4）",
         " → 详细解释：", "ex4",
         // Three talents.
         "对三才数理的影响：",
         "您的姓名三才配置为：patX。它具有如下数理诱导力，据此会对人生产生一定的影响。", "tsu",
         "（tvd）", " → 详细解释：", "tas",
         // Influences.
         "对基础运的影响", "tba", "对成功运的影响", "tsc", "对人际关系的影响", "tre",
         "对性格的影响", "tch",
         // Hints.
         "天格9101有以下数理暗示", "hi0", "人格9102有以下数理暗示", "hi1", "地格9103有以下数理暗示",
         "hi2", "总格9104有以下数理暗示", "hi3", "外格9105有以下数理暗示", "hi4",
         // Summary: the advice after a break and two non-breaking spaces, then the score.
         "总评及建议：", "&nbsp;&nbsp;adv", "姓名五格评分：", "63", " 分"}));
    // The source line is hidden in a 1-pixel near-white span.
    EXPECT_NE(page.find("font-size:1px; color:#f6f6f6; overflow:hidden;\">[ 结果来源于："),
              std::string::npos);
}

TEST(NameReportPage, OneCharacterPartsLeaveTheSecondRowEmpty) {
    NameAnalysis analysis = marker_analysis();
    analysis.surname_characters.pop_back();
    analysis.given_characters.pop_back();
    const std::string page = report(analysis);
    for (const char* absent : {"乙", "tfB", "pyB", "9002", "9012", "elB",  //
                               "丁", "tfD", "pyD", "9004", "9014", "elD"}) {
        EXPECT_EQ(page.find(absent), std::string::npos) << absent;
    }
    EXPECT_TRUE(in_order(page, {"甲", "tfA", "9011", "丙", "tfC", "9013"}));
    EXPECT_EQ(page.find("{"), page.find("{ margin"));  // no placeholder left, only the styles
}

TEST(NameReportPage, AGirlsReportNotesTheNumbersHeldNotToSuitGirls) {
    struct Case {
        NameSex sex;
        FiveGrids grids;    // heaven, person, earth, total, outer
        const char* named;  // the grids the note names; null when there is no note
    };
    const Case cases[] = {
        {NameSex::kGirl, {8, 23, 15, 22, 5}, "人格23"},
        {NameSex::kGirl, {21, 28, 33, 21, 2}, "人格28、地格33、总格21"},
        {NameSex::kGirl, {8, 18, 15, 22, 5}, nullptr},  // 21 in the heaven grid is the surname's
        {NameSex::kGirl, {21, 18, 15, 22, 5}, nullptr},
        {NameSex::kBoy, {8, 23, 15, 22, 5}, nullptr},
        {NameSex::kUnknown, {8, 23, 33, 22, 5}, nullptr},
    };
    for (const Case& c : cases) {
        NameAnalysis analysis = marker_analysis();
        analysis.sex = c.sex;
        analysis.grids = c.grids;
        const std::string page = report(analysis);
        if (c.named == nullptr) {
            EXPECT_EQ(page.find("女孩用名提示"), std::string::npos) << c.grids.person;
            EXPECT_TRUE(in_order(page, {"&nbsp;&nbsp;adv</td>"}));
            continue;
        }
        // After the advice, inside the summary cell.
        EXPECT_TRUE(in_order(page, {"&nbsp;&nbsp;adv", "<br>&nbsp;&nbsp;女孩用名提示：",
                                    "21、23、28、33", std::string("本名的") + c.named + "正在其中",
                                    "</td>", "姓名五格评分："}))
            << c.named;
    }
}

// Typed name characters go into the report as text: `score '<s' '<i' --report` must not
// write a "<" cell that opens a tag.
TEST(NameReportPage, TypedCharactersAreEscaped) {
    NameAnalysis analysis = marker_analysis();
    analysis.surname_characters = {"<", "s"};
    analysis.given_characters = {"&", "\""};
    const std::string page = report(analysis);
    EXPECT_EQ(page.find("<td class=\"char\"><</td>"), std::string::npos);
    EXPECT_TRUE(in_order(page, {"<td class=\"char\">&lt;</td>", "<td class=\"char\">s</td>",
                                "<td class=\"char\">&amp;</td>", "<td class=\"char\">&quot;</td>"}));
}

// Every line the report fills with plain text is escaped, wherever the text came from: the
// facts of a character read from a damaged record ("<a" as its traditional form), the
// cited line and the chart line.
TEST(NameReportPage, EveryPlainTextLineIsEscaped) {
    NameAnalysis analysis = marker_analysis();
    for (SlotFacts& slot : analysis.slot_facts) {
        slot.traditional_form = slot.element = slot.pinyin = "<a";
    }
    analysis.grid_elements = {"<a", "<a", "<a", "<a", "<a"};
    analysis.pattern = "<a";
    const std::string page =
        gbk_to_utf8(fill_name_report(analysis, gbk("<a 出处"), gbk("<a 喜用神")));
    EXPECT_EQ(page.find("<a"), std::string::npos);
    EXPECT_TRUE(in_order(page, {"&lt;a 出处", "&lt;a", "&lt;a 喜用神"}));
}

// The placeholders are replaced one after another in a fixed order, so a value that holds a
// placeholder replaced later is filled in, and one that holds a placeholder replaced earlier
// stays as it is.
struct OrderCase {
    const char* name;
    std::function<void(NameAnalysis&)> set;
    const char* shown;
};

TEST(NameReportPage, PlaceholdersAreReplacedInTheirFixedOrder) {
    const OrderCase cases[] = {
        {"surname before given name",
         [](NameAnalysis& a) { a.slot_facts[0].pinyin = gbk("{简体名字1}"); }, "丙"},
        {"given name after surname",
         [](NameAnalysis& a) { a.slot_facts[2].pinyin = gbk("{简体姓氏1}"); }, "{简体姓氏1}"},
        {"person grid before heaven grid",
         [](NameAnalysis& a) { a.grid_elements[1] = gbk("{天格五行}"); }, "geH"},
        {"heaven grid after person grid",
         [](NameAnalysis& a) { a.grid_elements[0] = gbk("{人格五行}"); }, "{人格五行}"},
        {"verdicts before explanations",
         [](NameAnalysis& a) { a.readings[0].verdict = gbk("{外格释义}"); }, "ex4"},
        {"hints after verdicts", [](NameAnalysis& a) { a.readings[1].hint = gbk("{人格吉凶}"); },
         "{人格吉凶}"},
        {"grids before three talents",
         [](NameAnalysis& a) { a.readings[0].explanation = gbk("{三才}"); }, "patX"},
        {"three talents after grids",
         [](NameAnalysis& a) { a.talent_reading.summary = gbk("{天格}"); }, "{天格}"},
        {"advice before score", [](NameAnalysis& a) { a.advice = gbk("{评分总分}"); }, "&nbsp;63"},
    };
    for (const OrderCase& c : cases) {
        NameAnalysis analysis = marker_analysis();
        c.set(analysis);
        EXPECT_NE(report(analysis).find(c.shown), std::string::npos) << c.name;
    }
}

class CharacterAndSurnamePages : public ::testing::Test {
protected:
    void SetUp() override {
        test::open_empty_test_database();
        test::add_character("朗", "朗", 10, 11, "lǎng", "火");
        test::exec_sql("insert into LM_百家姓 values (1,'欧阳','源<BR>流','聚','人')");
    }
};

TEST_F(CharacterAndSurnamePages, CharacterPageShowsTheRowUnderItsLabels) {
    const std::string page = gbk_to_utf8(fill_character_page(gbk("朗")));
    EXPECT_TRUE(
        in_order(page, {"charset=gb2312", "<title>朗</title>", "#FFFFEC", "宋体", "#FF0000", "52px",
                        "朗", "拼音：", "22px", "lǎng", "简体笔划：10", "部首：部", "繁体笔划：11",
                        "<b>基本解释</b>", "基本朗", "<b>详细解释</b>", "详细朗"}));
    // A character without a row: the typed text in its places, every field empty.
    const std::string none = gbk_to_utf8(fill_character_page(gbk("龘")));
    EXPECT_TRUE(in_order(none, {"<title>龘</title>", "龘", "拼音：", "简体笔划：", "部首：",
                                "繁体笔划：", "基本解释", "详细解释"}));
    EXPECT_EQ(none.find("{"), std::string::npos);
}

// What the user typed is shown as text: markup in it is escaped, and a quote in it is only
// a quote (it neither breaks the lookup nor finds another row).
TEST_F(CharacterAndSurnamePages, TypedTextIsEscapedAndLookedUpAsAValue) {
    for (const char* typed : {"<h1>x</h1>", "<img src=\"/tmp/a.png\">", "\" or 1=1 or \""}) {
        for (const std::string& page : {gbk_to_utf8(fill_character_page(gbk(typed))),
                                        gbk_to_utf8(fill_surname_page(gbk(typed)))}) {
            EXPECT_EQ(page.find("<h1>"), std::string::npos) << typed;
            EXPECT_EQ(page.find("<img"), std::string::npos) << typed;
            EXPECT_EQ(page.find("lǎng"), std::string::npos) << typed;
            EXPECT_EQ(page.find("源<BR>流"), std::string::npos) << typed;
        }
    }
    EXPECT_NE(gbk_to_utf8(fill_character_page(gbk("<h1>"))).find("&lt;h1&gt;"), std::string::npos);
}

TEST_F(CharacterAndSurnamePages, SurnamePageShowsTheWholeSurnameRow) {
    const std::string page = gbk_to_utf8(fill_surname_page(gbk("欧阳")));
    EXPECT_TRUE(
        in_order(page, {"charset=gb2312", "<title>百家姓_欧阳</title>", "#FFFFEC", "30px",
                        "color=\"#FF0000\" size=\"5\"><b>欧阳</b>", "<b>姓氏起源</b><br>源<BR>流",
                        "<b>分布地域</b><br>聚", "<b>历史名人</b><br>人"}));
    // The first character alone is another surname, without a row: nothing known, so no
    // section at all.
    const std::string first = gbk_to_utf8(fill_surname_page(gbk("欧")));
    EXPECT_TRUE(in_order(first, {"<title>百家姓_欧</title>", "<b>欧</b>", "</body>"}));
    EXPECT_EQ(first.find("姓氏起源"), std::string::npos);
}

TEST_F(CharacterAndSurnamePages, SurnamePageLeavesOutAnEmptySection) {
    test::exec_sql("insert into LM_百家姓 values (2,'单','源','','')");
    const std::string page = gbk_to_utf8(fill_surname_page(gbk("单")));
    EXPECT_TRUE(in_order(page, {"<b>单</b></font></p>", "<p><b>姓氏起源</b><br>源</p>", "</body>"}));
    for (const char* heading : {"分布地域", "历史名人", "<br></p>", "{"}) {
        EXPECT_EQ(page.find(heading), std::string::npos) << heading;
    }
}

TEST(RemoveParagraphsHolding, RemovesOnlyTheParagraphsWithThePlaceholder) {
    std::string page = "<p>a</p>\n<p><b>h</b><br>{x}</p>\n<p>b {x}</p>\n<p>c</p>\n";
    remove_paragraphs_holding(page, "{x}");
    EXPECT_EQ(page, "<p>a</p>\n<p>c</p>\n");
}

}  // namespace
}  // namespace langyue

namespace langyue {
namespace {

TEST(NameReportPage, ANameFromAClassicOpensWithItsLine) {
    const std::string citation = "出自《诗经·小雅·采薇》：“昔我往矣，杨柳依依。”";
    const std::string page = gbk_to_utf8(fill_name_report(marker_analysis(), gbk(citation)));
    EXPECT_TRUE(in_order(page, {"<body>", citation, "字意五行", "姓名五格评分："}));
    EXPECT_EQ(report(marker_analysis()).find("出自"), std::string::npos);
    EXPECT_EQ(report(marker_analysis()).find("{诗句出处}"), std::string::npos);
}

}  // namespace
}  // namespace langyue

namespace langyue {
namespace {

// The judgement section on the fixture database: a homophone joke and a name from the poems,
// each with its verdict, quality and reasons under the numerology note.
TEST(NameReportPage, AJudgedNameShowsItsVerdictQualityAndReasons) {
    test::load_fixture_database();
    const struct {
        const char* surname;
        const char* given;
        const char* verdict;
        const char* reason;
    } cases[] = {
        {"杜", "子腾", "不宜", "谐音“肚子疼”"},
        {"李", "明月", "宜名", "“明月”见于诗文"},
    };
    for (const auto& c : cases) {
        NameAnalysis analysis;
        analyse_name(gbk(c.surname), gbk(c.given), analysis);
        analysis.judgement = judge_typed_name(gbk(c.surname), gbk(c.given));
        ASSERT_TRUE(analysis.judgement) << c.given;
        const std::string page = gbk_to_utf8(fill_name_report(analysis));
        const std::string quality = std::to_string(analysis.judgement->quality);
        EXPECT_TRUE(in_order(page, {kNote, "名字品评：", c.verdict, "音义品质 " + quality + " 分",
                                    c.reason, "天格"}))
            << c.surname << c.given;
        EXPECT_EQ(page.find("{"), page.find("{ margin")) << c.surname << c.given;
    }
    // A name not judged has no such section.
    EXPECT_EQ(report(marker_analysis()).find("名字品评"), std::string::npos);
}

}  // namespace
}  // namespace langyue
