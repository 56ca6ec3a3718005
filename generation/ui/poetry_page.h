// The behaviour of the poetry page (PoetrySelectionPage): the collection choice, the search
// box, the poet and poem lists, the poem page, the character grid made from the template check
// box 选择框1, the grid buttons, the page's generate button and the names from lines. The
// controls themselves are built with the main window's pages; this object finds them by their
// control names under a root widget and binds them.
//
// The collections come from data/classics.db, in fame order. Without that file the page shows
// the Tang poems of the poet and poem tables alone, in their table order, and searches nothing.
#pragma once

#include <QObject>
#include <QPointer>
#include <optional>
#include <string>
#include <vector>

#include "db/classics_library.h"
#include "generation/names_from_lines.h"
#include "generation/ui/generation_pages.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QWidget;

namespace langyue {

class NamingForm;

class HtmlView;
class ResultListModel;

class PoetrySelectionPage : public QObject {
    Q_OBJECT

public:
    // The left and top of 分组框_诗词字符 as laid out, the grid's origin, and its steps.
    static constexpr int kGridLeft = 8;
    static constexpr int kGridTop = 24;
    static constexpr int kBoxesPerRow = 15;
    static constexpr int kColumnStep = 40;
    static constexpr int kRowStep = 20;
    static constexpr int kBoxWidth = 70;
    static constexpr int kBoxHeight = 20;

    // Drives `page`; the collections come from `library` (the program's classics_library()
    // when null).
    explicit PoetrySelectionPage(const PoetryPage& page, QObject* parent = nullptr,
                                 const ClassicsLibrary* library = nullptr);

    // The naming form whose surname, sex and filter the names from lines take.
    void set_form(const NamingForm* form) { form_ = form; }

    // The check boxes of the PoemCharacterGrid in grid order.
    const std::vector<QCheckBox*>& grid() const { return grid_; }
    // The captions of the ticked boxes in grid order (GBK): what a poetry run reads.
    std::vector<std::string> ticked_characters() const;

    // The names the last names-from-lines step listed, in list order.
    const std::vector<LineName>& line_names() const { return line_names_; }

public slots:
    // The start button in poetry mode: every poet of the chosen collection, most famous first
    // (without the classics file: of the poet table in its own order), then the first poet's
    // poems. Pending window events are handled while the list fills.
    void fill_poet_list();
    // The same when the list is still empty: the page filled however it is opened (its tab
    // clicked directly, or through 开始起名).
    void fill_poet_list_once();
    // The poems of the selected poet, the first one selected.
    void show_poems_of_poet();
    // The texts of the chosen collection that the search box's text finds, most famous first;
    // an empty box shows the selected poet's poems again.
    void search_poems();
    // The selected poem as a page in temp.html of the page folder, shown in 网页浏览框1.
    void show_poem();
    // One check box per character of the selected poem ("请选择一首诗词" without a poem), then
    // the tab "诗词取名".
    void use_poem();
    void lay_out_poem_characters();
    void select_all_characters();
    void invert_characters();
    void clear_all_characters();
    // Empties 超级列表框_诗名列表 and asks for a run.
    void generate_from_poem();
    // Names from the lines of the used poem after the surname of 编辑框_姓氏, best first, in
    // 超级列表框_诗句名字 with their lines; then the tab "诗句取名".
    void names_from_poem_lines();
    // The selected name of 超级列表框_诗句名字 in the name detail window, its report citing
    // the line.
    void open_line_name();
    // The tab "生成名字" (a poetry run shows it before its preparation).
    void show_names_tab();

signals:
    // The page's 生成 was pressed: the window starts a poetry run.
    void generate_requested();

private:
    // A text of the poem list with the 首字母 of its clauses (the characters ticked first).
    struct ListedPoem {
        ClassicPoem poem;
        std::string initials;
    };
    const ClassicsLibrary& library() const;
    bool uses_classics() const { return library().is_open(); }
    std::string chosen_collection() const;
    void fill_collections();
    void list_poems(std::vector<ListedPoem> poems, bool with_poet);
    const ListedPoem* selected_poem() const;
    void clear_grid();
    int selected_row(QTableView* view) const;
    void select_first_row(QTableView* view);
    QString selected_text(QTableView* view) const;

    QPointer<QWidget> root_;
    const NamingForm* form_ = nullptr;
    bool problem_told_ = false;  // the classics file's problem, said once
    QTabWidget* tabs_ = nullptr;
    QTableView* poets_ = nullptr;
    QTableView* poems_ = nullptr;
    QTableView* names_ = nullptr;
    HtmlView* poem_view_ = nullptr;
    QCheckBox* template_box_ = nullptr;
    QComboBox* collections_ = nullptr;
    QLineEdit* search_ = nullptr;
    QTableView* line_name_list_ = nullptr;
    QLabel* line_source_ = nullptr;
    mutable const ClassicsLibrary* library_ = nullptr;  // the program's until first asked
    std::vector<ClassicPoet> poets_in_list_;
    std::vector<ListedPoem> poems_in_list_;
    std::optional<ClassicPoem> used_poem_;   // the poem of the grid
    std::string line_names_surname_;
    std::vector<LineName> line_names_;
    std::vector<QCheckBox*> grid_;
    bool filling_ = false;  // the poet list is filling; a second start waits for it
};

// The model of a list view of the main window's pages (nullptr for any other view).
ResultListModel* page_list_model(QTableView* view);

}  // namespace langyue
