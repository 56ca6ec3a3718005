// What a generation run tells whoever watches it, as five domain events. The engine never
// touches a widget: the main window's sink posts each event to the window's thread in order
// and the window decides which pages, buttons and lists change; the command-line tool, the
// tests and the benchmarks keep their own sinks.
#pragma once

#include <cstdint>
#include <span>

#include "common/messages.h"
#include "generation/english_names.h"
#include "generation/generation_inputs.h"
#include "generation/result_list.h"

namespace langyue {

// The lists the runs fill: five lists of rated names, the classic names, the English names.
enum class ResultList { kHighScore, kSuperLucky, kPoetry, kCombination, kNickname, kClassic,
                        kEnglish };
inline constexpr int kResultListCount = 7;

// The list a run of `mode` fills.
ResultList result_list_of(GenerationMode mode);
// Whether a list is shown best first once its run is complete (the lists of rated names);
// the classic and English lists keep their listing order.
bool sorted_by_score(ResultList list);

struct RunStarted {
    GenerationMode mode = GenerationMode::kClassic;
    ResultList list = ResultList::kClassic;
    // The most names the run lists (10,000 high score, 100,000 super lucky); 0 when the run
    // finds out only as it goes.
    int capacity = 0;
};

// A batch of rows appended to the end of a list, in listing order. English rows come in
// `english`, every other list's in `names`.
struct ListedRows {
    ResultList list = ResultList::kHighScore;
    std::span<const NameRow> names;
    std::span<const EnglishNameRow> english;
};

struct RunProgress {
    int listed = 0;             // rows sent so far
    std::int64_t examined = 0;  // candidates rated so far
};

struct RunFinished {
    int listed = 0;  // rows sent in all
    bool cancelled = false;
};

class GenerationSink {
public:
    virtual ~GenerationSink() = default;

    // First of every run.
    virtual void started(const RunStarted& run) = 0;
    virtual void rows(const ListedRows& batch) = 0;
    // The counts so far, now and then while the run goes on, and always just before it stands
    // still in a pause: a sink that holds rows back shows them by then.
    virtual void progress(const RunProgress& counts) = 0;
    // Last of every run, completed or cancelled (also when cancelled in a pause).
    virtual void finished(const RunFinished& outcome) = 0;
    // A message box. The run halts until it is answered.
    virtual MessageAnswer message(const Message& message) = 0;
};

}  // namespace langyue
