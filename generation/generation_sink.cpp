#include "generation/generation_sink.h"

namespace langyue {

ResultList result_list_of(GenerationMode mode) {
    switch (mode) {
        case GenerationMode::kClassic:
            return ResultList::kClassic;
        case GenerationMode::kHighScore:
            return ResultList::kHighScore;
        case GenerationMode::kSuperLucky:
            return ResultList::kSuperLucky;
        case GenerationMode::kPoetry:
            return ResultList::kPoetry;
        case GenerationMode::kCombination:
            return ResultList::kCombination;
        case GenerationMode::kNickname:
            return ResultList::kNickname;
        case GenerationMode::kEnglish:
            return ResultList::kEnglish;
    }
    return ResultList::kClassic;
}

bool sorted_by_score(ResultList list) {
    return list != ResultList::kClassic && list != ResultList::kEnglish;
}

}  // namespace langyue
