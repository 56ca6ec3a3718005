// The settings file: the INI reader and writer, the naming-record encoding, and the six inputs
// with the records saved and read back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <thread>

#include "app/ini_file.h"
#include "app/naming_records.h"
#include "app/settings.h"
#include "common/file_lock.h"
#include "tests/common/file_size_limit.h"
#include "tests/test_support.h"
#include "text/gbk.h"

namespace langyue {
namespace {

// A settings file path in a fresh folder, removed with the object.
class ScratchFile {
public:
    ScratchFile() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("langyue_settings_" + std::to_string(getpid()) + "_" + std::to_string(next_++));
        std::filesystem::remove_all(folder_);
    }
    ~ScratchFile() { std::filesystem::remove_all(folder_); }
    std::string path() const { return (folder_ / "config.dat").string(); }
    std::string folder() const { return folder_.string(); }
    void write(const std::string& bytes) const {
        std::filesystem::create_directories(folder_);
        std::ofstream(path(), std::ios::binary) << bytes;
    }

private:
    static inline int next_ = 0;
    std::filesystem::path folder_;
};

NamingRecord record(const char* surname, const char* given, std::array<const char*, 6> columns) {
    NamingRecord made{record_name(gbk(surname), gbk(given)), {}};
    for (size_t i = 0; i < columns.size(); ++i) made.columns[i] = gbk(columns[i]);
    return made;
}

// "CB" for the byte 0xCB.
std::string hex_of(const std::string& byte) {
    static const char digits[] = "0123456789ABCDEF";
    const auto value = static_cast<unsigned char>(byte.at(0));
    return {digits[value >> 4], digits[value & 0xF]};
}

std::vector<NamingRecord> three_records() {
    return {record("李", "明轩", {"22", "27", "木土土", "8,16,19,26,11", "金土水", "92"}),
            record("王", "子涵", {"15", "21", "土水水", "5,7,18,21,16", "土金金", "88"}),
            record("欧阳", "雪", {"21", "30", "土土水", "23,26,19,30,12", "火土水", "81"})};
}

TEST(IniFileTest, ReadsValuesBySectionAndKey) {
    IniFile file;
    file.parse("[a]\r\nx=1\r\n y = two words \r\n; x=comment\r\n[b]\nx=3\n");
    EXPECT_EQ(file.value("a", "x"), "1");
    EXPECT_EQ(file.value("a", "y"), " two words ");
    EXPECT_EQ(file.value("b", "x"), "3");
    EXPECT_EQ(file.value("b", "y"), "");
    EXPECT_EQ(file.value("c", "x"), "");
    EXPECT_FALSE(file.has_value("c", "x"));
}

TEST(IniFileTest, ChangesInPlaceAppendsKeysAndSections) {
    IniFile file;
    file.parse("[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n");
    file.set_value("a", "x", "9");
    file.set_value("a", "z", "3");
    file.set_value("c", "w", "4");
    EXPECT_EQ(file.text(), "[a]\r\nx=9\r\nz=3\r\n\r\n[b]\r\ny=2\r\n\r\n[c]\r\nw=4\r\n");
}

TEST(NamingRecordsTest, SplittingStepsOverTheSecondByteOfACharacter) {
    // The second byte of 亅 (0x81 0x7C) is "|", which must not cut the text.
    const std::string text = gbk("亅一") + "|" + gbk("二");
    ASSERT_EQ(static_cast<unsigned char>(gbk("亅")[1]), '|');
    const std::vector<std::string> pieces = split_at_delimiter(text, '|');
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], gbk("亅一"));
    EXPECT_EQ(pieces[1], gbk("二"));
}

TEST(NamingRecordsTest, EncodesNamesWithABlankAndClosesEachRecord) {
    const std::string value = encode_naming_records({three_records()[0]});
    EXPECT_EQ(value, gbk("李 明轩;22;27;木土土;8,16,19,26,11;金土水;92|"));
    EXPECT_EQ(encode_naming_records({}), "");
}

TEST(NamingRecordsTest, DecodesWhatItEncodes) {
    const std::vector<NamingRecord> records = three_records();
    EXPECT_EQ(decode_naming_records(encode_naming_records(records)), records);
    EXPECT_TRUE(decode_naming_records("").empty());
}

TEST(NamingRecordsTest, DecodesBlanksAsLineBreaksAndFillsMissingFields) {
    const std::vector<NamingRecord> records =
        decode_naming_records(gbk("司 马 光;1;2|张 三;1;2;3;4;5;;extra|"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, gbk("司\r\n马\r\n光"));
    EXPECT_EQ(records[0].columns[1], "2");
    EXPECT_EQ(records[0].columns[5], "");
    EXPECT_EQ(records[1].columns[4], "5");
    EXPECT_EQ(records[1].columns[5], "");  // the empty last column stays empty
}

TEST(NamingRecordsTest, EmptyPiecesGiveNoRecord) {
    struct Case {
        const char* value;
        size_t records;
    };
    for (const Case& c : {Case{"", 0}, Case{"|", 0}, Case{"||", 0}, Case{"李 明;1|", 1},
                          Case{"李 明;1||王 子;2|", 2}, Case{"|李 明;1", 1}, Case{";1;2|", 1}}) {
        const std::vector<NamingRecord> records = decode_naming_records(gbk(c.value));
        EXPECT_EQ(records.size(), c.records) << c.value;
        for (const NamingRecord& record : records) {
            EXPECT_FALSE(record.name.empty() && record.columns[0].empty()) << c.value;
        }
    }
}

TEST(NamingRecordsTest, SeparatorsInsideTheTextsComeBackAsTheyWent) {
    // A blank or "|" typed with the surname, a ";" or "%" in a column, and 亅 whose second
    // byte is "|": each record comes back whole and alone.
    const std::vector<NamingRecord> records = {
        {gbk("李 \r\n明轩"), {"22", "27", gbk("木土土"), "8,16,19,26,11", gbk("金土水"), "92"}},
        {gbk("李|\r\n明"), {"1;2", "%3B", "100%", "", "", ""}},
        {gbk("亅\r\n一 二"), {"", "", "", "", "", ""}},
    };
    const std::string value = encode_naming_records(records);
    EXPECT_EQ(split_at_delimiter(value, '|').size(), records.size() + 1) << value;
    EXPECT_EQ(decode_naming_records(value), records);
    // A "%" that starts no escape, as a value written before the escapes, reads as it is.
    EXPECT_EQ(decode_naming_records("a b;100%;%41|")[0].columns[0], "100%");
}

// A damaged file can cut a character, leaving its first byte at the end of a field. Written
// back raw, that byte took the ";" or "|" after it for its second byte, and the fields or the
// records after it ran together (found by the fuzz harness).
TEST(NamingRecordsTest, ACutCharacterAtTheEndOfAFieldKeepsTheSeparatorAfterIt) {
    const std::string cut = gbk("水").substr(0, 1);
    const std::vector<NamingRecord> records = {
        {gbk("李\r\n明") + cut, {"15", gbk("土水") + cut, "", "", "", cut}},
        {gbk("王\r\n子涵"), {"1", "2", "3", "4", "5", "6"}},
        {cut + "\r\n" + cut, {"", "", "", "", "", ""}},
    };
    const std::string value = encode_naming_records(records);
    EXPECT_EQ(decode_naming_records(value), records) << value;
    // As read from a damaged file: the cut byte ends its field, the ";" after it still cuts.
    const std::vector<NamingRecord> read = decode_naming_records(gbk("李 明;1;土水") + cut +
                                                                 ";;;;|" + gbk("王 子;1|"));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].columns[1], gbk("土水") + cut);
    EXPECT_EQ(decode_naming_records(encode_naming_records(read)), read);
    // A cut byte before the name's blank (its line break) never hides the break: the value
    // stays one line of the settings file.
    const std::vector<NamingRecord> odd = decode_naming_records("X%" + hex_of(cut) + " Y;1|");
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_EQ(odd[0].name, "X" + cut + "\r\nY");
    EXPECT_EQ(encode_naming_records(odd).find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(decode_naming_records(encode_naming_records(odd)), odd);
}

TEST(NamingRecordsTest, MatchesNamesWithoutTheLineBreak) {
    EXPECT_TRUE(record_name_matches(gbk("李\r\n明轩"), gbk("李"), gbk("明轩")));
    EXPECT_TRUE(record_name_matches(gbk("李明\r\n轩"), gbk("李"), gbk("明轩")));
    EXPECT_FALSE(record_name_matches(gbk("王\r\n明轩"), gbk("李"), gbk("明轩")));
    const auto [surname, given] = split_record_name(gbk("欧阳\r\n雪"));
    EXPECT_EQ(surname, gbk("欧阳"));
    EXPECT_EQ(given, gbk("雪"));
}

TEST(SettingsTest, FirstRunGivesEmptyInputsAndNoRecords) {
    ScratchFile file;
    const SavedSettings settings = read_settings(file.path());
    EXPECT_EQ(settings.surname, "");
    EXPECT_EQ(settings.sex_index, 0);
    EXPECT_EQ(settings.name_length_index, 0);
    EXPECT_EQ(settings.combination_text, "");
    EXPECT_EQ(settings.english_given_name, "");
    EXPECT_EQ(settings.scoring_given_name, "");
    EXPECT_TRUE(settings.filter_names);
    EXPECT_TRUE(settings.records.empty());
}

TEST(SettingsTest, RoundTripKeepsInputsAndRecords) {
    ScratchFile file;
    SavedSettings saved;
    saved.surname = gbk("欧阳");
    saved.sex_index = 1;
    saved.name_length_index = 1;
    saved.combination_text = gbk("圣诚杰");
    saved.english_given_name = gbk("明");
    saved.scoring_given_name = gbk("子涵");
    saved.filter_names = false;
    saved.records = three_records();
    saved.records[2].columns[5].clear();  // an empty last column
    ASSERT_TRUE(write_settings(file.path(), saved));

    const SavedSettings read = read_settings(file.path());
    EXPECT_EQ(read.surname, saved.surname);
    EXPECT_EQ(read.sex_index, 1);
    EXPECT_EQ(read.name_length_index, 1);
    EXPECT_EQ(read.combination_text, saved.combination_text);
    EXPECT_EQ(read.english_given_name, saved.english_given_name);
    EXPECT_EQ(read.scoring_given_name, saved.scoring_given_name);
    EXPECT_FALSE(read.filter_names);
    EXPECT_EQ(read.records, saved.records);
}

TEST(SettingsTest, WritesTheKeysInTheirOrderAsGbk) {
    ScratchFile file;
    SavedSettings saved;
    saved.surname = gbk("李");
    saved.records = {three_records()[0]};
    ASSERT_TRUE(write_settings(file.path(), saved));
    EXPECT_EQ(test::read_file(file.path()),
              gbk("[设置]\r\n姓氏=李\r\n性别=0\r\n名字个数=0\r\n组合的字=\r\n英文名字=\r\n评分名字=\r\n"
                  "过滤不雅名字=1\r\n名字记录=李 明轩;22;27;木土土;8,16,19,26,11;金土水;92|\r\n"));
}

TEST(SettingsTest, ReadsTheListIndexesAsNumbers) {
    struct Case {
        const char* sex;
        const char* length;
        int sex_index;
        int length_index;
    };
    for (const Case& c : {Case{"0", "0", 0, 0}, Case{"1", "1", 1, 1}, Case{"5", "2", 1, 0},
                          Case{"-1", "1x", 1, 1}, Case{"", "", 0, 0}, Case{"x", "01", 0, 1}}) {
        ScratchFile file;
        file.write(gbk("[设置]\r\n性别=") + c.sex + gbk("\r\n名字个数=") + c.length + "\r\n");
        const SavedSettings read = read_settings(file.path());
        EXPECT_EQ(read.sex_index, c.sex_index) << c.sex;
        EXPECT_EQ(read.name_length_index, c.length_index) << c.length;
    }
}

// A record goes into the report and the exported pages, so one that is no name the window
// would take typed is left out when read, with a note; a damaged byte alone does not count.
TEST(SettingsTest, ARecordThatIsNoNameIsLeftOutWithANote) {
    ScratchFile file;
    file.write(gbk("[设置]\r\n名字记录=李 <a;1;2;3;4;5;6|王 子涵;1;2;3;4;5;6|ab cd;1|李;1|李") +
               "\xFF" + gbk(" 明;1|\r\n"));
    std::string problem;
    const SavedSettings read = read_settings(file.path(), &problem);
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0].name, record_name(gbk("王"), gbk("子涵")));
    EXPECT_EQ(read.records[1].name, gbk("李") + "\xFF" + "\r\n" + gbk("明"));
    EXPECT_NE(gbk_to_utf8(problem).find("3条不是有效的姓名"), std::string::npos)
        << gbk_to_utf8(problem);
}

TEST(SettingsTest, ALongRecordListSurvivesWhole) {
    ScratchFile file;
    SavedSettings saved;
    for (int i = 0; i < 400; ++i) {
        saved.records.push_back(
            record("李", "明轩", {"22", "27", "木土土", "8,16,19,26,11", "金土水", "92"}));
        saved.records.back().columns[5] = std::to_string(i);
    }
    ASSERT_GT(encode_naming_records(saved.records).size(), 10239u);
    ASSERT_TRUE(write_settings(file.path(), saved));
    EXPECT_EQ(read_settings(file.path()).records, saved.records);
}

TEST(SettingsTest, OtherSectionsAndKeysAreKept) {
    ScratchFile file;
    const std::string other = gbk("[其他]\r\n颜色=红\r\n; 注释\r\n\r\n");
    file.write(other + gbk("[设置]\r\n姓氏=王\r\n窗口=1\r\n\r\n[末尾]\r\n值=2\r\n"));
    SavedSettings saved;
    saved.surname = gbk("李");
    ASSERT_TRUE(write_settings(file.path(), saved));
    const std::string text = test::read_file(file.path());
    EXPECT_EQ(text.substr(0, other.size()), other);
    EXPECT_NE(text.find(gbk("姓氏=李\r\n窗口=1\r\n性别=0\r\n")), std::string::npos);
    EXPECT_NE(text.find(gbk("\r\n[末尾]\r\n值=2\r\n")), std::string::npos);
    EXPECT_EQ(read_settings(file.path()).surname, gbk("李"));
}

// A full disk: the new file does not fit, the earlier one stays whole and the cause is said.
TEST(SettingsTest, AFailedWriteKeepsTheEarlierFile) {
    ScratchFile file;
    const std::string earlier = gbk("[设置]\r\n姓氏=王\r\n");
    file.write(earlier);
    SavedSettings saved;
    saved.surname = gbk("李");
    FileWriteOutcome written;
    {
        const test::FileSizeLimit full(earlier.size());
        written = write_settings(file.path(), saved);
    }
    EXPECT_FALSE(written);
    EXPECT_NE(written.message.find(utf8_to_gbk(file.path())), std::string::npos);
    EXPECT_EQ(test::read_file(file.path()), earlier);
}

// The temporary file has a fresh name each time: a link planted at the name older versions
// used is not written through, and a folder standing there does not stop the save.
TEST(SettingsTest, APlantedTemporaryIsNeitherFollowedNorInTheWay) {
    ScratchFile file;
    file.write(gbk("[设置]\r\n姓氏=王\r\n"));
    const std::string victim = file.folder() + "/victim";
    std::ofstream(victim) << "not yours";
    std::filesystem::create_symlink(victim, file.path() + ".tmp");
    SavedSettings saved;
    saved.surname = gbk("李");
    ASSERT_TRUE(write_settings(file.path(), saved));
    EXPECT_EQ(test::read_file(victim), "not yours");
    EXPECT_EQ(read_settings(file.path()).surname, gbk("李"));

    std::filesystem::remove(file.path() + ".tmp");
    std::filesystem::create_directory(file.path() + ".tmp");
    saved.surname = gbk("赵");
    ASSERT_TRUE(write_settings(file.path(), saved));
    EXPECT_EQ(read_settings(file.path()).surname, gbk("赵"));
}

// A settings file the user made private stays private after a save.
TEST(SettingsTest, APrivateSettingsFileStaysPrivate) {
    ScratchFile file;
    file.write(gbk("[设置]\r\n姓氏=王\r\n"));
    std::filesystem::permissions(file.path(), std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_write);
    ASSERT_TRUE(write_settings(file.path(), SavedSettings{}));
    EXPECT_EQ(std::filesystem::status(file.path()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Two windows add a name each, and one deletes a name both had: the file keeps both
// additions and loses the deleted name, whichever saves last.
TEST(SettingsTest, TwoWindowsRecordsAreMergedNameByName) {
    const std::vector<NamingRecord> known = three_records();
    SavedSettings start;
    start.records = {known[0], known[2]};
    const NamingRecord cheng_you = record("李", "承优", {"1", "2", "3", "4", "5", "6"});
    const NamingRecord yan_zhi = record("李", "彦志", {"6", "5", "4", "3", "2", "1"});

    SavedSettings window_b = start;
    window_b.records.push_back(cheng_you);
    SavedSettings window_a = start;
    window_a.records = {known[0], yan_zhi};  // deleted 欧阳雪, added 李彦志

    ScratchFile file;
    ASSERT_TRUE(write_settings(file.path(), start));
    ASSERT_TRUE(write_settings_changes(file.path(), start, window_b));
    ASSERT_TRUE(write_settings_changes(file.path(), start, window_a));
    EXPECT_EQ(read_settings(file.path()).records,
              (std::vector<NamingRecord>{known[0], cheng_you, yan_zhi}));

    // Window B saves again with nothing new: window A's changes stay.
    ASSERT_TRUE(write_settings_changes(file.path(), window_b, window_b));
    EXPECT_EQ(read_settings(file.path()).records.size(), 3u);
}

// A save waits while another holds the lock beside the file, so its read and replace never
// interleave with the other's.
TEST(SettingsTest, ASaveWaitsForTheLockBesideTheFile) {
    ScratchFile file;
    ASSERT_TRUE(write_settings(file.path(), SavedSettings{}));
    std::atomic<bool> saved{false};
    std::thread saver;
    {
        const ExclusiveFileLock other(file.path() + ".lock");
        ASSERT_TRUE(other.locked());
        saver = std::thread([&] {
            SavedSettings mine;
            mine.surname = gbk("李");
            saved = static_cast<bool>(write_settings(file.path(), mine));
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(saved);
    }
    saver.join();
    EXPECT_TRUE(saved);
}

// A second instance or an editor wrote the file after this session read it: the session's
// save writes only the values it changed, so the other writer's values stay; where both
// changed one, the later save wins. Without another writer the bytes are write_settings's.
TEST(SettingsTest, ASaveKeepsWhatAnotherWriterChanged) {
    SavedSettings start;
    start.surname = gbk("王");
    start.records = {three_records()[0]};

    SavedSettings other = start;  // the other writer's file
    other.scoring_given_name = gbk("子涵");
    other.records.push_back(three_records()[1]);
    other.sex_index = 1;

    SavedSettings mine = start;  // this session changed the surname and the name length
    mine.surname = gbk("李");
    mine.sex_index = 0;
    mine.name_length_index = 1;

    ScratchFile file;
    ASSERT_TRUE(write_settings(file.path(), other));
    ASSERT_TRUE(write_settings_changes(file.path(), start, mine));
    const SavedSettings read = read_settings(file.path());
    EXPECT_EQ(read.surname, gbk("李"));               // mine
    EXPECT_EQ(read.name_length_index, 1);             // mine
    EXPECT_EQ(read.scoring_given_name, gbk("子涵"));  // the other writer's
    EXPECT_EQ(read.records, other.records);           // the other writer's
    EXPECT_EQ(read.sex_index, 1);  // mine equals what I read: unchanged here, the other's stays

    ScratchFile alone;
    ScratchFile plain;
    ASSERT_TRUE(write_settings(alone.path(), start));
    ASSERT_TRUE(write_settings_changes(alone.path(), start, mine));
    ASSERT_TRUE(write_settings(plain.path(), mine));
    EXPECT_EQ(test::read_file(alone.path()), test::read_file(plain.path()));
}

// A value the window cannot show (bytes that are no GBK character) is kept as it was when the
// session leaves it alone, whoever saves.
TEST(SettingsTest, AnUndecodableValueIsKeptAsItWas) {
    ScratchFile file;
    const std::string surname = gbk("李") + "\xFF" + gbk("明");
    file.write(gbk("[设置]\r\n姓氏=") + surname + "\r\n");
    const SavedSettings read = read_settings(file.path());
    ASSERT_EQ(read.surname, surname);
    SavedSettings changed = read;
    changed.sex_index = 1;
    ASSERT_TRUE(write_settings_changes(file.path(), read, changed));
    EXPECT_EQ(read_settings(file.path()).surname, surname);
    EXPECT_EQ(read_settings(file.path()).sex_index, 1);
}

// Whatever stands at the settings path, reading never aborts nor hangs: a folder, a pipe or a
// link to an endless device is reported with the file's name and set aside, and the next
// save makes a fresh file.
TEST(SettingsTest, ASettingsPathThatIsNoFileIsReportedAndSetAside) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"folder", [](const std::string& path) { std::filesystem::create_directories(path); }},
        {"pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"link to /dev/zero",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
    };
    for (const auto& c : cases) {
        ScratchFile file;
        std::filesystem::create_directories(file.folder());
        c.make(file.path());
        std::string problem;
        const SavedSettings read = read_settings(file.path(), &problem);
        EXPECT_EQ(read.surname, "") << c.what;
        EXPECT_NE(problem.find(utf8_to_gbk(file.path())), std::string::npos) << c.what;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file.path() + ".bad")))
            << c.what;
        SavedSettings saved;
        saved.surname = gbk("李");
        EXPECT_TRUE(write_settings(file.path(), saved)) << c.what;
        EXPECT_EQ(read_settings(file.path(), &problem).surname, gbk("李")) << c.what;
        EXPECT_EQ(problem, "") << c.what;
    }
}

TEST(SettingsTest, ALinkedSettingsFileStaysALink) {
    ScratchFile file;
    file.write(gbk("[设置]\r\n姓氏=王\r\n"));
    const std::string real = file.folder() + "/real.dat";
    std::filesystem::rename(file.path(), real);
    std::filesystem::create_symlink(real, file.path());
    SavedSettings saved;
    saved.surname = gbk("李");
    ASSERT_TRUE(write_settings(file.path(), saved));
    EXPECT_TRUE(std::filesystem::is_symlink(file.path()));
    EXPECT_EQ(read_settings(real).surname, gbk("李"));
}

TEST(SettingsTest, AFileThatCannotBeReadIsNotOverwritten) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    ScratchFile file;
    const std::string earlier = gbk("[其他]\r\n颜色=红\r\n");
    file.write(earlier);
    std::filesystem::permissions(file.path(), std::filesystem::perms::none);
    std::string problem;
    read_settings(file.path(), &problem);
    EXPECT_NE(problem, "");
    EXPECT_FALSE(write_settings(file.path(), SavedSettings{}));
    std::filesystem::permissions(file.path(), std::filesystem::perms::owner_read);
    EXPECT_EQ(test::read_file(file.path()), earlier);
}

}  // namespace
}  // namespace langyue
