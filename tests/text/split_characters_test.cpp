#include "text/split_characters.h"

#include <gtest/gtest.h>

#include "text/gbk.h"

namespace langyue {
namespace {

TEST(Gbk, RoundTripsChineseText) {
    const std::string utf8 = "朗月宝宝取名软件，於歐陽";
    const std::string bytes = utf8_to_gbk(utf8);
    EXPECT_EQ(bytes.size(), 24u);  // twelve two-byte characters
    EXPECT_EQ(gbk_to_utf8(bytes), utf8);
}

struct DroppedCase {
    std::string utf8;
    std::string kept;                // UTF-8 of what survives
    std::vector<char32_t> dropped;  // what was left out
};

// Only the characters without a GBK form are left out; the rest of the text survives.
TEST(Gbk, LeavesOutOnlyCharactersWithoutGbkForm) {
    const std::vector<DroppedCase> cases = {
        {"李\xF0\x9F\x98\x80", "李", {0x1F600}},                 // an emoji
        {"\xF0\xA0\x80\x80", "", {0x20000}},                      // 𠀀 alone
        {"圣诚杰\xF0\x9F\x98\x80宇", "圣诚杰宇", {0x1F600}},       // in the middle
        {"欧\xF0\xA0\x80\x80阳\xF0\x9F\x98\x80", "欧阳", {0x20000, 0x1F600}},
        {"a\xFF" "b", "ab", {0xFFFD}},                                // not UTF-8 at all
        {"李明", "李明", {}},
    };
    for (const DroppedCase& c : cases) {
        const GbkConversion converted = utf8_to_gbk_noting_dropped(c.utf8);
        EXPECT_EQ(gbk_to_utf8(converted.gbk), c.kept) << c.utf8;
        EXPECT_EQ(converted.dropped, c.dropped) << c.utf8;
        EXPECT_EQ(utf8_to_gbk(c.utf8), converted.gbk);
    }
    EXPECT_EQ(gbk_to_utf8("\x81"), "");  // a lone lead byte
    EXPECT_EQ(gbk_to_utf8(utf8_to_gbk("李") + "\x81"), "李");
}

TEST(Gbk, MessageNamesTheLeftOutCharacters) {
    EXPECT_EQ(dropped_characters_message({}), "");
    const std::string message = gbk_to_utf8(dropped_characters_message({0x1F600, 0x20000}));
    EXPECT_NE(message.find("2个字符"), std::string::npos) << message;
    EXPECT_NE(message.find("U+1F600、U+20000"), std::string::npos) << message;
}

struct SplitCase {
    std::string text;  // GBK bytes
    std::vector<std::string> expected;
};

// Shows the bytes in hex, so a failing case names itself.
void PrintTo(const SplitCase& c, std::ostream* out) {
    for (unsigned char byte : c.text) *out << std::hex << int(byte) << ' ';
}

class SplitCharacters : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCharacters, CutsByTheLeadByteRule) {
    EXPECT_EQ(split_characters(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCharacters,
    ::testing::Values(
        SplitCase{"", {}}, SplitCase{"   ", {}},
        SplitCase{gbk("欧阳"), {gbk("欧"), gbk("阳")}},
        SplitCase{"a" + gbk("李") + "b", {"a", gbk("李"), "b"}},
        // Spaces inside text stay characters; only an all-space text is empty.
        SplitCase{gbk("李 朗"), {gbk("李"), " ", gbk("朗")}},
        // Only 0x81 to 0xFE lead: '{' '|' '}' '~', DEL, 0x80 and 0xFF are one byte each, so
        // a name typed with braces keeps its characters.
        SplitCase{"z{ab~c", {"z", "{", "a", "b", "~", "c"}},
        SplitCase{gbk("李{朗}"), {gbk("李"), "{", gbk("朗"), "}"}},
        SplitCase{"|}\x7F\x80" "a\xFF" "b", {"|", "}", "\x7F", "\x80", "a", "\xFF", "b"}},
        // A lead byte at the end keeps only itself.
        SplitCase{"a\xC0", {"a", "\xC0"}}));

TEST(TextContains, NeverMatchesInsideACharacter) {
    // "滨" and "海" in GBK: a search for bytes that straddle two characters must fail.
    const std::string text = gbk("李朗月");
    EXPECT_TRUE(text_contains(text, gbk("朗")));
    EXPECT_TRUE(text_contains(text, gbk("朗月")));
    EXPECT_FALSE(text_contains(text, gbk("王")));
    const std::string straddle = text.substr(1, 2);  // second byte of 李, first of 朗
    EXPECT_FALSE(text_contains(text, straddle));
    EXPECT_TRUE(text_contains("abc", "bc"));
    EXPECT_TRUE(text_contains("abc", ""));
}

}  // namespace
}  // namespace langyue
