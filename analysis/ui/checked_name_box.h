// A name part read from a window box through the shared checks (analysis/name_input.h), so
// every page refuses the same texts with the same message.
#pragma once

#include <optional>
#include <string>

#include "analysis/name_input.h"

class QLineEdit;

namespace langyue {

// The box's text as GBK when it passes the checks for `part`. A refused text shows its
// message in a box (title 提示) and gives nothing; a note on an accepted text (a surname
// outside the surname list) goes to the status bar of the box's window, where it informs
// without stopping the user.
std::optional<std::string> checked_box_text(const QLineEdit* box, NamePart part);

}  // namespace langyue
