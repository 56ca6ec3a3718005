#include "generation/line_name_judgement.h"

#include <memory>

#include "analysis/name_judgement.h"
#include "db/name_database.h"
#include "text/gbk.h"

namespace langyue {

LineJudgement line_name_judgement(const std::string& sex_text) {
    const std::string sex_utf8 = gbk_to_utf8(sex_text);
    const GenderLean sex = sex_utf8 == "男"   ? GenderLean::kMale
                           : sex_utf8 == "女" ? GenderLean::kFemale
                                              : GenderLean::kNeutral;
    auto knowledge = shared_name_knowledge(name_database());
    if (knowledge->listed_characters() == 0) return {};
    // One judge per surname, kept between calls: a text gives hundreds of pairs after one
    // surname, and the judge weighs each character once.
    struct State {
        std::shared_ptr<const NameKnowledge> knowledge;
        std::string surname;
        std::unique_ptr<NameJudge> judge;
    };
    auto state = std::make_shared<State>();
    state->knowledge = std::move(knowledge);
    return [state, sex](const std::string& surname, const std::string& given) {
        if (!state->judge || state->surname != surname) {
            state->surname = surname;
            state->judge = std::make_unique<NameJudge>(*state->knowledge, gbk_to_utf8(surname),
                                                       JudgeOptions{sex, false});
        }
        return state->judge->quality(utf8_characters(gbk_to_utf8(given)));
    };
}

}  // namespace langyue
