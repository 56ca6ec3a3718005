#include "analysis/name_judgement.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace langyue {

// The findings of one name: each with its weight, so that the worst is said first.
class NameFindings {
public:
    explicit NameFindings(std::vector<std::string>* reasons) : reasons_(reasons) {}
    void add(int weight, const char* text) { add(weight, std::string(reasons_ ? text : "")); }
    void add(int weight, std::string text = {}) {
        total_ += weight;
        if (reasons_ != nullptr && !text.empty()) found_.emplace_back(weight, std::move(text));
    }
    void add_weight(int weight) { total_ += weight; }
    int total() const { return total_; }
    // Writes the reasons, worst first; what speaks for the name is said only when nothing
    // speaks against it.
    void write() {
        if (reasons_ == nullptr) return;
        const bool any_against = std::any_of(found_.begin(), found_.end(),
                                             [](const auto& f) { return f.first < 0; });
        if (any_against) {
            found_.erase(std::remove_if(found_.begin(), found_.end(),
                                        [](const auto& f) { return f.first > 0; }),
                         found_.end());
        }
        std::stable_sort(found_.begin(), found_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [weight, text] : found_) reasons_->push_back(std::move(text));
    }
    bool wants_text() const { return reasons_ != nullptr; }

private:
    std::vector<std::string>* reasons_;
    std::vector<std::pair<int, std::string>> found_;
    int total_ = 0;
};

namespace {

// Where a name starts before any finding, and what each finding moves. A name of two
// well-fitting characters that stand together in the poems ends near 95; one character unfit
// for names or one listed word or homophone alone puts it below 40.
constexpr int kStart = 70;
constexpr int kGoodCharacter = 8;
// A usable character (可) is plain or old-fashioned, or good only in some company: two of
// them with nothing between them make a name below 可用.
constexpr int kFineCharacter = -3;
constexpr int kCarefulCharacter = -22;
constexpr int kAvoidCharacter = -55;
constexpr int kOtherSexCharacter = -14;
constexpr int kFormsWord = -60;
constexpr int kSoundsLikeWord = -50;
constexpr int kDoubled = -30;
// A nickname that doubles a character the poems or the phrase list double (依依, 青青, 乐乐)
// sounds like a nickname; one that doubles any other (尚尚, 函函, 承承) sounds made up, and
// falls below 可用 even with a well-liked character.
constexpr int kAttestedDouble = 8;
constexpr int kUnattestedDouble = -20;
// A name ending in a character that ends words naming a person by trade, school or house
// (作家, 学者, 王氏): 李杰家 reads as "the family of 李杰".
constexpr int kSuffixEnding = -12;
constexpr std::array<std::string_view, 4> kSuffixLikeEndings = {"家", "者", "氏", "们"};
constexpr int kSameTones = -10;
constexpr int kSameSyllableAdjacent = -15;     // 李礼: the same syllable in the same tone
constexpr int kSimilarSyllableAdjacent = -6;   // 李立: the same syllable in another tone
constexpr int kSameInitials = -10;
constexpr int kSameFinals = -8;
constexpr int kPoemPair = 12;        // the pair stands together in the poems, far beyond chance
// The pair is a word of the phrase list but not of the poems: mostly everyday words (航行,
// 知道, 音乐), which make a plain name; the good words among them are found in the poems too.
constexpr int kPhraseWord = -10;
constexpr int kAttestedReversed = 4;
// Broad fields (water, light, jade …) tell little: 雨 and 洪 share one. A small help only.
constexpr int kSharedField = 2;
constexpr int kUnrelated = -6;
// The pair table counts a phrase-list word as 3 and poem pairs from 4 on (see tools/namedata).
constexpr int kPhraseWordCount = 3;
constexpr int kPoemCount = 4;

// How two given characters stand together, from the strongest evidence down.
enum PairRelation : std::int8_t {
    kPairInPoems = 1, kPairSharesField, kPairIsWord, kPairReversedInPoems, kPairUnrelated
};

int pair_weight(int relation) {
    switch (relation) {
        case kPairInPoems:
            return kPoemPair;
        case kPairSharesField:
            return kSharedField;
        case kPairIsWord:
            return kPhraseWord;
        case kPairReversedInPoems:
            return kAttestedReversed;
        default:
            return kUnrelated;
    }
}

std::string quoted(const std::string& text) { return "“" + text + "”"; }

// A syllable's letters (or an initial's, or a final's) as one number: five bits a letter, the
// longest syllable (zhuang) having six. Distinct texts of at most six letters get distinct
// numbers.
std::uint32_t letters_code(const std::string& letters) {
    std::uint32_t code = 0;
    for (size_t i = 0; i < letters.size() && i < 6; ++i) {
        code = (code << 5) | static_cast<std::uint32_t>((letters[i] - 'a' + 1) & 0x1F);
    }
    return code;
}

// The characters a nickname is made with (小A, A儿, 阿A).
bool is_nickname_affix(const std::string& text) {
    return text == "小" || text == "儿" || text == "阿";
}

// Whether a character's lean is to the other sex than the baby's (a sex that is known).
bool leans_to_other_sex(const JudgeOptions& options, GenderLean lean) {
    return (options.sex == GenderLean::kMale && lean == GenderLean::kFemale) ||
           (options.sex == GenderLean::kFemale && lean == GenderLean::kMale);
}

// What a given-name character says by itself: its fitness for names and its gender lean.
void character_findings(const std::string& text, const NameCharacter& facts,
                        const JudgeOptions& options, NameFindings& findings) {
    switch (facts.fitness) {
        case Fitness::kGood:
            findings.add_weight(kGoodCharacter);
            break;
        case Fitness::kFine:
            findings.add_weight(kFineCharacter);
            break;
        case Fitness::kCareful:
            // A nickname is said at home, never written on a form: its affixes 小, 儿 and 阿,
            // careful in a given name, are at home there. Any other careful character is as
            // plain in a nickname (李物物, 李于于) as in a name.
            if (options.nickname && is_nickname_affix(text)) break;
            findings.add(kCarefulCharacter,
                         findings.wants_text()
                             ? quoted(text) + "慎用" + (facts.note.empty() ? "" : "（" + facts.note + "）")
                             : std::string());
            break;
        case Fitness::kAvoid:
            findings.add(kAvoidCharacter, findings.wants_text() ? quoted(text) + "不宜入名" : std::string());
            break;
        case Fitness::kUnlisted:
            findings.add(kCarefulCharacter,
                         findings.wants_text() ? quoted(text) + "少用于名字" : std::string());
            break;
    }
    if (leans_to_other_sex(options, facts.gender)) {
        findings.add(kOtherSexCharacter,
                     findings.wants_text()
                         ? quoted(text) + (facts.gender == GenderLean::kFemale ? "偏女性" : "偏男性")
                         : std::string());
    }
}


}  // namespace

NameVerdict verdict_for(int quality) {
    if (quality >= 80) return NameVerdict::kGood;
    if (quality >= 60) return NameVerdict::kUsable;
    if (quality >= 40) return NameVerdict::kCareful;
    return NameVerdict::kUnfit;
}

const char* verdict_text(NameVerdict verdict) {
    switch (verdict) {
        case NameVerdict::kGood:
            return "宜名";
        case NameVerdict::kUsable:
            return "可用";
        case NameVerdict::kCareful:
            return "慎用";
        case NameVerdict::kUnfit:
            break;
    }
    return "不宜";
}

std::string joined_reasons(const NameJudgement& judgement) {
    std::string text;
    for (const std::string& reason : judgement.reasons) {
        if (!text.empty()) text += "；";
        text += reason;
    }
    return text;
}

std::vector<NameSyllable> surname_syllables(const NameKnowledge& knowledge,
                                            const std::vector<std::string>& surname) {
    std::string text;
    for (const std::string& character : surname) text += character;
    std::vector<NameSyllable> syllables = knowledge.surname_reading(text);
    if (syllables.size() == surname.size()) return syllables;
    syllables.clear();
    for (const std::string& character : surname) {
        syllables.push_back(knowledge.character(character).syllable);
    }
    return syllables;
}

NameJudge::NameJudge(const NameKnowledge& knowledge, const std::string& surname,
                     JudgeOptions options)
    : knowledge_(knowledge), options_(options) {
    const std::vector<std::string> characters = utf8_characters(surname);
    const std::vector<NameSyllable> readings = surname_syllables(knowledge_, characters);
    // The surname's characters get entries of their own, apart from ids_: read as a surname
    // (单 shàn) they may sound unlike the same character in a given name (单 dān).
    // A surname is one or two characters: the judged name holds at most its first two.
    for (size_t i = 0; i < characters.size() && i < 2; ++i) {
        surname_.push_back(add_character(characters[i], readings[i]));
    }
    note_words_entering_the_name();
    note_surname_sound();
}

void NameJudge::note_surname_sound() {
    const size_t length = surname_.size();
    if (length == 0) return;
    SurnameSound& s = surname_sound_;
    const Hot& first = hot_[static_cast<size_t>(surname_[0])];
    const Hot& last = hot_[static_cast<size_t>(surname_[length - 1])];
    s.read = true;
    s.one_tone = first.tone != 0;
    s.one_initial = !known_[static_cast<size_t>(surname_[0])].facts.syllable.initial.empty();
    s.one_final = true;
    for (size_t i = 0; i < length; ++i) {
        const Hot& h = hot_[static_cast<size_t>(surname_[i])];
        s.read = s.read && h.sound >= 0;
        s.one_tone = s.one_tone && h.tone == first.tone;
        s.one_initial = s.one_initial && h.initial == first.initial;
        s.one_final = s.one_final && h.final_part == first.final_part;
    }
    s.tone = first.tone;
    s.initial = first.initial;
    s.final_part = first.final_part;
    s.last_sound = last.sound;
    s.last_tone = last.tone;
}

int NameJudge::sound_id(const std::string& toneless) const {
    const auto [found, added] =
        sounds_.emplace(letters_code(toneless), static_cast<int>(sounds_.size()));
    return found->second;
}

int NameJudge::add_character(const std::string& character, const NameSyllable& reading) const {
    Known known;
    known.text = character;
    known.facts = knowledge_.character(character);
    if (!reading.empty()) known.facts.syllable = reading;
    Hot hot;
    const NameSyllable& syllable = known.facts.syllable;
    if (!syllable.empty()) {
        known.words_by_sound = &knowledge_.words_sounding_from(syllable.toneless);
        hot.sound = sound_id(syllable.toneless);
        hot.initial = static_cast<std::int32_t>(letters_code(syllable.initial));
        hot.final_part = static_cast<std::int32_t>(letters_code(syllable.final_part));
    }
    known.words_by_character = &knowledge_.words_sounding_from("#" + character);
    hot.code = NameKnowledge::character_code(character);
    hot.fields = known.facts.fields;
    hot.tone = static_cast<std::int8_t>(syllable.tone);
    if (std::find(kSuffixLikeEndings.begin(), kSuffixLikeEndings.end(), character) !=
        kSuffixLikeEndings.end()) {
        hot.flags |= kSuffixLike;
    }
    if (is_nickname_affix(character) && known.facts.fitness == Fitness::kCareful) {
        hot.flags |= kDoubledAffix;
    }
    known_.push_back(std::move(known));
    hot_.push_back(hot);
    return static_cast<int>(known_.size()) - 1;
}

int NameJudge::id_of(const std::string& character) const {
    const std::uint32_t code = NameKnowledge::character_code(character);
    if (const auto found = ids_.find(code); found != ids_.end()) return found->second;
    const int id = add_character(character, NameSyllable{});
    ids_.emplace(code, id);
    // What the character says by itself and the words it may hold, as a given-name character.
    const Known& k = known_.back();
    Hot& hot = hot_.back();
    NameFindings own(nullptr);
    character_findings(k.text, k.facts, options_, own);
    hot.weight = own.total();
    const auto matches = [&](const AvoidWord& word) {
        return (word.sounds.size() == 1 && word.sounds[0] == k.facts.syllable.toneless &&
                !k.facts.syllable.empty()) ||
               word.characters[0] == k.text;
    };
    for (const auto* words : {k.words_by_sound, k.words_by_character}) {
        if (words == nullptr) continue;
        for (const AvoidWord* word : *words) {
            if (word->characters.size() == 1 && matches(*word)) hot.flags |= kLoneWord;
        }
    }
    if ((hot.sound >= 0 && static_cast<size_t>(hot.sound) < ends_after_surname_sound_.size() &&
         ends_after_surname_sound_[static_cast<size_t>(hot.sound)]) ||
        ends_after_surname_text_.count(k.text) != 0) {
        hot.flags |= kEndsWord;
    }
    if (pair_heads_.count(code) != 0) hot.flags |= kHeadsPair;
    // A place in the table of attested pairs, for a character some pair holds; past the
    // table's bound (only a hostile database or input gets there) it counts as in no pair.
    const int pair_index = knowledge_.pair_index(code);
    if (pair_index >= 0 && slot_pair_index_.size() < kMaxPairSlots) {
        hot.slot = static_cast<std::int16_t>(slot_pair_index_.size());
        slot_pair_index_.push_back(pair_index);
    }
    if (leans_to_other_sex(options_, k.facts.gender)) hot.flags |= kOtherSex;
    return id;
}

void NameJudge::note_words_entering_the_name() {
    const size_t surname_length = surname_.size();
    // Every sound a word may hold gets its number now, so the pair table covers them all.
    for (const AvoidWord& word : knowledge_.words()) {
        for (const std::string& sound : word.sounds) sound_id(sound);
    }
    sound_count_ = sounds_.size();
    pair_sounds_.assign(sound_count_ * sound_count_, false);
    ends_after_surname_sound_.assign(sound_count_, false);
    // The part of a word a two-character given name would hold: one character after the
    // surname, or a pair.
    const auto note_tail = [&](const AvoidWord& word, size_t from) {
        const size_t left = word.characters.size() - from;
        const bool sounded = word.sounds.size() == word.characters.size();
        if (left == 1 && from > 0) {
            if (sounded) ends_after_surname_sound_[static_cast<size_t>(sound_id(word.sounds[from]))] = true;
            ends_after_surname_text_.insert(word.characters[from]);
        } else if (left == 2) {
            if (sounded) {
                pair_sounds_[static_cast<size_t>(sound_id(word.sounds[from])) * sound_count_ +
                             static_cast<size_t>(sound_id(word.sounds[from + 1]))] = true;
            }
            pair_texts_.insert(NameKnowledge::pair_key(word.characters[from], word.characters[from + 1]));
            pair_heads_.insert(NameKnowledge::character_code(word.characters[from]));
        }
    };
    for (const AvoidWord& word : knowledge_.words()) {
        note_tail(word, 0);
        // A word begun at surname character `start` that the whole rest of the surname
        // continues, by sound or by text.
        for (size_t start = 0; start < surname_length; ++start) {
            const size_t inside = surname_length - start;
            if (word.characters.size() <= inside) continue;
            bool by_text = true;
            bool by_sound = word.sounds.size() == word.characters.size();
            for (size_t k = 0; k < inside; ++k) {
                const Known& s = known_[static_cast<size_t>(surname_[start + k])];
                by_text = by_text && s.text == word.characters[k];
                by_sound = by_sound && s.facts.syllable.toneless == word.sounds[k];
            }
            if (by_text || by_sound) note_tail(word, inside);
        }
    }
}

bool NameJudge::may_hold_word(int first, int second) const {
    const Hot& a = hot_[static_cast<size_t>(first)];
    const Hot& b = hot_[static_cast<size_t>(second)];
    if (((a.flags | b.flags) & kLoneWord) != 0 || (a.flags & kEndsWord) != 0) return true;
    if (a.sound >= 0 && b.sound >= 0 && static_cast<size_t>(a.sound) < sound_count_ &&
        static_cast<size_t>(b.sound) < sound_count_ &&
        pair_sounds_[static_cast<size_t>(a.sound) * sound_count_ + static_cast<size_t>(b.sound)]) {
        return true;
    }
    return (a.flags & kHeadsPair) != 0 &&
           pair_texts_.count((static_cast<std::uint64_t>(a.code) << 32) | b.code) != 0;
}

int NameJudge::assess(const int* given, size_t given_count,
                      std::vector<std::string>* reasons) const {
    NameFindings findings(reasons);
    if (knowledge_.listed_characters() == 0) return kStart;  // nothing known: no judgement
    given_count = std::min(given_count, kMaxGiven);

    // The characters: fitness and gender lean, a doubled character judged once.
    for (size_t i = 0; i < given_count; ++i) {
        if (std::find(given, given + i, given[i]) != given + i) continue;
        const Known& k = known_[static_cast<size_t>(given[i])];
        if (findings.wants_text()) {
            character_findings(k.text, k.facts, options_, findings);
        } else {
            findings.add_weight(hot_[static_cast<size_t>(given[i])].weight);
        }
    }

    // The full name: surname and given name.
    std::array<int, 2 + kMaxGiven> name{};
    size_t count = 0;
    for (const int id : surname_) name[count++] = id;
    const size_t surname_length = count;
    for (size_t i = 0; i < given_count; ++i) name[count++] = given[i];
    const auto known = [&](size_t position) -> const Known& {
        return known_[static_cast<size_t>(name[position])];
    };

    // Listed words the name forms or sounds like: by toneless syllables from every position,
    // across the surname boundary, as long as the word reaches into the given name.
    std::array<const AvoidWord*, 4> said{};
    size_t said_count = 0;
    for (size_t start = 0; start < count; ++start) {
        const auto check = [&](const AvoidWord* word, bool by_sound) {
            const size_t length = word->characters.size();
            if (start + length > count || start + length <= surname_length) return;
            bool same_characters = true;
            bool same_sound = by_sound;
            for (size_t k = 0; k < length; ++k) {
                same_characters = same_characters && known(start + k).text == word->characters[k];
                same_sound = same_sound &&
                             known(start + k).facts.syllable.toneless == word->sounds[k];
            }
            if (!same_characters && !same_sound) return;
            if (std::find(said.begin(), said.begin() + static_cast<long>(said_count), word) !=
                said.begin() + static_cast<long>(said_count)) {
                return;
            }
            if (said_count < said.size()) said[said_count++] = word;
            if (same_characters) {
                findings.add(kFormsWord, findings.wants_text() ? "含" + quoted(word->word) : "");
            } else {
                findings.add(kSoundsLikeWord,
                             findings.wants_text() ? "谐音" + quoted(word->word) : "");
            }
        };
        if (known(start).words_by_sound != nullptr) {
            for (const AvoidWord* word : *known(start).words_by_sound) check(word, true);
        }
        for (const AvoidWord* word : *known(start).words_by_character) check(word, false);
    }

    name_findings(name.data(), count, surname_length, given, given_count, findings);
    findings.write();
    return std::clamp(kStart + findings.total(), 0, 100);
}

void NameJudge::name_findings(const int* name, size_t count, size_t surname_length,
                              const int* given, size_t given_count,
                              NameFindings& findings) const {
    const auto known = [&](size_t position) -> const Known& {
        return known_[static_cast<size_t>(name[position])];
    };
    const auto hot = [&](size_t position) -> const Hot& {
        return hot_[static_cast<size_t>(name[position])];
    };
    // Sound: tones, initials, finals, a syllable heard twice, a doubled character.
    bool all_read = true;
    for (size_t i = 0; i < count; ++i) all_read = all_read && hot(i).sound >= 0;
    if (all_read) {
        const NameSyllable& first = known(0).facts.syllable;
        if (count >= 3) {
            bool same_tone = first.tone != 0;
            bool same_initial = !first.initial.empty();
            bool same_final = true;
            for (size_t i = 1; i < count; ++i) {
                same_tone = same_tone && hot(i).tone == hot(0).tone;
                same_initial = same_initial && hot(i).initial == hot(0).initial;
                same_final = same_final && hot(i).final_part == hot(0).final_part;
            }
            if (same_tone) findings.add(kSameTones, count == 3 ? "三字同调" : "四字同调");
            if (same_initial) {
                findings.add(kSameInitials,
                             findings.wants_text() ? "声母都是" + first.initial + "，拗口" : "");
            }
            if (same_final) {
                findings.add(kSameFinals,
                             findings.wants_text() ? "韵母都是" + first.final_part + "，拗口" : "");
            }
        }
        for (size_t i = 0; i + 1 < count; ++i) {
            if (i + 1 < surname_length) continue;  // within the surname is not the name's doing
            if (name[i] == name[i + 1]) continue;  // doubling is judged on its own
            if (hot(i).sound == hot(i + 1).sound) {
                const bool same_tone = hot(i).tone == hot(i + 1).tone;
                findings.add(same_tone ? kSameSyllableAdjacent : kSimilarSyllableAdjacent,
                             findings.wants_text()
                                 ? quoted(known(i).text + known(i + 1).text) + "同音相连"
                                 : std::string());
            }
        }
    }
    if (!options_.nickname && given_count >= 1) {
        const Known& last = known_[static_cast<size_t>(given[given_count - 1])];
        if ((hot_[static_cast<size_t>(given[given_count - 1])].flags & kSuffixLike) != 0) {
            findings.add(kSuffixEnding, findings.wants_text()
                                            ? quoted(last.text) + "在名末，读如“作家”“学者”一类称谓"
                                            : std::string());
        }
    }
    if (given_count == 2 && given[0] == given[1] &&
        (hot_[static_cast<size_t>(given[0])].flags & kOtherSex) != 0) {
        // A doubled character is the whole given name: its lean is the name's, with nothing
        // beside it to soften it (宛宛 for a boy), so it weighs as two such characters would.
        findings.add_weight(kOtherSexCharacter);
    }
    if (options_.nickname && given_count == 2 && given[0] == given[1]) {
        // An affix is spared as an affix only: doubled it is no nickname (李儿儿).
        const Known& doubled = known_[static_cast<size_t>(given[0])];
        if ((hot_[static_cast<size_t>(given[0])].flags & kDoubledAffix) != 0) {
            findings.add(kCarefulCharacter,
                         findings.wants_text() ? quoted(doubled.text) + "慎用" : std::string());
        } else if (attested_double(given[0])) {
            findings.add(kAttestedDouble, findings.wants_text()
                                              ? quoted(doubled.text + doubled.text) + "是常见叠词"
                                              : std::string());
        } else {
            findings.add(kUnattestedDouble, findings.wants_text()
                                                ? quoted(doubled.text + doubled.text) + "不是常见叠词"
                                                : std::string());
        }
    }
    if (!options_.nickname && given_count == 2 && given[0] == given[1]) {
        findings.add(kDoubled, findings.wants_text()
                                   ? "叠字" + quoted(known_[static_cast<size_t>(given[0])].text +
                                                   known_[static_cast<size_t>(given[1])].text)
                                   : std::string());
    }

    // Meaning together: the pair attested, or sharing a field, or nothing in common.
    if (given_count == 2 && !options_.nickname && given[0] != given[1]) {
        const Known& a = known_[static_cast<size_t>(given[0])];
        const Known& b = known_[static_cast<size_t>(given[1])];
        const bool text = findings.wants_text();
        const int relation = pair_relation(given[0], given[1]);
        std::string reason;
        if (text) {
            switch (relation) {
                case kPairInPoems:
                    reason = quoted(a.text + b.text) + "见于诗文";
                    break;
                case kPairSharesField:
                    reason = quoted(a.text) + quoted(b.text) + "意象相合";
                    break;
                case kPairIsWord:
                    reason = quoted(a.text + b.text) + "是日常词语，作名字平淡";
                    break;
                case kPairReversedInPoems:
                    break;  // too weak to be worth a word
                default:
                    reason = quoted(a.text) + quoted(b.text) + "意思不相连";
                    break;
            }
        }
        findings.add(pair_weight(relation), std::move(reason));
    }
}

int NameJudge::best_quality_of(int first, int second) const {
    // Every finding but the characters' own and the pair's takes away; the pair adds at most
    // what the poems add.
    const int own = hot_[static_cast<size_t>(first)].weight +
                    (first == second ? 0 : hot_[static_cast<size_t>(second)].weight);
    static_assert(kPoemPair >= kAttestedReversed && kPoemPair >= kSharedField &&
                  kPoemPair >= kAttestedDouble);
    return std::clamp(kStart + own + kPoemPair, 0, 100);
}

// The findings of name_findings for a two-character given name after the surname, from the
// small per-character facts alone; a test holds it to the full judgement.
int NameJudge::quick_quality(int first, int second) const {
    const Hot& a = hot_[static_cast<size_t>(first)];
    const Hot& b = hot_[static_cast<size_t>(second)];
    const bool doubled = first == second;
    int total = a.weight + (doubled ? 0 : b.weight);
    if (doubled && (a.flags & kOtherSex) != 0) total += kOtherSexCharacter;
    const SurnameSound& s = surname_sound_;
    if (s.read && a.sound >= 0 && b.sound >= 0) {
        if (s.one_tone && a.tone == s.tone && b.tone == s.tone) total += kSameTones;
        if (s.one_initial && a.initial == s.initial && b.initial == s.initial) total += kSameInitials;
        if (s.one_final && a.final_part == s.final_part && b.final_part == s.final_part) {
            total += kSameFinals;
        }
        if (a.sound == s.last_sound) {
            total += a.tone == s.last_tone ? kSameSyllableAdjacent : kSimilarSyllableAdjacent;
        }
        if (!doubled && a.sound == b.sound) {
            total += a.tone == b.tone ? kSameSyllableAdjacent : kSimilarSyllableAdjacent;
        }
    }
    if (options_.nickname) {
        if (doubled && (a.flags & kDoubledAffix) != 0) {
            total += kCarefulCharacter;
        } else if (doubled) {
            total += attested_double(first) ? kAttestedDouble : kUnattestedDouble;
        }
    } else {
        if ((b.flags & kSuffixLike) != 0) total += kSuffixEnding;
        total += doubled ? kDoubled : pair_weight(pair_relation(first, second));
    }
    return std::clamp(kStart + total, 0, 100);
}

void NameJudge::prepare_pairs() const {
    const size_t slots = slot_pair_index_.size();
    if (slots > pair_stride_) {
        // Room for a few characters more, so that a few later look-ups do not remake it.
        pair_stride_ = std::min(slots + 16, kMaxPairSlots);
        attested_.assign(pair_stride_ * pair_stride_, 0);
    }
    prepared_for_ = slots;
    std::vector<int> slot_of_index(knowledge_.pair_characters(), -1);
    for (size_t slot = 0; slot < slots; ++slot) {
        slot_of_index[static_cast<size_t>(slot_pair_index_[slot])] = static_cast<int>(slot);
    }
    for (const NameKnowledge::IndexedPair& pair : knowledge_.indexed_pairs()) {
        const int first = slot_of_index[static_cast<size_t>(pair.first)];
        const int second = slot_of_index[static_cast<size_t>(pair.second)];
        if (first < 0 || second < 0) continue;
        attested_[static_cast<size_t>(first) * pair_stride_ + static_cast<size_t>(second)] =
            pair.count >= kPoemCount ? kPairInPoems : pair.count >= kPhraseWordCount ? kPairIsWord : 0;
    }
}

std::int8_t NameJudge::attestation(int first, int second) const {
    const int a = hot_[static_cast<size_t>(first)].slot;
    const int b = hot_[static_cast<size_t>(second)].slot;
    if (a < 0 || b < 0) return 0;
    if (slot_pair_index_.size() != prepared_for_) prepare_pairs();
    return attested_[static_cast<size_t>(a) * pair_stride_ + static_cast<size_t>(b)];
}

int NameJudge::pair_relation(int first, int second) const {
    const std::int8_t attested = attestation(first, second);
    if (attested == kPairInPoems) return kPairInPoems;
    if (attested == kPairIsWord) return kPairIsWord;
    if ((hot_[static_cast<size_t>(first)].fields & hot_[static_cast<size_t>(second)].fields) != 0) {
        return kPairSharesField;
    }
    if (attestation(second, first) == kPairInPoems) return kPairReversedInPoems;
    return kPairUnrelated;
}

bool NameJudge::attested_double(int id) const { return attestation(id, id) != 0; }

NameJudgement NameJudge::judge(const std::vector<std::string>& given) const {
    std::array<int, kMaxGiven> ids{};
    const size_t count = std::min(given.size(), kMaxGiven);
    for (size_t i = 0; i < count; ++i) ids[i] = id_of(given[i]);
    NameJudgement judgement;
    judgement.quality = assess(ids.data(), count, &judgement.reasons);
    judgement.verdict = verdict_for(judgement.quality);
    return judgement;
}

int NameJudge::quality(const std::vector<std::string>& given) const {
    std::array<int, kMaxGiven> ids{};
    const size_t count = std::min(given.size(), kMaxGiven);
    for (size_t i = 0; i < count; ++i) ids[i] = id_of(given[i]);
    return quality_of(ids.data(), count);
}

int NameJudge::quality_of(const int* ids, size_t count) const {
    if (count == 2 && knowledge_.listed_characters() != 0 && !may_hold_word(ids[0], ids[1])) {
        return quick_quality(ids[0], ids[1]);
    }
    return assess(ids, count, nullptr);
}

}  // namespace langyue
