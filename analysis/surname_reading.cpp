#include "analysis/surname_reading.h"

#include <algorithm>

#include "db/surname_reading_table.h"
#include "text/split_characters.h"

namespace langyue {
namespace {

std::vector<std::string> split_on(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(separator, start);
        const std::string part = text.substr(start, end == std::string::npos ? end : end - start);
        if (!part.empty()) parts.push_back(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

SurnameReading read_surname_reading(NameDatabase& db, const std::string& surname) {
    SurnameReading reading;
    const std::optional<SurnameReadingRow> row = SurnameReadingTable(db).find(surname);
    if (!row) return reading;
    const std::string& text = row->reading;
    const std::vector<std::string> characters = split_characters(surname);
    // "qín/tán" holds two readings of one character; "yù chí" one reading of two.
    std::vector<std::vector<std::string>> alternatives;
    for (const std::string& alternative : split_on(text, '/')) {
        const std::vector<std::string> syllables = split_on(alternative, ' ');
        if (syllables.size() != characters.size()) return reading;
        alternatives.push_back(syllables);
    }
    if (alternatives.empty()) return reading;
    const std::vector<std::string> elements = split_characters(row->elements);
    for (size_t i = 0; i < characters.size(); ++i) {
        std::vector<std::string> distinct;
        for (const auto& syllables : alternatives) {
            if (std::find(distinct.begin(), distinct.end(), syllables[i]) == distinct.end()) {
                distinct.push_back(syllables[i]);
            }
        }
        std::string shown;
        for (const std::string& syllable : distinct) shown += (shown.empty() ? "" : "/") + syllable;
        reading.shown.push_back(shown);
        reading.syllables.push_back(alternatives.front()[i]);
        reading.elements.push_back(i < elements.size() ? elements[i] : std::string());
    }
    return reading;
}

std::vector<std::string> surname_reading(NameDatabase& db, const std::string& surname) {
    return read_surname_reading(db, surname).syllables;
}

}  // namespace langyue
