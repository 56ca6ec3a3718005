// Writing data/classics.db: the texts of the classic collections, their poets (or book parts)
// and a full-text index of title, poet and text, one token per character, so that the program
// finds a run of characters without reading the texts.
#pragma once

#include <string>
#include <vector>

#include "tools/namedata/classic_collections.h"

namespace namedata {

// Writes the texts, already in fame order, to a fresh file at `path`: Id 1, 2 … in that order,
// so a collection and a poet's texts are each a run of Ids. False with a message on failure.
bool write_classics_file(const std::string& path, const std::vector<ClassicText>& texts,
                         std::string& error);

}  // namespace namedata
