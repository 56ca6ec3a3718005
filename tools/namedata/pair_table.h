// LM_字对: which two name characters stand together in the poems and in the phrase list, and
// how often. The name judgement reads it as evidence that a given name means something as a
// pair (明月, 清风) rather than two characters side by side by chance.
#pragma once

#include <string>
#include <vector>

#include "tools/namedata/chinese_convert.h"

namespace namedata {

using Rows = std::vector<std::vector<std::string>>;

// The characters of every pool and name list in `pool_dir` (its *.txt files).
std::u32string pool_characters(const std::string& pool_dir, std::string& error);

// Rows (字对, 次数) over the pool characters, sorted by pair: each time two of them stand next
// to each other in a poem counts 1, a two-character word of the phrase list adds 3.
// `poem_contents` are the poems' texts (simplified); `phrase_list` is rime's luna_pinyin table
// (traditional, converted here). Poem pairs seen less than five times, or not far more often
// than chance, are left out, unless the phrase list holds the pair as a word and the poems use
// it often (春风, 朗月: ten times and three times what chance gives). A character doubled
// (依依, 青青, 乐乐) is a pair like any other: nicknames read it. `nickname_doubles` are the
// rows of the reviewed nickname_doubles.tsv (叠字 宜忌 说明): a 宜 double the sources lack
// (沐沐, 睿睿) counts as a phrase-list word, a 忌 double they hold (刚刚, 觉觉) is left out.
bool build_pair_rows(const std::u32string& pool, const std::vector<std::string>& poem_contents,
                     const std::string& phrase_list, const ChineseConvert& convert,
                     const Rows& nickname_doubles, Rows& rows, std::string& error);

}  // namespace namedata
