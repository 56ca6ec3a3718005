#include "cli/name_lines.h"

#include <cstdio>
#include <iostream>
#include <sstream>

#include "cli/terminal_text.h"
#include "text/bounded_line.h"

namespace langyue::cli {

NameLinesOutcome each_name_line(
    const char* command,
    const std::function<bool(const std::string& surname, const std::string& given)>& take) {
    NameLinesOutcome outcome;
    std::string line;
    long number = 0;
    for (LineRead read; (read = read_bounded_line(std::cin, line)) != LineRead::kEnd;) {
        ++number;
        if (read == LineRead::kTooLong) {
            std::fprintf(stderr, "langyue-cli %s: line %ld is longer than %zu bytes, skipped\n",
                         command, number, kLineLimit);
            outcome.all_taken = false;
            continue;
        }
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        std::istringstream fields(line);
        std::string surname, given, extra;
        fields >> surname >> given;
        const bool taken = !(fields >> extra) && take(surname, given);
        if (!taken && !extra.empty()) {
            std::fprintf(stderr, "langyue-cli %s: expected '<surname> <given>': %s\n", command,
                         escaped_controls(line).c_str());
        }
        outcome.all_taken = outcome.all_taken && taken;
        outcome.any_taken = outcome.any_taken || taken;
    }
    return outcome;
}

}  // namespace langyue::cli
