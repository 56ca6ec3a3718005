// langyue-cli: the program's knowledge and rules from the terminal, UTF-8 in and out.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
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

// Whatever a command printed must have reached standard output: a full disk or a closed
// pipe behind it would otherwise lose the output while the exit status says all went well.
// The exit status when it did not is 1 (or the command's own failure), with the cause.
int checked_exit(int status) {
    errno = 0;
    std::cout.flush();
    const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0 || !std::cout;
    if (!failed) return status;
    const int cause = errno;
    std::fprintf(stderr, "langyue-cli: cannot write standard output: %s\n",
                 cause != 0 ? std::strerror(cause) : "write error");
    return status != 0 ? status : 1;
}

}  // namespace langyue::cli

int main(int argc, char** argv) {
    using langyue::cli::checked_exit;
    using langyue::cli::commands;
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::printf("langyue-cli: the naming program's scores, charts and look-ups in the terminal.\n");
        langyue::cli::print_usage(stdout);
        return checked_exit(0);
    }
    if (first == "--version") {
        std::printf("langyue-cli %s\n", LANGYUE_VERSION);
        return checked_exit(0);
    }
    if (commands().find(first) == commands().end()) {
        langyue::cli::print_usage(stderr);
        return 2;
    }
    return checked_exit(commands()[first].run(std::vector<std::string>(argv + 2, argv + argc)));
}
