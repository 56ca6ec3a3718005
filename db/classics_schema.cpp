#include "db/classics_schema.h"

namespace langyue::classics {
namespace {

bool is_chinese_character(char32_t c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

std::string index_tokens(std::string_view utf8) {
    std::string tokens;
    tokens.reserve(utf8.size() * 4 / 3);
    for (size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (at + length > utf8.size()) break;
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (size_t i = 1; i < length; ++i) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
        }
        if (is_chinese_character(c)) {
            if (!tokens.empty()) tokens += ' ';
            tokens.append(utf8.substr(at, length));
        }
        at += length;
    }
    return tokens;
}

}  // namespace langyue::classics
