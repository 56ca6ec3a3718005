#include "cli/names_from_lines_command.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "analysis/judge_typed_name.h"
#include "analysis/name_analysis.h"
#include "analysis/report_pages.h"
#include "cli/command_registry.h"
#include "cli/terminal_text.h"
#include "db/classics_library.h"
#include "generation/line_name_judgement.h"
#include "generation/names_from_lines.h"
#include "text/gbk.h"

namespace langyue::cli {
namespace {

const char* const kUsage =
    "usage: langyue-cli generate poem --surname S --collection NAME --poem TITLE --from-lines "
    "[--sex 男|女] [--filter on|off] [--report FILE]\n";

int usage_error(const std::string& why) {
    std::fprintf(stderr, "%s\n%s", escaped_controls(why).c_str(), kUsage);
    return 2;
}

}  // namespace

bool asks_for_names_from_lines(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--from-lines") != args.end();
}

int generate_names_from_lines(const std::vector<std::string>& args) {
    std::map<std::string, std::string> options;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--from-lines") continue;
        if (args[i] != "--surname" && args[i] != "--collection" && args[i] != "--poem" &&
            args[i] != "--report" && args[i] != "--sex" && args[i] != "--filter") {
            return usage_error("unknown option: " + args[i]);
        }
        if (i + 1 >= args.size()) return usage_error("missing value of " + args[i]);
        options[args[i]] = args[i + 1];
        ++i;
    }
    for (const char* required : {"--surname", "--collection", "--poem"}) {
        if (!options.count(required)) return usage_error(std::string("missing ") + required);
    }
    if (options.count("--filter") && options["--filter"] != "on" && options["--filter"] != "off") {
        return usage_error("--filter takes on or off");
    }
    if (!load_program_database()) return 2;
    const ClassicsLibrary& library = classics_library();
    const auto poem = library.find_title(utf8_to_gbk(options["--collection"]),
                                         utf8_to_gbk(options["--poem"]));
    if (const std::string problem = library.problem(); !problem.empty()) {
        std::fprintf(stderr, "langyue-cli generate: %s\n", gbk_to_utf8(problem).c_str());
        return 1;
    }
    if (!poem) {
        std::fprintf(stderr, "langyue-cli generate: no text titled %s in %s\n",
                     escaped_controls(options["--poem"]).c_str(),
                     escaped_controls(options["--collection"]).c_str());
        return 1;
    }
    const std::string surname = utf8_to_gbk(options["--surname"]);
    // As in the program: the names sort by numerology and the name judgement together unless
    // 过滤不雅名字 is off.
    const bool judged = options["--filter"] != "off";
    const auto names = names_from_lines(
        poem->content, surname,
        judged ? line_name_judgement(utf8_to_gbk(options["--sex"])) : LineJudgement());
    for (const LineName& name : names) {
        const std::string row = surname + name.given + "\t" + std::to_string(name.rank_score()) +
                                "\t" + source_citation(poem->source, name.line) + "\n";
        std::fputs(gbk_to_utf8(row).c_str(), stdout);
    }
    if (options.count("--report") && !names.empty()) {
        NameAnalysis analysis;
        analyse_name(surname, names.front().given, analysis);
        analysis.judgement = judge_typed_name(surname, names.front().given);
        const std::string page = fill_name_report(
            analysis, source_citation(poem->source, names.front().line));
        if (const FileWriteOutcome written = write_gbk_file(options["--report"], page); !written) {
            std::fprintf(stderr, "langyue-cli generate: %s\n",
                         gbk_to_utf8(written.message).c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace langyue::cli
