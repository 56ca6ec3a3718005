#include "analysis/judge_typed_name.h"

#include "db/name_database.h"
#include "text/gbk.h"

namespace langyue {

std::optional<NameJudgement> judge_typed_name(const std::string& surname,
                                              const std::string& given, GenderLean sex,
                                              bool nickname) {
    const std::shared_ptr<const NameKnowledge> knowledge = shared_name_knowledge(name_database());
    if (knowledge->listed_characters() == 0) return std::nullopt;
    const NameJudge judge(*knowledge, gbk_to_utf8(surname), {sex, nickname});
    return judge.judge(utf8_characters(gbk_to_utf8(given)));
}

}  // namespace langyue
