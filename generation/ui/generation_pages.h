// The builders of the main window's generation pages. Each creates every control of its page
// with its control name as objectName and lays the page out; GenerationController and the
// character-mode pages attach the behaviour.
#pragma once

#include <array>

#include "common/ui/birth_time_lists.h"

class QAction;
class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QTableView;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace langyue {

class ClickableLabel;
class HtmlView;
class NamingForm;

// Page 0 "模式选择": the child's details and the run's choices, all of them the naming form's.
struct ModePage {
    QWidget* page = nullptr;
    QLineEdit* surname = nullptr;             // 编辑框_姓氏
    QComboBox* sex = nullptr;                 // 组合框_性别
    QComboBox* given_length = nullptr;        // 组合框_名字个数
    ClickableLabel* generation_character = nullptr;  // 标签_设置辈份
    BirthTimeLists birth;                     // 组合框_年份 … 组合框_分钟
    QCheckBox* hour_unknown = nullptr;        // 复选框_出生时辰不详
    QButtonGroup* modes = nullptr;            // the seven mode buttons
    QCheckBox* filter_names = nullptr;        // 过滤不雅名字
    QPushButton* start = nullptr;             // 开始起名
};

// Page 1 "高分模式".
struct HighScorePage {
    QWidget* page = nullptr;
    QTableView* list = nullptr;
    QPushButton* pause = nullptr;       // 按钮_高分暂停
    QPushButton* stop = nullptr;        // 按钮_高分停止
    QPushButton* regenerate = nullptr;  // 按钮_再生成一次
    QPushButton* export_button = nullptr;
};

// Page 9 "超吉模式": the four master boxes (second place, third place, must carry, must not
// carry) each with its five element boxes 金 木 水 火 土.
struct SuperLuckyPage {
    QWidget* page = nullptr;
    std::array<QCheckBox*, 4> masters{};
    std::array<std::array<QCheckBox*, 5>, 4> elements{};
    QPushButton* favourable = nullptr;  // 按钮_按八字喜用神设置
    QTableView* list = nullptr;
    QPushButton* generate = nullptr;
    QPushButton* pause = nullptr;
    QPushButton* stop = nullptr;
    QPushButton* export_button = nullptr;
};

// Page 10 "经典模式": the names as a read-only text, and its buttons.
struct ClassicPage {
    QWidget* page = nullptr;
    QPlainTextEdit* names = nullptr;  // 编辑框_经典名字
    QPushButton* generate = nullptr;
    QPushButton* export_button = nullptr;
};

// Page 2 "诗词起名": choosing a poem, its character grid, the names made, names from lines.
struct PoetryPage {
    QWidget* page = nullptr;
    QTabWidget* tabs = nullptr;        // 高级选择夹2
    QComboBox* collections = nullptr;  // the collection
    QLineEdit* search = nullptr;
    QTableView* poets = nullptr;
    QTableView* poems = nullptr;
    HtmlView* poem_view = nullptr;
    QPushButton* use_poem = nullptr;   // 使用此诗词
    QCheckBox* template_box = nullptr;  // the grid's hidden template box
    QPushButton* select_all = nullptr;
    QPushButton* invert = nullptr;
    QPushButton* clear_all = nullptr;
    QPushButton* names_from_lines = nullptr;  // 诗句取名
    QPushButton* generate = nullptr;          // 生成
    QTableView* names = nullptr;              // the names made from the ticked characters
    QLabel* line_source = nullptr;
    QTableView* line_names = nullptr;
};

// Page 3 "组合起名": names made only of the characters the user typed.
struct CombinationPage {
    QWidget* page = nullptr;
    QLineEdit* characters = nullptr;  // 编辑框_组合的字
    QPushButton* generate = nullptr;  // 按钮_组合起名
    QTableView* list = nullptr;
};

// Page 4 "起小名": the four nickname patterns, in the order of NicknameStyle.
struct NicknamePage {
    QWidget* page = nullptr;
    std::array<QRadioButton*, 4> styles{};
    QPushButton* generate = nullptr;  // 按钮_起小名
    QTableView* list = nullptr;
};

// Page 5 "起英文名".
struct EnglishPage {
    QWidget* page = nullptr;
    QLineEdit* surname = nullptr;
    QLineEdit* given_name = nullptr;
    QComboBox* shortest = nullptr;
    QComboBox* longest = nullptr;
    std::array<QRadioButton*, 3> genders{};  // 男性化, 女性化, 中性化
    QPushButton* generate = nullptr;
    QTableView* list = nullptr;
};

ModePage build_mode_page();         // 模式选择   mode_page.cpp
// Shows the form in the page and writes every choice made there into the form.
void bind_mode_page(const ModePage& page, NamingForm& form);
HighScorePage build_high_score_page();   // 高分模式   result_pages.cpp
PoetryPage build_poetry_page();     // 诗词起名   poetry_page_layout.cpp
CombinationPage build_combination_page();  // 组合起名   result_pages.cpp
NicknamePage build_nickname_page();        // 起小名     result_pages.cpp
EnglishPage build_english_page();          // 起英文名   english_page_layout.cpp
SuperLuckyPage build_super_lucky_page();  // 超吉模式   super_lucky_page.cpp
ClassicPage build_classic_page();         // 经典模式   classic_page.cpp

// Everything of the window that the generation controller drives.
struct GenerationControls {
    QTabWidget* pages = nullptr;          // 高级选择夹1
    QAction* mode_toolbar_item = nullptr;  // the toolbar's 模式选择
    QAction* mode_menu_item = nullptr;     // the menu item 模式选择
    ModePage mode;
    HighScorePage high_score;
    SuperLuckyPage super_lucky;
    ClassicPage classic;
    QTableView* poem_names = nullptr;
    QTableView* combination_list = nullptr;
    QTableView* nickname_list = nullptr;
    QPushButton* nickname_generate = nullptr;
    QLineEdit* english_surname = nullptr;
    QTableView* english_list = nullptr;
};

}  // namespace langyue
