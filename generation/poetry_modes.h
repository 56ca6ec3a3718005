// Poetry, combination and nickname modes (诗词起名, 组合起名, 起小名): the user's characters, or
// every character of the two built-in pools, made into candidates; every candidate rated and
// listed best first, whatever its score.
#pragma once

#include <string>
#include <vector>

#include "generation/candidates.h"
#include "generation/generation_inputs.h"

namespace langyue {

class GenerationSink;
class YieldPoint;

// Poetry preparation: each ticked caption, in grid order, unless the text gathered so far
// already contains it; then the surname unless contained; cut into characters.
std::vector<std::string> poetry_pool(const std::vector<std::string>& ticked_captions,
                                     const std::string& surname);

// Combination preparation: the typed text, the surname appended unless contained, filtered to
// GB2312 Chinese characters, cut into characters, each character kept once (at its first
// place): the pairs grow with the square of the pool, and a repeat only repeats names.
std::vector<std::string> combination_pool(const std::string& typed_text,
                                          const std::string& surname);

// The most distinct characters a combination run pairs (at most 10,000 names); past it the
// run says so and pairs the first ones only, so no text can make the list unbounded.
constexpr size_t kCombinationCharacterLimit = 100;
const std::string& combination_limit_message();

// Nickname preparation: the boys' character pool followed by the girls', the surname appended
// unless contained, cut into characters.
std::vector<std::string> nickname_pool(const std::string& surname);

// One nickname per usable pool character, in pool order, by the pattern: AA型 c + c, 小A型
// "小" + c, A儿型 c + "儿", 阿A型 "阿" + c. The pool is the first pieces of the result.
CandidateList build_nickname_candidates(const std::vector<std::string>& pool,
                                        const std::vector<char>& usable, NicknameStyle style);

// "组合框中没有可用的汉字…" (GBK): a combination run whose box holds no usable character
// shows it and lists nothing.
const std::string& no_combination_characters_message();
// "所选的字组不成名字…" (GBK): a poetry or combination run whose characters give no name at all.
const std::string& no_names_from_characters_message();

// generation_run in poetry, combination or nickname mode, from the preparation on:
// the character cache, the candidates, and the listing with threshold 0 and the number of
// candidates as capacity.
void run_character_mode(const GenerationInputs& inputs, GenerationSink& sink, YieldPoint& yield);

}  // namespace langyue
