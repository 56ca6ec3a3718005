// langyue-cli poems search TEXT [--collection NAME] [--limit N]
// The texts of the classic collections whose title, poet or text holds TEXT, most famous
// first, one a line: collection, poet, title and first line, separated by TAB (UTF-8).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/program_paths.h"
#include "cli/command_registry.h"
#include "db/classics_library.h"
#include "generation/names_from_lines.h"
#include "text/gbk.h"

namespace langyue::cli {
namespace {

const char* const kUsage = "poems search TEXT [--collection NAME] [--limit N]";

int usage_error(const std::string& why) {
    std::fprintf(stderr, "%s\nusage: langyue-cli %s\n", why.c_str(), kUsage);
    return 2;
}

int run_poems(const std::vector<std::string>& args) {
    if (args.size() < 2 || args[0] != "search") return usage_error("expected: poems search TEXT");
    std::string collection;
    size_t limit = 50;
    for (size_t i = 2; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) return usage_error("missing value of " + args[i]);
        if (args[i] == "--collection") {
            collection = args[i + 1];
        } else if (args[i] == "--limit") {
            limit = std::strtoul(args[i + 1].c_str(), nullptr, 10);
            if (limit == 0) return usage_error("--limit takes a positive number");
        } else {
            return usage_error("unknown option: " + args[i]);
        }
    }
    use_program_files_of_executable();
    const ClassicsLibrary& library = classics_library();
    if (!library.is_open()) {
        std::fprintf(stderr, "langyue-cli poems: cannot open classics.db\n");
        return 2;
    }
    const std::string collection_gbk = utf8_to_gbk(collection);
    if (!collection.empty()) {
        const auto names = library.collections();
        if (std::find(names.begin(), names.end(), collection_gbk) == names.end()) {
            std::string known;
            for (const auto& name : names) known += " " + gbk_to_utf8(name);
            return usage_error("unknown collection: " + collection + " (known:" + known + ")");
        }
    }
    for (const ClassicPoem& poem : library.search(utf8_to_gbk(args[1]), collection_gbk, limit)) {
        const auto lines = text_lines(poem.content);
        const std::string row = poem.collection + "\t" + poem.poet + "\t" + poem.title + "\t" +
                                (lines.empty() ? std::string() : lines.front()) + "\n";
        std::fputs(gbk_to_utf8(row).c_str(), stdout);
    }
    return 0;
}

const CommandRegistration poems("poems", kUsage, run_poems);

}  // namespace
}  // namespace langyue::cli
