// The one font the program's pages use for Chinese and pinyin. The page templates name 宋体,
// which Linux machines lack; left to Qt, radicals such as 艹 and 钅 and tone-marked pinyin
// fell back to narrow glyphs of other fonts. One installed family that has every glyph the
// pages show stands in for 宋体 (and the generic families the templates name) everywhere.
#pragma once

#include <QString>

namespace langyue {

// Characters every page font must draw: radicals, rare name characters, tone-marked pinyin.
QString page_font_sample();

// The first installed family, from a short list of CJK families, that draws every character
// of page_font_sample(); empty when none does (Qt's fallback then stays as it was).
QString page_font_family();

// Makes 宋体, SimSun, serif and sans-serif resolve to page_font_family(). Harmless when called
// again.
void install_page_font();

}  // namespace langyue
