#include "tools/namedata/surname_table.h"

#include <filesystem>
#include <map>

#include "tools/namedata/character_rules.h"
#include "tools/namedata/character_table.h"
#include "tools/namedata/table_file.h"

namespace namedata {
namespace {

std::vector<std::string> split_on(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end = text.find(separator); ; end = text.find(separator, start)) {
        parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

bool build_surname_rows(const Unihan& unihan, const std::string& data_dir,
                        std::vector<std::vector<std::string>>& rows, std::string& error) {
    const std::string path = (std::filesystem::path(data_dir) / "surname_readings.tsv").string();
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> lines;
    if (!read_tsv(path, header, lines, error)) return false;
    if (header.size() < 2 || header[0] != "姓氏" || header[1] != "读音") {
        error = path + ": needs the columns 姓氏 and 读音";
        return false;
    }
    std::map<std::string, std::string> element_overrides;
    if (!read_keyed_files(files_named(data_dir, "element_overrides"), "五行属性",
                          element_overrides, error)) {
        return false;
    }
    for (size_t line = 0; line < lines.size(); ++line) {
        const std::string& surname = lines[line][0];
        const std::string& reading = lines[line][1];
        const std::u32string characters = to_u32(surname);
        const auto fail = [&](const std::string& why) {
            error = path + ": row " + std::to_string(line + 1) + " (" + surname + "): " + why;
            return false;
        };
        std::vector<std::string> first;
        for (const std::string& alternative : split_on(reading, '/')) {
            const std::vector<std::string> syllables = split_on(alternative, ' ');
            if (syllables.size() != characters.size()) return fail("one syllable per character");
            for (const std::string& syllable : syllables) {
                if (syllable.empty() || split_syllable(strip_tone_marks(syllable)).final_part.empty()) {
                    return fail("not a syllable: " + syllable);
                }
            }
            if (first.empty()) first = syllables;
        }
        std::string elements;
        for (size_t i = 0; i < characters.size(); ++i) {
            const std::string character = to_utf8(characters[i]);
            if (const auto found = element_overrides.find(character);
                found != element_overrides.end()) {
                elements += found->second;
                continue;
            }
            const UnihanFacts* facts = unihan.find(characters[i]);
            const auto index = facts ? parse_radical_stroke(facts->rs_unicode) : std::nullopt;
            elements += element_of(index ? index->radical : 0,
                                   split_syllable(strip_tone_marks(first[i])).initial, true);
        }
        rows.push_back({surname, reading, elements});
    }
    return true;
}

}  // namespace namedata
