// The name judgement of one generation run: made once at the start of a run that filters,
// from the shared knowledge of the database, for the run's surname and sex.
#pragma once

#include <memory>
#include <optional>

#include "analysis/name_judgement.h"
#include "generation/generation_inputs.h"

namespace langyue {

class RunNameJudge {
public:
    // Nothing to judge with when the inputs do not filter or the database has no name list.
    explicit RunNameJudge(const GenerationInputs& inputs);
    // Null when the run does not judge.
    const NameJudge* get() const { return judge_ ? &*judge_ : nullptr; }

private:
    std::shared_ptr<const NameKnowledge> knowledge_;
    std::optional<NameJudge> judge_;
};

}  // namespace langyue
