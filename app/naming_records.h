// Naming records: the names the user opened in detail, kept in the records list of the main
// window and stored in the settings value "名字记录". All texts are GBK.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace langyue {

// One row of the records list without its running number (column 0, which is the row's
// position). `name` is surname, CR LF, given name; `columns` are the texts of columns 2 to 7
// (simplified strokes, traditional strokes, elements, grids, three talents, score).
struct NamingRecord {
    std::string name;
    std::array<std::string, 6> columns;

    bool operator==(const NamingRecord&) const = default;
};

// Cuts a GBK text at every `delimiter` byte that is not the second byte of a two-byte
// character (a byte from 0x81 on followed by a second byte, 0x40 on but 0x7F, makes one; a
// lead byte without one is a byte alone). An empty text gives one empty piece.
std::vector<std::string> split_at_delimiter(std::string_view text, char delimiter);

// Replaces every occurrence of `from` by `to`, searched character by character.
std::string replace_text(std::string_view text, std::string_view from, std::string_view to);

// The record's name: surname + CR LF + given name.
std::string record_name(std::string_view surname, std::string_view given_name);

// Whether the name column of a record holds this name, compared with its CR LF removed.
bool record_name_matches(std::string_view name_column, std::string_view surname,
                         std::string_view given_name);

// Cuts a name column at its first CR LF into surname and given name; without CR LF the whole
// text is the surname and the given name is empty.
std::pair<std::string, std::string> split_record_name(std::string_view name_column);

// The settings value: for each record its name with CR LF turned into one blank, then the six
// columns each after ";", the record closed by "|". The texts' own "%", ";", "|" and blanks
// are written as %25, %3B, %7C and %20, so a surname typed with a blank or a "|" comes back
// as it went; a text ending in the first byte of a two-byte character (cut in a damaged
// file) has that byte written as %XX (e.g. %CB), so it does not swallow the separator after
// it. No records give empty text.
std::string encode_naming_records(const std::vector<NamingRecord>& records);

// The reverse: blanks become CR LF, records are cut at "|" (a trailing "|", an empty value and
// an empty piece between two "|" give no record), fields at ";" (the first seven kept, missing
// ones empty), then the escapes are undone; a "%" starting none of them stays as it is, so
// values written before the escapes existed read as before.
std::vector<NamingRecord> decode_naming_records(std::string_view value);

// The records to save when another window may have saved since this one last did: what the
// file holds now (`on_disk`), with this window's own changes since its last save (`before` to
// `now`) applied on top. Records are told apart by their name: a name in `before` but not in
// `now` was deleted here and goes; a name in `now` that was not in `before`, or whose columns
// changed here, is put in (in place when the file has it, else at the end). Every other
// record of the file stays, in the file's order, so two windows adding names both keep theirs.
std::vector<NamingRecord> merge_record_changes(const std::vector<NamingRecord>& on_disk,
                                               const std::vector<NamingRecord>& before,
                                               const std::vector<NamingRecord>& now);

}  // namespace langyue
