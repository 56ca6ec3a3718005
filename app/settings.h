// The user's inputs and naming records, kept between runs in the settings file (INI, GBK,
// section "设置"). The user-interface layer decides where the file lives and passes its path.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/naming_records.h"
#include "common/naming_choices.h"
#include "common/safe_file.h"

namespace langyue {

// The values the main window saves and restores. Texts are GBK.
struct SavedSettings {
    std::string surname;            // key "姓氏", the text of 编辑框_姓氏
    int sex_index = 0;              // key "性别", 0 boy, 1 girl
    int name_length_index = 0;      // key "名字个数", 0 one character, 1 two
    std::string combination_text;   // key "组合的字"
    std::string english_given_name; // key "英文名字"
    std::string scoring_given_name; // key "评分名字"
    bool filter_names = true;       // key "过滤不雅名字", 1 or 0; on when missing
    // key "出生时间": "year,month,day,hour,minute,hour unknown (0/1),子时 at midnight (0/1)";
    // none when missing or not a real moment (the window then starts at the present hour).
    std::optional<BirthTime> birth;
    int mode = 0;                   // key "起名模式", the GenerationMode order, 0 to 6
    int skin = 0;                   // key "皮肤", the skin entry 1 to 79; 0 keeps the start skin
    std::vector<NamingRecord> records;  // key "名字记录"
};

// The usual text-to-number reading: leading blanks, an optional sign and the digits that
// follow; anything else (empty text included) is 0.
int text_to_number(const std::string& text);

// Reads the settings file. A missing file, section or key gives the first-run values: empty
// texts, index 0 in both lists, the name filter on
// and no records. Values are read whole, however long.
// A path that is there but is no readable regular file (a folder, a pipe, a device, a file
// too large) never stops the start: it is renamed to path + ".bad" where it can be, so the
// next save makes a fresh file, and `problem` (when given) receives a message naming the file
// and the cause (GBK). An empty `problem` means the file was read or was missing.
SavedSettings read_settings(const std::string& path, std::string* problem = nullptr);

// The birth as its settings value, and back; nothing for a value that is no real moment.
std::string birth_setting(const BirthTime& birth);
std::optional<BirthTime> birth_of_setting(const std::string& value);

// Writes the inputs, then the records, into section "设置" in that key order, keeping
// every other section and key of the file. The file is replaced through write_file_safely,
// so a failed write leaves the earlier file whole and its permissions are kept. A file that
// is there but cannot be read is not overwritten (its other sections would be lost). A
// symbolic link is followed. The outcome says why when it could not be written.
// Every save holds an advisory lock on path + ".lock" from reading the file to replacing it.
FileWriteOutcome write_settings(const std::string& path, const SavedSettings& settings);

// The save of a running window, which must not undo what another writer (a second instance,
// an editor) put in the file since this session read it. The rule: the file is read again,
// and a value is written only where `now` differs from `before` (what this session held at
// its previous save, or at start), i.e. where this session changed it; every other key keeps
// what the file holds now. With no other writer that is exactly write_settings(now); where
// both changed a key, this save's value wins. The records are merged name by name
// (merge_record_changes): this session's additions and deletions go onto the file's list.
FileWriteOutcome write_settings_changes(const std::string& path, const SavedSettings& before,
                                        const SavedSettings& now);

}  // namespace langyue
