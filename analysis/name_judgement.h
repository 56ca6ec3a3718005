// How good a name is as a name, beside the numerology and never changing it: the fitness of
// its characters, the words it forms or sounds like, its tones and sounds, and whether its two
// given characters mean something together. A quality of 0 to 100, a verdict and the reasons
// in plain Chinese.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "analysis/name_knowledge.h"

namespace langyue {

class NameFindings;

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
    // Nicknames may double a character, need no sense as a pair and may use their affixes
    // 小, 儿 and 阿, which are careful (慎) in a given name.
    bool nickname = false;
};

// Judges given names after one surname. Built once per run and used by one thread: the
// surname is read once, and each character is looked up and weighed once and then known by a
// small number (its id). A two-character given name, the generation's usual case, is then
// judged from what is known of each character and of the pair, a few array reads: the full
// search for listed words runs only when a table made at construction says a word could be
// there (the generation judges hundreds of thousands of names).
class NameJudge {
public:
    // `surname` is UTF-8; it is read as the surname-reading table reads it (单 shàn).
    NameJudge(const NameKnowledge& knowledge, const std::string& surname, JudgeOptions options);

    // The judgement of a given name (UTF-8 characters, one each).
    NameJudgement judge(const std::vector<std::string>& given) const;
    // The quality only, without writing reasons.
    int quality(const std::vector<std::string>& given) const;

    // The id of a character (UTF-8), weighed on first sight.
    int id_of(const std::string& character) const;
    // The quality of a given name of character ids (at most kMaxGiven of them): always the
    // quality the full judgement gives.
    int quality_of(const int* ids, size_t count) const;
    static constexpr size_t kMaxGiven = 6;
    // A bound quality_of of a two-character given name never exceeds, from its characters'
    // own findings and the most a pair can add: cheap enough to pass over hopeless names first.
    int best_quality_of(int first, int second) const;

private:
    // What the judge keeps of a character for the full judgement and its reasons.
    struct Known {
        std::string text;
        NameCharacter facts;
        const std::vector<const AvoidWord*>* words_by_sound = nullptr;
        const std::vector<const AvoidWord*>* words_by_character = nullptr;
    };
    // The numbers judging reads of a character, kept apart from Known and small, so that the
    // hundreds of thousands of names of a run read few cache lines. One for each Known.
    struct Hot {
        std::int32_t weight = 0;      // what a given-name character's own findings add
        std::int32_t sound = -1;      // the toneless syllable as sound_id, -1 when unread
        std::int32_t initial = -1;    // the initial and the final as letters_code numbers
        std::int32_t final_part = -1;
        std::uint32_t code = 0;  // NameKnowledge::character_code
        std::uint16_t fields = 0;
        std::int8_t tone = 0;
        std::uint8_t flags = 0;  // the k... flags below
        std::int16_t slot = -1;  // its place in the table of attested pairs; -1 in none
    };
    static constexpr std::uint8_t kLoneWord = 1;      // a listed word of this one character
    static constexpr std::uint8_t kEndsWord = 2;      // may end a word begun in the surname
    static constexpr std::uint8_t kHeadsPair = 4;     // may open a listed pair (by text)
    // Ends words that name a person by trade or house (作家, 学者).
    static constexpr std::uint8_t kSuffixLike = 8;
    static constexpr std::uint8_t kDoubledAffix = 16;  // an affix, careful when doubled
    static constexpr std::uint8_t kOtherSex = 32;      // leans to the other sex than the baby's
    // A new entry for a character read as `reading` (or as names read it when empty): its
    // Known and its Hot, the weight and word flags left for id_of. Returns its id.
    int add_character(const std::string& character, const NameSyllable& reading) const;
    int assess(const int* ids, size_t count, std::vector<std::string>* reasons) const;
    // The findings of the whole name (ids, surname first) but its characters and listed
    // words: its sounds, a doubled character and how the two given characters stand together.
    void name_findings(const int* name, size_t count, size_t surname_length,
                       const int* given, size_t given_count, NameFindings& findings) const;
    // The quality of a two-character given name when no listed word can be in it.
    int quick_quality(int first, int second) const;
    bool may_hold_word(int first, int second) const;
    // This judge's number of a toneless syllable: small, for the table of sound pairs.
    int sound_id(const std::string& toneless) const;
    // The surname's sounds as quick_quality reads them.
    void note_surname_sound();
    // The tables of what may follow the surname or open a word in the given name.
    void note_words_entering_the_name();
    // How two given characters stand together (one of the pair findings), from a table that
    // holds what the poems and the phrase list attest, by the characters' slots.
    int pair_relation(int first, int second) const;
    // Whether the poems or the phrase list double the character (依依), from the same table.
    bool attested_double(int id) const;
    // What that table says of two characters in this order: 0, or kPairInPoems / kPairIsWord.
    std::int8_t attestation(int first, int second) const;
    // Fills that table for every slot, again whenever slots were added.
    void prepare_pairs() const;
    // The most characters the table holds: the pools have about 2,100, so 4,096 bounds its
    // size (16 MB) whatever a damaged database or a typed text brings.
    static constexpr size_t kMaxPairSlots = 4096;

    const NameKnowledge& knowledge_;
    JudgeOptions options_;
    mutable std::vector<Known> known_;
    mutable std::vector<Hot> hot_;  // beside known_, one for one
    mutable std::unordered_map<std::uint32_t, int> ids_;     // by NameKnowledge::character_code
    mutable std::unordered_map<std::uint32_t, int> sounds_;  // by the syllable's letters

    // At most two ids of entries of their own, read as the surname is read.
    std::vector<int> surname_;
    // The surname as the quick judgement needs it (its first two characters).
    struct SurnameSound {
        bool read = false;         // every character has a reading
        bool one_tone = false;     // its characters share one tone, not the light one
        bool one_initial = false;  // and one initial, not none
        bool one_final = false;    // and one final
        int tone = 0, initial = -1, final_part = -1;
        int last_sound = -1, last_tone = 0;  // of its last character
    } surname_sound_;
    // Sounds (and texts) after which a word begun in the surname ends, and pairs of sounds (and
    // texts) a listed word may take in a two-character given name.
    std::vector<bool> ends_after_surname_sound_;
    std::unordered_set<std::string> ends_after_surname_text_;
    std::vector<bool> pair_sounds_;  // sound_count_² entries
    size_t sound_count_ = 0;
    std::unordered_set<std::uint64_t> pair_texts_;  // NameKnowledge::pair_key
    std::unordered_set<std::uint32_t> pair_heads_;  // NameKnowledge::character_code
    mutable std::vector<int> slot_pair_index_;   // by slot: NameKnowledge::pair_index
    mutable std::vector<std::int8_t> attested_;  // pair_stride_² entries: 0, poems or word
    mutable size_t pair_stride_ = 0;
    mutable size_t prepared_for_ = 0;  // how many slots the table knows
};

// The toned syllables of a surname (UTF-8), one per character: its reading in the
// surname-reading table (单 shàn, 尉迟 yù chí), or, for a surname the table lacks, each
// character's reading in names or its first reading.
std::vector<NameSyllable> surname_syllables(const NameKnowledge& knowledge,
                                            const std::vector<std::string>& surname);

}  // namespace langyue
