// langyue-cli poems search TEXT [--collection NAME] [--limit N]
// The texts of the classic collections whose title, poet or text holds TEXT, most famous
// first, one a line: collection, poet, title and first line, separated by TAB (UTF-8).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/program_paths.h"
#include "cli/command_registry.h"
#include "cli/terminal_text.h"
#include "db/classics_library.h"
#include "db/classics_schema.h"
#include "generation/names_from_lines.h"
#include "text/gbk.h"

namespace langyue::cli {
namespace {

const char* const kUsage = "poems search TEXT [--collection NAME] [--limit N]";

int usage_error(const std::string& why) {
    std::fprintf(stderr, "%s\nusage: langyue-cli %s\n", escaped_controls(why).c_str(), kUsage);
    return 2;
}

// A count up to a sane bound, every character a digit: "1x" and "-1" are refused, not read
// as 1 and a huge number.
std::optional<size_t> positive_number(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    size_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<size_t>(c - '0');
    }
    if (value == 0) return std::nullopt;
    return value;
}

size_t chinese_characters(const std::string& utf8) {
    const std::string tokens = classics::index_tokens(utf8);
    return tokens.empty() ? 0 : static_cast<size_t>(std::count(tokens.begin(), tokens.end(), ' ')) + 1;
}

int classics_failure(const ClassicsLibrary& library) {
    std::fprintf(stderr, "langyue-cli poems: %s\n", gbk_to_utf8(library.problem()).c_str());
    return 1;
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
            const std::optional<size_t> number = positive_number(args[i + 1]);
            if (!number) return usage_error("--limit takes a positive number");
            limit = *number;
        } else {
            return usage_error("unknown option: " + args[i]);
        }
    }
    const size_t characters = chinese_characters(args[1]);
    if (characters == 0) {
        std::fprintf(stderr, "langyue-cli poems: the search text holds no Chinese character\n");
        return 1;
    }
    if (characters > ClassicsLibrary::kSearchCharacterLimit) {
        std::fprintf(stderr, "langyue-cli poems: only the first %zu Chinese characters are searched\n",
                     ClassicsLibrary::kSearchCharacterLimit);
    }
    use_program_files_of_executable();
    const ClassicsLibrary& library = classics_library();
    if (!library.is_open()) return classics_failure(library);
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
    // A read that ended in an error leaves the list partial: said, not passed off as whole.
    if (!library.problem().empty()) return classics_failure(library);
    return 0;
}

const CommandRegistration poems("poems", kUsage, run_poems);

}  // namespace
}  // namespace langyue::cli
