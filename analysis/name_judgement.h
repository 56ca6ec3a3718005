// How good a name is as a name, beside the numerology and never changing it: the fitness of
// its characters, the words it forms or sounds like, its tones and sounds, and whether its two
// given characters mean something together. A quality of 0 to 100, a verdict and the reasons
// in plain Chinese.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/name_knowledge.h"

namespace langyue {

enum class NameVerdict { kGood, kUsable, kCareful, kUnfit };  // 宜名 可用 慎用 不宜

struct NameJudgement {
    int quality = 0;
    NameVerdict verdict = NameVerdict::kGood;
    std::vector<std::string> reasons;  // UTF-8, worst first
};

// 宜名 from 80, 可用 from 60, 慎用 from 40, 不宜 below.
NameVerdict verdict_for(int quality);
// "宜名", "可用", "慎用", "不宜" (UTF-8).
const char* verdict_text(NameVerdict verdict);
// The reasons joined by "；" (UTF-8).
std::string joined_reasons(const NameJudgement& judgement);

struct JudgeOptions {
    GenderLean sex = GenderLean::kNeutral;  // the baby's sex when known
    bool nickname = false;  // nicknames may double a character and need no sense as a pair
};

// Judges given names after one surname. Built once per run and used by one thread: the
// surname's syllables are read once, and each character's facts are looked up once and kept.
class NameJudge {
public:
    // `surname` is UTF-8.
    NameJudge(const NameKnowledge& knowledge, const std::string& surname, JudgeOptions options);

    // The judgement of a given name (UTF-8 characters, one each).
    NameJudgement judge(const std::vector<std::string>& given) const;
    // The quality only, without writing reasons (the generation's filter and order).
    int quality(const std::vector<std::string>& given) const;

private:
    // The facts of a character, looked up once per judge.
    const NameCharacter& facts(const std::string& character) const;
    int assess(const std::vector<std::string>& given, std::vector<std::string>* reasons) const;

    const NameKnowledge& knowledge_;
    std::vector<std::string> surname_;
    std::vector<NameSyllable> surname_syllables_;
    JudgeOptions options_;
    mutable std::unordered_map<std::string, NameCharacter> facts_;
};

// The toned syllables of a surname, one per character: for now the first reading of each
// character (its reading in names when the name list has it). One place to change when the
// surname readings table answers instead.
std::vector<NameSyllable> surname_syllables(const NameKnowledge& knowledge,
                                            const std::vector<std::string>& surname);

}  // namespace langyue
