// Page 7 "姓名评分": a typed surname and given name with a birth date, the list of the
// names scored so far and, under it, the name judgement of the name scored last.
#include "analysis/ui/scoring_page_layout.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/ui/control_factory.h"
#include "common/ui/control_names.h"
#include "common/ui/date_lists.h"

namespace langyue {
namespace {

QGroupBox* name_inputs(ScoringPage& page) {
    QGroupBox* group = make_group(controls::kGroup11);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(6);

    auto* names = new QHBoxLayout;
    names->setSpacing(4);
    names->addWidget(make_label(controls::kCaption29, QStringLiteral("姓氏:")));
    QLineEdit* surname = make_edit(controls::kScoringSurnameEdit);
    surname->setFixedWidth(80);
    names->addWidget(surname);
    page.surname = surname;
    names->addSpacing(16);
    names->addWidget(make_label(controls::kCaption27, QStringLiteral("名字:")));
    QLineEdit* given_name = make_edit(controls::kScoringGivenNameEdit);
    given_name->setFixedWidth(100);
    names->addWidget(given_name);
    page.given_name = given_name;
    // The name scored here is the user's own choice; it changes nothing on the other pages.
    names->addSpacing(8);
    names->addWidget(new QLabel(QStringLiteral("（试评任意名字，不影响起名设置）")));
    names->addStretch();
    grid->addLayout(names, 0, 0);

    auto* date = new QHBoxLayout;
    date->setSpacing(4);
    date->addWidget(make_label(controls::kCaption26, QStringLiteral("出生日期:")));
    const struct {
        const char* list;
        const char* label;
        const char* unit;
    } parts[] = {{controls::kScoringYearCombo, controls::kScoringYearLabel, "年"},
                 {controls::kScoringMonthCombo, controls::kScoringMonthLabel, "月"},
                 {controls::kScoringDayCombo, controls::kScoringDayLabel, "日"},
                 {controls::kScoringHourCombo, controls::kScoringHourLabel, "时"},
                 {controls::kScoringMinuteCombo, controls::kScoringMinuteLabel, "分"}};
    QComboBox* lists[5] = {};
    int i = 0;
    for (const auto& part : parts) {
        lists[i++] = make_combo(part.list);
        date->addWidget(lists[i - 1]);
        date->addWidget(make_label(part.label, QString::fromUtf8(part.unit)));
        date->addSpacing(2);
    }
    size_date_lists(lists[0], lists[1], lists[2], lists[3], lists[4]);
    page.birth = {lists[0], lists[1], lists[2], lists[3], lists[4]};
    date->addStretch();
    grid->addLayout(date, 1, 0);

    QPushButton* score = make_button(controls::kScoringButton, QStringLiteral("评分"));
    score->setMinimumSize(72, 40);
    grid->addWidget(score, 0, 1, 2, 1, Qt::AlignVCenter);
    page.score = score;
    grid->setColumnStretch(0, 1);
    return group;
}

}  // namespace

ScoringPage build_scoring_page() {
    ScoringPage page;
    page.page = new QWidget;
    auto* column = new QVBoxLayout(page.page);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    column->addWidget(name_inputs(page));
    QGroupBox* list_group = make_group(controls::kGroup12, result_list_caption());
    auto* inner = new QVBoxLayout(list_group);
    inner->setContentsMargins(6, 6, 6, 6);
    page.list = make_list(controls::kScoringList);
    inner->addWidget(page.list);
    page.judgement = make_label(controls::kScoringJudgementLabel, QString());
    page.judgement->setWordWrap(true);
    inner->addWidget(page.judgement);
    column->addWidget(list_group, 1);
    return page;
}

}  // namespace langyue
