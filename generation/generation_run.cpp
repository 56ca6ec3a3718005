#include "generation/generation_run.h"

#include <optional>

#include <span>

#include "analysis/character_facts.h"
#include "analysis/readings.h"
#include "generation/candidates.h"
#include "generation/classic.h"
#include "generation/english_names.h"
#include "generation/fill_result_list.h"
#include "generation/high_score.h"
#include "generation/poetry_modes.h"
#include "generation/run_name_judge.h"
#include "generation/pools.h"
#include "generation/shuffle.h"
#include "generation/super_lucky.h"
#include "text/gbk.h"
#include "text/split_characters.h"

namespace langyue {
namespace {

// Passes events on only while the run is not cancelled, so that a cancelled run makes no
// further change even between two yield points; counts what it passed, for the closing event.
class GuardedSink : public GenerationSink {
public:
    GuardedSink(GenerationSink& sink, const RunControl& control) : sink_(sink), control_(control) {}

    void started(const RunStarted& run) override {
        if (live()) sink_.started(run);
    }
    void rows(const ListedRows& batch) override {
        if (!live()) return;
        listed_ += static_cast<int>(batch.names.size() + batch.english.size());
        sink_.rows(batch);
    }
    void progress(const RunProgress& counts) override {
        last_ = counts;
        if (live()) sink_.progress(counts);
    }
    void finished(const RunFinished& outcome) override { sink_.finished(outcome); }
    MessageAnswer message(const Message& message) override {
        return live() ? sink_.message(message) : MessageAnswer::kCancel;
    }

    // The last counts again (before a pause); the rows counted here, whatever the run said.
    void repeat_progress() {
        if (live()) sink_.progress({listed_, last_.examined});
    }
    int listed() const { return listed_; }

private:
    bool live() const { return !control_.cancelled(); }
    GenerationSink& sink_;
    const RunControl& control_;
    int listed_ = 0;
    RunProgress last_;
};

// The state of one run that its steps share.
struct Run {
    const GenerationInputs& inputs;
    GenerationSink& sink;
    YieldPoint& yield;

    void show(const std::string& text, MessageIcon icon) {
        sink.message({text, gbk("提示"), icon, MessageButtons::kOk});
        yield();
    }
};

// The character cache: one entry per pool character in pool order, then the surname's characters,
// then the fixed generation character when there is one; a yield after each character.
void fill_cache(Run& run, CharacterCache& cache, const std::vector<std::string>& pool,
                const std::string* fixed_character) {
    for (const std::string& character : pool) {
        cache.add_characters({character});
        run.yield();
    }
    for (const std::string& character : split_characters(run.inputs.surname)) {
        cache.add_characters({character});
        run.yield();
    }
    if (fixed_character != nullptr) {
        cache.add_characters({*fixed_character});
        run.yield();
    }
}

void run_high_score(Run& run) {
    const GenerationInputs& in = run.inputs;
    const std::vector<std::string> pool = high_score_pool(in.sex, in.given_length, in.seed);

    using State = GenerationCharacterSetting::State;
    const GenerationCharacterSetting& setting = in.generation_character;
    const std::string* fixed = nullptr;
    if (in.given_length == 2 && setting.state == State::kSecondFixed)
        fixed = &setting.second_character;
    if (in.given_length == 2 && setting.state == State::kThirdFixed)
        fixed = &setting.third_character;
    if (in.given_length != 2) run.show(one_character_message(), MessageIcon::kInformation);
    CharacterCache cache;
    fill_cache(run, cache, pool, fixed);

    const CandidateList candidates =
        build_pair_candidates(pool, usable_characters(cache, pool.size()), in.given_length, setting,
                              [&run] { run.yield(); });

    VerdictMemo verdicts;
    verdicts.load();
    ListingPlan plan;
    plan.list = ResultList::kHighScore;
    plan.capacity = kHighScoreCapacity;
    plan.threshold = high_score_threshold(in.given_length, setting);
    if (in.given_length == 2 && setting.is_set()) {
        run.show(generation_character_message(), MessageIcon::kWarning);
    }
    const RunNameJudge judge(in);
    plan.judge = judge.get();
    fill_result_list(plan, in.surname, candidates, cache, verdicts, run.sink, run.yield);
}

void run_super_lucky(Run& run) {
    const GenerationInputs& in = run.inputs;
    std::vector<std::string> pool = character_pool_for_sex(in.sex);
    shuffle_entries(pool, in.seed);
    CharacterCache cache;
    fill_cache(run, cache, pool, nullptr);

    const CandidateList candidates =
        build_super_lucky_candidates(pool, cache, usable_characters(cache, pool.size()),
                                     in.element_boxes, [&run] { run.yield(); });

    VerdictMemo verdicts;
    verdicts.load();
    ListingPlan plan;
    plan.list = ResultList::kSuperLucky;
    plan.capacity = kSuperLuckyCapacity;
    plan.threshold = super_lucky_threshold(in.surname, cache);
    const RunNameJudge judge(in);
    plan.judge = judge.get();
    fill_result_list(plan, in.surname, candidates, cache, verdicts, run.sink, run.yield);
}

// The 辈分 character of a two-character classic name: its place in the given name (0 or 1)
// and the character (GBK); none when the setting is off or the names have one character.
struct ClassicFixedCharacter {
    size_t position = 0;
    std::string character;
};

std::optional<ClassicFixedCharacter> classic_fixed_character(const GenerationInputs& in) {
    using State = GenerationCharacterSetting::State;
    const GenerationCharacterSetting& setting = in.generation_character;
    if (in.given_length != 2 || !setting.is_set()) return std::nullopt;
    if (setting.state == State::kSecondFixed) return ClassicFixedCharacter{0, setting.second_character};
    return ClassicFixedCharacter{1, setting.third_character};
}

// Classic mode: the shuffled entries behind the surname, one row each. The rows carry the
// name only: the classic run reads no character table, so strokes, grids and score stay 0.
void run_classic(Run& run) {
    const GenerationInputs& in = run.inputs;
    std::vector<std::string> entries = classic_entries(in.sex, in.given_length);
    // The 辈分 character keeps only the names that hold it in its place; where the lists
    // have none, that is said rather than a list that ignores it.
    if (const std::optional<ClassicFixedCharacter> fixed = classic_fixed_character(in)) {
        std::erase_if(entries, [&fixed](const std::string& entry) {
            const std::vector<std::string> characters = split_characters(entry);
            return characters.size() != 2 || characters[fixed->position] != fixed->character;
        });
        if (entries.empty()) {
            run.show(gbk("经典名字里没有") + (fixed->position == 0 ? gbk("第二个字") : gbk("第三个字")) +
                         gbk("是“") + fixed->character +
                         gbk("”的名字，请换用高分、超吉、诗词或组合起名，它们都按辈分字取名"),
                     MessageIcon::kInformation);
            return;
        }
    }
    shuffle_entries(entries, in.seed);
    NameRow row;
    row.surname = in.surname;
    int listed = 0;
    for (std::string& entry : entries) {
        row.given = std::move(entry);
        run.sink.rows({ResultList::kClassic, std::span(&row, 1), {}});
        run.sink.progress({++listed, listed});
        run.yield();
    }
}

// English mode: the list is filled here and no pool is built.
void run_english(Run& run) {
    int listed = 0;
    list_english_names(run.inputs.english, [&run, &listed](const EnglishNameRow& row) {
        run.sink.rows({ResultList::kEnglish, {}, std::span(&row, 1)});
        run.sink.progress({++listed, listed});
        run.yield();
    });
    // An empty list says why rather than leave the user guessing.
    if (listed == 0) run.show(no_english_names_message(), MessageIcon::kInformation);
}

// The most names a run of `mode` lists; 0 when it finds out only as it goes.
int run_capacity(GenerationMode mode) {
    switch (mode) {
        case GenerationMode::kHighScore:
            return kHighScoreCapacity;
        case GenerationMode::kSuperLucky:
            return kSuperLuckyCapacity;
        default:
            return 0;
    }
}

}  // namespace

const std::string& no_english_names_message() {
    static const std::string text =
        gbk("没有符合条件的英文名，请换一种风格或放宽字母个数的范围");
    return text;
}

const std::string& missing_surname_message() {
    static const std::string text = gbk("请输入姓氏");
    return text;
}

void generation_run(const GenerationInputs& inputs, GenerationSink& target, RunControl& control) {
    GuardedSink sink(target, control);
    YieldPoint yield(control, [&sink] { sink.repeat_progress(); });
    Run run{inputs, sink, yield};
    try {
        sink.started({inputs.mode, result_list_of(inputs.mode), run_capacity(inputs.mode)});
        if (inputs.surname.empty()) {
            run.show(missing_surname_message(), MessageIcon::kNone);
        } else {
            switch (inputs.mode) {
                case GenerationMode::kHighScore:
                    run_high_score(run);
                    break;
                case GenerationMode::kClassic:
                    run_classic(run);
                    break;
                case GenerationMode::kSuperLucky:
                    run_super_lucky(run);
                    break;
                case GenerationMode::kPoetry:
                case GenerationMode::kCombination:
                case GenerationMode::kNickname:
                    run_character_mode(inputs, sink, yield);
                    break;
                case GenerationMode::kEnglish:
                    run_english(run);
                    break;
            }
        }
    } catch (const RunCancelled&) {
    }
    sink.finished({sink.listed(), control.cancelled()});
}

}  // namespace langyue
