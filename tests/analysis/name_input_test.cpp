#include "analysis/name_input.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"
#include "text/gbk.h"

namespace langyue {
namespace {

struct InputCase {
    const char* typed;  // UTF-8, as a box or a command line holds it
    NamePart part;
    const char* text;   // what is kept (UTF-8)
    const char* error;  // UTF-8 message, "" when accepted
    bool noted;         // an unknown surname is accepted with a note
};

void PrintTo(const InputCase& c, std::ostream* out) { *out << c.typed; }

class NameInputTable : public ::testing::TestWithParam<InputCase> {
protected:
    void SetUp() override {
        test::open_empty_test_database();
        test::exec_sql("insert into LM_百家姓 (Id, 姓) values (1, '李'), (2, '欧阳')");
    }
};

TEST_P(NameInputTable, RefusesWhatNoNameHolds) {
    const InputCase& c = GetParam();
    const NameInputCheck check = check_name_input(c.typed, c.part);
    EXPECT_EQ(gbk_to_utf8(check.error), c.error);
    EXPECT_EQ(check.accepted(), std::string(c.error).empty());
    if (check.accepted()) {
        EXPECT_EQ(gbk_to_utf8(check.text), c.text);
        EXPECT_EQ(!check.note.empty(), c.noted) << gbk_to_utf8(check.note);
    }
    // The GBK entry (settings file, naming records) answers the same for encodable text.
    const GbkConversion converted = utf8_to_gbk_noting_dropped(c.typed);
    if (converted.dropped.empty()) {
        EXPECT_EQ(check_name_input_gbk(converted.gbk, c.part).error, check.error);
    }
}

constexpr NamePart S = NamePart::kSurname;
constexpr NamePart G = NamePart::kGivenName;
constexpr NamePart C = NamePart::kGenerationCharacter;

INSTANTIATE_TEST_SUITE_P(
    TypedTexts, NameInputTable,
    ::testing::Values(
        InputCase{"李", S, "李", "", false},
        InputCase{"  欧阳 ", S, "欧阳", "", false},
        InputCase{"\u3000李\t", S, "李", "", false},            // full-width space, tab
        InputCase{"诸葛", S, "诸葛", "", true},                  // unknown: accepted, noted
        InputCase{"", S, "", "请输入姓氏", false},
        InputCase{"    ", S, "", "请输入姓氏", false},           // spaces only
        InputCase{"欧阳司马李", S, "", "姓氏只能是一个或两个汉字（输入了5个）", false},
        InputCase{"abc", S, "", "姓氏只能由汉字组成，请去掉其中的字母、数字或符号", false},
        InputCase{"李1", S, "", "姓氏只能由汉字组成，请去掉其中的字母、数字或符号", false},
        InputCase{"ＡＢ", S, "", "姓氏只能由汉字组成，请去掉其中的字母、数字或符号", false},
        InputCase{"李。", S, "", "姓氏只能由汉字组成，请去掉其中的字母、数字或符号", false},
        InputCase{"𠀀", S, "", "姓氏中有本软件无法处理的字符（U+20000），请改用常用汉字", false},
        InputCase{"朗😀", G, "", "名字中有本软件无法处理的字符（U+1F600），请改用常用汉字", false},
        InputCase{"朗月", G, "朗月", "", false},
        InputCase{"朗 月", G, "朗月", "", false},                // a space inside is taken out
        InputCase{"朗月光", G, "", "名字只能是一个或两个汉字（输入了3个）", false},
        InputCase{"abc", G, "", "名字只能由汉字组成，请去掉其中的字母、数字或符号", false},
        InputCase{" ", G, "", "请输入名字", false},
        InputCase{"龘", G, "龘", "", false},                     // a GBK extension character
        InputCase{"朗", C, "朗", "", false},
        InputCase{"朗月", C, "", "所设定的字只能是一个汉字（输入了2个）", false},
        InputCase{"", C, "", "请输入所设定的第二个字", false}));

TEST(NameInput, LongTextIsRefusedNotCut) {
    std::string typed;
    for (int i = 0; i < 300; ++i) typed += "朗";
    EXPECT_EQ(gbk_to_utf8(check_name_input(typed, NamePart::kGivenName).error),
              "名字只能是一个或两个汉字（输入了300个）");
}

}  // namespace
}  // namespace langyue
