// What the name judgement knows, read once from the database: each name character's fitness,
// gender lean and reading in names (名字用字), the words a name must not form or sound like
// (忌讳词语), the character pairs the poems and the phrase list attest (字对), and each
// character's broad meaning fields. Texts are UTF-8 here; the database's GBK is converted once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/name_syllable.h"
#include "db/name_database.h"

namespace langyue {

enum class Fitness { kGood, kFine, kCareful, kAvoid, kUnlisted };  // 宜 可 慎 忌, not listed
enum class GenderLean { kNeutral, kMale, kFemale };

// Broad fields of meaning, as bits: two given characters sharing one read as a pair.
enum MeaningField : std::uint16_t {
    kFieldWater = 1 << 0, kFieldJade = 1 << 1, kFieldLight = 1 << 2, kFieldVirtue = 1 << 3,
    kFieldPlant = 1 << 4, kFieldMountain = 1 << 5, kFieldLetters = 1 << 6,
    kFieldAmbition = 1 << 7, kFieldBeauty = 1 << 8, kFieldFortune = 1 << 9, kFieldSky = 1 << 10,
    kFieldSeason = 1 << 11,
};

struct NameCharacter {
    Fitness fitness = Fitness::kUnlisted;
    GenderLean gender = GenderLean::kNeutral;
    NameSyllable syllable;  // the reading in names, or the character's first reading
    std::string note;       // why 慎 or 忌
    std::uint16_t fields = 0;
};

struct AvoidWord {
    std::string word;                     // UTF-8
    std::vector<std::string> characters;  // UTF-8, one each
    std::vector<std::string> sounds;      // toneless syllables, one per character
    std::string category;
};

// A UTF-8 text cut into its characters.
std::vector<std::string> utf8_characters(const std::string& text);

class NameKnowledge {
public:
    // Reads the three tables and, for the listed characters, their radical and meaning text
    // from the character table. Missing tables leave the knowledge empty (every name passes).
    void load(NameDatabase& db);

    // The facts of a character (UTF-8). A character the list lacks gets its reading and fields
    // from the character table (a query each time: callers keep what they need) and
    // Fitness::kUnlisted.
    NameCharacter character(const std::string& utf8) const;
    // A character (UTF-8) as a number, and two as one key (the judge's table of listed words).
    static std::uint32_t character_code(const std::string& character);
    static std::uint64_t pair_key(const std::string& first, const std::string& second) {
        return (static_cast<std::uint64_t>(character_code(first)) << 32) | character_code(second);
    }
    // Every pair the poems and the phrase list attest, with how strongly, by the numbers
    // pair_index gives its characters: for tables that want no hashing.
    struct IndexedPair {
        int first;
        int second;
        int count;
    };
    const std::vector<IndexedPair>& indexed_pairs() const { return indexed_pairs_; }
    // The number of a character (character_code) among those of the pairs; -1 for one in none.
    int pair_index(std::uint32_t code) const;
    size_t pair_characters() const { return pair_index_.size(); }
    // The toned syllables of a surname (UTF-8) as the surname-reading table gives them, one
    // per character; empty when the table has no row for it.
    std::vector<NameSyllable> surname_reading(const std::string& surname) const;
    // Every listed word.
    const std::vector<AvoidWord>& words() const { return words_; }
    // The listed words whose first syllable (toneless) is `sound`.
    const std::vector<const AvoidWord*>& words_sounding_from(const std::string& sound) const;
    size_t listed_characters() const { return characters_.size(); }
    size_t avoid_words() const { return words_.size(); }

    // The broad meaning fields of a radical and meaning text (UTF-8); exposed for tests.
    static std::uint16_t meaning_fields(const std::string& radical, const std::string& meaning);

private:
    NameDatabase* db_ = nullptr;
    std::unordered_map<std::string, NameCharacter> characters_;
    std::unordered_map<std::uint32_t, int> pair_index_;
    std::vector<IndexedPair> indexed_pairs_;
    std::vector<AvoidWord> words_;
    std::unordered_map<std::string, std::vector<const AvoidWord*>> by_sound_;
};

// The knowledge of the program's database, read on first use and again only after the
// database changed (NameDatabase::serial), shared by every caller and thread.
std::shared_ptr<const NameKnowledge> shared_name_knowledge(NameDatabase& db);

}  // namespace langyue
