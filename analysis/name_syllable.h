// One pinyin syllable as the name judgement hears it: the letters without tone, the tone, the
// initial and the final. Readings come tone-marked ("zhāng", "lǚ"); texts here are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace langyue {

struct NameSyllable {
    std::string toneless;  // "zhang", "lv" (ü written v)
    int tone = 0;          // 1 to 4; 0 for the light tone or an unmarked syllable
    std::string initial;   // "zh", "l"; empty for a syllable opening with a vowel
    std::string final_part;  // "ang", "v"
    bool empty() const { return toneless.empty(); }
};

// The first syllable of a reading (readings after a space, comma or slash are ignored).
NameSyllable parse_syllable(std::string_view tone_marked);

}  // namespace langyue
