// Cutting GBK texts into characters, and searching one text in another.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace langyue {

// Whether a byte starts a two-byte GBK character: only 0x81 to 0xFE do. ASCII such as
// '{' '|' '}' '~' is always a character of its own, so "李{朗}" keeps its braces.
constexpr bool is_gbk_lead_byte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// Cuts a GBK text into characters. A lead byte (is_gbk_lead_byte) starts a two-byte
// character, any other byte is a character by itself. A text of nothing but spaces gives
// no characters; spaces inside other text stay as one-byte characters.
std::vector<std::string> split_characters(std::string_view text);

// Whether `text` contains `part`, searched character by character over GBK bytes: a lead
// byte starts a two-byte character and is stepped over whole, so a match never starts
// in the middle of a character. An empty part is contained in every text.
bool text_contains(std::string_view text, std::string_view part);

}  // namespace langyue
