#include "reference/ui/dictionary_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

#include "analysis/report_pages.h"
#include "analysis/ui/page_detail_window.h"
#include "common/messages.h"
#include "common/page_folder.h"
#include "common/program_paths.h"
#include "common/ui/control_names.h"
#include "common/ui/qt_text.h"
#include "db/character_table.h"
#include "text/gbk.h"
#include "text/split_characters.h"

namespace langyue {

DictionaryWindow::DictionaryWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(controls::kDictionaryWindow);
    setWindowTitle(QStringLiteral("汉字查询"));
    setFixedSize(289, 109);
    move(50, 50);

    prompt_ = new QLabel(QStringLiteral("请输入要查询的汉字:"), this);
    prompt_->setObjectName(controls::kCaption1);
    prompt_->setGeometry(10, 29, 136, 16);

    character_ = new QLineEdit(this);
    character_->setObjectName(controls::kDictionaryCharacterEdit);
    character_->setGeometry(151, 27, 54, 20);

    look_up_ = new QPushButton(QStringLiteral("查询"), this);
    look_up_->setObjectName(controls::kDictionaryQueryButton);
    look_up_->setGeometry(216, 23, 48, 30);
    look_up_->setDefault(true);
    connect(look_up_, &QPushButton::clicked, this, &DictionaryWindow::look_up_character);
}

QString DictionaryWindow::entry_caption(const QString& text) {
    return QStringLiteral(" 汉字[ ") + text + QStringLiteral(" ]的详细解释");
}

namespace {

// Whether the character table has a row for `character` (GBK).
bool dictionary_has(const std::string& character) {
    return CharacterTable().find(character).has_value();
}

// The typed text as one character (GBK), or nothing after saying why: an empty box, a
// character GBK lacks, more than one character, one the dictionary does not have.
std::optional<std::string> character_to_look_up(const QString& typed) {
    const GbkConversion converted = utf8_to_gbk_noting_dropped(typed.toStdString());
    std::vector<std::string> characters;
    for (std::string& character : split_characters(converted.gbk)) {
        if (character != " " && character != gbk("　")) characters.push_back(std::move(character));
    }
    // A character GBK lacks still counts as one typed: "李😀" is two characters, not 李.
    const size_t typed_count = characters.size() + converted.dropped.size();
    if (typed_count == 0) {
        show_info(gbk("请输入要查询的汉字"));
        return std::nullopt;
    }
    if (typed_count > 1) {
        show_info(gbk("一次只能查询一个汉字，请只输入一个字"));
        return std::nullopt;
    }
    if (!converted.dropped.empty()) {
        show_info(gbk("字典中没有收录这个字：") + code_point_names(converted.dropped) +
                  gbk("不在本软件使用的GBK字符集中，请输入常用汉字"));
        return std::nullopt;
    }
    if (!dictionary_has(characters.front())) {
        show_info(gbk("字典中没有收录“") + characters.front() + gbk("”"));
        return std::nullopt;
    }
    return characters.front();
}

}  // namespace

PageDetailWindow* DictionaryWindow::look_up_character() {
    const std::optional<std::string> character = character_to_look_up(character_->text());
    if (!character) return nullptr;
    // A page that cannot be written is told (write_page); no window shows an empty page then.
    if (!write_page("temp.html", fill_character_page(*character))) return nullptr;
    const std::string page_file = data_file("temp.html");
    auto* window = new PageDetailWindow(entry_caption(from_gbk(*character)),
                                        QString::fromStdString(page_file), this);
    // Beside the look-up dialog, not on top of it, so the next character can be typed while
    // the entry is read.
    const QRect dialog = frameGeometry();
    window->move(dialog.right() + 12, dialog.top());
    window->show();
    return window;
}

void open_dictionary(QWidget* owner) {
    DictionaryWindow dictionary(owner);
    dictionary.exec();
}

}  // namespace langyue
