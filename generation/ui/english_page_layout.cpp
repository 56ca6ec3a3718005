// Page 5 "起英文名": the surname and Chinese given name, the gender character, the name length
// and the list of English names.
#include <QComboBox>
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
#include "common/ui/date_lists.h"
#include "generation/ui/generation_pages.h"

namespace langyue {

EnglishPage build_english_page() {
    EnglishPage page;
    page.page = new QWidget;
    auto* column = new QVBoxLayout(page.page);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);

    auto* top = new QHBoxLayout;
    QGroupBox* inputs = make_group(controls::kGroup9);
    auto* rows = new QVBoxLayout(inputs);
    rows->setContentsMargins(8, 6, 8, 6);
    rows->setSpacing(6);

    auto* names_row = new QHBoxLayout;
    names_row->setSpacing(4);
    names_row->addWidget(make_label(controls::kCaption18, QStringLiteral("姓氏:")));
    QLineEdit* surname = make_edit(controls::kEnglishSurnameEdit);
    surname->setFixedWidth(64);
    names_row->addWidget(surname);
    page.surname = surname;
    names_row->addSpacing(12);
    names_row->addWidget(make_label(controls::kCaption19, QStringLiteral("名字:")));
    QLineEdit* given_name = make_edit(controls::kEnglishGivenNameEdit);
    given_name->setFixedWidth(80);
    names_row->addWidget(given_name);
    page.given_name = given_name;
    names_row->addSpacing(20);
    names_row->addWidget(make_label(controls::kCaption16, QStringLiteral("名字长度:")));
    page.shortest = make_combo(controls::kEnglishShortestCombo, number_items(3, 6));
    names_row->addWidget(page.shortest);
    names_row->addWidget(make_label(controls::kCaption20, QStringLiteral("-")));
    QComboBox* longest = make_combo(controls::kEnglishLongestCombo, number_items(3, 6));
    longest->setCurrentIndex(3);
    names_row->addWidget(longest);
    page.longest = longest;
    names_row->addStretch();
    rows->addLayout(names_row);

    auto* gender_row = new QHBoxLayout;
    gender_row->addWidget(make_label(controls::kCaption17, QStringLiteral("性别设置:")));
    page.genders = {make_radio(controls::kMasculineRadio, QStringLiteral("男性化"), true),
                    make_radio(controls::kFeminineRadio, QStringLiteral("女性化")),
                    make_radio(controls::kNeutralRadio, QStringLiteral("中性化"))};
    for (QRadioButton* gender : page.genders) gender_row->addWidget(gender);
    gender_row->addStretch();
    rows->addLayout(gender_row);
    top->addWidget(inputs, 1);
    QPushButton* generate = make_button(controls::kEnglishGenerateButton, QStringLiteral("生成"));
    generate->setMinimumSize(64, 34);
    top->addWidget(generate, 0, Qt::AlignVCenter);
    column->addLayout(top);
    page.generate = generate;

    QGroupBox* names =
        make_group(controls::kGroup13, QStringLiteral("姓名列表(双击英文名字可以自动朗读)"));
    auto* inner = new QVBoxLayout(names);
    inner->setContentsMargins(6, 6, 6, 6);
    page.list = make_list(controls::kEnglishList, ResultListModel::english_columns());
    inner->addWidget(page.list);
    column->addWidget(names, 1);
    return page;
}

}  // namespace langyue
