// The full names of the Song lyric poets whose names the corpus (chinese-poetry's songci)
// cuts to the surname: the name lost its rarer character (向滈 is written 向 in 38 of his
// poems, 张鎡 张 in 27). The poems stand in the corpus's order, by poet, so a cut name
// inside or beside the run of a poet of that surname is that poet. UTF-8.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace namedata {

// Reviewed names for cut names no neighbour explains, by (the poet named in full just before
// them, the cut name): (刘翰, 杜) → 杜旟, from the author table's account of the poet (字伯高，
// 号桥斋 …).
using ReviewedPoetNames = std::map<std::pair<std::string, std::string>, std::string>;

// The name each poem's author takes, for the authors in the corpus's order: a one-character
// name becomes the full name of the nearest poet before it, else after it, that is named in
// full and begins with that character, when that poet's run touches it (only other cut names
// between); else the reviewed name; else the surname followed by 某 (张某), so that the cut
// names read as what they are rather than as poets called 张.
std::vector<std::string> full_poet_names(const std::vector<std::string>& authors,
                                         const ReviewedPoetNames& reviewed);

}  // namespace namedata
