// The pure text rules of the poem table: how a poem's lines become its content, which
// characters start its clauses, and which texts the corpus marks as incomplete. UTF-8.
#pragma once

#include <string>
#include <vector>

namespace namedata {

// The content of a poem: its lines joined as written, ASCII punctuation made full-width,
// brackets and quotation marks balanced (balanced_marks).
std::string join_poem_lines(const std::vector<std::string>& lines);
// The corpus has texts whose marks do not pair (an editor's note cut off after its "（", a
// "”" whose "“" was lost, a speech whose "”" was lost before the next "“"). Balanced:
// - a bracket （）()【】[]《》「」『』〖〗 without its partner is left out;
// - a "“" opened while another is open closes the first after the last 。？！ before it
//   (子曰：“闻斯行之。公西华曰：“ … becomes 子曰：“闻斯行之。”公西华曰：“ …), or just before
//   the new one when there is none; a "”" with nothing open is left out; a "“" still open
//   at the end is closed there. Single quotation marks ‘’ follow the same rules.
std::string balanced_marks(const std::string& text);
// 首字母: the first ideograph of each clause, a clause ending in "，" or "。".
std::string clause_initials(const std::string& content);
// Whether a text holds a placeholder of the corpus: "□" for a lost character, "{…}" for
// a character described by its parts.
bool has_placeholder(const std::string& text);

}  // namespace namedata
