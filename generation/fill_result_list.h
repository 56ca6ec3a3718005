// fill_result_list: rates the candidates of a run and sends those that reach the mode's
// threshold to the sink as typed rows, in listing order.
#pragma once

#include <string>

#include "generation/generation_sink.h"

namespace langyue {

class CharacterCache;
class NameJudge;
class VerdictMemo;
class YieldPoint;
struct CandidateList;

struct ListingPlan {
    ResultList list = ResultList::kHighScore;
    int threshold = 0;
    int capacity = 0;
    // With a judge, names it rates below kMinimumNameQuality are left out, and among names of
    // equal score the better names come first, their leading characters taking turns.
    const NameJudge* judge = nullptr;
};

// The lowest quality a listed name may have when the judge filters (可用 and better).
inline constexpr int kMinimumNameQuality = 60;

// Each candidate in order: skipped when it contains the surname (text containment) or scores
// below the threshold, otherwise sent as the list's next row, until `capacity` names are
// listed; the counts go to the sink's progress now and then. Returns the names listed. The
// list is put best first by whoever shows it, once the run is complete (sorted_by_score).
// With a judge, every candidate is first rated and judged, and then the best `capacity` of
// them are sent in the order described above (see order_judged_names).
int fill_result_list(const ListingPlan& plan, const std::string& surname,
                     const CandidateList& candidates, const CharacterCache& cache,
                     const VerdictMemo& verdicts, GenerationSink& sink, YieldPoint& yield);

}  // namespace langyue
