// The surname-reading table as the analysis reads it: toned syllables per character, both
// accepted readings shown, the element of the first reading, and nothing for rows that do
// not fit their surname.
#include "analysis/surname_reading.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"
#include "text/gbk.h"

namespace langyue {
namespace {

class SurnameReadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::open_empty_test_database();
        test::exec_sql("insert into LM_姓氏读音 values ('单', 'shàn', '金')");
        test::exec_sql("insert into LM_姓氏读音 values ('覃', 'qín/tán', '木')");
        test::exec_sql("insert into LM_姓氏读音 values ('尉迟', 'yù chí', '土金')");
        test::exec_sql("insert into LM_姓氏读音 values ('乐', 'yuè/lè', '')");
        test::exec_sql("insert into LM_姓氏读音 values ('万俟', 'mò', '水')");  // one short
    }
};

TEST_F(SurnameReadingTest, SyllablesShownReadingsAndElementsPerCharacter) {
    struct Case {
        const char* surname;
        std::vector<std::string> syllables, shown, elements;
    };
    const Case cases[] = {
        {"单", {"shàn"}, {"shàn"}, {"金"}},
        {"覃", {"qín"}, {"qín/tán"}, {"木"}},
        {"尉迟", {"yù", "chí"}, {"yù", "chí"}, {"土", "金"}},
        {"乐", {"yuè"}, {"yuè/lè"}, {""}},
        {"万俟", {}, {}, {}},  // a row that does not fit is no row
        {"李", {}, {}, {}},
    };
    for (const Case& c : cases) {
        const SurnameReading reading = read_surname_reading(name_database(), gbk(c.surname));
        std::vector<std::string> shown, elements;
        for (const auto& text : reading.shown) shown.push_back(gbk_to_utf8(text));
        for (const auto& text : reading.elements) elements.push_back(gbk_to_utf8(text));
        std::vector<std::string> syllables;
        for (const auto& text : surname_reading(name_database(), gbk(c.surname))) {
            syllables.push_back(gbk_to_utf8(text));
        }
        EXPECT_EQ(syllables, c.syllables) << c.surname;
        EXPECT_EQ(shown, c.shown) << c.surname;
        EXPECT_EQ(elements, c.elements) << c.surname;
        EXPECT_EQ(reading.found(), !c.syllables.empty()) << c.surname;
    }
}

}  // namespace
}  // namespace langyue
