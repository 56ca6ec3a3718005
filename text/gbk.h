// Conversion between the program's GBK (code page 936) texts and UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace langyue {

// A UTF-8 text in GBK, with the characters GBK has no form for (an emoji, a rare character
// such as 𠀀) left out, one by one, rather than losing the whole text.
struct GbkConversion {
    std::string gbk;
    std::vector<char32_t> dropped;  // code points left out, in the order met
};
GbkConversion utf8_to_gbk_noting_dropped(std::string_view utf8);

// The same, for callers that need not say what was left out.
std::string utf8_to_gbk(std::string_view utf8);

// GBK to UTF-8; a byte sequence that is no GBK character is left out.
std::string gbk_to_utf8(std::string_view gbk);

// Short name for fixed Chinese texts written in the UTF-8 source files.
inline std::string gbk(std::string_view utf8) { return utf8_to_gbk(utf8); }

// Code points as a message names them (GBK), "U+1F600、U+20000": a character GBK lacks
// cannot appear in a GBK message itself.
std::string code_point_names(const std::vector<char32_t>& codes);

// What to tell the user about characters left out (GBK): how many, which (as U+XXXX, since
// the message itself is GBK), and why. Empty when nothing was left out.
std::string dropped_characters_message(const std::vector<char32_t>& dropped);

}  // namespace langyue
