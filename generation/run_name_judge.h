// The name judgement of one generation run: made at the start of a run that filters, from the
// shared knowledge of the database, for the run's surname and sex. The judge of the last run
// is kept: the next run with the same surname, sex and kind of name (the usual case: only the
// seed or the pool changed) takes it over with every character it already weighed.
#pragma once

#include <memory>
#include <string>

#include "analysis/name_judgement.h"
#include "generation/generation_inputs.h"

namespace langyue {

class RunNameJudge {
public:
    // Nothing to judge with when the inputs do not filter or the database has no name list.
    explicit RunNameJudge(const GenerationInputs& inputs);
    // Hands the judge back for the next run.
    ~RunNameJudge();
    RunNameJudge(const RunNameJudge&) = delete;
    RunNameJudge& operator=(const RunNameJudge&) = delete;

    // Null when the run does not judge.
    const NameJudge* get() const { return judge_.get(); }

    // What a kept judge was made for.
    struct Key {
        const NameKnowledge* knowledge = nullptr;
        std::string surname;  // UTF-8
        GenderLean sex = GenderLean::kNeutral;
        bool nickname = false;
        bool operator==(const Key&) const = default;
    };

private:
    std::shared_ptr<const NameKnowledge> knowledge_;
    Key key_;
    std::unique_ptr<NameJudge> judge_;
};

}  // namespace langyue
