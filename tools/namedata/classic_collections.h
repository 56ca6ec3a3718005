// The collections of classical texts read from the npm package chinese-poetry (its dist
// folder): 诗经, 楚辞, 唐诗, 宋词, 宋诗, 论语 and 四书五经 (大学, 中庸, 孟子), each text in
// simplified characters, and ordered by fame where the package's rank/ files know it.
#pragma once

#include <string>
#include <vector>

#include "tools/namedata/chinese_convert.h"

namespace namedata {

// One text of a collection (UTF-8, simplified, every field with a GBK form).
struct ClassicText {
    std::string collection;  // 诗经, 楚辞, 唐诗 …
    std::string group;       // the poet, or the part of a book without one (国风·周南, 孟子)
    std::string title;
    std::string source;      // how a name report cites it: 诗经·小雅·采薇, 李白《静夜思》
    std::string content;     // the lines joined, full-width punctuation
    double fame = 0;         // search-engine hits of the rank/ files (geometric mean), or 0
    bool anthology = false;  // in 唐诗三百首 or 宋词三百首
};

// The collection names in the order the program offers them.
const std::vector<std::string>& classic_collection_names();

// Reads every collection of `dist` (the package's dist folder), leaving out texts with a lost
// character or without a GBK form, as the Tang table does, and the 存目 entries of the Song
// poems (a lost poem's title and first line). Tang poems of 唐诗三百首 take the wording of its
// school edition (mengxue/tangshisanbaishou.json). False with a message when a file
// that must be there cannot be read. A collection whose folder is missing stays empty, so that
// a small test folder may hold only some.
bool read_classic_collections(const std::string& dist, const ChineseConvert& convert,
                              std::vector<ClassicText>& texts, std::string& error);

// Orders the texts of each collection by fame, collections in the order of
// classic_collection_names(): named groups before the anonymous (无名氏, 不详, 佚名), groups
// holding an anthology text first, then by the sum of their
// texts' fame, then in source order; within a group anthology texts first, then by fame, then
// in source order. A collection without rank data keeps its source order.
void order_by_fame(std::vector<ClassicText>& texts);

}  // namespace namedata
