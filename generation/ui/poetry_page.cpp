#include "generation/ui/poetry_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <fstream>

#include "analysis/ui/open_name_detail.h"
#include "common/ui/naming_form.h"
#include "common/messages.h"
#include "common/page_folder.h"
#include "common/program_paths.h"
#include "common/ui/control_names.h"
#include "common/ui/name_list_model.h"
#include "common/ui/html_view.h"
#include "common/ui/qt_text.h"
#include "common/ui/result_list_model.h"
#include "db/poem_table.h"
#include "db/poet_table.h"
#include "generation/line_name_judgement.h"
#include "text/split_characters.h"

namespace langyue {
namespace {

// Tabs of 高级选择夹2.
enum PoetryTab { kChooseTab = 0, kGridTab = 1, kNamesTab = 2, kLineNamesTab = 3 };

// The collection the page opens with, as today's page showed only it.
const char* const kDefaultCollection = "唐诗";
// How many texts a search lists: enough to scroll through, few enough to list at each key.
constexpr size_t kSearchLimit = 200;

// How many poet rows are appended between two looks at pending window events.
constexpr int kRowsBetweenEvents = 64;

// Every occurrence of `from` replaced, searched character by character.
std::string replace_characters(const std::string& text, const std::string& from,
                               const std::string& to) {
    std::string result;
    for (const std::string& character : split_characters(text)) {
        result += character == from ? to : character;
    }
    return result;
}

bool is_symbol(const std::string& character) { return line_characters(character).empty(); }

// 首字母 as the Tang table holds it: the first character of each clause, a clause ending in
// "，" or "。".
std::string clause_initials(const std::string& text) {
    static const std::string comma = gbk("，");
    static const std::string stop = gbk("。");
    std::string initials;
    bool at_clause_start = true;
    for (const std::string& character : split_characters(text)) {
        if (character == comma || character == stop) {
            at_clause_start = true;
        } else if (at_clause_start && !is_symbol(character)) {
            initials += character;
            at_clause_start = false;
        }
    }
    return initials;
}

}  // namespace

ResultListModel* page_list_model(QTableView* view) {
    return view == nullptr ? nullptr : qobject_cast<ResultListModel*>(view->model());
}

PoetrySelectionPage::PoetrySelectionPage(const PoetryPage& page, QObject* parent,
                                         const ClassicsLibrary* library)
    : QObject(parent), root_(page.page), library_(library) {
    tabs_ = page.tabs;
    poets_ = page.poets;
    poems_ = page.poems;
    names_ = page.names;
    poem_view_ = page.poem_view;
    template_box_ = page.template_box;
    collections_ = page.collections;
    search_ = page.search;
    line_name_list_ = page.line_names;
    line_source_ = page.line_source;
    if (collections_ != nullptr) {
        connect(collections_, &QComboBox::currentIndexChanged, this, [this] {
            if (!filling_) fill_poet_list();
        });
    }
    if (search_ != nullptr) {
        connect(search_, &QLineEdit::textChanged, this, &PoetrySelectionPage::search_poems);
    }
    if (line_name_list_ != nullptr) {
        connect(line_name_list_, &QTableView::doubleClicked, this,
                &PoetrySelectionPage::open_line_name);
    }

    // A list is picked by click and by moving its selection, both running the same step.
    auto bind_list = [this](QTableView* view, void (PoetrySelectionPage::*step)()) {
        if (view == nullptr) return;
        connect(view, &QTableView::clicked, this, step);
        if (view->selectionModel() != nullptr) {
            connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                    [this, step] {
                        if (!filling_) (this->*step)();
                    });
        }
    };
    bind_list(poets_, &PoetrySelectionPage::show_poems_of_poet);
    bind_list(poems_, &PoetrySelectionPage::show_poem);

    const struct {
        QPushButton* button;
        void (PoetrySelectionPage::*step)();
    } buttons[] = {{page.use_poem, &PoetrySelectionPage::use_poem},
                   {page.select_all, &PoetrySelectionPage::select_all_characters},
                   {page.invert, &PoetrySelectionPage::invert_characters},
                   {page.clear_all, &PoetrySelectionPage::clear_all_characters},
                   {page.generate, &PoetrySelectionPage::generate_from_poem},
                   {page.names_from_lines, &PoetrySelectionPage::names_from_poem_lines}};
    for (const auto& b : buttons) connect(b.button, &QAbstractButton::clicked, this, b.step);
}

std::vector<std::string> PoetrySelectionPage::ticked_characters() const {
    std::vector<std::string> ticked;
    for (const QCheckBox* box : grid_) {
        if (box->isChecked()) ticked.push_back(to_gbk(box->text()));
    }
    return ticked;
}

int PoetrySelectionPage::selected_row(QTableView* view) const {
    if (view == nullptr || view->selectionModel() == nullptr) return -1;
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QString PoetrySelectionPage::selected_text(QTableView* view) const {
    const int row = selected_row(view);
    ResultListModel* model = page_list_model(view);
    return row < 0 || model == nullptr ? QString() : model->text(row, 1);
}

// Selects row 0 without running the list's step (the caller runs it once).
void PoetrySelectionPage::select_first_row(QTableView* view) {
    ResultListModel* model = page_list_model(view);
    if (model == nullptr || model->rowCount() == 0) return;
    const bool was_filling = filling_;
    filling_ = true;
    view->selectionModel()->setCurrentIndex(
        model->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    filling_ = was_filling;
}

const ClassicsLibrary& PoetrySelectionPage::library() const {
    // The program's library opens its file at first use: not at start-up, but when the page
    // first fills or searches.
    if (library_ == nullptr) library_ = &classics_library();
    return *library_;
}

std::string PoetrySelectionPage::chosen_collection() const {
    if (collections_ == nullptr || collections_->currentIndex() < 0) return gbk(kDefaultCollection);
    return to_gbk(collections_->currentText());
}

void PoetrySelectionPage::fill_collections() {
    if (collections_ == nullptr || collections_->count() > 1) return;
    const QSignalBlocker quiet(collections_);
    collections_->clear();
    for (const std::string& name : library().collections()) collections_->addItem(from_gbk(name));
    collections_->setCurrentIndex(
        std::max(0, collections_->findText(QString::fromUtf8(kDefaultCollection))));
}

void PoetrySelectionPage::fill_poet_list() {
    ResultListModel* model = page_list_model(poets_);
    if (model == nullptr || filling_) return;
    filling_ = true;
    model->clear();
    poets_in_list_.clear();
    if (search_ != nullptr) search_->setEnabled(uses_classics());
    if (uses_classics()) {
        fill_collections();
        poets_in_list_ = library().poets(chosen_collection());
        int number = 1;
        for (const ClassicPoet& poet : poets_in_list_) {
            model->append_row({QString::number(number), from_gbk(poet.name)});
            if (number % kRowsBetweenEvents == 0) QCoreApplication::processEvents();
            ++number;
        }
    } else {
        // Without poets (a file that lacks them) the list stays empty.
        int number = 1;
        for (const PoetRow& poet : PoetTable().all()) {
            model->append_row({QString::number(number), from_gbk(poet.name)});
            if (number % kRowsBetweenEvents == 0) QCoreApplication::processEvents();
            ++number;
        }
    }
    filling_ = false;
    select_first_row(poets_);
    show_poems_of_poet();
    // A missing or damaged classics file is said once: the page then offers the Tang poems of
    // the name database alone, or lists that may have come back partial.
    if (const std::string problem = library().problem(); !problem.empty() && !problem_told_) {
        problem_told_ = true;
        show_info(problem);
    }
}

void PoetrySelectionPage::fill_poet_list_once() {
    const ResultListModel* model = page_list_model(poets_);
    if (model != nullptr && model->rowCount() == 0) fill_poet_list();
}

void PoetrySelectionPage::show_poems_of_poet() {
    if (search_ != nullptr && !search_->text().isEmpty()) {
        // Picking a poet leaves the search.
        const QSignalBlocker quiet(search_);
        search_->clear();
    }
    std::vector<ListedPoem> poems;
    if (uses_classics()) {
        const int row = selected_row(poets_);
        if (row >= 0 && static_cast<size_t>(row) < poets_in_list_.size()) {
            for (ClassicPoem& poem : library().poems_of(poets_in_list_[static_cast<size_t>(row)])) {
                std::string initials = clause_initials(poem.content);
                poems.push_back({std::move(poem), std::move(initials)});
            }
        }
    } else {
        const std::string poet = to_gbk(selected_text(poets_));
        for (PoemRow& row : PoemTable().poems_by(poet)) {
            std::string source = poet + gbk("《") + row.title + gbk("》");
            poems.push_back(
                {ClassicPoem{row.id, gbk(kDefaultCollection), poet, std::move(row.title),
                             std::move(source), std::move(row.content)},
                 std::move(row.initials)});
        }
    }
    list_poems(std::move(poems), false);
}

void PoetrySelectionPage::search_poems() {
    if (!uses_classics() || search_ == nullptr) return;
    const std::string query = to_gbk(search_->text());
    if (line_characters(query).empty()) {
        if (search_->text().trimmed().isEmpty()) {
            show_poems_of_poet();
        } else if (poem_view_ != nullptr) {
            // Letters, digits, emoji: the list stays as it was and the view says why.
            poem_view_->setHtml(QStringLiteral("<p>搜索只认汉字：请输入诗题、作者或诗句中的汉字。</p>"));
        }
        return;
    }
    std::vector<ListedPoem> poems;
    for (ClassicPoem& poem : library().search(query, chosen_collection(), kSearchLimit)) {
        std::string initials = clause_initials(poem.content);
        poems.push_back({std::move(poem), std::move(initials)});
    }
    list_poems(std::move(poems), true);
    if (poems_in_list_.empty() && poem_view_ != nullptr) {
        poem_view_->setHtml(QStringLiteral("<p>%1中没有诗题、作者或诗句含“%2”的诗词。</p>")
                                .arg(from_gbk(chosen_collection()).toHtmlEscaped(),
                                     search_->text().trimmed().toHtmlEscaped()));
    }
}

void PoetrySelectionPage::list_poems(std::vector<ListedPoem> poems, bool with_poet) {
    ResultListModel* model = page_list_model(poems_);
    if (model == nullptr) return;
    poems_in_list_ = std::move(poems);
    model->clear();
    int number = 1;
    for (const ListedPoem& listed : poems_in_list_) {
        QString title = from_gbk(listed.poem.title);
        if (with_poet) title += QStringLiteral("（") + from_gbk(listed.poem.poet) + QStringLiteral("）");
        model->append_row({QString::number(number++), title});
    }
    select_first_row(poems_);
    show_poem();
}

const PoetrySelectionPage::ListedPoem* PoetrySelectionPage::selected_poem() const {
    const int row = selected_row(poems_);
    if (row < 0 || static_cast<size_t>(row) >= poems_in_list_.size()) return nullptr;
    return &poems_in_list_[static_cast<size_t>(row)];
}

void PoetrySelectionPage::show_poem() {
    const ListedPoem* listed = selected_poem();
    const std::string poet = listed ? listed->poem.poet : to_gbk(selected_text(poets_));
    const std::string title = listed ? listed->poem.title : std::string();
    static const std::string stop = gbk("。");
    static const std::string stop_break = gbk("。<br>");
    const std::string text =
        listed ? replace_characters(listed->poem.content, stop, stop_break) : std::string();
    const std::string heading = poet + ":" + title;
    const std::string page =
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">"
        "<title>" +
        heading + "</title></head><body><b>" + heading + "</b><br><br>" + text + "</body></html>";
    // A page that cannot be written is told, and the view goes empty rather than keep showing
    // the poem selected before.
    const bool written = write_page("temp.html", page);
    const QString path = written ? QString::fromStdString(data_file("temp.html")) : QString();
    if (poem_view_ != nullptr) poem_view_->open_page(path);
}

void PoetrySelectionPage::clear_grid() {
    for (QCheckBox* box : grid_) delete box;
    grid_.clear();
}

void PoetrySelectionPage::use_poem() {
    clear_grid();
    if (selected_row(poems_) < 0) {
        show_message({gbk("请选择一首诗词"), gbk("提示"), MessageIcon::kNone, MessageButtons::kOk});
        return;
    }
    const ListedPoem* listed = selected_poem();
    if (template_box_ == nullptr || listed == nullptr) return;
    used_poem_ = listed->poem;
    const std::string& initials = listed->initials;

    // The Tang table's texts lose their commas and full stops; a classic text loses every
    // mark (a chapter of 论语 quotes and asks).
    std::vector<std::string> characters;
    if (uses_classics()) {
        characters = line_characters(listed->poem.content);
    } else {
        static const std::string comma = gbk("，");
        static const std::string stop = gbk("。");
        characters = split_characters(
            replace_characters(replace_characters(listed->poem.content, comma, {}), stop, {}));
    }
    QWidget* area = template_box_->parentWidget();
    for (const std::string& character : characters) {
        auto* box = new QCheckBox(area);
        box->setFont(template_box_->font());
        box->setPalette(template_box_->palette());
        box->setStyleSheet(template_box_->styleSheet());
        box->setText(from_gbk(character));
        box->setChecked(text_contains(initials, character));
        box->show();
        grid_.push_back(box);
    }
    lay_out_poem_characters();
    if (tabs_ != nullptr) tabs_->setCurrentIndex(kGridTab);
}

void PoetrySelectionPage::lay_out_poem_characters() {
    int right = 0;
    int bottom = 0;
    for (size_t i = 0; i < grid_.size(); ++i) {
        const int k = static_cast<int>(i);
        const int x = kGridLeft + kColumnStep * (k % kBoxesPerRow);
        const int y = kGridTop + kRowStep * (k / kBoxesPerRow);
        grid_[i]->setGeometry(x, y, kBoxWidth, kBoxHeight);
        // A box is 70 wide, but only its mark and character show; the blank rest of the last
        // column must not widen the area beyond its scroll area.
        right = std::max(right, x + std::min(kBoxWidth, grid_[i]->sizeHint().width()));
        bottom = std::max(bottom, y + kBoxHeight);
    }
    // The area takes the size of its rows, so that its scroll area reaches every box of a
    // long poem and shows no scroll bar for a short one.
    if (template_box_ != nullptr && template_box_->parentWidget() != nullptr) {
        template_box_->parentWidget()->resize(right + kGridLeft, bottom + kGridTop);
    }
}

void PoetrySelectionPage::select_all_characters() {
    for (QCheckBox* box : grid_) box->setChecked(true);
}

void PoetrySelectionPage::invert_characters() {
    for (QCheckBox* box : grid_) box->setChecked(!box->isChecked());
}

void PoetrySelectionPage::clear_all_characters() {
    for (QCheckBox* box : grid_) box->setChecked(false);
}

void PoetrySelectionPage::generate_from_poem() {
    if (NameListModel* model = name_list_model_of(names_)) model->clear();
    emit generate_requested();
}

void PoetrySelectionPage::names_from_poem_lines() {
    if (!used_poem_) {
        show_message({gbk("请选择一首诗词"), gbk("提示"), MessageIcon::kNone, MessageButtons::kOk});
        return;
    }
    // The child's details are the naming form's; a page alone (in tests) has the defaults.
    const NamingFormValues form = form_ ? form_->values() : NamingFormValues{};
    const std::string surname = to_gbk(form.surname);
    if (line_characters(surname).empty()) {
        show_message({gbk("请先输入姓氏"), gbk("提示"), MessageIcon::kNone, MessageButtons::kOk});
        return;
    }
    line_names_surname_ = surname;
    // Names from a line sort by numerology and the name judgement together, unless the user
    // turned 过滤不雅名字 off and wants the numerology alone.
    const bool judged = form.filter_names;
    line_names_ = names_from_lines(
        used_poem_->content, surname,
        judged ? line_name_judgement(to_gbk(form.sex_text())) : LineJudgement());
    if (ResultListModel* model = page_list_model(line_name_list_)) {
        model->clear();
        int number = 1;
        for (const LineName& name : line_names_) {
            model->append_row({QString::number(number++), from_gbk(surname + name.given),
                               QString::number(name.rank_score()), from_gbk(name.line)});
        }
    }
    if (line_source_ != nullptr) {
        line_source_->setText(QStringLiteral("%1：共%2个名字，双击名字看评分报告")
                                  .arg(from_gbk(used_poem_->source))
                                  .arg(line_names_.size()));
    }
    if (tabs_ != nullptr) tabs_->setCurrentIndex(kLineNamesTab);
}

void PoetrySelectionPage::open_line_name() {
    const int row = selected_row(line_name_list_);
    if (row < 0 || static_cast<size_t>(row) >= line_names_.size() || !used_poem_) return;
    const LineName& name = line_names_[static_cast<size_t>(row)];
    QWidget* main_window = root_ ? root_->window() : nullptr;
    NameDetailRequest request = name_request(line_names_surname_, name.given,
                                             form_ ? form_->values() : NamingFormValues{});
    request.citation = source_citation(used_poem_->source, name.line);
    show_name_detail(request, main_window);
}

void PoetrySelectionPage::show_names_tab() {
    if (tabs_ != nullptr) tabs_->setCurrentIndex(kNamesTab);
}

}  // namespace langyue
