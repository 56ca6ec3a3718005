// The name judgement of one name a user typed or opened, from the program's database: what
// the name report and the scoring page show beside the numerology.
#pragma once

#include <optional>
#include <string>

#include "analysis/name_judgement.h"

namespace langyue {

// Judges `given` after `surname` (both GBK) as a given name, or as a nickname (李念念 from
// the nickname list, where doubling is the point). Nothing when the database has no name list
// to judge by (a report then shows no judgement at all).
std::optional<NameJudgement> judge_typed_name(const std::string& surname,
                                              const std::string& given,
                                              GenderLean sex = GenderLean::kNeutral,
                                              bool nickname = false);

}  // namespace langyue
