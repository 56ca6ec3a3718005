// The name judgement as names from a line use it: the quality of a surname and given name
// (GBK) judged from the program's database, so that those names sort by numerology and
// quality together.
#pragma once

#include <string>

#include "generation/names_from_lines.h"

namespace langyue {

// A judgement for names_from_lines: given names, not nicknames, for a baby whose sex is "男"
// or "女" (GBK; any other text judges without a sex). Empty when the database has no name
// list to judge by: the names then sort by numerology alone.
LineJudgement line_name_judgement(const std::string& sex = {});

}  // namespace langyue
