// The builder of the main window's page "姓名评分": a name of the user's own choosing to score
// (the child's surname is offered, any other may be typed), the child's birth as the naming
// form holds it, and the list of the names scored so far. score_typed_name drives it.
#pragma once

#include "common/ui/birth_time_lists.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace langyue {

struct ScoringPage {
    QWidget* page = nullptr;
    QLineEdit* surname = nullptr;     // 编辑框_评分姓氏
    QLineEdit* given_name = nullptr;  // 编辑框_评分名字
    BirthTimeLists birth;             // the child's birth: the naming form's
    QPushButton* score = nullptr;     // 按钮_评分
    QTableView* list = nullptr;       // 超级列表框_评分列表
    QLabel* judgement = nullptr;      // 透明标签_名字品评
};

ScoringPage build_scoring_page();

}  // namespace langyue
