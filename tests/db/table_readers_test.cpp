// The table readers of db/ on the fixture database, and on small databases of their own for
// the tables the fixture leaves empty and the keys it has no row for.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "db/article_table.h"
#include "db/avoid_word_table.h"
#include "db/character_pair_table.h"
#include "db/character_table.h"
#include "db/english_name_table.h"
#include "db/name_character_table.h"
#include "db/number_verdict_table.h"
#include "db/pattern_verdict_table.h"
#include "db/poem_table.h"
#include "db/poet_table.h"
#include "db/surname_reading_table.h"
#include "db/surname_table.h"
#include "db/table_definitions.h"
#include "tests/test_support.h"
#include "text/gbk.h"

namespace langyue {
namespace {

class TableReadersTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::load_fixture_database(); }
};

// A database in memory holding every table empty, for rows a case writes itself.
class OwnDatabase {
public:
    OwnDatabase() {
        EXPECT_TRUE(db.open_memory());
        std::string error;
        for (const TableDef& table : all_tables()) {
            EXPECT_TRUE(db.create_table(table.name, table.fields, error)) << gbk_to_utf8(error);
        }
    }
    void exec(const std::string& utf8_statement) {
        std::string error;
        EXPECT_TRUE(db.exec(gbk(utf8_statement), error)) << gbk_to_utf8(error);
    }
    NameDatabase db;
};

std::vector<std::string> gbk_list(std::initializer_list<const char*> texts) {
    std::vector<std::string> list;
    for (const char* text : texts) list.push_back(gbk(text));
    return list;
}

TEST_F(TableReadersTest, FoundRowsCarryTheirNamedFields) {
    const std::optional<CharacterRow> zhang = CharacterTable().find(gbk("张"));
    ASSERT_TRUE(zhang);
    EXPECT_EQ(zhang->code, 24352);
    EXPECT_EQ(zhang->character, gbk("张"));
    EXPECT_EQ(zhang->traditional, gbk("張"));
    EXPECT_EQ(zhang->simplified_strokes, 7);
    EXPECT_EQ(zhang->traditional_strokes, 11);
    EXPECT_EQ(zhang->pinyin_plain, "zhang");
    EXPECT_EQ(zhang->pinyin, gbk("zhāng"));
    EXPECT_EQ(zhang->initial, "zh");
    EXPECT_EQ(zhang->final_sound, "ang");
    EXPECT_EQ(zhang->radical, gbk("弓"));
    EXPECT_EQ(zhang->element, gbk("金"));
    EXPECT_EQ(zhang->wubi, "XTAY");
    EXPECT_EQ(zhang->basic_meaning, gbk("张开；量词；姓。"));
    EXPECT_EQ(zhang->detailed_meaning, gbk("张开 紧张 主张"));

    const std::optional<SurnameRow> ouyang = SurnameTable().find(gbk("欧阳"));
    ASSERT_TRUE(ouyang);
    EXPECT_EQ(ouyang->origin, gbk("出自姒姓，以封地为氏。"));
    EXPECT_EQ(ouyang->regions, gbk("江西、湖南；郡望渤海。"));
    EXPECT_EQ(ouyang->famous_people, gbk("欧阳修：北宋文学家"));

    const std::vector<PoetRow> poets = PoetTable().all();
    ASSERT_EQ(poets.size(), 2u);
    EXPECT_EQ(poets[0].name, gbk("李白"));
    EXPECT_EQ(poets[1].name, gbk("杜甫"));

    const std::vector<PoemRow> poems = PoemTable().poems_by(gbk("李白"));
    ASSERT_EQ(poems.size(), 2u);
    EXPECT_EQ(poems[0].id, 1);
    EXPECT_EQ(poems[0].title, gbk("静夜思"));
    EXPECT_EQ(poems[0].poet, gbk("李白"));
    EXPECT_EQ(poems[0].content.rfind(gbk("床前明月光，"), 0), 0u);
    EXPECT_EQ(poems[0].initials, gbk("床疑举低"));
    EXPECT_EQ(poems[1].title, gbk("月下独酌"));

    const std::vector<EnglishNameEntry> english = EnglishNameTable().all();
    ASSERT_EQ(english.size(), 3u);
    EXPECT_EQ(english[2].initial, "t");
    EXPECT_EQ(english[2].sound_initial, "th");
    EXPECT_EQ(english[2].name, "Thomas");
    EXPECT_EQ(english[2].length, 6);
    EXPECT_EQ(english[2].sex, 1);
    EXPECT_EQ(english[2].chinese_reading, gbk("托马斯"));
    EXPECT_EQ(english[2].meaning, gbk("双生子"));

    const ArticleTable parenting(gbk("育儿百科"));
    EXPECT_EQ(parenting.titles_in(gbk("备孕百科")),
              gbk_list({"备孕第一篇", "备孕第二篇", "备孕第三篇"}));
    const std::optional<ArticleRow> article = parenting.find(gbk("备孕第二篇"));
    ASSERT_TRUE(article);
    EXPECT_EQ(article->title, gbk("备孕第二篇"));
    EXPECT_EQ(article->body, gbk("<p>第二篇正文。</p>"));

    // The name characters carry their radical and meaning from the character table.
    const std::vector<NameCharacterRow> listed = NameCharacterTable().all();
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed[0].character, gbk("李"));
    EXPECT_EQ(listed[0].fitness, gbk("可"));
    EXPECT_EQ(listed[0].reading, gbk("lǐ"));
    EXPECT_EQ(listed[0].radical, gbk("木"));
    EXPECT_EQ(listed[0].basic_meaning, gbk("李子树；也是常见姓氏。"));

    const std::vector<CharacterPairRow> pairs = CharacterPairTable().all();
    ASSERT_FALSE(pairs.empty());
    EXPECT_EQ(pairs[0].pair, gbk("明月"));
    EXPECT_EQ(pairs[0].count, 946);

    const std::vector<AvoidWordRow> words = AvoidWordTable().all();
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words[0].word, gbk("肚子疼"));
    EXPECT_EQ(words[0].reading, gbk("dù zi téng"));
    EXPECT_EQ(words[0].category, gbk("疾病"));
}

TEST_F(TableReadersTest, LangyueCliLookupListsTheColumnsInTableOrder) {
    const std::optional<CharacterRow> li = CharacterTable().find(gbk("李"));
    ASSERT_TRUE(li);
    const auto columns = character_row_columns(*li);
    const std::vector<FieldDef>& fields = name_tables().front().fields;
    ASSERT_EQ(columns.size(), fields.size());
    for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(columns[i].first, fields[i].name);
    EXPECT_EQ(columns[2].second, gbk("李"));
    EXPECT_EQ(columns[6].second, "7");  // 繁体笔画数
}

// Each finder asked for a key its table lacks. The old cursor stood on an "empty row" here,
// whose reads gave the same empty text as a row of empty texts; the readers give none.
TEST_F(TableReadersTest, AMissingKeyGivesNoRow) {
    const struct {
        const char* what;
        std::function<bool()> found_something;
    } cases[] = {
        {"character 囧", [] { return CharacterTable().find(gbk("囧")).has_value(); }},
        {"empty character", [] { return CharacterTable().find("").has_value(); }},
        {"surname 王", [] { return SurnameTable().find(gbk("王")).has_value(); }},
        {"poems of 王维", [] { return !PoemTable().poems_by(gbk("王维")).empty(); }},
        {"category without articles",
         [] { return !ArticleTable(gbk("育儿百科")).titles_in(gbk("没有这一类")).empty(); }},
        {"category of the other table",
         [] { return !ArticleTable(gbk("算命风水")).titles_in(gbk("备孕百科")).empty(); }},
        {"title without article",
         [] { return ArticleTable(gbk("算命风水")).find(gbk("备孕第一篇")).has_value(); }},
        {"a table the menus do not name",
         [] { return !ArticleTable(gbk("CNWord")).titles_in(gbk("备孕百科")).empty(); }},
        {"grid number (table empty here)", [] { return NumberVerdictTable().find(1).has_value(); }},
        {"every grid number (table empty here)",
         [] { return !NumberVerdictTable().all().empty(); }},
        {"pattern (table empty here)",
         [] { return PatternVerdictTable().find(gbk("木木木")).has_value(); }},
        {"surname reading (table empty here)",
         [] { return SurnameReadingTable().find(gbk("李")).has_value(); }},
    };
    for (const auto& each : cases) EXPECT_FALSE(each.found_something()) << each.what;

    // What callers used to read: the same lookup through a bare cursor looks like a row of
    // empty texts, and only has_row tells it apart.
    QueryCursor cursor = name_database().query_with(
        gbk("select 汉字, 繁体笔画数 from LM_CNWord where 汉字=?"), gbk("囧"));
    ASSERT_FALSE(cursor.is_none());
    EXPECT_EQ(cursor.column_text(0), "");
    EXPECT_EQ(cursor.column_int(1), 0);
    EXPECT_FALSE(cursor.has_row());
}

TEST_F(TableReadersTest, AQuoteInAKeyIsOnlyAQuote) {
    for (const char* key : {"李'", "李\"", "' or '1'='1", "\" or 1=1 --", "李' --"}) {
        EXPECT_FALSE(CharacterTable().find(gbk(key))) << key;
        EXPECT_FALSE(SurnameTable().find(gbk(key))) << key;
        EXPECT_TRUE(ArticleTable(gbk("育儿百科")).titles_in(gbk(key)).empty()) << key;
    }
    OwnDatabase own;
    own.exec(
        "insert into LM_百家姓 (Id,姓,姓氏起源) values "
        "(1,'欧\"阳','双引号'),(2,'欧''阳','单引号')");
    own.exec("insert into LM_CNWord (Id,汉字,繁体笔画数) values (1,'''',7)");
    const SurnameTable surnames(own.db);
    ASSERT_TRUE(surnames.find(gbk("欧\"阳")));
    EXPECT_EQ(surnames.find(gbk("欧\"阳"))->origin, gbk("双引号"));
    ASSERT_TRUE(surnames.find(gbk("欧'阳")));
    EXPECT_EQ(surnames.find(gbk("欧'阳"))->origin, gbk("单引号"));
    EXPECT_FALSE(surnames.find(gbk("欧阳")));
    ASSERT_TRUE(CharacterTable(own.db).find("'"));
    EXPECT_EQ(CharacterTable(own.db).find("'")->traditional_strokes, 7);
}

TEST(TableReadersOwnRowsTest, VerdictsAndReadingsByTheirKeysTheFirstRowWinning) {
    OwnDatabase own;
    own.exec(
        "insert into LM_八一灵动数 (Id,吉凶,解释一,解释二,解释三,基业,家庭,健康,含义,数理暗示) "
        "values (5,'吉','五行俱全','阴阳和合','福禄','基','家','健','含','甲|乙'),"
        "(5,'凶','后写的','','','','','','',''),(1,'大吉','','','','','','','','')");
    own.exec(
        "insert into LM_三才配置 (三才,吉凶,解释一,总论,老运,对性格的影响) "
        "values ('木火土','吉','相生','总','老','性')");
    own.exec("insert into LM_姓氏读音 values ('单','shàn','金'),('尉迟','yù chí','土火')");

    const NumberVerdictTable numbers(own.db);
    const std::optional<NumberVerdictRow> five = numbers.find(5);
    ASSERT_TRUE(five);
    EXPECT_EQ(five->number, 5);
    EXPECT_EQ(five->verdict, gbk("吉"));
    EXPECT_EQ(five->summary, gbk("五行俱全"));
    EXPECT_EQ(five->explanation, gbk("阴阳和合"));
    EXPECT_EQ(five->summary_note, gbk("福禄"));
    EXPECT_EQ(five->foundation + five->family + five->health + five->meaning, gbk("基家健含"));
    EXPECT_EQ(five->hint, gbk("甲|乙"));
    EXPECT_FALSE(numbers.find(82));
    const std::vector<NumberVerdictRow> all = numbers.all();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].verdict, gbk("凶"));
    EXPECT_EQ(all[2].number, 1);

    const std::optional<PatternVerdictRow> pattern =
        PatternVerdictTable(own.db).find(gbk("木火土"));
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->verdict, gbk("吉"));
    EXPECT_EQ(pattern->summary, gbk("相生"));
    EXPECT_EQ(pattern->overall, gbk("总"));
    EXPECT_EQ(pattern->old_age, gbk("老"));
    EXPECT_EQ(pattern->character, gbk("性"));
    EXPECT_FALSE(PatternVerdictTable(own.db).find(gbk("火木土")));
    EXPECT_EQ(PatternVerdictTable(own.db).all().size(), 1u);

    const SurnameReadingTable readings(own.db);
    ASSERT_TRUE(readings.find(gbk("尉迟")));
    EXPECT_EQ(readings.find(gbk("尉迟"))->reading, gbk("yù chí"));
    EXPECT_EQ(readings.find(gbk("尉迟"))->elements, gbk("土火"));
    EXPECT_FALSE(readings.find(gbk("尉")));
}

// A reader kept while its database is opened again reads the new file, not the old one.
TEST(TableReadersOwnRowsTest, AKeptReaderFollowsTheDatabaseOpenedAgain) {
    NameDatabase db;
    std::string error;
    const auto open_with = [&db, &error](const char* strokes) {
        db.close();
        ASSERT_TRUE(db.open_memory());
        const TableDef& characters = name_tables().front();
        ASSERT_TRUE(db.create_table(characters.name, characters.fields, error));
        ASSERT_TRUE(
            db.exec(gbk(std::string("insert into LM_CNWord (汉字,繁体笔画数) values ('李',") +
                        strokes + ")"),
                    error));
    };
    open_with("7");
    const CharacterTable table(db);
    ASSERT_TRUE(table.find(gbk("李")));
    EXPECT_EQ(table.find(gbk("李"))->traditional_strokes, 7);
    open_with("8");
    ASSERT_TRUE(table.find(gbk("李")));
    EXPECT_EQ(table.find(gbk("李"))->traditional_strokes, 8);
    db.close();
    EXPECT_FALSE(table.find(gbk("李")));
}

}  // namespace
}  // namespace langyue
