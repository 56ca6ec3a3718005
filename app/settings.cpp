#include "app/settings.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>

#include "analysis/name_input.h"
#include "app/ini_file.h"
#include "common/file_lock.h"
#include "text/gbk.h"

namespace langyue {
namespace {

// The section and key names, converted to GBK once.
struct SettingsKeys {
    std::string section = gbk("设置");
    std::string surname = gbk("姓氏");
    std::string sex = gbk("性别");
    std::string name_length = gbk("名字个数");
    std::string combination = gbk("组合的字");
    std::string english = gbk("英文名字");
    std::string scoring = gbk("评分名字");
    std::string filter_names = gbk("过滤不雅名字");
    std::string birth = gbk("出生时间");
    std::string mode = gbk("起名模式");
    std::string skin = gbk("皮肤");
    std::string records = gbk("名字记录");
};

const SettingsKeys& keys() {
    static const SettingsKeys instance;
    return instance;
}

}  // namespace

int text_to_number(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) value = INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

namespace {

// The message for a settings file that could not be read, and the file set aside when it is
// no file at all or too large to be one.
std::string settings_problem(const std::string& path, IniLoad outcome) {
    const char* cause = nullptr;
    switch (outcome) {
        case IniLoad::kLoaded:
        case IniLoad::kMissing:
            return {};
        case IniLoad::kNotAFile:
            cause = "不是普通文件";
            break;
        case IniLoad::kTooLarge:
            cause = "太大";
            break;
        case IniLoad::kUnreadable:
            cause = "无法读取";
            break;
    }
    std::string message = gbk("设置文件") + utf8_to_gbk(path) + gbk(cause);
    if (outcome == IniLoad::kUnreadable) return message + gbk("，本次使用默认设置。");
    const std::string aside = path + ".bad";
    std::error_code error;
    std::filesystem::remove_all(aside, error);
    std::filesystem::rename(path, aside, error);
    if (error) return message + gbk("，本次使用默认设置，设置无法保存。");
    return message + gbk("，已改名为") + utf8_to_gbk(aside) + gbk("，本次使用默认设置。");
}

// Whether a part of a record's name is what the window would accept typed: one or two
// Chinese characters (the given name's rule serves the surname too, whose further check,
// against the surname table, only adds a note and would need the database). Bytes that are
// no GBK character are left out of the check: the window keeps such values as they were read.
bool accepted_part(const std::string& part_gbk) {
    return check_name_input_gbk(utf8_to_gbk(gbk_to_utf8(part_gbk)), NamePart::kGivenName)
        .accepted();
}

// A record's name goes into the report and the exported pages: one that is no name the
// window would take typed ("李 <a", letters, an empty given name) is left out.
// Returns how many were left out.
size_t take_out_bad_records(std::vector<NamingRecord>& records) {
    const auto bad = [](const NamingRecord& record) {
        const auto [surname, given] = split_record_name(record.name);
        return !accepted_part(surname) || !accepted_part(given);
    };
    const auto kept_end = std::remove_if(records.begin(), records.end(), bad);
    const auto left_out = static_cast<size_t>(records.end() - kept_end);
    records.erase(kept_end, records.end());
    return left_out;
}

// The settings a file holds; `left_out` (when given) receives how many records were bad.
SavedSettings settings_of(const IniFile& file, size_t* left_out = nullptr) {
    const SettingsKeys& k = keys();
    SavedSettings settings;
    settings.surname = file.value(k.section, k.surname);
    settings.sex_index = text_to_number(file.value(k.section, k.sex)) != 0 ? 1 : 0;
    settings.name_length_index = text_to_number(file.value(k.section, k.name_length)) == 1 ? 1 : 0;
    settings.combination_text = file.value(k.section, k.combination);
    settings.english_given_name = file.value(k.section, k.english);
    settings.scoring_given_name = file.value(k.section, k.scoring);
    const std::string filter = file.value(k.section, k.filter_names);
    settings.filter_names = filter.empty() || text_to_number(filter) != 0;
    settings.birth = birth_of_setting(file.value(k.section, k.birth));
    const int mode = text_to_number(file.value(k.section, k.mode));
    settings.mode = mode >= 0 && mode <= 6 ? mode : 0;
    const int skin = text_to_number(file.value(k.section, k.skin));
    settings.skin = skin >= 1 && skin <= 79 ? skin : 0;
    settings.records = decode_naming_records(file.value(k.section, k.records));
    const size_t bad = take_out_bad_records(settings.records);
    if (left_out != nullptr) *left_out = bad;
    return settings;
}

// Sets the seven inputs, then the records, in that key order; other lines stay as they are.
void put_settings(IniFile& file, const SavedSettings& settings) {
    const SettingsKeys& k = keys();
    file.set_value(k.section, k.surname, settings.surname);
    file.set_value(k.section, k.sex, std::to_string(settings.sex_index));
    file.set_value(k.section, k.name_length, std::to_string(settings.name_length_index));
    file.set_value(k.section, k.combination, settings.combination_text);
    file.set_value(k.section, k.english, settings.english_given_name);
    file.set_value(k.section, k.scoring, settings.scoring_given_name);
    file.set_value(k.section, k.filter_names, settings.filter_names ? "1" : "0");
    // The keys that came later are written once they hold something, so a file of the first
    // inputs alone keeps its bytes.
    if (settings.birth) file.set_value(k.section, k.birth, birth_setting(*settings.birth));
    if (settings.mode != 0 || !file.value(k.section, k.mode).empty())
        file.set_value(k.section, k.mode, std::to_string(settings.mode));
    if (settings.skin != 0) file.set_value(k.section, k.skin, std::to_string(settings.skin));
    file.set_value(k.section, k.records, encode_naming_records(settings.records));
}

// Loads the file for a save: a missing file is an empty one; a file that is there but cannot
// be read is not written over (its other sections would be lost), and that is said.
FileWriteOutcome load_for_save(const std::string& path, IniFile& file) {
    const IniLoad outcome = file.load(path);
    if (outcome == IniLoad::kLoaded || outcome == IniLoad::kMissing) return {true, {}};
    return {false, gbk("设置文件") + utf8_to_gbk(path) +
                       gbk("无法读取，没有写入，以免丢失其中的其他内容。")};
}

// The lock two windows take turns on while one reads, merges and replaces the settings file.
std::string lock_file_of(const std::string& path) { return path + ".lock"; }

// `mine` where this session changed the value since `before`, otherwise what the file holds.
template <typename Value>
void take_changed(Value& on_disk, const Value& before, const Value& mine) {
    if (mine != before) on_disk = mine;
}

}  // namespace

std::string birth_setting(const BirthTime& birth) {
    return std::to_string(birth.year) + ',' + std::to_string(birth.month) + ',' +
           std::to_string(birth.day) + ',' + std::to_string(birth.hour) + ',' +
           std::to_string(birth.minute) + ',' + (birth.hour_unknown ? '1' : '0') + ',' +
           (birth.day_changes_at_midnight ? '1' : '0');
}

std::optional<BirthTime> birth_of_setting(const std::string& value) {
    int numbers[7] = {};
    size_t start = 0;
    for (int i = 0; i < 7; ++i) {
        const size_t comma = i < 6 ? value.find(',', start) : value.size();
        if (comma == std::string::npos) return std::nullopt;
        const std::string part = value.substr(start, comma - start);
        if (part.empty() || part.size() > 4 ||
            part.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        numbers[i] = std::stoi(part);
        start = comma + 1;
    }
    BirthTime birth{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4],
                    numbers[5] == 1, numbers[6] == 1};
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (birth.year < 1900 || birth.year > 2100 || birth.month < 1 || birth.month > 12 ||
        birth.day < 1 || birth.day > kDays[birth.month - 1] || birth.hour > 23 ||
        birth.minute > 59)
        return std::nullopt;
    return birth;
}

SavedSettings read_settings(const std::string& path, std::string* problem) {
    IniFile file;
    std::string said = settings_problem(path, file.load(path));
    size_t left_out = 0;
    SavedSettings settings = settings_of(file, &left_out);
    if (left_out > 0) {
        said += gbk("设置文件") + utf8_to_gbk(path) + gbk("的名字记录中有") +
                std::to_string(left_out) + gbk("条不是有效的姓名，已略去。");
    }
    if (problem != nullptr) *problem = said;
    return settings;
}

FileWriteOutcome write_settings(const std::string& path, const SavedSettings& settings) {
    const ExclusiveFileLock lock(lock_file_of(path));
    IniFile file;
    if (FileWriteOutcome loaded = load_for_save(path, file); !loaded) return loaded;
    put_settings(file, settings);
    return file.save(path);
}

FileWriteOutcome write_settings_changes(const std::string& path, const SavedSettings& before,
                                        const SavedSettings& now) {
    const ExclusiveFileLock lock(lock_file_of(path));
    IniFile file;
    if (FileWriteOutcome loaded = load_for_save(path, file); !loaded) return loaded;
    SavedSettings merged = settings_of(file);
    take_changed(merged.surname, before.surname, now.surname);
    take_changed(merged.sex_index, before.sex_index, now.sex_index);
    take_changed(merged.name_length_index, before.name_length_index, now.name_length_index);
    take_changed(merged.combination_text, before.combination_text, now.combination_text);
    take_changed(merged.english_given_name, before.english_given_name, now.english_given_name);
    take_changed(merged.scoring_given_name, before.scoring_given_name, now.scoring_given_name);
    take_changed(merged.filter_names, before.filter_names, now.filter_names);
    take_changed(merged.birth, before.birth, now.birth);
    take_changed(merged.mode, before.mode, now.mode);
    take_changed(merged.skin, before.skin, now.skin);
    merged.records = merge_record_changes(merged.records, before.records, now.records);
    put_settings(file, merged);
    return file.save(path);
}

}  // namespace langyue
