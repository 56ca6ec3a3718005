// The common words (常用词语) the real database shows with each character: the reviewed lists
// for the name characters, and no person, brand or jargon from the phrase list anywhere.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "common/embedded_resources.h"
#include "tests/test_support.h"

namespace langyue {
namespace {

using Row = std::vector<std::string>;

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        const std::string part = text.substr(start, end - start);
        if (!part.empty()) parts.push_back(part);
        if (end == std::string::npos) return parts;
        start = end + separator.size();
    }
}

// The words after 常用词语： in a 详细解释, up to the next <BR>.
std::vector<std::string> shown_words(const std::string& detail) {
    const std::string label = "常用词语：";
    const size_t at = detail.find(label);
    if (at == std::string::npos) return {};
    const size_t start = at + label.size();
    const size_t end = detail.find("<BR>", start);
    return split(detail.substr(start, end == std::string::npos ? end : end - start), "、");
}

std::set<std::string> stop_list() {
    std::ifstream in(test::source_dir() + "/resources/data/phrase_stoplist.txt");
    std::set<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') words.insert(line);
    }
    return words;
}

std::map<std::string, std::vector<std::string>> reviewed_words() {
    std::map<std::string, std::vector<std::string>> reviewed;
    for (const char* file : {"char_words_a", "char_words_b"}) {
        std::ifstream in(test::source_dir() + "/resources/data/" + file + ".tsv");
        std::string line;
        std::getline(in, line);  // header
        while (std::getline(in, line)) {
            const size_t tab = line.find('\t');
            if (tab != std::string::npos) reviewed[line.substr(0, tab)] = split(line.substr(tab + 1), "、");
        }
    }
    return reviewed;
}

std::map<std::string, std::string> details() {
    std::map<std::string, std::string> detail;
    for (Row& row : test::real_database_rows("select 汉字, 详细解释 from LM_CNWord")) {
        detail.emplace(row[0], row[1]);
    }
    return detail;
}

// People, brands and jargon the phrase list used to bring in (a few from every kind).
const char* const kListedOffenders[] = {"许巍", "布什", "和记黄埔", "滚子轴承", "李白", "李玟",
                                        "李湘", "李敖", "搜狐", "伍兹", "抗坏血酸", "聚氯乙烯"};

TEST(ExampleWords, EveryPoolCharacterShowsItsReviewedWords) {
    const auto reviewed = reviewed_words();
    const auto stopped = stop_list();
    const auto detail = details();
    size_t checked = 0;
    for (const char* pool : {"pools/boys_characters.txt", "pools/girls_characters.txt",
                             "pools/classic_boys_characters.txt",
                             "pools/classic_girls_characters.txt"}) {
        const std::string text(embedded_resource(pool));
        for (size_t i = 0; i + 3 <= text.size() && text[i] != '\n'; i += 3) {
            const std::string character = text.substr(i, 3);
            const auto row = detail.find(character);
            ASSERT_NE(row, detail.end()) << character;
            const auto words = shown_words(row->second);
            const auto expected = reviewed.find(character);
            ASSERT_NE(expected, reviewed.end()) << character << " has no reviewed words";
            EXPECT_EQ(words, expected->second) << character;
            for (const std::string& word : words) {
                EXPECT_EQ(stopped.count(word), 0u) << character << ": " << word;
                for (const char* offender : kListedOffenders) EXPECT_NE(word, offender) << character;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 2000u);
}

TEST(ExampleWords, LiShowsNoPerson) {
    const auto words = shown_words(details().at("李"));
    EXPECT_FALSE(words.empty());
    for (const std::string& word : words) {
        for (const char* person : {"李白", "李安", "李玟", "李湘", "李敖", "李宁", "李明", "李适",
                                   "李某", "小李", "老李"}) {
            EXPECT_NE(word, person);
        }
    }
}

// Outside the pools the phrase list still supplies the words, but never a stop-list word,
// neither in the detail nor quoted in a composed basic meaning.
TEST(ExampleWords, NoCharacterShowsAStopListWord) {
    const auto stopped = stop_list();
    ASSERT_GT(stopped.size(), 300u);
    size_t with_words = 0;
    for (Row& row : test::real_database_rows("select 汉字, 基本解释, 详细解释 from LM_CNWord")) {
        const auto words = shown_words(row[2]);
        if (!words.empty()) ++with_words;
        for (const std::string& word : words) {
            EXPECT_EQ(stopped.count(word), 0u) << row[0] << ": " << word;
        }
        for (const char* offender : kListedOffenders) {
            EXPECT_EQ(row[1].find(std::string("“") + offender + "”"), std::string::npos) << row[0];
        }
    }
    EXPECT_GT(with_words, 6000u);
}

}  // namespace
}  // namespace langyue
