// What a generation run reads from the main window, taken once at its start.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/naming_choices.h"

namespace langyue {

// The seven modes, in the order of the radio buttons on the page "模式选择".
enum class GenerationMode { kClassic, kHighScore, kSuperLucky, kPoetry, kCombination, kNickname,
                            kEnglish };

// The four patterns of the page "起小名": AA型, 小A型, A儿型, 阿A型.
enum class NicknameStyle { kDoubled, kXiaoBefore, kErAfter, kABefore };

// What English mode reads from the page "起英文名".
struct EnglishNameInputs {
    std::string given_name;  // GBK, 编辑框_英文名字
    int gender = 1;          // 1 男性化, 2 女性化, 3 中性化; 0 when none is checked
    // The two length boxes 组合框_日子1 and 组合框_时间1, an inclusive range of NameLength
    // (taken in either order); 0 leaves that end open.
    int min_length = 0;
    int max_length = 0;
    bool operator==(const EnglishNameInputs&) const = default;
};

struct GenerationInputs {
    GenerationMode mode = GenerationMode::kClassic;
    std::string surname;    // GBK, 编辑框_姓氏
    std::string sex;        // GBK, the text of 组合框_性别 ("男" or "女")
    int given_length = 1;   // 2 when 组合框_名字个数 reads "二字", otherwise 1
    GenerationCharacterSetting generation_character;
    ElementBoxes element_boxes;
    // Poetry mode: the captions of the ticked boxes of the PoemCharacterGrid, in grid order.
    std::vector<std::string> poem_characters;
    std::string combination_text;  // GBK, 编辑框_组合的字
    NicknameStyle nickname_style = NicknameStyle::kDoubled;
    EnglishNameInputs english;
    // 过滤不雅名字: every mode but classic and English leaves out names the name judgement
    // finds awkward and lists the better names of equal score first. Off gives the pure
    // numerology lists.
    bool filter_names = true;
    // Fixes the shuffle (the command-line tool, tests); the clock seeds it otherwise.
    std::optional<std::uint64_t> seed;
    bool operator==(const GenerationInputs&) const = default;
};

// Whether a run from `b` would list what a run from `a` listed (but for the shuffle of an
// unseeded run): the same inputs, the super-lucky element boxes counting only in that mode.
inline bool same_run_inputs(GenerationInputs a, GenerationInputs b) {
    if (a.mode != GenerationMode::kSuperLucky) a.element_boxes = b.element_boxes;
    return a == b;
}

}  // namespace langyue
