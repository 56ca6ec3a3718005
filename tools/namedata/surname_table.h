// LM_姓氏读音: the reading every surname has as a surname, from the reviewed
// resources/data/surname_readings.tsv, and the element that reading gives each character by
// the same rule as the character table (a listed element first, then the radical, then the
// initial of the surname's own syllable).
#pragma once

#include <string>
#include <vector>

#include "tools/namedata/unihan.h"

namespace namedata {

// The rows (姓氏, 读音, 五行属性) in file order. 读音 holds the toned syllables, one per
// character separated by a space, and two accepted readings separated by "/" (覃 "qín/tán");
// 五行属性 one element per character, of the first reading. False with a message when the
// file is malformed or a reading does not fit its surname.
bool build_surname_rows(const Unihan& unihan, const std::string& data_dir,
                        std::vector<std::vector<std::string>>& rows, std::string& error);

}  // namespace namedata
