// langyue-cli score <surname> <given> [--report FILE]
// langyue-cli score - [--report FILE]      pairs "<surname> <given>" from standard input
// Exit 0 when every name was scored, 1 when a name was refused or the report could not be
// written (the reason on standard error), 2 for a usage error or a missing database.
//
// One tab-separated line per name: full name, simplified total, 总格, element string, the five
// grids (天格,人格,地格,总格,外格), the three-talent pattern, the score as shown, and the six
// verdicts (heaven, person, earth, total, outer, three talents).
#include <cstdio>

#include "analysis/judge_typed_name.h"
#include "analysis/name_analysis.h"
#include "analysis/name_input.h"
#include "analysis/report_pages.h"
#include "cli/command_registry.h"
#include "cli/name_lines.h"
#include "cli/terminal_text.h"
#include "text/gbk.h"

namespace langyue::cli {
namespace {

std::string join(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) text += (i ? separator : "") + parts[i];
    return text;
}

std::string score_line(const std::string& surname, const std::string& given,
                       const NameAnalysis& analysis, int score) {
    const FiveGrids& g = analysis.grids;
    std::vector<std::string> verdicts;
    for (const auto& verdict : analysis.verdicts) verdicts.push_back(gbk_to_utf8(verdict));
    return join({gbk_to_utf8(surname + given), std::to_string(analysis.simplified_total),
                 std::to_string(g.total), gbk_to_utf8(analysis.element_string),
                 join({std::to_string(g.heaven), std::to_string(g.person),
                       std::to_string(g.earth), std::to_string(g.total),
                       std::to_string(g.outer)},
                      ","),
                 gbk_to_utf8(analysis.pattern), std::to_string(score), join(verdicts, ",")},
                "\t");
}

// Writes a GBK message to standard error as UTF-8, one line.
void complain(const std::string& message_gbk) {
    std::fprintf(stderr, "langyue-cli score: %s\n", escaped_controls(gbk_to_utf8(message_gbk)).c_str());
}

// Scores one name; false, with the window's message on standard error, when the shared name
// checks refuse a part (empty, not Chinese, too long, no GBK form). A surname outside the
// surname list is scored, and noted on standard error.
bool score_one(const std::string& surname_utf8, const std::string& given_utf8,
               NameAnalysis& analysis) {
    const NameInputCheck surname = check_name_input(surname_utf8, NamePart::kSurname);
    if (!surname.accepted()) return complain(surname.error), false;
    const NameInputCheck given = check_name_input(given_utf8, NamePart::kGivenName);
    if (!given.accepted()) return complain(given.error), false;
    if (!surname.note.empty()) complain(surname.note);
    const int score = analyse_name(surname.text, given.text, analysis);
    std::printf("%s\n", score_line(surname.text, given.text, analysis, score).c_str());
    return true;
}

int run_score(const std::vector<std::string>& args) {
    std::vector<std::string> words;
    std::string report;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--report" && i + 1 < args.size()) {
            report = args[++i];
        } else {
            words.push_back(args[i]);
        }
    }
    const bool batch = words.size() == 1 && words[0] == "-";
    if (!batch && words.size() != 2) {
        std::fprintf(stderr, "usage: langyue-cli score <surname> <given> [--report FILE]\n"
                             "       langyue-cli score - [--report FILE]\n");
        return 2;
    }
    if (!load_program_database()) return 2;

    NameAnalysis analysis;
    bool all_scored = true;
    bool any_scored = false;
    if (batch) {
        const NameLinesOutcome outcome =
            each_name_line("score", [&](const std::string& surname, const std::string& given) {
                return score_one(surname, given, analysis);
            });
        all_scored = outcome.all_taken;
        any_scored = outcome.any_taken;
    } else {
        all_scored = any_scored = score_one(words[0], words[1], analysis);
    }
    std::fflush(stdout);
    if (!report.empty() && any_scored) {
        // The report of the last name scored shows its judgement as the window's report does.
        std::string surname, given;
        for (const auto& character : analysis.surname_characters) surname += character;
        for (const auto& character : analysis.given_characters) given += character;
        analysis.judgement = judge_typed_name(surname, given);
    }
    if (!report.empty() && any_scored) {
        if (const FileWriteOutcome written = write_gbk_file(report, fill_name_report(analysis));
            !written) {
            complain(written.message);
            return 1;
        }
    }
    return all_scored ? 0 : 1;  // a refused name is the user's input, not a usage error
}

const CommandRegistration score("score", "score <surname> <given> | score - [--report FILE]",
                                run_score);

}  // namespace
}  // namespace langyue::cli
