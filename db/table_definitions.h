// The ten tables of the name database: names and columns in their binding order. The copy
// from the file is positional; the program reads the tables through the readers beside this
// file (character_table.h and the others), which name their columns.
#pragma once

#include <string>
#include <vector>

#include "db/name_database.h"

namespace langyue {

struct TableDef {
    std::string name;  // GBK, e.g. "LM_CNWord"
    std::vector<FieldDef> fields;
};

// The tables in load order: LM_CNWord, LM_三才配置, LM_八一灵动数, LM_EName, LM_Poet,
// LM_全唐诗, LM_育儿百科, LM_算命风水, LM_百家姓, LM_姓氏读音. Converted to GBK once.
const std::vector<TableDef>& name_tables();

// The tables of the name judgement, beside the nine: 名字用字 (each pool and list character's
// fitness for a given name, gender lean and reading in names), 忌讳词语 (words a name must not
// form or sound like) and 字对 (two characters that stand together in the poems or the phrase
// list, with how often). Loaded after the nine; a file that lacks them loads them empty.
const std::vector<TableDef>& judgement_tables();
// The nine and then the judgement tables: what the builder writes and the loader copies.
const std::vector<TableDef>& all_tables();

namespace name_character {
enum Column { kCharacter, kFitness, kGender, kReading, kNote };
}
namespace avoid_word {
enum Column { kWord, kReading, kCategory, kNote };
}
namespace character_pair {
enum Column { kPair, kCount };
}

// Column positions of the character table, for the builder and the checks of a built file.
namespace cnword {
enum Column {
    kId, kCode, kCharacter, kSimplified, kTraditional, kSimplifiedStrokes, kTraditionalStrokes,
    kPinyin1, kPinyin2, kInitial, kFinal, kRadical, kElement, kWubi, kBasicMeaning,
    kDetailedMeaning
};
}  // namespace cnword

}  // namespace langyue
