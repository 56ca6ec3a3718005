// The input of `score -` and `judge -`: one "<surname> <given>" a line from standard input,
// blank lines skipped, a line past the line limit skipped unread (it may be megabytes long)
// and a line of another shape refused, each said on standard error.
#pragma once

#include <functional>
#include <string>

namespace langyue::cli {

struct NameLinesOutcome {
    bool all_taken = true;  // every line held a name and `take` accepted it
    bool any_taken = false;
};

// Calls `take` with each line's surname and given name (UTF-8, as typed); `take` returns false
// when it refused the name (and said why). `command` names the command in messages ("score").
NameLinesOutcome each_name_line(
    const char* command,
    const std::function<bool(const std::string& surname, const std::string& given)>& take);

}  // namespace langyue::cli
