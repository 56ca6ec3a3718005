// How a name's given characters meet the 喜用神 of a birth chart: the line of the name report
// under the character table.
#pragma once

#include <string>

#include "calendar/favourable_elements.h"

namespace langyue {

struct NameAnalysis;

// One sentence (UTF-8): the chart's outcome, 喜用神 and 忌神, each given character with its
// element and whether it is favourable, harmful or neither, and a verdict. The surname is
// not counted: it cannot be chosen.
std::string favourable_match_text(const NameAnalysis& analysis, const std::string& outcome_name,
                                  const FavourableElements& advice);

}  // namespace langyue
