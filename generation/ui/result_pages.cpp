// The plain result pages: 1 "高分模式", 3 "组合起名" and 4 "起小名". Each is a result list in
// its group box with the page's own inputs and buttons.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/ui/control_factory.h"
#include "common/ui/control_names.h"
#include "common/ui/name_list_model.h"
#include "generation/ui/generation_pages.h"

namespace langyue {
namespace {

// A group box holding one result list, filling the width of the page; the list is handed
// back through `list` when asked for.
QGroupBox* list_group(const char* group_name, const char* list_name, QTableView** list = nullptr) {
    QGroupBox* group = make_group(group_name, result_list_caption());
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 6, 6, 6);
    QTableView* view = make_name_list(list_name);
    layout->addWidget(view);
    if (list != nullptr) *list = view;
    return group;
}

QVBoxLayout* page_column(QWidget* page) {
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    return column;
}

}  // namespace

HighScorePage build_high_score_page() {
    HighScorePage page;
    page.page = new QWidget;
    QVBoxLayout* column = page_column(page.page);
    column->addWidget(list_group(controls::kGroup3, controls::kHighScoreList, &page.list), 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    page.pause = make_button(controls::kHighScorePauseButton, QStringLiteral("暂停"));
    page.stop = make_button(controls::kHighScoreStopButton, QStringLiteral("停止"));
    page.regenerate =
        make_button(controls::kHighScoreRegenerateButton, QStringLiteral("不满意?再生成一次"));
    page.export_button = make_button(controls::kHighScoreExportButton, QStringLiteral("导出列表"));
    for (QPushButton* button : {page.pause, page.stop, page.regenerate, page.export_button})
        buttons->addWidget(button);
    column->addLayout(buttons);
    return page;
}

CombinationPage build_combination_page() {
    CombinationPage page;
    page.page = new QWidget;
    QVBoxLayout* column = page_column(page.page);

    auto* top = new QHBoxLayout;
    QGroupBox* input = make_group(controls::kGroup6, QStringLiteral("请在此处输入要组合的字"));
    auto* input_layout = new QHBoxLayout(input);
    input_layout->setContentsMargins(6, 6, 6, 6);
    QLineEdit* characters = make_edit(controls::kCombinationEdit,
                                      QStringLiteral("圣诚杰泽鹤航轩辉皓君豪博楷国益佑天南泰宇"));
    characters->setMinimumHeight(28);
    input_layout->addWidget(characters);
    top->addWidget(input, 1);
    QPushButton* generate = make_button(controls::kCombinationButton, QStringLiteral("生成"));
    generate->setMinimumSize(64, 34);
    top->addWidget(generate, 0, Qt::AlignBottom);
    column->addLayout(top);
    page.characters = characters;
    page.generate = generate;

    column->addWidget(list_group(controls::kGroup2, controls::kCombinationList, &page.list), 1);
    return page;
}

NicknamePage build_nickname_page() {
    NicknamePage page;
    page.page = new QWidget;
    QVBoxLayout* column = page_column(page.page);

    auto* top = new QHBoxLayout;
    QGroupBox* styles = make_group(controls::kGroup7);
    auto* style_row = new QHBoxLayout(styles);
    style_row->setContentsMargins(8, 4, 8, 4);
    style_row->addWidget(make_label(controls::kCaption14, QStringLiteral("小名样式:")));
    // In the order of NicknameStyle.
    page.styles = {make_radio(controls::kNicknameStyleAA, QStringLiteral("AA型"), true),
                   make_radio(controls::kNicknameStyleXiaoA, QStringLiteral("小A型")),
                   make_radio(controls::kNicknameStyleAEr, QStringLiteral("A儿型")),
                   make_radio(controls::kNicknameStyleAhA, QStringLiteral("阿A型"))};
    for (QRadioButton* style : page.styles) style_row->addWidget(style);
    style_row->addStretch();
    top->addWidget(styles, 1);
    QPushButton* generate =
        make_button(controls::kNicknameGenerateButton, QStringLiteral("点击生成"));
    generate->setMinimumSize(80, 34);
    top->addWidget(generate, 0, Qt::AlignVCenter);
    column->addLayout(top);
    page.generate = generate;

    column->addWidget(list_group(controls::kGroup8, controls::kNicknameList, &page.list), 1);
    return page;
}

}  // namespace langyue
