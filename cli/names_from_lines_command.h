// langyue-cli generate poem --surname S --collection NAME --poem TITLE --from-lines
//     [--report FILE]
// Names from the lines of one text of a collection, best first, one a line: full name, score,
// and the citation of its line (UTF-8). --report writes the best name's report, which opens
// with that citation. Reached through the generate command.
#pragma once

#include <string>
#include <vector>

namespace langyue::cli {

// Whether generate's arguments ask for names from lines.
bool asks_for_names_from_lines(const std::vector<std::string>& args);
// Runs it; the process exit code.
int generate_names_from_lines(const std::vector<std::string>& args);

}  // namespace langyue::cli
