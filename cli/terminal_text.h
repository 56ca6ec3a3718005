// Text that goes to the terminal as the user gave it (an argument, a line read) is shown with
// its control characters written out, so an escape sequence in an argument cannot move the
// cursor, recolour or retitle the user's terminal.
#pragma once

#include <string>
#include <string_view>

namespace langyue::cli {

// `text` (UTF-8) with each control character (C0, DEL and C1) written as \xNN, e.g. ESC as
// \x1b; everything else, Chinese included, unchanged.
std::string escaped_controls(std::string_view text);

}  // namespace langyue::cli
