#include "generation/names_from_lines.h"

#include <algorithm>
#include <unordered_set>

#include "analysis/character_facts.h"
#include "analysis/name_analysis.h"
#include "analysis/readings.h"
#include "text/gbk.h"
#include "text/split_characters.h"

namespace langyue {
namespace {

// GBK: a two-byte character whose lead byte is 0xA1 to 0xA9 is a symbol (punctuation, marks),
// any other two-byte character a Chinese character; one byte is ASCII.
bool is_symbol(const std::string& character) {
    if (character.size() != 2) return true;
    const auto lead = static_cast<unsigned char>(character[0]);
    return lead >= 0xA1 && lead <= 0xA9;
}

bool ends_sentence(const std::string& character) {
    static const std::unordered_set<std::string> marks = {gbk("。"), gbk("？"), gbk("！"),
                                                          gbk("；"), "?", "!", ";"};
    return marks.count(character) > 0;
}

// Quotation marks and spaces do not belong at either end of a cited line.
std::string trim_marks(std::vector<std::string> characters) {
    static const std::unordered_set<std::string> loose = {
        gbk("“"), gbk("”"), gbk("‘"), gbk("’"), gbk("「"), gbk("」"), gbk("『"), gbk("』"),
        gbk("　"), gbk("："), gbk("，"), " "};
    while (!characters.empty() && loose.count(characters.front())) characters.erase(characters.begin());
    while (!characters.empty() && loose.count(characters.back())) characters.pop_back();
    std::string line;
    for (const auto& character : characters) line += character;
    return line;
}

}  // namespace

std::vector<std::string> text_lines(const std::string& content) {
    std::vector<std::string> lines;
    std::vector<std::string> current;
    const auto close = [&] {
        std::string line = trim_marks(std::move(current));
        current.clear();
        if (!line_characters(line).empty()) lines.push_back(std::move(line));
    };
    for (const std::string& character : split_characters(content)) {
        current.push_back(character);
        if (ends_sentence(character)) close();
    }
    close();
    return lines;
}

std::vector<std::string> line_characters(const std::string& line) {
    std::vector<std::string> characters;
    for (std::string& character : split_characters(line)) {
        if (!is_symbol(character)) characters.push_back(std::move(character));
    }
    return characters;
}

std::vector<LineName> names_from_lines(const std::string& content, const std::string& surname,
                                       const LineJudgement& judgement) {
    const std::vector<std::string> lines = text_lines(content);
    const auto surname_characters = split_characters(surname);
    const auto in_surname = [&](const std::string& character) {
        return std::find(surname_characters.begin(), surname_characters.end(), character) !=
               surname_characters.end();
    };
    // Every character goes into the cache before the rater is made: the rater keeps pointers
    // to the surname's entries.
    CharacterCache cache;
    cache.add_characters(surname_characters);
    std::vector<std::vector<std::string>> line_texts;
    for (const std::string& line : lines) {
        line_texts.push_back(line_characters(line));
        for (const auto& character : line_texts.back()) {
            if (!cache.find(character)) cache.add_characters({character});
        }
    }
    VerdictMemo verdicts;
    verdicts.load();
    const CandidateRater rater(surname, cache, verdicts);
    const auto usable = [&](const std::string& character) {
        const CharacterCacheEntry* entry = cache.find(character);
        return entry != nullptr && entry->simplified_strokes != 0 && !entry->element.empty() &&
               !in_surname(character);
    };

    std::vector<LineName> names;
    std::unordered_set<std::string> seen;
    for (size_t l = 0; l < lines.size(); ++l) {
        const std::string& line = lines[l];
        const auto& characters = line_texts[l];
        for (size_t i = 0; i < characters.size(); ++i) {
            if (!usable(characters[i])) continue;
            for (size_t j = i + 1; j < characters.size(); ++j) {
                if (!usable(characters[j])) continue;
                std::string given = characters[i] + characters[j];
                if (!seen.insert(given).second) continue;
                LineName name{given, line, rater.rate_hundredths(given) / 100, std::nullopt};
                if (judgement) name.judgement = judgement(surname, given);
                names.push_back(std::move(name));
            }
        }
    }
    std::stable_sort(names.begin(), names.end(), [](const LineName& a, const LineName& b) {
        return a.rank_score() > b.rank_score();
    });
    return names;
}

std::string source_citation(const std::string& source, const std::string& line) {
    const bool titled = source.find(gbk("《")) != std::string::npos;
    return gbk("出自") + (titled ? source : gbk("《") + source + gbk("》")) + gbk("：“") + line +
           gbk("”");
}

}  // namespace langyue
