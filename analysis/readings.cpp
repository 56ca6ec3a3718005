#include "analysis/readings.h"

#include "analysis/verdict.h"
#include "db/number_verdict_table.h"
#include "db/pattern_verdict_table.h"
#include "text/gbk.h"
#include "text/split_characters.h"

namespace langyue {
namespace {

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The verdict tables of the calling thread, kept between lookups: a report reads five numbers
// and a pattern, a scored list thousands. They prepare again after the database is reopened.
const NumberVerdictTable& thread_number_table() {
    thread_local const NumberVerdictTable table;
    return table;
}

const PatternVerdictTable& thread_pattern_table() {
    thread_local const PatternVerdictTable table;
    return table;
}

int pattern_index(Element heaven, Element person, Element earth) {
    if (heaven == kNoElement || person == kNoElement || earth == kNoElement) return -1;
    return heaven * 25 + person * 5 + earth;
}

}  // namespace

NumberReading read_number(int number) {
    static const std::string labels[] = {gbk("<BR>基业:"), gbk("<BR>家庭:"), gbk("<BR>健康:"),
                                         gbk("<BR>含义:")};
    // A number without a row reads as the labels around empty texts.
    const NumberVerdictRow row = thread_number_table().find(number).value_or(NumberVerdictRow{});
    NumberReading reading;
    reading.verdict = row.verdict;
    reading.summary = row.summary + "(" + row.summary_note + ")";
    reading.explanation = row.explanation + labels[0] + row.foundation + labels[1] + row.family +
                          labels[2] + row.health + labels[3] + row.meaning;
    reading.hint = replace_all(row.hint, "|", "<BR>");
    return reading;
}

std::string three_talent_pattern(int heaven, int person, int earth) {
    return number_element(heaven % 10) + number_element(person % 10) + number_element(earth % 10);
}

ThreeTalentReading read_three_talent(const std::string& pattern) {
    // The twelve aspects in the order the report numbers them.
    struct Aspect {
        const char* name;
        std::string PatternVerdictRow::*text;
    };
    static const Aspect aspects[] = {
        {"总论", &PatternVerdictRow::overall},  {"性格", &PatternVerdictRow::temperament},
        {"意志", &PatternVerdictRow::will},     {"事业", &PatternVerdictRow::career},
        {"家庭", &PatternVerdictRow::family},   {"婚姻", &PatternVerdictRow::marriage},
        {"子女", &PatternVerdictRow::children}, {"社交", &PatternVerdictRow::social_life},
        {"精神", &PatternVerdictRow::spirit},   {"财运", &PatternVerdictRow::wealth},
        {"健康", &PatternVerdictRow::health},   {"老运", &PatternVerdictRow::old_age}};
    static const std::vector<std::string> labels = [] {
        std::vector<std::string> result;
        for (size_t i = 0; i < std::size(aspects); ++i) {
            result.push_back(
                gbk((i ? "<BR>" : "") + std::to_string(i + 1) + "、" + aspects[i].name + ":"));
        }
        return result;
    }();
    // A pattern without a row reads as the labels around empty texts.
    const PatternVerdictRow row =
        thread_pattern_table().find(pattern).value_or(PatternVerdictRow{});
    ThreeTalentReading reading;
    reading.verdict = row.verdict;
    reading.summary = row.summary;
    for (size_t i = 0; i < std::size(aspects); ++i) {
        reading.aspects += labels[i] + row.*aspects[i].text;
    }
    reading.basic_fortune = row.basic_fortune;
    reading.success_fortune = row.success_fortune;
    reading.relationships = row.relationships;
    reading.character = row.character;
    return reading;
}

void VerdictMemo::load() {
    number_verdicts_.clear();
    number_factors_.clear();
    for (const NumberVerdictRow& row : NumberVerdictTable().all_verdicts()) {
        const int id = row.number;
        if (id < 0 || id > 100000) continue;
        if (static_cast<size_t>(id) >= number_verdicts_.size()) {
            number_verdicts_.resize(static_cast<size_t>(id) + 1);
            number_factors_.resize(static_cast<size_t>(id) + 1, 0);
        }
        // The first row of a number is the one a lookup by number would find.
        if (number_verdicts_[static_cast<size_t>(id)].empty()) {
            number_verdicts_[static_cast<size_t>(id)] = row.verdict;
            number_factors_[static_cast<size_t>(id)] = verdict_factor_hundredths(row.verdict);
        }
    }
    pattern_verdicts_.fill({});
    pattern_factors_.fill(0);
    std::array<bool, 125> seen{};
    for (const PatternVerdictRow& row : PatternVerdictTable().all_verdicts()) {
        if (row.pattern.size() != 6) continue;
        const int index = pattern_index(element_from_text(row.pattern.substr(0, 2)),
                                        element_from_text(row.pattern.substr(2, 2)),
                                        element_from_text(row.pattern.substr(4, 2)));
        if (index < 0 || seen[static_cast<size_t>(index)]) continue;
        seen[static_cast<size_t>(index)] = true;
        pattern_verdicts_[static_cast<size_t>(index)] = row.verdict;
        pattern_factors_[static_cast<size_t>(index)] = verdict_factor_hundredths(row.verdict);
    }
}

const std::string& VerdictMemo::number_verdict(int number) const {
    static const std::string none;
    if (number < 0 || static_cast<size_t>(number) >= number_verdicts_.size()) return none;
    return number_verdicts_[static_cast<size_t>(number)];
}

const std::string& VerdictMemo::pattern_verdict(Element heaven, Element person,
                                                Element earth) const {
    static const std::string none;
    const int index = pattern_index(heaven, person, earth);
    return index < 0 ? none : pattern_verdicts_[static_cast<size_t>(index)];
}

int VerdictMemo::number_factor(int number) const {
    if (number < 0 || static_cast<size_t>(number) >= number_factors_.size()) return 0;
    return number_factors_[static_cast<size_t>(number)];
}

int VerdictMemo::pattern_factor(Element heaven, Element person, Element earth) const {
    const int index = pattern_index(heaven, person, earth);
    return index < 0 ? 0 : pattern_factors_[static_cast<size_t>(index)];
}

std::string heaven_grid_verdict(const std::string& surname, const CharacterCache& cache) {
    const std::vector<std::string> characters = split_characters(surname);
    if (characters.empty()) return read_number(1).verdict;
    const auto strokes = [&cache](const std::string& character) {
        const CharacterCacheEntry* entry = cache.find(character);
        return entry ? entry->traditional_strokes : 0;
    };
    const int first = strokes(characters[0]);
    const int heaven = characters.size() == 1 ? first + 1 : first + strokes(characters[1]);
    return read_number(heaven).verdict;
}

}  // namespace langyue
