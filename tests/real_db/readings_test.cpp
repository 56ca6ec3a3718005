// Readings and elements of the real database as users check them against dictionaries and
// naming references: every surname is read as a surname, every pool character carries the
// reading it has in names, and elements follow the references' convention.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "db/table_definitions.h"
#include "tests/test_support.h"
#include "tools/namedata/character_rules.h"

namespace langyue {
namespace {

using Row = std::vector<std::string>;

std::vector<Row> rows(const std::string& statement) { return test::real_database_rows(statement); }

// Every ideograph of the built-in pools and classic name lists.
std::set<std::string> pool_characters() {
    std::set<std::string> characters;
    for (const char* file : {"boys_characters", "girls_characters", "classic_boys_characters",
                             "classic_girls_characters", "classic_boys_names",
                             "classic_girls_names"}) {
        std::ifstream in(test::source_dir() + "/resources/pools/" + file + ".txt");
        std::stringstream text;
        text << in.rdbuf();
        for (const char32_t c : namedata::to_u32(text.str())) {
            if (namedata::is_ideograph(c)) characters.insert(namedata::to_utf8(c));
        }
    }
    return characters;
}

// The readings a meaning text names as another use of the character: "读X时…", "读X为…",
// "读X指…", "读X作…", "读X见…", "读X用…" and "也读X".
std::set<std::string> readings_called_secondary(const std::string& meaning) {
    static const std::string kRead = "读";
    static const std::vector<std::string> kRoles = {"时", "为", "指", "作", "见", "用"};
    std::set<std::string> found;
    for (size_t at = meaning.find(kRead); at != std::string::npos;
         at = meaning.find(kRead, at + kRead.size())) {
        size_t end = at + kRead.size();
        // Letters of a toned syllable: ASCII, or the two-byte forms of ā … ǜ and ü.
        while (end < meaning.size()) {
            const auto byte = static_cast<unsigned char>(meaning[end]);
            if (byte >= 'a' && byte <= 'z') ++end;
            else if (byte >= 0xC3 && byte <= 0xC7 && end + 1 < meaning.size()) end += 2;
            else break;
        }
        if (end == at + kRead.size()) continue;
        const std::string reading = meaning.substr(at + kRead.size(), end - at - kRead.size());
        bool secondary = at >= 3 && meaning.compare(at - 3, 3, "也") == 0;
        for (const std::string& role : kRoles) {
            secondary = secondary || meaning.compare(end, role.size(), role) == 0;
        }
        if (secondary) found.insert(reading);
    }
    return found;
}

TEST(SurnameReadings, EverySurnameHasOneWithAnElementPerCharacter) {
    std::map<std::string, Row> readings;
    for (Row& row : rows("select 姓氏, 读音, 五行属性 from LM_姓氏读音")) {
        readings.emplace(row[0], std::move(row));
    }
    const auto surnames = rows("select 姓 from LM_百家姓");
    ASSERT_GE(surnames.size(), 500u);
    for (const Row& surname : surnames) {
        const auto found = readings.find(surname[0]);
        ASSERT_NE(found, readings.end()) << surname[0];
        const size_t characters = namedata::to_u32(surname[0]).size();
        EXPECT_EQ(namedata::to_u32(found->second[2]).size(), characters) << surname[0];
    }
    EXPECT_EQ(rows("select * from LM_百家姓 where 姓='朴'").size(), 1u);
}

TEST(SurnameReadings, PolyphonicSurnamesReadAsSurnames) {
    const std::pair<const char*, const char*> cases[] = {
        {"曾", "zēng"}, {"单", "shàn"}, {"解", "xiè"},  {"区", "ōu"},   {"仇", "qiú"},
        {"查", "zhā"},  {"翟", "zhái"}, {"葛", "gě"},   {"乐", "yuè/lè"}, {"缪", "miào"},
        {"盖", "gě"},   {"纪", "jǐ"},   {"薄", "bó"},   {"任", "rén"},  {"华", "huà"},
        {"尉迟", "yù chí"}, {"万俟", "mò qí"}, {"单于", "chán yú"}, {"朴", "piáo"},
        {"覃", "qín/tán"},
    };
    for (const auto& [surname, reading] : cases) {
        const auto found = rows(std::string("select 读音 from LM_姓氏读音 where 姓氏='") +
                                surname + "'");
        ASSERT_EQ(found.size(), 1u) << surname;
        EXPECT_EQ(found[0][0], reading) << surname;
    }
    // The element follows the surname's reading: 单 shàn by its initial, not 单 dān.
    EXPECT_EQ(rows("select 五行属性 from LM_姓氏读音 where 姓氏='单'")[0][0],
              rows("select 五行属性 from LM_CNWord where 汉字='善'")[0][0]);
}

TEST(NameReadings, NoPoolCharacterStoresAReadingItsMeaningCallsSecondary) {
    std::map<std::string, Row> table;
    for (Row& row : rows("select 汉字, 拼音2, 基本解释 from LM_CNWord")) {
        table.emplace(row[0], std::move(row));
    }
    for (const std::string& character : pool_characters()) {
        const auto row = table.find(character);
        ASSERT_NE(row, table.end()) << character;
        EXPECT_EQ(readings_called_secondary(row->second[2]).count(row->second[1]), 0u)
            << character << " " << row->second[1] << ": " << row->second[2];
    }
}

TEST(NameReadings, CharactersReadAsNamesUseThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"拓", "tuò"}, {"泊", "bó"},  {"琢", "zhuó"}, {"鹄", "hú"},  {"莞", "wǎn"},
        {"长", "cháng"}, {"兴", "xīng"}, {"似", "sì"}, {"勒", "lè"},  {"埔", "pǔ"},
        {"尽", "jìn"}, {"珲", "huī"}, {"町", "tǐng"}, {"仆", "pú"},  {"茄", "qié"},
        {"骠", "piào"}, {"朝", "zhāo"}, {"为", "wéi"}, {"省", "xǐng"}, {"都", "dū"},
        {"更", "gēng"}, {"徵", "zhēng"},
    };
    for (const auto& [character, reading] : cases) {
        const auto found = rows(std::string("select 拼音2, 拼音1, 声母 from LM_CNWord where 汉字='") +
                                character + "'");
        ASSERT_EQ(found.size(), 1u) << character;
        EXPECT_EQ(found[0][0], reading) << character;
        // The plain reading and the initial follow the name reading.
        EXPECT_EQ(found[0][1], namedata::strip_tone_marks(reading)) << character;
    }
}

std::string stored_element(const std::string& character) {
    const auto found = rows("select 五行属性 from LM_CNWord where 汉字='" + character + "'");
    return found.size() == 1 ? found[0][0] : "(" + std::to_string(found.size()) + " rows)";
}

// Well-known name characters carry the element the naming references print, whether it comes
// from the radical, the sound convention (j q under 木, h under 水, zh under 火) or a row of
// element_overrides.tsv (精 静 正 under 金, 雅 月 玉 under 木, 文 under 水, as the references
// read them by their old initials).
TEST(Elements, WellKnownCharactersAsTheReferencesPrintThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"嘉", "木"}, {"佳", "木"}, {"欣", "木"}, {"建", "木"}, {"强", "木"}, {"琪", "木"},
        {"琳", "木"}, {"雅", "木"}, {"月", "木"}, {"玉", "木"}, {"红", "水"}, {"华", "水"},
        {"宏", "水"}, {"文", "水"}, {"志", "火"}, {"宝", "火"}, {"俊", "火"}, {"婷", "火"},
        {"正", "金"}, {"静", "金"}, {"信", "金"}, {"秋", "金"}, {"轩", "土"}, {"怡", "土"},
        {"芳", "木"}, {"筱", "木"}, {"明", "火"}, {"晓", "火"}, {"光", "火"}, {"峰", "土"},
        {"鑫", "金"}, {"瑞", "金"},
    };
    for (const auto& [character, element] : cases) {
        EXPECT_EQ(stored_element(character), element) << character;
    }
}

// Where the meaning or the radical plainly names another element, it decides against the
// references' reading by sound: the fire and sun radicals (然 晨), water in the traditional
// form (净: 淨), a season or colour of the five-element scheme (春 冬 青), a river, a well,
// metal work, fire red (赫: two 赤).
TEST(Elements, MeaningAndRadicalDecideAgainstAReadingBySound) {
    const std::pair<const char*, const char*> cases[] = {
        {"晨", "火"}, {"然", "火"}, {"春", "木"}, {"冬", "水"}, {"青", "木"}, {"川", "水"},
        {"井", "水"}, {"冶", "金"}, {"赫", "火"}, {"净", "水"},
    };
    for (const auto& [character, element] : cases) {
        EXPECT_EQ(stored_element(character), element) << character;
    }
}

TEST(Elements, EveryPoolCharacterOfTheSunRadicalIsFire) {
    std::map<std::string, Row> table;
    for (Row& row : rows("select 汉字, 部首, 五行属性 from LM_CNWord where 部首='日'")) {
        table.emplace(row[0], std::move(row));
    }
    size_t checked = 0;
    for (const std::string& character : pool_characters()) {
        const auto row = table.find(character);
        if (row == table.end()) continue;
        ++checked;
        // 春 is 木 by the seasons of the five-element scheme.
        EXPECT_EQ(row->second[2], character == "春" ? "木" : "火") << character;
    }
    EXPECT_GE(checked, 40u);
}

}  // namespace
}  // namespace langyue
