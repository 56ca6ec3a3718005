#include "analysis/character_facts.h"

namespace langyue {
namespace {

// The character table of the calling thread, kept between lookups: scoring a list of names
// looks up thousands of characters, and preparing the lookup for each cost more than the
// lookup itself. The table prepares again after the database is reopened.
const CharacterTable& thread_character_table() {
    thread_local const CharacterTable table;
    return table;
}

}  // namespace

CharacterFacts look_up_character(const std::string& character) {
    CharacterFacts facts;
    facts.character = character;
    const std::optional<CharacterNumbers> row = thread_character_table().find_numbers(character);
    if (!row || row->element.empty() || row->simplified_strokes == 0) return facts;
    facts.traditional_form = row->traditional;
    facts.simplified_strokes = row->simplified_strokes;
    facts.traditional_strokes = row->traditional_strokes;
    facts.pinyin = row->pinyin;
    facts.element = row->element;
    return facts;
}

void CharacterCache::add_characters(const std::vector<std::string>& characters) {
    // One table for all characters: a run fills hundreds of entries one by one, and the
    // table prepares its lookup once for them all.
    for (const std::string& character : characters) {
        CharacterCacheEntry entry;
        entry.character = character;
        if (const std::optional<CharacterNumbers> row = characters_.find_numbers(character)) {
            entry.simplified_strokes = row->simplified_strokes;
            entry.traditional_strokes = row->traditional_strokes;
            entry.element = row->element;
        }
        add_entry(entry);
    }
}

void CharacterCache::add_entry(const CharacterCacheEntry& entry) {
    first_index_.emplace(entry.character, entries_.size());
    entries_.push_back(entry);
    entries_.back().element_index = element_from_text(entry.element);
}

const CharacterCacheEntry* CharacterCache::find(const std::string& character) const {
    const auto found = first_index_.find(character);
    return found == first_index_.end() ? nullptr : &entries_[found->second];
}

}  // namespace langyue
