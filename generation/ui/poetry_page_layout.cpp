// Page 2 "诗词起名": the tab control 高级选择夹2 with the poem choice, the character grid, the
// generated names and the names from lines.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "common/ui/control_factory.h"
#include "common/ui/control_names.h"
#include "common/ui/name_list_model.h"
#include "common/ui/html_view.h"
#include "generation/ui/generation_pages.h"

namespace langyue {
namespace {

// "选取诗词": the collection and the search box above, poets, their poems and the poem page
// side by side, the three steps below.
QWidget* choose_poem_tab(PoetryPage& page) {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(4);

    QComboBox* collections = make_combo(controls::kCollectionCombo, {QStringLiteral("唐诗")});
    collections->setToolTip(QStringLiteral("诗集"));
    grid->addWidget(collections, 0, 0);
    page.collections = collections;
    auto* search_row = new QHBoxLayout;
    search_row->addWidget(make_label(controls::kPoemSearchLabel, QStringLiteral("搜索")));
    QLineEdit* search = make_edit(controls::kPoemSearchEdit);
    search->setPlaceholderText(QStringLiteral("诗题、作者或诗句，如：静夜思、床前明月光"));
    search->setClearButtonEnabled(true);
    search_row->addWidget(search, 1);
    page.search = search;
    grid->addLayout(search_row, 0, 1, 1, 2);

    QTableView* poets = make_list(controls::kPoetList, ResultListModel::poet_columns());
    poets->setMinimumWidth(168);
    poets->setMaximumWidth(200);
    QTableView* poems = make_list(controls::kPoemList, ResultListModel::poem_columns());
    poems->setMinimumWidth(221);
    poems->setMaximumWidth(260);
    auto* poem_view = new HtmlView;
    poem_view->setObjectName(controls::kPoemView);
    grid->addWidget(poets, 1, 0);
    grid->addWidget(poems, 1, 1);
    grid->addWidget(poem_view, 1, 2);
    page.poets = poets;
    page.poems = poems;
    page.poem_view = poem_view;
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);

    grid->addWidget(make_label(controls::kCaption15, QStringLiteral("① 选择诗人")), 2, 0);
    grid->addWidget(make_label(controls::kCaption28, QStringLiteral("② 选择诗词")), 2, 1);
    auto* use_row = new QHBoxLayout;
    use_row->addWidget(make_label(controls::kCaption30, QStringLiteral("③ 使用本诗词,点击按钮")));
    use_row->addStretch();
    page.use_poem = make_button(controls::kUsePoemButton, QStringLiteral("使用此诗词"));
    use_row->addWidget(page.use_poem);
    grid->addLayout(use_row, 2, 2);
    return tab;
}

// "诗词取名": the character grid and its buttons. The grid's check boxes are copies of the
// template 选择框1 and are placed by pixel position on the template's parent, the widget
// 诗词字符网格 inside a scroll area; after placing them, call adjustSize() on that widget so
// that every row can be scrolled to.
QWidget* character_grid_tab(PoetryPage& page) {
    auto* tab = new QWidget;
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(6, 6, 6, 6);

    QGroupBox* group = make_group(controls::kPoemCharactersGroup);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(4, 4, 4, 4);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(controls::kPoemCharacterScroll);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* grid_area = new QWidget;
    grid_area->setObjectName(controls::kPoemCharacterGrid);
    QCheckBox* template_box = make_check(controls::kPoemTemplateBox, QStringLiteral("国"));
    template_box->setParent(grid_area);
    template_box->setGeometry(-24, 16, 32, 16);
    template_box->hide();
    page.template_box = template_box;
    grid_area->resize(620, 300);
    scroll->setWidget(grid_area);
    row->addWidget(scroll, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addSpacing(24);
    page.select_all = make_button(controls::kSelectAllCharactersButton, QStringLiteral("全选"));
    page.invert = make_button(controls::kInvertCharactersButton, QStringLiteral("反选"));
    page.clear_all = make_button(controls::kClearAllCharactersButton, QStringLiteral("全清"));
    for (QPushButton* button : {page.select_all, page.invert, page.clear_all})
        buttons->addWidget(button);
    buttons->addStretch();
    QPushButton* from_lines = make_button(controls::kLineNamesButton, QStringLiteral("诗句取名"));
    from_lines->setToolTip(QStringLiteral("同一句中按先后取两字为名，逐个评分"));
    buttons->addWidget(from_lines);
    page.names_from_lines = from_lines;
    page.generate = make_button(controls::kPoetryGenerateButton, QStringLiteral("生成"));
    buttons->addWidget(page.generate);
    buttons->addSpacing(12);
    row->addLayout(buttons);

    column->addWidget(group);
    return tab;
}

// "生成名字": the names made from the ticked characters.
QWidget* poem_names_tab(PoetryPage& page) {
    auto* tab = new QWidget;
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(6, 6, 6, 6);
    QGroupBox* group = make_group(controls::kGroup5, result_list_caption());
    auto* inner = new QVBoxLayout(group);
    inner->setContentsMargins(6, 6, 6, 6);
    page.names = make_name_list(controls::kPoemNamesList);
    inner->addWidget(page.names);
    column->addWidget(group);
    return tab;
}

// "诗句取名": names of two characters of one line, each with its line.
QWidget* line_names_tab(PoetryPage& page) {
    auto* tab = new QWidget;
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(6, 6, 6, 6);
    page.line_source = make_label(controls::kLineSourceLabel, QString());
    column->addWidget(page.line_source);
    page.line_names = make_list(controls::kLineNamesList, ResultListModel::line_name_columns());
    column->addWidget(page.line_names, 1);
    return tab;
}

}  // namespace

PoetryPage build_poetry_page() {
    PoetryPage page;
    page.page = new QWidget;
    auto* column = new QVBoxLayout(page.page);
    column->setContentsMargins(6, 6, 6, 6);
    page.tabs = new QTabWidget;
    page.tabs->setObjectName(controls::kPoetryTabs);
    page.tabs->addTab(choose_poem_tab(page), QStringLiteral("选取诗词"));
    page.tabs->addTab(character_grid_tab(page), QStringLiteral("诗词取名"));
    page.tabs->addTab(poem_names_tab(page), QStringLiteral("生成名字"));
    page.tabs->addTab(line_names_tab(page), QStringLiteral("诗句取名"));
    column->addWidget(page.tabs);
    return page;
}

}  // namespace langyue
