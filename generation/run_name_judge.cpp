#include "generation/run_name_judge.h"

#include <mutex>

#include "db/name_database.h"
#include "text/gbk.h"

namespace langyue {
namespace {

// The judge of the last run, with what it was made for. A run takes it out (so no two runs
// share one) and puts it back at its end. The knowledge it points into is kept alive with it.
struct KeptJudge {
    std::mutex mutex;
    RunNameJudge::Key key;
    std::shared_ptr<const NameKnowledge> knowledge;
    std::unique_ptr<NameJudge> judge;
};

KeptJudge& kept_judge() {
    static KeptJudge kept;
    return kept;
}

}  // namespace

RunNameJudge::RunNameJudge(const GenerationInputs& inputs) {
    if (!inputs.filter_names) return;
    knowledge_ = shared_name_knowledge(name_database());
    // A database without the judgement's tables has nothing to judge by.
    if (knowledge_->listed_characters() == 0) return;
    const std::string sex = gbk_to_utf8(inputs.sex);
    key_.knowledge = knowledge_.get();
    key_.surname = gbk_to_utf8(inputs.surname);
    key_.sex = sex == "男" ? GenderLean::kMale : sex == "女" ? GenderLean::kFemale
                                                           : GenderLean::kNeutral;
    key_.nickname = inputs.mode == GenerationMode::kNickname;
    {
        KeptJudge& kept = kept_judge();
        std::lock_guard lock(kept.mutex);
        if (kept.judge && kept.key == key_) {
            judge_ = std::move(kept.judge);
            return;
        }
    }
    judge_ = std::make_unique<NameJudge>(*knowledge_, key_.surname,
                                         JudgeOptions{key_.sex, key_.nickname});
}

RunNameJudge::~RunNameJudge() {
    if (!judge_) return;
    KeptJudge& kept = kept_judge();
    std::lock_guard lock(kept.mutex);
    kept.key = key_;
    kept.knowledge = knowledge_;
    kept.judge = std::move(judge_);
}

}  // namespace langyue
