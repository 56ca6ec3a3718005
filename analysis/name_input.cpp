#include "analysis/name_input.h"

#include <cstdio>
#include <vector>

#include "db/surname_table.h"
#include "text/gbk.h"
#include "text/split_characters.h"

namespace langyue {
namespace {

// A GBK character that is a Chinese character: the GB2312 block (lead B0-F7) and the two
// GBK extension blocks (lead 81-A0; lead AA-FE with a trail below A1). Full-width letters,
// digits, punctuation and pinyin letters (lead A1-A9) are not.
bool is_chinese_character(const std::string& character) {
    if (character.size() != 2) return false;
    const auto lead = static_cast<unsigned char>(character[0]);
    const auto trail = static_cast<unsigned char>(character[1]);
    if (lead >= 0x81 && lead <= 0xA0) return true;
    if (lead >= 0xB0 && lead <= 0xF7) return true;
    return lead >= 0xAA && trail < 0xA1;
}

bool is_space(const std::string& character) {
    return character == " " || character == "\t" || character == "\r" || character == "\n" ||
           character == "\xA1\xA1";  // the full-width space
}

const char* part_word(NamePart part) {
    switch (part) {
        case NamePart::kSurname:
            return "姓氏";
        case NamePart::kGivenName:
            return "名字";
        case NamePart::kGenerationCharacter:
            return "所设定的字";
    }
    return "";
}

std::string code_points(const std::vector<char32_t>& codes) {
    std::string text;
    for (char32_t code : codes) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code));
        if (!text.empty()) text += "、";
        text += buffer;
    }
    return text;
}

NameInputCheck check_characters(const std::string& typed_gbk, NamePart part) {
    NameInputCheck check;
    const std::string word = part_word(part);
    check.text = without_name_blanks(typed_gbk);
    const std::vector<std::string> characters = split_characters(check.text);
    if (characters.empty()) {
        check.error = gbk(part == NamePart::kGenerationCharacter ? "请输入所设定的第二个字"
                                                                 : "请输入" + word);
        return check;
    }
    for (const std::string& character : characters) {
        if (!is_chinese_character(character)) {
            check.error = gbk(word + "只能由汉字组成，请去掉其中的字母、数字或符号");
            return check;
        }
    }
    const size_t most = part == NamePart::kGenerationCharacter ? 1 : 2;
    if (characters.size() > most) {
        check.error = gbk(word + (most == 1 ? "只能是一个汉字" : "只能是一个或两个汉字")) +
                      gbk("（输入了") + std::to_string(characters.size()) + gbk("个）");
        return check;
    }
    if (part == NamePart::kSurname && !is_known_surname(check.text)) {
        check.note = gbk("“") + check.text + gbk("”不在本软件的姓氏表中，仍按所输入的姓氏计算");
    }
    return check;
}

}  // namespace

NameInputCheck check_name_input(std::string_view typed_utf8, NamePart part) {
    const GbkConversion converted = utf8_to_gbk_noting_dropped(typed_utf8);
    if (!converted.dropped.empty()) {
        NameInputCheck check;
        check.text = converted.gbk;
        check.error = gbk(std::string(part_word(part)) + "中有本软件无法处理的字符（" +
                          code_points(converted.dropped) + "），请改用常用汉字");
        return check;
    }
    return check_characters(converted.gbk, part);
}

NameInputCheck check_name_input_gbk(std::string_view typed_gbk, NamePart part) {
    return check_characters(std::string(typed_gbk), part);
}

std::string without_name_blanks(std::string_view text_gbk) {
    std::string kept;
    for (const std::string& character : split_characters(std::string(text_gbk))) {
        if (!is_space(character)) kept += character;
    }
    return kept;
}

bool is_known_surname(const std::string& surname_gbk) {
    return SurnameTable().find(surname_gbk).has_value();
}

}  // namespace langyue
