// The classics file built from tests/fixtures/chinese-poetry (one text per collection, three
// Tang poems and a Tang fragment with a lost character) and read through ClassicsLibrary.
#include "db/classics_library.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "db/classics_schema.h"
#include "tests/test_support.h"
#include "text/gbk.h"

namespace langyue {
namespace {

const ClassicsLibrary& fixture_library() {
    static ClassicsLibrary library;
    static const bool opened = library.open(test::fixture_program_dir() + "/data/classics.db");
    EXPECT_TRUE(opened);
    return library;
}

std::vector<std::string> titles(const std::vector<ClassicPoem>& poems) {
    std::vector<std::string> result;
    for (const auto& poem : poems) result.push_back(gbk_to_utf8(poem.title));
    return result;
}

TEST(ClassicsImport, EveryCollectionInOrderSimplifiedWithItsSource) {
    const ClassicsLibrary& library = fixture_library();
    std::vector<std::string> names;
    for (const auto& name : library.collections()) names.push_back(gbk_to_utf8(name));
    EXPECT_EQ(names, (std::vector<std::string>{"诗经", "楚辞", "唐诗", "宋词", "宋诗", "论语",
                                               "四书五经"}));
    const struct {
        const char* collection;
        const char* poet;
        const char* title;
        const char* source;
        const char* content_start;
    } cases[] = {
        {"诗经", "小雅·鹿鸣之什", "采薇", "诗经·小雅·采薇", "昔我往矣，杨柳依依。"},
        // Its paragraphs lack their closing marks: each becomes a sentence.
        {"楚辞", "屈原", "九歌·湘夫人", "楚辞·九歌·湘夫人",
         "帝子降兮北渚，目眇眇兮愁予。袅袅兮秋风，洞庭波兮木叶下。"},
        {"唐诗", "李白", "静夜思", "李白《静夜思》", "床前明月光，疑是地上霜，举头望明月"},
        {"宋词", "苏轼", "水调歌头", "苏轼《水调歌头》", "明月几时有？"},
        {"宋诗", "苏轼", "题西林壁", "苏轼《题西林壁》", "横看成岭侧成峰"},
        {"论语", "论语", "学而篇", "论语·学而篇", "子曰：“学而时习之"},
        {"四书五经", "大学", "大学", "大学", "大学之道，在明明德，在亲民"},
    };
    for (const auto& c : cases) {
        const auto poem = library.find_title(gbk(c.collection), gbk(c.title));
        ASSERT_TRUE(poem) << c.collection;
        EXPECT_EQ(gbk_to_utf8(poem->poet), c.poet);
        EXPECT_EQ(gbk_to_utf8(poem->source), c.source);
        EXPECT_EQ(gbk_to_utf8(poem->content).rfind(c.content_start, 0), 0u) << c.collection;
    }
}

TEST(ClassicsImport, FameOrdersPoetsAndPoemsAndLostTextsStayOut) {
    const ClassicsLibrary& library = fixture_library();
    const auto poets = library.poets(gbk("唐诗"));
    ASSERT_EQ(poets.size(), 2u);  // 无名氏's only poem has a lost character
    // 李白 holds an anthology poem, so he leads although 白居易's poem is searched for more.
    EXPECT_EQ(gbk_to_utf8(poets[0].name), "李白");
    EXPECT_EQ(gbk_to_utf8(poets[1].name), "白居易");
    EXPECT_EQ(titles(library.poems_of(poets[0])),
              (std::vector<std::string>{"静夜思", "秋浦歌十七首 十五"}));
}

TEST(ClassicsSearch, FindsByTitlePoetOrARunOfTheText) {
    const ClassicsLibrary& library = fixture_library();
    const struct {
        const char* query;
        const char* collection;
        std::vector<std::string> titles;
    } cases[] = {
        {"静夜思", "唐诗", {"静夜思"}},
        {"床前明月光", "", {"静夜思"}},
        {"明月", "", {"静夜思", "水调歌头"}},  // collections in their order
        {"明月", "宋词", {"水调歌头"}},
        {"苏轼", "", {"水调歌头", "题西林壁"}},
        {"  举头，望明月!", "唐诗", {"静夜思"}},  // punctuation and blanks ignored
        {"明光", "", {}},                         // not a run
        {"abc", "", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(titles(library.search(gbk(c.query), gbk(c.collection), 10)), c.titles)
            << c.query;
    }
    EXPECT_EQ(library.search(gbk("明月"), "", 1).size(), 1u);
}

TEST(ClassicsSearch, IndexTokensAreTheChineseCharactersAlone) {
    EXPECT_EQ(classics::index_tokens("床前，明月 a光𠀀"), "床 前 明 月 光 𠀀");
    EXPECT_EQ(classics::index_tokens("?!"), "");
}

TEST(ClassicsLibrary, AMissingFileAnswersEmpty) {
    ClassicsLibrary library;
    EXPECT_FALSE(library.open("/nonexistent/classics.db"));
    EXPECT_TRUE(library.collections().empty());
    EXPECT_TRUE(library.search(gbk("明月"), "", 5).empty());
    EXPECT_NE(gbk_to_utf8(library.problem()).find("/nonexistent/classics.db不存在"),
              std::string::npos);
}

// A long query is cut to its first characters, so a thousand repeated characters cost what
// twenty do; the cut query still finds what its start finds.
TEST(ClassicsSearch, ALongQueryIsCutToItsFirstCharacters) {
    const ClassicsLibrary& library = fixture_library();
    const auto poem = library.find_title(gbk("唐诗"), gbk("静夜思"));
    ASSERT_TRUE(poem);
    std::string first_twenty;  // the text's first twenty Chinese characters, without blanks
    size_t characters = 0;
    for (const char c : classics::index_tokens(gbk_to_utf8(poem->content))) {
        if (c == ' ' && ++characters == ClassicsLibrary::kSearchCharacterLimit) break;
        if (c != ' ') first_twenty += c;
    }
    ASSERT_GE(characters + 1, ClassicsLibrary::kSearchCharacterLimit);  // the text is long enough
    EXPECT_EQ(titles(library.search(gbk(first_twenty + "多余的字"), "", 10)),
              std::vector<std::string>{"静夜思"});
}

// The classics file is checked as the name database is: a pipe in its place is refused
// without a read (it would hang), and a damaged page is said, not passed off as a short list.
class DamagedClassicsFile : public testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("classics_damage_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(DamagedClassicsFile, APipeInItsPlaceIsRefusedWithoutHanging) {
    const std::string pipe = (folder_ / "classics.db").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ClassicsLibrary library;
    EXPECT_FALSE(library.open(pipe));
    EXPECT_NE(gbk_to_utf8(library.problem()).find(pipe + "不是普通文件"), std::string::npos);
}

TEST_F(DamagedClassicsFile, AZeroedPageIsSaidByTheReadThatMeetsIt) {
    const std::string copy = (folder_ / "classics.db").string();
    std::filesystem::copy_file(test::fixture_program_dir() + "/data/classics.db", copy);
    // The first page of the texts' table, found through the schema, zeroed as a disk fault
    // would leave it.
    const auto rows = [&copy](const std::string& statement) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, statement.c_str(), -1, &query, nullptr);
        long long value = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int64(query, 0) : 0;
        sqlite3_finalize(query);
        sqlite3_close(db);
        return value;
    };
    const long long page_size = rows("PRAGMA page_size");
    const long long root = rows("SELECT rootpage FROM sqlite_master WHERE name = 'LM_古诗文'");
    ASSERT_GT(root, 1);
    {
        std::fstream file(copy, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp((root - 1) * page_size);
        const std::string zeros(static_cast<size_t>(page_size), '\0');
        file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }
    ClassicsLibrary library;
    ASSERT_TRUE(library.open(copy));
    EXPECT_EQ(library.problem(), "");
    library.search(gbk("明月"), "", 10);
    EXPECT_NE(gbk_to_utf8(library.problem()).find(copy + "已损坏"), std::string::npos)
        << gbk_to_utf8(library.problem());
}

}  // namespace
}  // namespace langyue
