// langyue-cli: the program's knowledge and rules from the terminal, UTF-8 in and out.
#include <cstdio>
#include <map>

#include "cli/command_registry.h"
#include "common/program_paths.h"
#include "db/load_name_database.h"

namespace langyue::cli {
namespace {

struct Command {
    std::string usage;
    CommandFunction run;
};

std::map<std::string, Command>& commands() {
    static std::map<std::string, Command> all;
    return all;
}

}  // namespace

CommandRegistration::CommandRegistration(const std::string& name, const std::string& usage,
                                         CommandFunction run) {
    commands()[name] = {usage, std::move(run)};
}

bool load_program_database() {
    use_program_files_of_executable();
    return load_name_database();
}

void print_usage(std::FILE* stream) {
    std::fprintf(stream, "usage:\n");
    for (const auto& [name, command] : commands()) {
        std::fprintf(stream, "  langyue-cli %s\n", command.usage.c_str());
    }
    std::fprintf(stream, "  langyue-cli --help | --version\n");
}

}  // namespace langyue::cli

int main(int argc, char** argv) {
    using langyue::cli::commands;
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::printf("langyue-cli: the naming program's scores, charts and look-ups in the terminal.\n");
        langyue::cli::print_usage(stdout);
        return 0;
    }
    if (first == "--version") {
        std::printf("langyue-cli %s\n", LANGYUE_VERSION);
        return 0;
    }
    if (commands().find(first) == commands().end()) {
        langyue::cli::print_usage(stderr);
        return 2;
    }
    return commands()[first].run(std::vector<std::string>(argv + 2, argv + argc));
}
