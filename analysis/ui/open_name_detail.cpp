#include "analysis/ui/open_name_detail.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPointer>

#include "analysis/favourable_match.h"
#include "analysis/name_analysis.h"
#include "analysis/name_input.h"
#include "analysis/report_pages.h"
#include "analysis/ui/name_detail_window.h"
#include "calendar/ui/birth_date_balance.h"
#include "common/page_folder.h"
#include "common/program_paths.h"
#include "common/ui/control_names.h"
#include "common/ui/name_list_model.h"
#include "common/ui/qt_text.h"
#include "common/ui/result_list_model.h"
#include "text/gbk.h"
#include "text/split_characters.h"

namespace langyue {
namespace {

const QString kResultLists[] = {controls::kHighScoreList, controls::kSuperLuckyList,
                                controls::kCombinationList, controls::kPoemNamesList,
                                controls::kNicknameList};
const QString kRecordsList = controls::kRecordsList;
const QString kScoringList = controls::kScoringList;

// The one name detail window; reused while it is open.
QPointer<NameDetailWindow>& open_window() {
    static QPointer<NameDetailWindow> window;
    return window;
}

// The selected row of a list, or -1.
int selected_row(QAbstractItemView* list) {
    QItemSelectionModel* selection = list->selectionModel();
    if (!selection) return -1;
    const QModelIndexList rows = selection->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// A cell's text as stored (a ResultListModel shows a record's line break as a blank; the
// stored text keeps it).
QString cell_text(QAbstractItemView* list, int row, int column) {
    QAbstractItemModel* model = list->model();
    if (auto* results = qobject_cast<ResultListModel*>(model)) return results->text(row, column);
    return model->data(model->index(row, column)).toString();
}

}  // namespace

NameAnalysis& window_name_analysis() {
    static NameAnalysis analysis;
    return analysis;
}

bool is_result_list(const QString& list_name) {
    for (const QString& name : kResultLists) {
        if (name == list_name) return true;
    }
    return false;
}

bool is_name_column_list(const QString& list_name) {
    return list_name == kRecordsList || list_name == kScoringList;
}

std::string given_name_of_result(const std::string& full_name, const std::string& surname_box) {
    // Cut by characters, never at a byte offset: a blank typed after the surname made the
    // byte count wrong and cut a character in half.
    const size_t cut = split_characters(without_name_blanks(surname_box)).size() < 2 ? 1 : 2;
    const std::vector<std::string> characters = split_characters(full_name);
    std::string given;
    for (size_t i = cut; i < characters.size(); ++i) given += characters[i];
    return given;
}

NameSex chosen_sex(const NamingFormValues& form) {
    return form.sex_index == 1 ? NameSex::kGirl : NameSex::kBoy;
}

NameDetailRequest name_request(const std::string& surname, const std::string& given,
                               const NamingFormValues& form) {
    NameDetailRequest request;
    request.surname = surname;
    request.given = given;
    request.caption = from_gbk(surname + given);
    request.sex = chosen_sex(form);
    request.birth = form.birth;
    return request;
}

NameDetailWindow* show_name_detail(const NameDetailRequest& request, QWidget* parent) {
    const std::string& surname = request.surname;
    const std::string& given = request.given;
    const std::string& citation = request.citation;
    if (split_characters(surname).empty() || split_characters(given).empty()) return nullptr;
    // The six pages written here fail together when their folder does: one message, not six.
    const PageWriteBatch one_message;
    // The report says how the name meets the 喜用神 of the child's birth.
    std::string chart_line;
    if (const auto balance = request.birth ? birth_balance(*request.birth) : std::nullopt) {
        analyse_name(surname, given, window_name_analysis());
        chart_line = gbk(favourable_match_text(
            window_name_analysis(), outcome_name(balance->strength), balance->favourable));
    }
    score_name(surname, given, window_name_analysis(), request.sex, chart_line, request.nickname);
    if (!citation.empty()) {
        write_page("temp.html", fill_name_report(window_name_analysis(), citation, chart_line));
    }

    QPointer<NameDetailWindow>& window = open_window();
    const bool reused = !window.isNull();
    if (reused) {
        window->start_over();
    } else {
        window = new NameDetailWindow(parent);
    }
    // A list's name cell holds "surname\r\ngiven"; a title bar shows a line break as boxes.
    QString title = request.caption;
    title.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    window->setWindowTitle(title + DetailWindowFrame::window_caption());

    const std::vector<std::string> characters = split_characters(surname + given);
    const int shown =
        std::min(static_cast<int>(characters.size()), NameDetailWindow::kCharacterTabs);
    for (int position = 1; position <= shown; ++position) {
        const std::string& character = characters[static_cast<size_t>(position - 1)];
        write_character_page(character, position);
        window->show_character_tab(position, from_gbk(character));
    }
    window->show_surname_tab();
    write_surname_page(surname);

    window->show();
    if (reused) {
        window->raise();
        window->activateWindow();
    }
    return window;
}

NameDetailWindow* open_name_detail(QAbstractItemView* list, const NamingFormValues& form,
                                   const NamingRecordAdder& add_record) {
    if (!list || !list->model()) return nullptr;
    const QString list_name = list->objectName();
    const int row = selected_row(list);
    if (row < 0) return nullptr;
    const QString name = cell_text(list, row, 1);
    if (name.isEmpty()) return nullptr;
    QWidget* main_window = list->window();

    if (is_name_column_list(list_name)) {
        const qsizetype line_break = name.indexOf(QStringLiteral("\r\n"));
        if (line_break < 0) return nullptr;
        NameDetailRequest request =
            name_request(to_gbk(name.left(line_break)), to_gbk(name.mid(line_break + 2)), form);
        request.caption = name;
        // A naming record does not keep the sex; the scoring list is the child's.
        if (list_name != kScoringList) request.sex = NameSex::kUnknown;
        return show_name_detail(request, main_window);
    }
    if (!is_result_list(list_name)) return nullptr;

    // A row of a run holds its own surname and given name: the surname box may have changed
    // since. A list of another model (none in the window) is cut by the form's surname.
    std::string surname = without_name_blanks(to_gbk(form.surname));
    std::string given = given_name_of_result(to_gbk(name), surname);
    if (const auto* rows = qobject_cast<const NameListModel*>(list->model())) {
        surname = rows->row(row).surname;
        given = rows->row(row).given;
    }
    NameDetailRequest request = name_request(surname, given, form);
    request.caption = name;
    request.nickname = list_name == controls::kNicknameList;
    NameDetailWindow* window = show_name_detail(request, main_window);
    if (window && add_record) {
        QStringList columns;
        for (int column = 2; column <= 7; ++column) columns << cell_text(list, row, column);
        add_record(from_gbk(surname), from_gbk(given), columns);
    }
    return window;
}

}  // namespace langyue
