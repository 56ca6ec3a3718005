// langyue-cli lookup <汉字>: the character table's row of one character, a column a line.
#include <cstdio>
#include <string_view>

#include "cli/command_registry.h"
#include "cli/terminal_text.h"
#include "db/character_table.h"
#include "text/gbk.h"

namespace langyue::cli {
namespace {

// The argument without the blanks around it (half- and full-width, as a pasted character
// often carries them).
std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks[] = {" ", "\t", "\u3000"};
    for (bool cut = true; cut;) {
        cut = false;
        for (const std::string_view blank : kBlanks) {
            if (text.starts_with(blank)) {
                text.remove_prefix(blank.size());
                cut = true;
            }
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                cut = true;
            }
        }
    }
    return std::string(text);
}

int run_lookup(const std::vector<std::string>& args) {
    const std::string typed = args.size() == 1 ? trimmed(args[0]) : std::string();
    if (typed.empty()) {
        std::fprintf(stderr, "usage: langyue-cli lookup <汉字>\n");
        return 2;
    }
    if (!load_program_database()) return 2;
    const std::string character = utf8_to_gbk(typed);
    const std::optional<CharacterRow> row = CharacterTable().find(character);
    if (!row) {
        std::fprintf(stderr, "langyue-cli lookup: %s is not in the character table\n",
                     escaped_controls(typed).c_str());
        return 1;
    }
    for (const auto& [name, value] : character_row_columns(*row)) {
        std::printf("%s\t%s\n", gbk_to_utf8(name).c_str(), gbk_to_utf8(value).c_str());
    }
    return 0;
}

const CommandRegistration lookup("lookup", "lookup <汉字>", run_lookup);

}  // namespace
}  // namespace langyue::cli
