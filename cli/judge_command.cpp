// langyue-cli judge <surname> <given> [--sex 男|女]
// langyue-cli judge - [--sex 男|女]      pairs "<surname> <given>" from standard input
//
// One tab-separated line per name: full name, quality (0-100), verdict (宜名, 可用, 慎用,
// 不宜), the reasons joined by "；". Exit codes as `score`: 0 when every name was judged,
// 2 otherwise or on wrong use.
#include <cstdio>
#include <iostream>
#include <sstream>

#include "analysis/name_judgement.h"
#include "cli/command_registry.h"
#include "db/name_database.h"
#include "text/gbk.h"

namespace langyue::cli {
namespace {

bool has_gbk_characters(const std::string& utf8) {
    return !utf8.empty() && !utf8_to_gbk(utf8).empty();
}

bool judge_one(const NameKnowledge& knowledge, const JudgeOptions& options,
               const std::string& surname, const std::string& given) {
    if (!has_gbk_characters(surname) || !has_gbk_characters(given)) {
        std::fprintf(stderr, "langyue-cli judge: surname and given name must not be empty: '%s' '%s'\n",
                     surname.c_str(), given.c_str());
        return false;
    }
    const NameJudgement judgement =
        NameJudge(knowledge, surname, options).judge(utf8_characters(given));
    std::printf("%s%s\t%d\t%s\t%s\n", surname.c_str(), given.c_str(), judgement.quality,
                verdict_text(judgement.verdict), joined_reasons(judgement).c_str());
    return true;
}

int run_judge(const std::vector<std::string>& args) {
    std::vector<std::string> words;
    JudgeOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--sex" && i + 1 < args.size()) {
            const std::string sex = args[++i];
            options.sex = sex == "男" ? GenderLean::kMale
                          : sex == "女" ? GenderLean::kFemale
                                        : GenderLean::kNeutral;
        } else {
            words.push_back(args[i]);
        }
    }
    const bool batch = words.size() == 1 && words[0] == "-";
    if (!batch && words.size() != 2) {
        std::fprintf(stderr, "usage: langyue-cli judge <surname> <given> [--sex 男|女]\n"
                             "       langyue-cli judge - [--sex 男|女]\n");
        return 2;
    }
    if (!load_program_database()) return 2;
    const std::shared_ptr<const NameKnowledge> shared = shared_name_knowledge(name_database());
    const NameKnowledge& knowledge = *shared;

    bool all_judged = true;
    if (batch) {
        std::string line;
        while (std::getline(std::cin, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.find_first_not_of(" \t") == std::string::npos) continue;
            std::istringstream fields(line);
            std::string surname, given, extra;
            fields >> surname >> given;
            const bool ok = !(fields >> extra) && judge_one(knowledge, options, surname, given);
            if (!ok && !extra.empty()) {
                std::fprintf(stderr, "langyue-cli judge: expected '<surname> <given>': %s\n",
                             line.c_str());
            }
            all_judged = all_judged && ok;
        }
    } else {
        all_judged = judge_one(knowledge, options, words[0], words[1]);
    }
    std::fflush(stdout);
    return all_judged ? 0 : 2;
}

const CommandRegistration judge("judge", "judge <surname> <given> | judge - [--sex 男|女]",
                                run_judge);

}  // namespace
}  // namespace langyue::cli
