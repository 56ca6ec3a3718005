// How good a name is as a name, beside the numerology and never changing it: the fitness of
// its characters, the words it forms or sounds like, its tones and sounds, and whether its two
// given characters mean something together. A quality of 0 to 100, a verdict and the reasons
// in plain Chinese.
#pragma once

#include <cstdint>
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
    // Nicknames may double a character, need no sense as a pair and may use characters
    // that are careful (慎) in a given name.
    bool nickname = false;
};

// Judges given names after one surname. Built once per run and used by one thread: the
// surname is read once, and each character is looked up and weighed once and then known by a
// small number (its id), so that judging a candidate costs a few array reads and no
// allocation (the generation judges hundreds of thousands).
class NameJudge {
public:
    // `surname` is UTF-8.
    NameJudge(const NameKnowledge& knowledge, const std::string& surname, JudgeOptions options);

    // The judgement of a given name (UTF-8 characters, one each).
    NameJudgement judge(const std::vector<std::string>& given) const;
    // The quality only, without writing reasons.
    int quality(const std::vector<std::string>& given) const;

    // The id of a character (UTF-8), weighed on first sight.
    int id_of(const std::string& character) const;
    // The quality of a given name of character ids (at most kMaxGiven of them).
    int quality_of(const int* ids, size_t count) const;
    static constexpr size_t kMaxGiven = 6;

private:
    // What the judge keeps of a character.
    struct Known {
        std::string text;
        NameCharacter facts;
        const std::vector<const AvoidWord*>* words_by_sound = nullptr;
        const std::vector<const AvoidWord*>* words_by_character = nullptr;
    };
    int assess(const int* ids, size_t count, std::vector<std::string>* reasons) const;
    // How two given characters stand together (one of the pair findings), from a table of
    // ids that holds what the poems and the phrase list attest.
    int pair_relation(int first, int second) const;
    // Fills that table for every known character, again whenever characters were added.
    void prepare_pairs() const;

    const NameKnowledge& knowledge_;
    JudgeOptions options_;
    mutable std::vector<Known> known_;
    mutable std::unordered_map<std::string, int> ids_;
    std::vector<int> surname_;
    mutable std::vector<std::int8_t> attested_;  // pair_stride_² entries: 0, poems or word
    mutable size_t pair_stride_ = 0;
    mutable size_t prepared_for_ = 0;  // how many characters the table knows
};

// The toned syllables of a surname, one per character: for now the first reading of each
// character (its reading in names when the name list has it). One place to change when the
// surname readings table answers instead.
std::vector<NameSyllable> surname_syllables(const NameKnowledge& knowledge,
                                            const std::vector<std::string>& surname);

}  // namespace langyue
