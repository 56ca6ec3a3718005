// The builder of the main window's page "姓名评分": the typed surname and given name with a
// birth date, and the list of the names scored so far. score_typed_name drives it.
#pragma once

class QWidget;

namespace langyue {

QWidget* build_scoring_page();

}  // namespace langyue
