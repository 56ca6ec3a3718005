// Page 0 "模式选择": the baby's details, the birth date, an introduction and the seven modes;
// its controls show the naming form and write every choice into it.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/ui/birth_time_lists.h"
#include "common/ui/clickable_label.h"
#include "common/ui/control_factory.h"
#include "common/ui/control_names.h"
#include "common/ui/date_lists.h"
#include "common/ui/naming_form.h"
#include "generation/ui/generation_character_window.h"
#include "generation/ui/generation_pages.h"
#include "generation/ui/mode_hints.h"

namespace langyue {
namespace {

QString introduction() {
    return QStringLiteral(
        "本软件依据五格姓名学，以康熙字典笔画计算天格、人格、地格、外格与总格，再结合三才配置为"
        "名字打分。请先填好宝宝的姓氏、性别、名字字数和出生时间，然后从下面七种方式中挑选一种："
        "经典起名快速列出好听的名字；高分起名和超吉起名注重数理评分；诗词起名从唐诗里取字；"
        "组合起名只用您自己选定的字；起小名生成顺口的乳名；起英文名为宝宝配一个发音相近的英文名。"
        "双击任何一个名字，都能看到它的详细解释。");
}

QGroupBox* baby_details(ModePage& page) {
    QGroupBox* group = make_group(controls::kGroup1, QStringLiteral("宝宝信息："));
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);

    auto* first_row = new QHBoxLayout;
    first_row->addWidget(make_label(controls::kCaption1, QStringLiteral("姓氏:")));
    QLineEdit* surname = make_edit(controls::kSurnameEdit);
    surname->setFixedWidth(90);
    surname->setMaxLength(8);
    first_row->addWidget(surname);
    page.surname = surname;
    first_row->addSpacing(16);
    first_row->addWidget(make_label(controls::kCaption2, QStringLiteral("性别:")));
    page.sex = make_combo(controls::kSexCombo, {QStringLiteral("男"), QStringLiteral("女")});
    first_row->addWidget(page.sex);
    first_row->addSpacing(16);
    first_row->addWidget(make_label(controls::kCaption3, QStringLiteral("名字个数:")));
    page.given_length =
        make_combo(controls::kNameLengthCombo, {QStringLiteral("一字"), QStringLiteral("二字")});
    first_row->addWidget(page.given_length);
    first_row->addSpacing(8);
    auto* generation_label = new ClickableLabel(QStringLiteral("辈分"));
    generation_label->setObjectName(controls::kGenerationCharacterLabel);
    generation_label->setToolTip(QStringLiteral("设置名字中固定的辈分字"));
    generation_label->set_text_colour(QColor(96, 96, 96));
    first_row->addWidget(generation_label);
    page.generation_character = generation_label;
    first_row->addStretch();
    grid->addLayout(first_row, 0, 0);

    auto* second_row = new QHBoxLayout;
    second_row->setSpacing(4);
    second_row->addWidget(make_label(controls::kCaption4, QStringLiteral("出生日期(公历):")));
    const struct {
        const char* list;
        const char* label;
        const char* unit;
    } parts[] = {{controls::kYearCombo, controls::kCaption5, "年"},
                 {controls::kMonthCombo, controls::kCaption6, "月"},
                 {controls::kDayCombo, controls::kCaption7, "日"},
                 {controls::kHourCombo, controls::kCaption8, "时"},
                 {controls::kMinuteCombo, controls::kCaption9, "分"}};
    QComboBox* lists[5] = {};
    int i = 0;
    for (const auto& part : parts) {
        lists[i] = make_combo(part.list);
        second_row->addWidget(lists[i++]);
        second_row->addWidget(make_label(part.label, QString::fromUtf8(part.unit)));
        second_row->addSpacing(4);
    }
    size_date_lists(lists[0], lists[1], lists[2], lists[3], lists[4]);
    page.birth = {lists[0], lists[1], lists[2], lists[3], lists[4]};
    page.hour_unknown = make_check(controls::kBirthHourUnknownBox, QStringLiteral("时辰不详"));
    page.hour_unknown->setToolTip(QStringLiteral("不知道出生时辰时勾选，八字只用年、月、日三柱"));
    second_row->addWidget(page.hour_unknown);
    second_row->addStretch();
    grid->addLayout(second_row, 1, 0);
    return group;
}

QWidget* mode_choice(ModePage& page) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(make_label(controls::kCaption10, QStringLiteral("请选择起名模式:")));

    auto* row = new QHBoxLayout;
    auto* group = new QButtonGroup(box);
    group->setObjectName(controls::kModeGroup);
    page.modes = group;
    const auto& hints = mode_hints();
    for (size_t mode = 0; mode < hints.size(); ++mode) {
        QRadioButton* radio =
            make_radio(hints[mode].radio_name, QString::fromUtf8(hints[mode].caption), mode == 0);
        group->addButton(radio, static_cast<int>(mode));
        row->addWidget(radio);
    }
    row->addStretch();
    column->addLayout(row);
    return box;
}

}  // namespace

ModePage build_mode_page() {
    ModePage page;
    page.page = new QWidget;
    auto* column = new QVBoxLayout(page.page);
    column->setContentsMargins(10, 8, 10, 10);
    column->setSpacing(10);
    column->addWidget(baby_details(page));

    QLabel* intro = make_label(controls::kCaption11, introduction());
    intro->setWordWrap(true);
    intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    intro->setContentsMargins(4, 2, 4, 2);
    intro->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    column->addWidget(intro, 1);

    column->addWidget(mode_choice(page));

    auto* bottom = new QHBoxLayout;
    QCheckBox* filter = make_check(controls::kFilterNamesCheck, QStringLiteral("过滤不雅名字"), true);
    filter->setToolTip(QStringLiteral("不列出字义、读音或谐音不宜的名字，同分名字中好名在前；"
                                      "不勾选则按纯数理评分列出"));
    bottom->addWidget(filter);
    page.filter_names = filter;
    bottom->addStretch();
    QPushButton* start = make_button(controls::kStartButton, QStringLiteral("开始起名"));
    start->setMinimumSize(120, 34);
    bottom->addWidget(start);
    page.start = start;
    bottom->addStretch();
    column->addLayout(bottom);
    return page;
}

void bind_mode_page(const ModePage& page, NamingForm& form) {
    const auto show = [page, &form] {
        const NamingFormValues& values = form.values();
        const QSignalBlocker surname(page.surname);
        // The box keeps what the user typed while it says the same name (blanks aside).
        QString typed = page.surname->text();
        typed.remove(QLatin1Char(' ')).remove(QChar(0x3000));
        if (typed != values.surname) page.surname->setText(values.surname);
        const QSignalBlocker sex(page.sex);
        page.sex->setCurrentIndex(values.sex_index);
        const QSignalBlocker length(page.given_length);
        page.given_length->setCurrentIndex(values.given_length - 1);
        const QSignalBlocker hour_unknown(page.hour_unknown);
        page.hour_unknown->setChecked(values.birth.hour_unknown);
        const QSignalBlocker filter(page.filter_names);
        page.filter_names->setChecked(values.filter_names);
        if (QAbstractButton* mode = page.modes->button(values.mode)) {
            const QSignalBlocker modes(page.modes);
            mode->setChecked(true);
        }
        page.generation_character->set_text_colour(
            generation_label_colour(values.generation_character));
    };
    show();
    QObject::connect(&form, &NamingForm::changed, page.page, show);
    QObject::connect(page.surname, &QLineEdit::textChanged, &form, &NamingForm::set_surname);
    QObject::connect(page.sex, &QComboBox::currentIndexChanged, &form, &NamingForm::set_sex_index);
    QObject::connect(page.given_length, &QComboBox::currentIndexChanged, &form,
                     [&form](int index) { form.set_given_length(index + 1); });
    QObject::connect(page.filter_names, &QCheckBox::toggled, &form, &NamingForm::set_filter_names);
    QObject::connect(page.hour_unknown, &QCheckBox::toggled, &form, [&form](bool unknown) {
        BirthTime birth = form.values().birth;
        birth.hour_unknown = unknown;
        form.set_birth(birth);
    });
    QObject::connect(page.modes, &QButtonGroup::idToggled, &form, [&form](int mode, bool on) {
        if (on) form.set_mode(mode);
    });
    bind_birth_time_lists(page.birth, form);
    // Enter in the surname box starts, as the button beside it would.
    QObject::connect(page.surname, &QLineEdit::returnPressed, page.start, &QPushButton::click);
}

}  // namespace langyue
