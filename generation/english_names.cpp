#include "generation/english_names.h"

#include <algorithm>
#include <utility>

#include "db/character_table.h"
#include "db/english_name_table.h"
#include "text/gbk.h"
#include "text/split_characters.h"

namespace langyue {

std::string english_initial_map(const std::string& pinyin_initial) {
    static const std::pair<const char*, const char*> kMap[] = {
        {"a", "i"}, {"c", "s"},  {"j", "g"},  {"k", "ch"}, {"o", "a"},
        {"q", "ch"}, {"x", "sh"}, {"y", "e"}, {"z", "th"}};
    for (const auto& [from, to] : kMap) {
        if (pinyin_initial == from) return to;
    }
    return pinyin_initial;
}

std::string pinyin_initial_of(const std::string& character) {
    const std::optional<CharacterRow> row = CharacterTable().find(character);
    if (!row) return {};
    std::string initial = row->initial;
    std::transform(initial.begin(), initial.end(), initial.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    if (initial.empty()) {
        const std::vector<std::string> first = split_characters(row->pinyin_plain);
        if (!first.empty()) initial = first.front();
    }
    return initial;
}

int list_english_names(const EnglishNameInputs& inputs,
                       const std::function<void(const EnglishNameRow&)>& add_row) {
    const std::vector<std::string> characters = split_characters(inputs.given_name);
    if (characters.empty()) return 0;
    const std::string initial = english_initial_map(pinyin_initial_of(characters.front()));

    int shortest = inputs.min_length;
    int longest = inputs.max_length;
    if (shortest > 0 && longest > 0 && shortest > longest) std::swap(shortest, longest);

    int number = 1;
    for (const EnglishNameEntry& entry : EnglishNameTable().all()) {
        const std::string& entry_initial =
            entry.sound_initial.empty() ? entry.initial : entry.sound_initial;
        if (entry_initial != initial || entry.sex != inputs.gender) continue;
        if ((shortest > 0 && entry.length < shortest) || (longest > 0 && entry.length > longest)) {
            continue;
        }
        add_row({number, entry.name, entry.chinese_reading, entry.meaning});
        ++number;
    }
    return number - 1;
}

std::vector<EnglishNameRow> english_names(const EnglishNameInputs& inputs) {
    std::vector<EnglishNameRow> rows;
    list_english_names(inputs, [&rows](const EnglishNameRow& row) { rows.push_back(row); });
    return rows;
}

std::string english_list_text(const std::vector<EnglishNameRow>& rows) {
    static const std::string header = gbk("编号    英文名    中文读音    相关含义") + "\r\n";
    std::string text = header;
    for (const EnglishNameRow& row : rows) {
        text += std::to_string(row.number) + "    " + row.name + "    " + row.chinese_reading +
                "    " + row.meaning + "\r\n";
    }
    return text;
}

std::string pronunciation_page_address(const std::string& name) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string address = kEnglishDictionaryAddress;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            address += c;
        } else {
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 15];
        }
    }
    return address;
}

std::string pronunciation_link(const std::string& page) {
    static const std::string marker = "<a href=\"#\" url=\"";
    const size_t start = page.find(marker);
    if (start == std::string::npos) return {};
    const size_t from = start + marker.size();
    const size_t end = page.find(".mp3", from);
    if (end == std::string::npos) return {};
    return page.substr(from, end - from);
}

}  // namespace langyue
