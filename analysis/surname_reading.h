// How a surname is read: the surname-reading table (姓氏读音) gives every surname of the
// surname table the reading it has as a surname (单 shàn, 尉迟 yù chí), which often differs
// from the character's everyday reading, and the element that reading gives each character.
// Texts are GBK, like everything the database hands out.
#pragma once

#include <string>
#include <vector>

#include "db/name_database.h"

namespace langyue {

// The toned syllables of a surname's reading, one per character ("shàn"; "yù", "chí"). A
// surname with two accepted readings (覃 qín / tán) gives the first. Empty when the table has
// no row for the surname: callers then fall back on the characters' own readings.
std::vector<std::string> surname_reading(NameDatabase& db, const std::string& surname);

// Everything the table holds on a surname.
struct SurnameReading {
    // Per character: the syllable as shown, every accepted reading joined by "/" ("qín/tán").
    std::vector<std::string> shown;
    // Per character: the toned syllable of the first reading.
    std::vector<std::string> syllables;
    // Per character: the element of that reading ("金"); may be empty.
    std::vector<std::string> elements;
    bool found() const { return !syllables.empty(); }
};

// The row of a surname split per character; nothing found when the table has no row or the
// row's syllables do not match the surname's characters in number.
SurnameReading read_surname_reading(NameDatabase& db, const std::string& surname);

}  // namespace langyue
