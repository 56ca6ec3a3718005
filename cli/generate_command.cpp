// langyue-cli generate high|super|classic|poem|combo|nick|english --surname S [--sex 男|女]
//     [--length 1|2] [--second C | --third C] [--second-place E] [--third-place E] [--must E]
//     [--forbid E] [--seed N] [--chars TEXT] [--style AA|小A|A儿|阿A]
//     [--given TEXT --gender 男性化|女性化|中性化 [--min N] [--max N]] [--filter on|off]
// poem takes the ticked poem characters (or, with --from-lines, names from the lines of a
// classic text: see names_from_lines_command.h) and combo the typed text through --chars; nick takes
// its pattern through --style (AA by default); english prints the English list instead.
// --filter off turns 过滤不雅名字 off (it is on by default, as in the program).
// Runs the same generation_run as the window and prints, once the run is complete, exactly
// the text that the mode's export would write, in UTF-8. Messages of the run go to stderr.
#include <cstdio>
#include <algorithm>
#include <map>
#include <optional>

#include "analysis/element.h"
#include "analysis/name_input.h"
#include "cli/command_registry.h"
#include "cli/terminal_text.h"
#include "cli/names_from_lines_command.h"
#include "generation/classic.h"
#include "generation/english_names.h"
#include "generation/generation_run.h"
#include "generation/recording_sink.h"
#include "text/gbk.h"
#include "text/split_characters.h"

namespace langyue::cli {
namespace {

const char* const kUsage =
    "generate high|super|classic|poem|combo|nick|english --surname S [--sex 男|女] "
    "[--length 1|2] [--second C | --third C] [--second-place E] [--third-place E] [--must E] "
    "[--forbid E] [--seed N] [--chars TEXT] [--style AA|小A|A儿|阿A] "
    "[--given TEXT --gender 男性化|女性化|中性化 [--min N] [--max N]] [--filter on|off]\n"
    "  langyue-cli generate poem --surname S --collection NAME --poem TITLE --from-lines "
    "[--sex 男|女] [--filter on|off] [--report FILE]";

// The run's messages on standard error, answered at once.
class CliSink : public RecordingSink {
public:
    MessageAnswer message(const Message& message) override {
        RecordingSink::message(message);
        std::fprintf(stderr, "%s\n", escaped_controls(gbk_to_utf8(message.text)).c_str());
        return MessageAnswer::kOk;
    }
};

int usage_error(const std::string& why) {
    std::fprintf(stderr, "%s\nusage: langyue-cli %s\n", escaped_controls(why).c_str(), kUsage);
    return 2;
}

// An option holding a name part, through the window's checks: the text as GBK, or nothing
// after the window's message (a usage error).
std::optional<std::string> checked_option(const std::string& value, NamePart part) {
    const NameInputCheck check = check_name_input(value, part);
    if (check.accepted()) return check.text;
    usage_error(gbk_to_utf8(check.error));
    return std::nullopt;
}

// Ticks the elements named in `value` (UTF-8) for one master; false for another character.
bool tick_elements(const std::string& value, ElementBoxes& boxes, ElementBoxes::Master master) {
    boxes.master_checked[master] = true;
    boxes.ticks_enabled[master] = true;
    for (const std::string& character : split_characters(utf8_to_gbk(value))) {
        const Element element = element_from_text(character);
        if (element == kNoElement) return false;
        boxes.ticked[master][static_cast<size_t>(element)] = true;
    }
    return true;
}

// The options of the poetry, combination, nickname and English modes; 0, or the exit code of
// a usage error.
int read_character_mode_options(std::map<std::string, std::string>& options,
                                GenerationInputs& inputs) {
    if (options.count("--chars")) {
        // Characters without a GBK form are left out, and said, as the window says them.
        const GbkConversion converted = utf8_to_gbk_noting_dropped(options["--chars"]);
        if (!converted.dropped.empty())
            std::fprintf(stderr, "%s\n",
                         gbk_to_utf8(dropped_characters_message(converted.dropped)).c_str());
        const std::string& text = converted.gbk;
        inputs.combination_text = text;
        inputs.poem_characters = split_characters(text);
    }
    if (options.count("--style")) {
        const std::map<std::string, NicknameStyle> styles = {
            {"AA", NicknameStyle::kDoubled},
            {"小A", NicknameStyle::kXiaoBefore},
            {"A儿", NicknameStyle::kErAfter},
            {"阿A", NicknameStyle::kABefore}};
        const auto style = styles.find(options["--style"]);
        if (style == styles.end()) return usage_error("--style takes AA, 小A, A儿 or 阿A");
        inputs.nickname_style = style->second;
    }
    if (inputs.mode != GenerationMode::kEnglish) return 0;
    if (!options.count("--given")) return usage_error("missing --given");
    const std::optional<std::string> given = checked_option(options["--given"], NamePart::kGivenName);
    if (!given) return 2;
    inputs.english.given_name = *given;
    const std::map<std::string, int> genders = {{"男性化", 1}, {"女性化", 2}, {"中性化", 3}};
    if (options.count("--gender")) {
        const auto gender = genders.find(options["--gender"]);
        if (gender == genders.end()) return usage_error("--gender takes 男性化, 女性化 or 中性化");
        inputs.english.gender = gender->second;
    }
    for (const auto& [name, bound] : {std::pair{"--min", &inputs.english.min_length},
                                      std::pair{"--max", &inputs.english.max_length}}) {
        if (!options.count(name)) continue;
        const std::string& value = options[name];
        if (value.size() != 1 || value[0] < '1' || value[0] > '9') {
            return usage_error(std::string(name) + " takes a length from 1 to 9");
        }
        *bound = value[0] - '0';
    }
    return 0;
}

// poem and combo list only names of the given characters: an empty list is no result (exit
// 1), and when the name filter is what emptied it, that is said with the way to widen it.
int empty_character_list(const GenerationInputs& inputs, RecordingSink& sink) {
    const bool poem = inputs.mode == GenerationMode::kPoetry;
    if (!poem && inputs.mode != GenerationMode::kCombination) return 0;
    const ResultList list = poem ? ResultList::kPoetry : ResultList::kCombination;
    const auto any_name = [list](RecordingSink& run) { return !run.list(list).empty(); };
    if (any_name(sink)) return 0;
    if (inputs.filter_names) {
        GenerationInputs unfiltered = inputs;
        unfiltered.filter_names = false;
        RecordingSink quiet;
        RunControl control;
        generation_run(unfiltered, quiet, control);
        if (any_name(quiet)) {
            std::fprintf(stderr, "langyue-cli generate: the name filter (过滤不雅名字) left out "
                                 "every name of these characters; --filter off lists them, or "
                                 "give more characters through --chars\n");
        }
    }
    return 1;
}

int run_generate(const std::vector<std::string>& args) {
    if (args.empty()) return usage_error("missing mode");
    if (args[0] == "poem" && asks_for_names_from_lines(args)) return generate_names_from_lines(args);
    GenerationInputs inputs;
    const std::map<std::string, GenerationMode> modes = {{"high", GenerationMode::kHighScore},
                                                         {"super", GenerationMode::kSuperLucky},
                                                         {"classic", GenerationMode::kClassic},
                                                         {"poem", GenerationMode::kPoetry},
                                                         {"combo", GenerationMode::kCombination},
                                                         {"nick", GenerationMode::kNickname},
                                                         {"english", GenerationMode::kEnglish}};
    const auto mode = modes.find(args[0]);
    if (mode == modes.end()) return usage_error("unknown mode: " + args[0]);
    inputs.mode = mode->second;
    inputs.sex = gbk("男");

    std::map<std::string, std::string> options;
    const std::vector<std::string> known = {"--surname", "--sex",         "--length",
                                            "--second",  "--third",       "--second-place",
                                            "--third-place", "--must",    "--forbid",
                                            "--seed",    "--chars",       "--style",
                                            "--given",   "--gender",      "--min",
                                            "--max",     "--filter"};
    for (size_t i = 1; i < args.size(); i += 2) {
        if (std::find(known.begin(), known.end(), args[i]) == known.end()) {
            return usage_error("unknown option: " + args[i]);
        }
        if (i + 1 >= args.size()) return usage_error("missing value of " + args[i]);
        options[args[i]] = args[i + 1];
    }
    if (!options.count("--surname")) return usage_error("missing --surname");
    const std::optional<std::string> surname = checked_option(options["--surname"], NamePart::kSurname);
    if (!surname) return 2;
    inputs.surname = *surname;
    if (options.count("--sex")) {
        if (options["--sex"] != "男" && options["--sex"] != "女") return usage_error("--sex takes 男 or 女");
        inputs.sex = utf8_to_gbk(options["--sex"]);
    }
    if (options.count("--filter")) {
        if (options["--filter"] != "on" && options["--filter"] != "off") {
            return usage_error("--filter takes on or off");
        }
        inputs.filter_names = options["--filter"] == "on";
    }
    if (options.count("--length")) {
        if (options["--length"] != "1" && options["--length"] != "2") {
            return usage_error("--length takes 1 or 2");
        }
        inputs.given_length = options["--length"] == "2" ? 2 : 1;
    }
    if (options.count("--second") && options.count("--third")) {
        return usage_error("--second and --third exclude each other");
    }
    using State = GenerationCharacterSetting::State;
    if (options.count("--second")) {
        inputs.generation_character.state = State::kSecondFixed;
        const auto character = checked_option(options["--second"], NamePart::kGenerationCharacter);
        if (!character) return 2;
        inputs.generation_character.second_character = *character;
    }
    if (options.count("--third")) {
        inputs.generation_character.state = State::kThirdFixed;
        const auto character = checked_option(options["--third"], NamePart::kGenerationCharacter);
        if (!character) return 2;
        inputs.generation_character.third_character = *character;
    }
    const std::pair<const char*, ElementBoxes::Master> element_options[] = {
        {"--second-place", ElementBoxes::kSecondPlace},
        {"--third-place", ElementBoxes::kThirdPlace},
        {"--must", ElementBoxes::kMust},
        {"--forbid", ElementBoxes::kForbidden}};
    bool any_element_option = false;
    for (const auto& [name, master] : element_options) any_element_option |= options.count(name) > 0;
    if (any_element_option) {
        inputs.element_boxes = ElementBoxes{};
        inputs.element_boxes.master_checked.fill(false);
        inputs.element_boxes.ticked[ElementBoxes::kMust].fill(false);
        for (const auto& [name, master] : element_options) {
            if (options.count(name) && !tick_elements(options[name], inputs.element_boxes, master)) {
                return usage_error(std::string(name) + " takes elements among 金木水火土");
            }
        }
        // An element both required and forbidden leaves no name at all.
        const auto& ticked = inputs.element_boxes.ticked;
        for (size_t element = 0; element < ticked[ElementBoxes::kMust].size(); ++element) {
            if (ticked[ElementBoxes::kMust][element] && ticked[ElementBoxes::kForbidden][element]) {
                return usage_error("--must and --forbid name the same element");
            }
        }
    }
    if (options.count("--seed")) {
        const std::string& seed = options["--seed"];
        const bool digits = !seed.empty() && seed.size() <= 19 &&
                            std::all_of(seed.begin(), seed.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!digits) return usage_error("--seed takes a number from 0 to 9999999999999999999");
        inputs.seed = std::stoull(seed);
    }

    if (const int error = read_character_mode_options(options, inputs)) return error;
    if ((inputs.mode == GenerationMode::kPoetry || inputs.mode == GenerationMode::kCombination) &&
        !options.count("--chars")) {
        return usage_error(args[0] + " takes its characters through --chars" +
                           (inputs.mode == GenerationMode::kPoetry ? " (or --from-lines)" : ""));
    }

    if (inputs.mode != GenerationMode::kClassic && !load_program_database()) return 2;
    // A surname outside the surname list is used as typed, and said (once the list is open).
    const std::string note = check_name_input(options["--surname"], NamePart::kSurname).note;
    if (inputs.mode != GenerationMode::kClassic && !note.empty())
        std::fprintf(stderr, "%s\n", gbk_to_utf8(note).c_str());
    CliSink sink;
    RunControl control;
    generation_run(inputs, sink, control);
    if (const int empty = empty_character_list(inputs, sink)) return empty;

    std::string text;
    const ResultList list = result_list_of(inputs.mode);
    if (list == ResultList::kEnglish) {
        text = english_list_text(sink.english_rows());
    } else if (list == ResultList::kClassic) {
        std::vector<std::string> entries;
        for (const NameRow& row : sink.list(list)) entries.push_back(row.given);
        text = classic_text(inputs.surname, entries, inputs.given_length);
    } else {
        text = result_list_export_text(sink.list(list));
    }
    const std::string utf8 = gbk_to_utf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    return 0;
}

const CommandRegistration generate("generate", kUsage, run_generate);

}  // namespace
}  // namespace langyue::cli
