// langyue-cli lookup <汉字>: the character table's row of one character, a column a line.
#include <cstdio>

#include "cli/command_registry.h"
#include "db/character_table.h"
#include "text/gbk.h"

namespace langyue::cli {
namespace {

int run_lookup(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].empty()) {
        std::fprintf(stderr, "usage: langyue-cli lookup <汉字>\n");
        return 2;
    }
    if (!load_program_database()) return 2;
    const std::string character = utf8_to_gbk(args[0]);
    const std::optional<CharacterRow> row = CharacterTable().find(character);
    if (!row) {
        std::fprintf(stderr, "langyue-cli lookup: %s is not in the character table\n",
                     args[0].c_str());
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
