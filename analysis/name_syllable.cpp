#include "analysis/name_syllable.h"

#include <array>
#include <utility>

namespace langyue {
namespace {

// Tone-marked vowels (UTF-8) with their plain letter and tone.
struct MarkedVowel {
    std::string_view text;
    char letter;
    int tone;
};
constexpr std::array<MarkedVowel, 30> kMarked = {{
    {"ā", 'a', 1}, {"á", 'a', 2}, {"ǎ", 'a', 3}, {"à", 'a', 4},
    {"ē", 'e', 1}, {"é", 'e', 2}, {"ě", 'e', 3}, {"è", 'e', 4},
    {"ī", 'i', 1}, {"í", 'i', 2}, {"ǐ", 'i', 3}, {"ì", 'i', 4},
    {"ō", 'o', 1}, {"ó", 'o', 2}, {"ǒ", 'o', 3}, {"ò", 'o', 4},
    {"ū", 'u', 1}, {"ú", 'u', 2}, {"ǔ", 'u', 3}, {"ù", 'u', 4},
    {"ǖ", 'v', 1}, {"ǘ", 'v', 2}, {"ǚ", 'v', 3}, {"ǜ", 'v', 4}, {"ü", 'v', 0},
    {"ń", 'n', 2}, {"ň", 'n', 3}, {"ǹ", 'n', 4}, {"ḿ", 'm', 2}, {"ê", 'e', 0},
}};

bool is_separator(char c) { return c == ' ' || c == ',' || c == '/' || c == ';' || c == '\t'; }

}  // namespace

NameSyllable parse_syllable(std::string_view text) {
    NameSyllable syllable;
    size_t i = 0;
    while (i < text.size() && is_separator(text[i])) ++i;
    while (i < text.size() && !is_separator(text[i])) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c >= '1' && c <= '5') {
                syllable.tone = c == '5' ? 0 : c - '0';
            } else if (c >= 'A' && c <= 'Z') {
                syllable.toneless += static_cast<char>(c - 'A' + 'a');
            } else if (c >= 'a' && c <= 'z') {
                syllable.toneless += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        bool known = false;
        for (const MarkedVowel& vowel : kMarked) {
            if (text.substr(i, vowel.text.size()) == vowel.text) {
                syllable.toneless += vowel.letter;
                if (vowel.tone != 0) syllable.tone = vowel.tone;
                i += vowel.text.size();
                known = true;
                break;
            }
        }
        if (!known) ++i;
    }
    for (const std::string_view two : {"zh", "ch", "sh"}) {
        if (syllable.toneless.rfind(two, 0) == 0) syllable.initial = two;
    }
    if (syllable.initial.empty() && !syllable.toneless.empty() &&
        std::string_view("bpmfdtnlgkhjqxrzcsyw").find(syllable.toneless[0]) !=
            std::string_view::npos) {
        syllable.initial = syllable.toneless.substr(0, 1);
    }
    syllable.final_part = syllable.toneless.substr(syllable.initial.size());
    return syllable;
}

}  // namespace langyue
