#include "app/naming_records.h"

#include <algorithm>

#include "text/split_characters.h"

namespace langyue {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

// The bytes the value's format gives a meaning, and how a text's own copy is written.
constexpr std::pair<char, std::string_view> kEscapes[] = {
    {'%', "%25"}, {';', "%3B"}, {'|', "%7C"}, {' ', "%20"}};

bool starts_double_byte(char byte) { return is_gbk_lead_byte(static_cast<unsigned char>(byte)); }

// GBK's second bytes: 0x40 to 0xFE but 0x7F. Never a blank, CR, LF, ";" or "%".
bool is_second_byte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x40 && value <= 0xFE && value != 0x7F;
}

// The bytes of the character at `i`: two for a lead byte followed by a second byte, else one.
// A lead byte without its second byte (a character cut in a damaged file) is a byte alone, so
// it never takes a separator, a blank or a line break for its second half.
size_t character_width(std::string_view text, size_t i) {
    return starts_double_byte(text[i]) && i + 1 < text.size() && is_second_byte(text[i + 1]) ? 2
                                                                                            : 1;
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

// "%XX" for a lead byte alone; written raw at the end of a text it would take the separator
// written after it ("|" can be a second byte) for its second half, and the field or the record
// after it would run into this one.
std::string cut_character_escape(unsigned char byte) {
    return {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
}

// The lead byte a "%XX" at the start of `text` stands for, or 0.
unsigned char cut_character_at(std::string_view text) {
    if (text.size() < 3 || text[0] != '%') return 0;
    const auto digit = [](char c) -> int {
        const char* found = std::char_traits<char>::find(kHexDigits, 16, c);
        return found == nullptr ? -1 : static_cast<int>(found - kHexDigits);
    };
    const int high = digit(text[1]);
    const int low = digit(text[2]);
    if (high < 0 || low < 0) return 0;
    const auto byte = static_cast<unsigned char>(high * 16 + low);
    return is_gbk_lead_byte(byte) ? byte : 0;
}

// Steps character by character, so the second byte of a GBK character (which may be "|") is
// never taken for a separator.
std::string escape_separators(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (character_width(text, i) == 2) {
            escaped.append(text.substr(i, 2));
            ++i;
            continue;
        }
        if (starts_double_byte(text[i])) {
            escaped.append(cut_character_escape(static_cast<unsigned char>(text[i])));
            continue;
        }
        std::string_view replacement;
        for (const auto& [byte, escape] : kEscapes) {
            if (text[i] == byte) replacement = escape;
        }
        if (replacement.empty()) {
            escaped += text[i];
        } else {
            escaped.append(replacement);
        }
    }
    return escaped;
}

std::string unescape_separators(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (character_width(text, i) == 2) {
            plain.append(text.substr(i, 2));
            ++i;
            continue;
        }
        bool undone = false;
        for (const auto& [byte, escape] : kEscapes) {
            if (text.substr(i, 3) == escape) {
                plain += byte;
                i += 2;
                undone = true;
                break;
            }
        }
        if (const unsigned char cut = undone ? 0 : cut_character_at(text.substr(i)); cut != 0) {
            plain += static_cast<char>(cut);
            i += 2;
            undone = true;
        }
        if (!undone) plain += text[i];
    }
    return plain;
}

}  // namespace

std::vector<std::string> split_at_delimiter(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (character_width(text, i) == 2) {
            ++i;  // the second byte is part of the character, never a delimiter
        } else if (text[i] == delimiter) {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string replace_text(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string result;
    result.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, from.size()) == from) {
            result.append(to);
            i += from.size();
        } else {
            const size_t length = character_width(text, i);
            result.append(text.substr(i, length));
            i += length;
        }
    }
    return result;
}

std::string record_name(std::string_view surname, std::string_view given_name) {
    std::string name(surname);
    name.append(kLineBreak).append(given_name);
    return name;
}

bool record_name_matches(std::string_view name_column, std::string_view surname,
                         std::string_view given_name) {
    std::string wanted(surname);
    wanted.append(given_name);
    return replace_text(name_column, kLineBreak, "") == wanted;
}

std::pair<std::string, std::string> split_record_name(std::string_view name_column) {
    // CR and LF are never the second byte of a GBK character, so a plain search is safe.
    const size_t line_break = name_column.find(kLineBreak);
    if (line_break == std::string_view::npos) return {std::string(name_column), {}};
    return {std::string(name_column.substr(0, line_break)),
            std::string(name_column.substr(line_break + kLineBreak.size()))};
}

std::string encode_naming_records(const std::vector<NamingRecord>& records) {
    std::string value;
    for (const NamingRecord& record : records) {
        value.append(replace_text(escape_separators(record.name), kLineBreak, " "));
        for (const std::string& column : record.columns) {
            value.append(";").append(escape_separators(column));
        }
        value.append("|");
    }
    return value;
}

std::vector<NamingRecord> decode_naming_records(std::string_view value) {
    std::vector<NamingRecord> records;
    if (value.empty()) return records;
    const std::vector<std::string> pieces = split_at_delimiter(value, '|');
    records.reserve(pieces.size());
    for (const std::string& piece : pieces) {
        // Nothing after the "|" closing the last record, nor between two "|" of an edited
        // file: a row without a name could be neither opened nor deleted.
        if (piece.empty()) continue;
        const std::vector<std::string> fields = split_at_delimiter(piece, ';');
        NamingRecord record;
        record.name = unescape_separators(replace_text(fields[0], " ", kLineBreak));
        for (size_t column = 0; column < record.columns.size(); ++column) {
            if (column + 1 < fields.size()) {
                record.columns[column] = unescape_separators(fields[column + 1]);
            }
        }
        records.push_back(std::move(record));
    }
    return records;
}

namespace {

// Whether two name columns hold one name, compared without the line break as
// record_name_matches compares it.
bool same_name(std::string_view a, std::string_view b) {
    const auto [surname, given] = split_record_name(b);
    return record_name_matches(a, surname, given);
}

// The record of that name in a list, or nullptr.
template <typename Records>
auto* find_record(Records& records, std::string_view name) {
    const auto found = std::find_if(records.begin(), records.end(), [&](const NamingRecord& r) {
        return same_name(r.name, name);
    });
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

std::vector<NamingRecord> merge_record_changes(const std::vector<NamingRecord>& on_disk,
                                               const std::vector<NamingRecord>& before,
                                               const std::vector<NamingRecord>& now) {
    std::vector<NamingRecord> merged;
    merged.reserve(on_disk.size() + now.size());
    for (const NamingRecord& record : on_disk) {
        const bool deleted_here = find_record(before, record.name) != nullptr &&
                                  find_record(now, record.name) == nullptr;
        if (!deleted_here && find_record(merged, record.name) == nullptr) merged.push_back(record);
    }
    for (const NamingRecord& record : now) {
        const NamingRecord* earlier = find_record(before, record.name);
        if (earlier != nullptr && *earlier == record) continue;  // not changed here
        if (NamingRecord* kept = find_record(merged, record.name)) {
            *kept = record;
        } else {
            merged.push_back(record);
        }
    }
    return merged;
}

}  // namespace langyue
