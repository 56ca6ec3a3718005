#include "generation/run_name_judge.h"

#include "db/name_database.h"
#include "text/gbk.h"

namespace langyue {

RunNameJudge::RunNameJudge(const GenerationInputs& inputs) {
    if (!inputs.filter_names) return;
    knowledge_ = shared_name_knowledge(name_database());
    // A database without the judgement's tables has nothing to judge by.
    if (knowledge_->listed_characters() == 0) return;
    JudgeOptions options;
    const std::string sex = gbk_to_utf8(inputs.sex);
    options.sex = sex == "男" ? GenderLean::kMale : sex == "女" ? GenderLean::kFemale
                                                              : GenderLean::kNeutral;
    options.nickname = inputs.mode == GenerationMode::kNickname;
    judge_.emplace(*knowledge_, gbk_to_utf8(inputs.surname), options);
}

}  // namespace langyue
