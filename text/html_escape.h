// Making a text safe to put into an HTML page as text: the page shows what was typed, and
// markup in a name or a looked-up character is never read as markup.
#pragma once

#include <string>
#include <string_view>

namespace langyue {

// `&`, `<`, `>` and `"` as character references; every other byte unchanged. Works on GBK
// text byte by byte: the second byte of a GBK character is never one of these four.
std::string html_escape(std::string_view text);

}  // namespace langyue
