// langyue-cli generate poem --surname S --collection NAME --poem TITLE --from-lines
//     [--sex 男|女] [--filter on|off] [--report FILE]
// Names from the lines of one text of a collection, best first, one a line: full name, score,
// and the citation of its line (UTF-8). The score is the mean of the numerology and the name
// judgement (for a baby of --sex when given), or the numerology alone with --filter off.
// --report writes the best name's report, which opens with that citation. Reached through the generate command.
#pragma once

#include <string>
#include <vector>

namespace langyue::cli {

// Whether generate's arguments ask for names from lines.
bool asks_for_names_from_lines(const std::vector<std::string>& args);
// Runs it; the process exit code.
int generate_names_from_lines(const std::vector<std::string>& args);

}  // namespace langyue::cli
