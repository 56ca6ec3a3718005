#include "generation/ui/generation_character_window.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "analysis/name_input.h"
#include "common/messages.h"
#include "common/ui/control_names.h"
#include "common/ui/qt_text.h"

namespace langyue {
namespace {

QFrame* separator() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* label(const char* name, const QString& text) {
    auto* result = new QLabel(text);
    result->setObjectName(QString::fromUtf8(name));
    return result;
}

}  // namespace

GenerationCharacterWindow::GenerationCharacterWindow(const GenerationCharacterSetting& setting,
                                                     QWidget* parent)
    : QDialog(parent), setting_(setting) {
    setWindowTitle(QStringLiteral("设置辈分"));
    setModal(true);
    setFixedSize(498, 257);

    off_ = new QRadioButton(QStringLiteral("不设置辈分"));
    off_->setObjectName(controls::kGenerationCharacterOff);
    second_ = new QRadioButton(QStringLiteral("第  二  个字设定为"));
    second_->setObjectName(controls::kGenerationCharacterSecond);
    third_ = new QRadioButton(QStringLiteral("第  三  个字设定为"));
    third_->setObjectName(controls::kGenerationCharacterThird);
    second_box_ = new QLineEdit(QStringLiteral("朗"));
    second_box_->setObjectName(controls::kGenerationSecondEdit);
    third_box_ = new QLineEdit(QStringLiteral("月"));
    third_box_->setObjectName(controls::kGenerationThirdEdit);
    for (QLineEdit* box : {second_box_, third_box_}) box->setFixedWidth(36);

    using State = GenerationCharacterSetting::State;
    (setting.state == State::kSecondFixed  ? second_
     : setting.state == State::kThirdFixed ? third_
                                           : off_)
        ->setChecked(true);

    auto* column = new QVBoxLayout(this);
    column->addWidget(
        label(controls::kCaption3,
              QStringLiteral("高分模式下建议不设置辈分,设置后生成名字较少,且很难取得高分名字")));
    column->addWidget(separator());
    column->addWidget(off_);
    auto* second_row = new QHBoxLayout;
    second_row->addWidget(second_);
    second_row->addWidget(second_box_);
    second_row->addWidget(
        label(controls::kCaption1, QStringLiteral("设定第二个字如李\"朗\"月的\"朗\"")));
    second_row->addStretch();
    column->addLayout(second_row);
    auto* third_row = new QHBoxLayout;
    third_row->addWidget(third_);
    third_row->addWidget(third_box_);
    third_row->addWidget(
        label(controls::kCaption2, QStringLiteral("设定第二个字如李朗\"月\"的\"月\"")));
    third_row->addStretch();
    column->addLayout(third_row);
    column->addWidget(separator());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("确定"));
    ok->setObjectName(controls::kGenerationOkButton);
    auto* cancel_button = new QPushButton(QStringLiteral("取消"));
    cancel_button->setObjectName(controls::kGenerationCancelButton);
    buttons->addWidget(ok);
    buttons->addWidget(cancel_button);
    column->addLayout(buttons);
    column->addWidget(separator());

    connect(ok, &QPushButton::clicked, this, &GenerationCharacterWindow::confirm);
    connect(cancel_button, &QPushButton::clicked, this, &GenerationCharacterWindow::cancel);
}

void GenerationCharacterWindow::confirm() {
    using State = GenerationCharacterSetting::State;
    if (off_->isChecked()) {
        setting_.state = State::kOff;
        accept();
        return;
    }
    QLineEdit* box = second_->isChecked() ? second_box_ : third_box_;
    if (!second_->isChecked() && !third_->isChecked()) return;
    // Both boxes answer with the same words: one Chinese character, spaces taken out.
    const NameInputCheck check =
        check_name_input(box->text().toStdString(), NamePart::kGenerationCharacter);
    if (!check.accepted()) {
        show_message({check.error, gbk("提示"), MessageIcon::kWarning, MessageButtons::kOk});
        return;
    }
    if (second_->isChecked()) {
        setting_.state = State::kSecondFixed;
        setting_.second_character = check.text;
    } else {
        setting_.state = State::kThirdFixed;
        setting_.third_character = check.text;
    }
    accept();
}

void GenerationCharacterWindow::cancel() {
    setting_.state = GenerationCharacterSetting::State::kOff;
    reject();
}

QColor generation_label_colour(const GenerationCharacterSetting& setting) {
    return setting.is_set() ? QColor(255, 0, 0) : QColor(96, 96, 96);
}

}  // namespace langyue
