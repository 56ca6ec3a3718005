#include "analysis/name_judgement.h"

#include <algorithm>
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

// The findings of one name: each with its weight, so that the worst is said first.
class Findings {
public:
    explicit Findings(std::vector<std::string>* reasons) : reasons_(reasons) {}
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

std::string joined(const std::vector<std::string>& parts, size_t from, size_t count) {
    std::string text;
    for (size_t i = from; i < from + count && i < parts.size(); ++i) text += parts[i];
    return text;
}

void judge_characters(const std::vector<std::string>& given,
                      const std::vector<const NameCharacter*>& facts, const JudgeOptions& options,
                      Findings& findings) {
    for (size_t i = 0; i < given.size(); ++i) {
        if (std::find(given.begin(), given.begin() + static_cast<long>(i), given[i]) !=
            given.begin() + static_cast<long>(i)) {
            continue;  // a doubled character is judged once
        }
        const NameCharacter& c = *facts[i];
        switch (c.fitness) {
            case Fitness::kGood:
                findings.add(kGoodCharacter);
                break;
            case Fitness::kFine:
                break;
            case Fitness::kCareful:
                findings.add(kCarefulCharacter,
                             findings.wants_text()
                                 ? quoted(given[i]) + "慎用" + (c.note.empty() ? "" : "（" + c.note + "）")
                                 : std::string());
                break;
            case Fitness::kAvoid:
                findings.add(kAvoidCharacter, quoted(given[i]) + "不宜入名");
                break;
            case Fitness::kUnlisted:
                findings.add(kCarefulCharacter, quoted(given[i]) + "少用于名字");
                break;
        }
        if (options.sex == GenderLean::kMale && c.gender == GenderLean::kFemale) {
            findings.add(kOtherSexCharacter, quoted(given[i]) + "偏女性");
        }
        if (options.sex == GenderLean::kFemale && c.gender == GenderLean::kMale) {
            findings.add(kOtherSexCharacter, quoted(given[i]) + "偏男性");
        }
    }
}

// Listed words the full name forms or sounds like: by toneless syllables from every position,
// across the surname boundary, as long as the word reaches into the given name.
void judge_words(const NameKnowledge& knowledge, const std::vector<std::string>& characters,
                 const std::vector<NameSyllable>& syllables, size_t surname_length,
                 Findings& findings) {
    std::vector<const AvoidWord*> said;
    for (size_t start = 0; start < characters.size(); ++start) {
        const auto check = [&](const AvoidWord* word, bool by_sound) {
            const size_t length = word->characters.size();
            if (start + length > characters.size() || start + length <= surname_length) return;
            bool same_characters = true;
            bool same_sound = by_sound;
            for (size_t k = 0; k < length; ++k) {
                same_characters &= characters[start + k] == word->characters[k];
                if (by_sound) same_sound &= syllables[start + k].toneless == word->sounds[k];
            }
            if (!same_characters && !same_sound) return;
            if (std::find(said.begin(), said.end(), word) != said.end()) return;
            said.push_back(word);
            if (same_characters) {
                findings.add(kFormsWord, "含" + quoted(word->word));
            } else {
                findings.add(kSoundsLikeWord, "谐音" + quoted(word->word));
            }
        };
        if (!syllables[start].empty()) {
            for (const AvoidWord* word : knowledge.words_sounding_from(syllables[start].toneless)) {
                check(word, true);
            }
        }
        for (const AvoidWord* word : knowledge.words_sounding_from("#" + characters[start])) {
            check(word, false);
        }
    }
}

void judge_sound(const std::vector<std::string>& characters,
                 const std::vector<NameSyllable>& syllables, size_t surname_length,
                 const JudgeOptions& options, Findings& findings) {
    const size_t count = syllables.size();
    const bool all_read = std::none_of(syllables.begin(), syllables.end(),
                                       [](const NameSyllable& s) { return s.empty(); });
    if (!all_read) return;
    if (count >= 3) {
        bool same_tone = syllables[0].tone != 0;
        bool same_initial = !syllables[0].initial.empty();
        bool same_final = true;
        for (size_t i = 1; i < count; ++i) {
            same_tone &= syllables[i].tone == syllables[0].tone;
            same_initial &= syllables[i].initial == syllables[0].initial;
            same_final &= syllables[i].final_part == syllables[0].final_part;
        }
        if (same_tone) findings.add(kSameTones, count == 3 ? "三字同调" : "四字同调");
        if (same_initial) findings.add(kSameInitials, "声母都是" + syllables[0].initial + "，拗口");
        if (same_final) findings.add(kSameFinals, "韵母都是" + syllables[0].final_part + "，拗口");
    }
    for (size_t i = 0; i + 1 < count; ++i) {
        if (i + 1 < surname_length) continue;  // within the surname is not the name's doing
        if (characters[i] == characters[i + 1]) continue;  // doubling is judged on its own
        if (syllables[i].toneless == syllables[i + 1].toneless) {
            const bool same_tone = syllables[i].tone == syllables[i + 1].tone;
            findings.add(same_tone ? kSameSyllableAdjacent : kSimilarSyllableAdjacent,
                         quoted(characters[i] + characters[i + 1]) + "同音相连");
        }
    }
    if (!options.nickname && count - surname_length == 2 &&
        characters[surname_length] == characters[surname_length + 1]) {
        findings.add(kDoubled, "叠字" + quoted(joined(characters, surname_length, 2)));
    }
}

void judge_pair(const NameKnowledge& knowledge, const std::string& first,
                const std::string& second, std::uint16_t first_fields,
                std::uint16_t second_fields, Findings& findings) {
    if (first == second) return;
    const int count = knowledge.pair_count(first, second);
    if (count >= kPoemCount) {
        findings.add(kPoemPair, quoted(first + second) + "见于诗文");
        return;
    }
    const std::uint16_t shared = first_fields & second_fields;
    if (shared != 0) {
        findings.add(kSharedField, quoted(first) + quoted(second) + "意象相合");
        return;
    }
    if (count >= kPhraseWordCount) {
        findings.add(kPhraseWord, quoted(first + second) + "成词");
        return;
    }
    if (knowledge.pair_count(second, first) >= kPoemCount) {
        findings.add(kAttestedReversed);
        return;
    }
    findings.add(kUnrelated, quoted(first) + quoted(second) + "意思不相连");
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
    std::vector<NameSyllable> syllables;
    for (const std::string& character : surname) {
        syllables.push_back(knowledge.character(character).syllable);
    }
    return syllables;
}

NameJudge::NameJudge(const NameKnowledge& knowledge, const std::string& surname,
                     JudgeOptions options)
    : knowledge_(knowledge),
      surname_(utf8_characters(surname)),
      surname_syllables_(surname_syllables(knowledge, surname_)),
      options_(options) {}

const NameCharacter& NameJudge::facts(const std::string& character) const {
    auto found = facts_.find(character);
    if (found == facts_.end()) found = facts_.emplace(character, knowledge_.character(character)).first;
    return found->second;
}

int NameJudge::assess(const std::vector<std::string>& given,
                      std::vector<std::string>* reasons) const {
    Findings findings(reasons);
    if (knowledge_.listed_characters() == 0) return kStart;  // nothing known: no judgement
    std::vector<const NameCharacter*> given_facts;
    given_facts.reserve(given.size());
    for (const std::string& character : given) given_facts.push_back(&facts(character));
    judge_characters(given, given_facts, options_, findings);

    std::vector<std::string> characters = surname_;
    characters.insert(characters.end(), given.begin(), given.end());
    std::vector<NameSyllable> syllables = surname_syllables_;
    for (const NameCharacter* c : given_facts) syllables.push_back(c->syllable);
    judge_words(knowledge_, characters, syllables, surname_.size(), findings);
    judge_sound(characters, syllables, surname_.size(), options_, findings);
    if (given.size() == 2 && !options_.nickname) {
        judge_pair(knowledge_, given[0], given[1], given_facts[0]->fields, given_facts[1]->fields,
                   findings);
    }
    findings.write();
    return std::clamp(kStart + findings.total(), 0, 100);
}

NameJudgement NameJudge::judge(const std::vector<std::string>& given) const {
    NameJudgement judgement;
    judgement.quality = assess(given, &judgement.reasons);
    judgement.verdict = verdict_for(judgement.quality);
    return judgement;
}

int NameJudge::quality(const std::vector<std::string>& given) const { return assess(given, nullptr); }

}  // namespace langyue
