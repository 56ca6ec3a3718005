// The scoring page of the main window: the user types a surname and a given name, "评分"
// scores the name, says under the list how good it is as a name, and adds it once to the
// scoring list; a double-click on the list opens the name in the detail window.
#pragma once

#include <QStringList>

class QWidget;

#include "analysis/ui/scoring_page_layout.h"

namespace langyue {

class NamingForm;

struct NameAnalysis;

// The row the scoring list shows for a scored name: number, surname CR LF given name,
// simplified total, 总格, element string, the five grids joined by ",", pattern, score.
QStringList scoring_row(int number, const QString& surname, const QString& given,
                        const NameAnalysis& analysis, int score);

// The click handler of 按钮_评分: refuses a surname or given name the shared name checks
// refuse (empty, not Chinese, too long), with their message; scores the typed name for the
// child of `form` (rewriting temp.html of the page folder), shows its name judgement in
// 透明标签_名字品评 and appends its row to 超级列表框_评分列表 unless the list already holds the
// name. Returns whether a row was added.
bool score_typed_name(const ScoringPage& page, const NamingForm& form);

// Binds the page: its date lists show the form's birth, 按钮_评分 scores the typed name.
void bind_scoring_page(const ScoringPage& page, NamingForm& form);

}  // namespace langyue
