// langyue-cli judge <surname> <given> [--sex 男|女]
// langyue-cli judge - [--sex 男|女]      pairs "<surname> <given>" from standard input
//
// One tab-separated line per name: full name, quality (0-100), verdict (宜名, 可用, 慎用,
// 不宜), the reasons joined by "；". Exit codes as `score`: 0 when every name was judged, 1
// when a name was refused (the name checks' message on standard error), 2 on wrong use or a
// missing database.
#include <cstdio>

#include "analysis/name_input.h"
#include "analysis/name_judgement.h"
#include "cli/command_registry.h"
#include "cli/name_lines.h"
#include "cli/terminal_text.h"
#include "db/name_database.h"
#include "text/gbk.h"

namespace langyue::cli {
namespace {

// Writes a GBK message to standard error as UTF-8, one line.
void complain(const std::string& message_gbk) {
    std::fprintf(stderr, "langyue-cli judge: %s\n", escaped_controls(gbk_to_utf8(message_gbk)).c_str());
}

// Judges one name; false, with the window's message on standard error, when the shared name
// checks refuse a part, as `score` refuses it.
bool judge_one(const NameKnowledge& knowledge, const JudgeOptions& options,
               const std::string& surname_utf8, const std::string& given_utf8) {
    const NameInputCheck surname = check_name_input(surname_utf8, NamePart::kSurname);
    if (!surname.accepted()) return complain(surname.error), false;
    const NameInputCheck given = check_name_input(given_utf8, NamePart::kGivenName);
    if (!given.accepted()) return complain(given.error), false;
    if (!surname.note.empty()) complain(surname.note);
    const std::string surname_text = gbk_to_utf8(surname.text);
    const std::string given_text = gbk_to_utf8(given.text);
    const NameJudgement judgement =
        NameJudge(knowledge, surname_text, options).judge(utf8_characters(given_text));
    std::printf("%s%s\t%d\t%s\t%s\n", surname_text.c_str(), given_text.c_str(), judgement.quality,
                verdict_text(judgement.verdict), joined_reasons(judgement).c_str());
    return true;
}

int usage() {
    std::fprintf(stderr, "usage: langyue-cli judge <surname> <given> [--sex 男|女]\n"
                         "       langyue-cli judge - [--sex 男|女]\n");
    return 2;
}

int run_judge(const std::vector<std::string>& args) {
    std::vector<std::string> words;
    JudgeOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--sex") {
            const std::string sex = i + 1 < args.size() ? args[++i] : std::string();
            if (sex != "男" && sex != "女") {
                std::fprintf(stderr, "langyue-cli judge: --sex takes 男 or 女\n");
                return usage();
            }
            options.sex = sex == "男" ? GenderLean::kMale : GenderLean::kFemale;
        } else {
            words.push_back(args[i]);
        }
    }
    const bool batch = words.size() == 1 && words[0] == "-";
    if (!batch && words.size() != 2) return usage();
    if (!load_program_database()) return 2;
    const std::shared_ptr<const NameKnowledge> shared = shared_name_knowledge(name_database());
    const NameKnowledge& knowledge = *shared;

    bool all_judged = true;
    if (batch) {
        all_judged = each_name_line("judge", [&](const std::string& surname, const std::string& given) {
                         return judge_one(knowledge, options, surname, given);
                     }).all_taken;
    } else {
        all_judged = judge_one(knowledge, options, words[0], words[1]);
    }
    std::fflush(stdout);
    return all_judged ? 0 : 1;  // a refused name is the user's input, not a usage error
}

const CommandRegistration judge("judge", "judge <surname> <given> | judge - [--sex 男|女]",
                                run_judge);

}  // namespace
}  // namespace langyue::cli
