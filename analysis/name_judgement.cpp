#include "analysis/name_judgement.h"

#include <algorithm>
#include <array>
#include <utility>

namespace langyue {
namespace {

// Where a name starts before any finding, and what each finding moves. A name of two
// well-fitting characters that stand together in the poems ends near 95; one character unfit
// for names or one listed word or homophone alone puts it below 40.
constexpr int kStart = 70;
constexpr int kGoodCharacter = 6;
constexpr int kCarefulCharacter = -22;
constexpr int kAvoidCharacter = -55;
constexpr int kOtherSexCharacter = -14;
constexpr int kFormsWord = -60;
constexpr int kSoundsLikeWord = -50;
constexpr int kDoubled = -30;
constexpr int kSameTones = -10;
constexpr int kSameSyllableAdjacent = -15;     // 李礼: the same syllable in the same tone
constexpr int kSimilarSyllableAdjacent = -6;   // 李立: the same syllable in another tone
constexpr int kSameInitials = -10;
constexpr int kSameFinals = -8;
constexpr int kPoemPair = 14;        // the pair stands together in the poems, far beyond chance
constexpr int kPhraseWord = 5;       // the pair is a word of the phrase list, not of the poems
constexpr int kAttestedReversed = 4;
constexpr int kSharedField = 8;
constexpr int kUnrelated = -12;
// LM_字对 counts a phrase-list word as 3 and poem pairs from 4 on (see tools/namedata).
constexpr int kPhraseWordCount = 3;
constexpr int kPoemCount = 4;

// How two given characters stand together, from the strongest evidence down.
enum PairRelation : std::int8_t {
    kPairInPoems = 1, kPairSharesField, kPairIsWord, kPairReversedInPoems, kPairUnrelated
};

// The findings of one name: each with its weight, so that the worst is said first.
class Findings {
public:
    explicit Findings(std::vector<std::string>* reasons) : reasons_(reasons) {}
    void add(int weight, const char* text) { add(weight, std::string(reasons_ ? text : "")); }
    void add(int weight, std::string text = {}) {
        total_ += weight;
        if (reasons_ != nullptr && !text.empty()) found_.emplace_back(weight, std::move(text));
    }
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

std::string quoted(const std::string& text) { return "“" + text + "”"; }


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
    std::vector<NameSyllable> syllables;
    for (const std::string& character : surname) {
        syllables.push_back(knowledge.character(character).syllable);
    }
    return syllables;
}

NameJudge::NameJudge(const NameKnowledge& knowledge, const std::string& surname,
                     JudgeOptions options)
    : knowledge_(knowledge), options_(options) {
    for (const std::string& character : utf8_characters(surname)) {
        surname_.push_back(id_of(character));
    }
}

int NameJudge::id_of(const std::string& character) const {
    if (const auto found = ids_.find(character); found != ids_.end()) return found->second;
    Known known;
    known.text = character;
    known.facts = knowledge_.character(character);
    if (!known.facts.syllable.empty()) {
        known.words_by_sound = &knowledge_.words_sounding_from(known.facts.syllable.toneless);
    }
    known.words_by_character = &knowledge_.words_sounding_from("#" + character);
    const int id = static_cast<int>(known_.size());
    known_.push_back(std::move(known));
    ids_.emplace(character, id);
    return id;
}

int NameJudge::assess(const int* given, size_t given_count,
                      std::vector<std::string>* reasons) const {
    Findings findings(reasons);
    if (knowledge_.listed_characters() == 0) return kStart;  // nothing known: no judgement
    given_count = std::min(given_count, kMaxGiven);

    // The characters: fitness and gender lean, a doubled character judged once.
    for (size_t i = 0; i < given_count; ++i) {
        if (std::find(given, given + i, given[i]) != given + i) continue;
        const Known& k = known_[static_cast<size_t>(given[i])];
        switch (k.facts.fitness) {
            case Fitness::kGood:
                findings.add(kGoodCharacter);
                break;
            case Fitness::kFine:
                break;
            case Fitness::kCareful:
                // A nickname is said at home, never written on a form: 小, 儿, 阿 and the
                // plain characters that are careful in a given name are at home there.
                if (options_.nickname) break;
                findings.add(kCarefulCharacter,
                             findings.wants_text()
                                 ? quoted(k.text) + "慎用" +
                                       (k.facts.note.empty() ? "" : "（" + k.facts.note + "）")
                                 : std::string());
                break;
            case Fitness::kAvoid:
                findings.add(kAvoidCharacter,
                             findings.wants_text() ? quoted(k.text) + "不宜入名" : std::string());
                break;
            case Fitness::kUnlisted:
                findings.add(kCarefulCharacter,
                             findings.wants_text() ? quoted(k.text) + "少用于名字" : std::string());
                break;
        }
        if (options_.sex == GenderLean::kMale && k.facts.gender == GenderLean::kFemale) {
            findings.add(kOtherSexCharacter,
                         findings.wants_text() ? quoted(k.text) + "偏女性" : std::string());
        }
        if (options_.sex == GenderLean::kFemale && k.facts.gender == GenderLean::kMale) {
            findings.add(kOtherSexCharacter,
                         findings.wants_text() ? quoted(k.text) + "偏男性" : std::string());
        }
    }

    // The full name: surname and given name.
    std::array<const Known*, 2 + kMaxGiven> name{};
    size_t count = 0;
    for (const int id : surname_) {
        if (count < 2) name[count++] = &known_[static_cast<size_t>(id)];
    }
    const size_t surname_length = count;
    for (size_t i = 0; i < given_count; ++i) name[count++] = &known_[static_cast<size_t>(given[i])];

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
                same_characters = same_characters && name[start + k]->text == word->characters[k];
                same_sound = same_sound &&
                             name[start + k]->facts.syllable.toneless == word->sounds[k];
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
        if (name[start]->words_by_sound != nullptr) {
            for (const AvoidWord* word : *name[start]->words_by_sound) check(word, true);
        }
        for (const AvoidWord* word : *name[start]->words_by_character) check(word, false);
    }

    // Sound: tones, initials, finals, a syllable heard twice, a doubled character.
    const bool all_read = std::none_of(name.begin(), name.begin() + static_cast<long>(count),
                                       [](const Known* k) { return k->facts.syllable.empty(); });
    if (all_read) {
        const NameSyllable& first = name[0]->facts.syllable;
        if (count >= 3) {
            bool same_tone = first.tone != 0;
            bool same_initial = !first.initial.empty();
            bool same_final = true;
            for (size_t i = 1; i < count; ++i) {
                const NameSyllable& s = name[i]->facts.syllable;
                same_tone = same_tone && s.tone == first.tone;
                same_initial = same_initial && s.initial == first.initial;
                same_final = same_final && s.final_part == first.final_part;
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
            const NameSyllable& a = name[i]->facts.syllable;
            const NameSyllable& b = name[i + 1]->facts.syllable;
            if (a.toneless == b.toneless) {
                findings.add(a.tone == b.tone ? kSameSyllableAdjacent : kSimilarSyllableAdjacent,
                             findings.wants_text()
                                 ? quoted(name[i]->text + name[i + 1]->text) + "同音相连"
                                 : std::string());
            }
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
        switch (pair_relation(given[0], given[1])) {
            case kPairInPoems:
                findings.add(kPoemPair, text ? quoted(a.text + b.text) + "见于诗文" : "");
                break;
            case kPairSharesField:
                findings.add(kSharedField, text ? quoted(a.text) + quoted(b.text) + "意象相合" : "");
                break;
            case kPairIsWord:
                findings.add(kPhraseWord, text ? quoted(a.text + b.text) + "成词" : "");
                break;
            case kPairReversedInPoems:
                findings.add(kAttestedReversed);
                break;
            default:
                findings.add(kUnrelated, text ? quoted(a.text) + quoted(b.text) + "意思不相连" : "");
                break;
        }
    }
    findings.write();
    return std::clamp(kStart + findings.total(), 0, 100);
}

void NameJudge::prepare_pairs() const {
    if (known_.size() > pair_stride_) {
        pair_stride_ = std::max<size_t>(64, 2 * known_.size());
        attested_.assign(pair_stride_ * pair_stride_, 0);
    }
    prepared_for_ = known_.size();
    std::unordered_map<std::uint32_t, size_t> id_of_code;
    for (size_t id = 0; id < known_.size(); ++id) {
        id_of_code.emplace(NameKnowledge::character_code(known_[id].text), id);
    }
    for (const auto& [key, count] : knowledge_.pairs()) {
        const auto first = id_of_code.find(static_cast<std::uint32_t>(key >> 32));
        if (first == id_of_code.end()) continue;
        const auto second = id_of_code.find(static_cast<std::uint32_t>(key & 0xFFFFFFFFu));
        if (second == id_of_code.end()) continue;
        attested_[first->second * pair_stride_ + second->second] =
            count >= kPoemCount ? kPairInPoems : count >= kPhraseWordCount ? kPairIsWord : 0;
    }
}

int NameJudge::pair_relation(int first, int second) const {
    if (known_.size() != prepared_for_) prepare_pairs();
    const auto a = static_cast<size_t>(first);
    const auto b = static_cast<size_t>(second);
    const std::int8_t attested = attested_[a * pair_stride_ + b];
    if (attested == kPairInPoems) return kPairInPoems;
    if ((known_[a].facts.fields & known_[b].facts.fields) != 0) return kPairSharesField;
    if (attested == kPairIsWord) return kPairIsWord;
    if (attested_[b * pair_stride_ + a] == kPairInPoems) return kPairReversedInPoems;
    return kPairUnrelated;
}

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
    return assess(ids.data(), count, nullptr);
}

int NameJudge::quality_of(const int* ids, size_t count) const {
    return assess(ids, count, nullptr);
}

}  // namespace langyue
