// The builders of the main window's generation pages. Each creates every control of its page
// with its control name as objectName and lays the page out; GenerationController and the
// character-mode pages attach the behaviour.
#pragma once

class QWidget;

namespace langyue {

QWidget* build_mode_page();         // 模式选择   mode_page.cpp
QWidget* build_high_score_page();   // 高分模式   result_pages.cpp
QWidget* build_poetry_page();       // 诗词起名   poetry_page_layout.cpp
QWidget* build_combination_page();  // 组合起名   result_pages.cpp
QWidget* build_nickname_page();     // 起小名     result_pages.cpp
QWidget* build_english_page();      // 起英文名   english_page_layout.cpp
QWidget* build_super_lucky_page();  // 超吉模式   super_lucky_page.cpp
QWidget* build_classic_page();      // 经典模式   classic_page.cpp

}  // namespace langyue
