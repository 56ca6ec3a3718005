#include "generation/ui/generation_controller.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTableView>
#include <QUrl>

#include "analysis/ui/checked_name_box.h"
#include "calendar/ui/birth_date_balance.h"
#include "common/main_page.h"
#include "common/messages.h"
#include "common/ui/clickable_label.h"
#include "common/ui/control_factory.h"
#include "common/ui/control_names.h"
#include "common/ui/export_folder.h"
#include "common/ui/name_list_model.h"
#include "common/ui/naming_form.h"
#include "common/ui/qt_text.h"
#include "common/ui/result_list_model.h"
#include "generation/classic.h"
#include "generation/favourable_element_boxes.h"
#include "generation/generation_run.h"
#include "generation/result_list.h"
#include "generation/super_lucky.h"
#include "generation/ui/generation_character_window.h"
#include "generation/ui/lumetto_waiting.h"
#include "generation/ui/window_generation_sink.h"

namespace langyue {
namespace {

const char* const kObjectName = "GenerationController";

size_t slot(ResultList list) { return static_cast<size_t>(list); }

// "已生成 1,234 个": the count with a thousands separator.
QString listed_text(int listed) {
    return QStringLiteral("已生成 %1 个").arg(QLocale(QLocale::English).toString(listed));
}

// A file-system path (native bytes) as text.
QString local_path(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace

GenerationController::GenerationController(QWidget* window, NamingForm& form,
                                           const GenerationControls& controls)
    : QObject(window), window_(window), form_(form), controls_(controls) {
    setObjectName(QString::fromLatin1(kObjectName));
    opener_ = [](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    folder_chooser_ = [window] { return choose_export_folder(window); };

    const HighScorePage& high = controls.high_score;
    const SuperLuckyPage& super = controls.super_lucky;
    const struct {
        QAbstractButton* button;
        void (GenerationController::*slot)();
    } buttons[] = {
        {controls.mode.start, &GenerationController::press_start_button},
        {high.pause, &GenerationController::toggle_high_score_pause},
        {super.pause, &GenerationController::toggle_super_lucky_pause},
        {high.stop, &GenerationController::stop_high_score_run},
        {super.stop, &GenerationController::stop_super_lucky_run},
        {high.export_button, &GenerationController::export_high_score_list},
        {super.export_button, &GenerationController::export_super_lucky_list},
        {controls.classic.export_button, &GenerationController::export_classic_text}};
    for (const auto& b : buttons) connect(b.button, &QAbstractButton::clicked, this, b.slot);
    controls.classic.names->viewport()->installEventFilter(this);
    const struct {
        QAbstractButton* button;
        GenerationMode mode;
    } runs[] = {{controls.classic.generate, GenerationMode::kClassic},
                {high.regenerate, GenerationMode::kHighScore},
                {super.generate, GenerationMode::kSuperLucky}};
    for (const auto& r : runs) {
        const GenerationMode mode = r.mode;
        connect(r.button, &QAbstractButton::clicked, this, [this, mode] { start_generation(mode); });
    }
    for (size_t master = 0; master < super.masters.size(); ++master) {
        connect(super.masters[master], &QCheckBox::clicked, this,
                [this, master] { click_master(static_cast<int>(master)); });
        for (QCheckBox* box : super.elements[master]) {
            connect(box, &QCheckBox::toggled, this,
                    [this] { form_.set_element_boxes(read_element_boxes()); });
        }
    }
    connect(super.favourable, &QAbstractButton::clicked, this, [this] { set_boxes_from_birth_chart(); });
    connect(controls.mode.generation_character, &ClickableLabel::released, this,
            &GenerationController::open_generation_character_window);
    show_run_state();
}

GenerationController::~GenerationController() { worker_.cancel(); }

GenerationInputs GenerationController::read_inputs(GenerationMode mode) const {
    const NamingFormValues& form = form_.values();
    GenerationInputs inputs;
    inputs.mode = mode;
    inputs.surname = check_name_input(form.surname.toStdString(), NamePart::kSurname).text;
    inputs.sex = to_gbk(form.sex_text());
    inputs.given_length = form.given_length;
    inputs.filter_names = form.filter_names;
    inputs.generation_character = form.generation_character;
    inputs.element_boxes = form.element_boxes;
    if (hooks_.read_inputs &&
        (mode == GenerationMode::kPoetry || mode == GenerationMode::kCombination ||
         mode == GenerationMode::kNickname || mode == GenerationMode::kEnglish)) {
        hooks_.read_inputs(inputs);
    }
    return inputs;
}

void GenerationController::start_generation(GenerationMode mode) {
    const GenerationInputs inputs = read_inputs(mode);
    auto control = std::make_shared<RunControl>();
    auto sink = std::make_shared<WindowGenerationSink>(this, control);
    // The run replaced leaves its list incomplete: 开始起名 makes it afresh.
    if (shown_.active) list_inputs_[slot(result_list_of(shown_.inputs.mode))].reset();
    shown_ = ShownRun{};
    shown_.control = control;
    shown_.inputs = inputs;
    shown_.active = true;
    const ResultList list = result_list_of(mode);
    clear_list(list);
    list_inputs_[slot(list)] = inputs;
    worker_.start(control, [inputs, sink](RunControl& run_control) {
        generation_run(inputs, *sink, run_control);
    });
    show_run_state();
}

void GenerationController::cancel_generation() {
    // The run is no longer shown: whatever it still sends is dropped.
    if (shown_.active) list_inputs_[slot(result_list_of(shown_.inputs.mode))].reset();
    shown_.control.reset();
    shown_.active = false;
    worker_.cancel();
    close_waiting_window();
    show_run_state();
}

void GenerationController::clear_generation_character() {
    form_.set_generation_character(GenerationCharacterSetting{});
}

const GenerationCharacterSetting& GenerationController::generation_character() const {
    return form_.values().generation_character;
}

// --- the start button ---

void GenerationController::press_start_button() {
    // Nothing runs on a surname the shared checks refuse; they also say why.
    const std::optional<std::string> checked =
        checked_box_text(controls_.mode.surname, NamePart::kSurname);
    if (!checked) return;
    const QString surname = from_gbk(*checked);  // as checked: spaces taken out
    GenerationMode mode = GenerationMode::kClassic;
    if (controls_.mode.modes->checkedId() >= 0)
        mode = static_cast<GenerationMode>(controls_.mode.modes->checkedId());
    switch (mode) {
        case GenerationMode::kClassic:
            start_generation(mode);
            break;
        case GenerationMode::kPoetry:
            if (hooks_.fill_poet_list) hooks_.fill_poet_list();
            show_page(kPoetryPage);
            break;
        case GenerationMode::kHighScore: {
            show_page(kHighScorePage);
            // The list shown stays only when it came from these very inputs.
            const std::optional<GenerationInputs>& shown = list_inputs_[slot(ResultList::kHighScore)];
            if (shown && same_run_inputs(*shown, read_inputs(mode))) break;
            set_last_generated_surname(surname);
            start_generation(mode);
            break;
        }
        case GenerationMode::kCombination:
            clear_list(ResultList::kCombination);
            show_page(kCombinationPage);
            break;
        case GenerationMode::kNickname:
            clear_list(ResultList::kNickname);
            show_page(kNicknamePage);
            break;
        case GenerationMode::kEnglish:
            controls_.english_surname->setText(surname);
            if (auto* model = list_model_of(controls_.english_list)) model->clear();
            show_page(kEnglishPage);
            break;
        case GenerationMode::kSuperLucky: {
            // The run starts from the page's own button; a list of other inputs goes, and
            // the run making it stops.
            show_page(kSuperLuckyPage);
            std::optional<GenerationInputs>& shown = list_inputs_[slot(ResultList::kSuperLucky)];
            if (!shown || !same_run_inputs(*shown, read_inputs(mode))) {
                set_last_generated_surname(surname);
                if (shown_.active && result_list_of(shown_.inputs.mode) == ResultList::kSuperLucky)
                    cancel_generation();
                clear_list(ResultList::kSuperLucky);
                shown.reset();
            }
            click_master(ElementBoxes::kMust);
            break;
        }
    }
}

// --- pause, continue and stop ---

void GenerationController::toggle_pause(ResultList list) {
    if (!shown_.active || result_list_of(shown_.inputs.mode) != list) return;
    if (shown_.control->paused()) {
        shown_.control->resume();
    } else {
        shown_.control->pause();
    }
    show_run_state();
}

void GenerationController::stop_run(ResultList list) {
    if (!shown_.active || result_list_of(shown_.inputs.mode) != list) return;
    // The run stays the one shown: what it listed arrives, then its end (run_finished).
    worker_.cancel();
}

void GenerationController::show_run_state() {
    const bool active = shown_.active;
    const bool paused = active && shown_.control && shown_.control->paused();
    const auto fills = [&](ResultList list) {
        return active && result_list_of(shown_.inputs.mode) == list;
    };
    const HighScorePage& high = controls_.high_score;
    const SuperLuckyPage& super = controls_.super_lucky;
    const struct {
        ResultList list;
        QAbstractButton* pause;
        QAbstractButton* stop;
    } pages[] = {{ResultList::kHighScore, high.pause, high.stop},
                 {ResultList::kSuperLucky, super.pause, super.stop}};
    for (const auto& page : pages) {
        page.pause->setEnabled(fills(page.list));
        page.pause->setText(fills(page.list) && paused ? QStringLiteral("继续")
                                                       : QStringLiteral("暂停"));
        page.stop->setEnabled(fills(page.list));
    }
    if (controls_.mode_toolbar_item) controls_.mode_toolbar_item->setEnabled(!active || paused);
    if (controls_.mode_menu_item) controls_.mode_menu_item->setEnabled(!active);
    high.regenerate->setEnabled(!fills(ResultList::kHighScore));
    super.generate->setEnabled(!fills(ResultList::kSuperLucky));
    // A paused list can be exported as far as it goes.
    high.export_button->setEnabled(!fills(ResultList::kHighScore) || paused);
    super.export_button->setEnabled(!fills(ResultList::kSuperLucky) || paused);
    controls_.nickname_generate->setEnabled(!fills(ResultList::kNickname));
}

void GenerationController::show_run_status() {
    QString text = listed_text(shown_.listed);
    if (!shown_.active) {
        text += shown_.cancelled ? QStringLiteral("，已停止") : QStringLiteral("，完成");
    }
    emit run_status_changed(text);
}

// --- export ---

std::string GenerationController::export_path(const char* file_name) {
    const QString folder = folder_chooser_ ? folder_chooser_() : QString();
    if (folder.isEmpty()) return {};
    return QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(file_name)).toStdString();
}

void GenerationController::open_export(const std::string& path) {
    const QString shown = local_path(path);
    tell_where_file_was_written(shown, opener_ && opener_(shown));
}

void GenerationController::export_list(ResultList list, const char* file_name) {
    const std::string path = export_path(file_name);
    if (path.empty()) return;
    static const std::vector<NameRow> none;
    const NameListModel* model = list_model(list);
    if (!export_result_list(model ? model->rows() : none, path)) {
        show_error(to_gbk(QStringLiteral("无法写入 ") + local_path(path)));
        return;
    }
    open_export(path);
}

void GenerationController::export_high_score_list() {
    export_list(ResultList::kHighScore, kHighScoreExportFile);
}

void GenerationController::export_super_lucky_list() {
    export_list(ResultList::kSuperLucky, kSuperLuckyExportFile);
}

void GenerationController::export_classic_text() {
    QString text = controls_.classic.names->toPlainText();
    // The box keeps its line breaks as LF; the text it was given had CR LF.
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const std::string path = export_path(kClassicExportFile);
    if (path.empty()) return;
    if (!langyue::export_classic_text(to_gbk(text), path)) {
        show_error(to_gbk(QStringLiteral("无法写入 ") + local_path(path)));
        return;
    }
    open_export(path);
}

// --- the super-lucky boxes ---

ElementBoxes GenerationController::read_element_boxes() const {
    ElementBoxes boxes;
    for (int master = 0; master < 4; ++master) {
        const auto m = static_cast<size_t>(master);
        const QCheckBox* box = controls_.super_lucky.masters[m];
        boxes.master_checked[m] = box->isChecked();
        boxes.master_enabled[m] = box->isEnabled();
        for (size_t element = 0; element < 5; ++element) {
            const QCheckBox* tick = controls_.super_lucky.elements[m][element];
            boxes.ticked[m][element] = tick->isChecked();
            if (element == 0) boxes.ticks_enabled[m] = tick->isEnabled();
        }
    }
    return boxes;
}

void GenerationController::write_element_boxes(const ElementBoxes& boxes) {
    for (int master = 0; master < 4; ++master) {
        const auto m = static_cast<size_t>(master);
        QCheckBox* box = controls_.super_lucky.masters[m];
        box->setChecked(boxes.master_checked[m]);
        box->setEnabled(boxes.master_enabled[m]);
        for (size_t element = 0; element < 5; ++element) {
            QCheckBox* tick = controls_.super_lucky.elements[m][element];
            tick->setChecked(boxes.ticked[m][element]);
            tick->setEnabled(boxes.ticks_enabled[m]);
        }
    }
    form_.set_element_boxes(boxes);
}

bool GenerationController::set_boxes_from_birth_chart() {
    const auto balance = birth_balance(form_.values().birth);
    if (!balance) return false;
    write_element_boxes(boxes_for_favourable_elements(read_element_boxes(), balance->favourable));
    return true;
}

void GenerationController::click_master(int master) {
    ElementBoxes boxes = read_element_boxes();
    click_master_box(boxes, static_cast<ElementBoxes::Master>(master));
    write_element_boxes(boxes);
}

// --- the generation character ---

void GenerationController::open_generation_character_window() {
    GenerationCharacterWindow window(form_.values().generation_character, window_);
    window.exec();
    form_.set_generation_character(window.setting());
}

// --- changes of a run ---

void GenerationController::show_waiting_window() {
    if (waiting_ == nullptr) waiting_ = new LumettoWaiting(window_);
    waiting_->show();
}

void GenerationController::close_waiting_window() {
    if (waiting_ != nullptr) waiting_->hide();
}

void GenerationController::show_page(int page) {
    controls_.pages->setCurrentIndex(page);
}

QTableView* GenerationController::list_view(ResultList list) const {
    switch (list) {
        case ResultList::kHighScore:
            return controls_.high_score.list;
        case ResultList::kSuperLucky:
            return controls_.super_lucky.list;
        case ResultList::kPoetry:
            return controls_.poem_names;
        case ResultList::kCombination:
            return controls_.combination_list;
        case ResultList::kNickname:
            return controls_.nickname_list;
        case ResultList::kClassic:
        case ResultList::kEnglish:
            return nullptr;
    }
    return nullptr;
}

NameListModel* GenerationController::list_model(ResultList list) const {
    // Found once: a run appends up to 100,000 rows in batches, and a search of the window's
    // controls per batch would add up.
    QPointer<NameListModel>& model = models_[slot(list)];
    QTableView* view = list_view(list);
    if (model.isNull() && view != nullptr) model = name_list_model_of(view);
    return model.data();
}

void GenerationController::clear_list(ResultList list) {
    if (NameListModel* model = list_model(list)) model->clear();
    if (list == ResultList::kClassic) {
        controls_.classic.names->clear();
    }
}

// --- the events of a run ---

void GenerationController::run_started(const RunStarted& run) {
    show_waiting_window();
    if (run.mode == GenerationMode::kHighScore) show_page(kHighScorePage);
    if (run.mode == GenerationMode::kClassic) show_page(kClassicPage);
    if (run.mode == GenerationMode::kPoetry && hooks_.show_poem_names_tab) hooks_.show_poem_names_tab();
    show_run_state();
    show_run_status();
}

void GenerationController::rows_listed(ResultList list, const std::vector<NameRow>& names,
                                       const std::vector<EnglishNameRow>& english) {
    // The user watches the list fill.
    close_waiting_window();
    shown_.listed += static_cast<int>(names.size() + english.size());
    if (NameListModel* model = list_model(list)) model->append(names);
    if (list == ResultList::kClassic) {
        for (const NameRow& row : names) shown_.classic_names.push_back(row.given);
    }
    if (hooks_.add_english_row) {
        for (const EnglishNameRow& row : english) hooks_.add_english_row(row);
    }
    show_run_status();
}

void GenerationController::run_progress(const RunProgress&) { show_run_status(); }

void GenerationController::run_finished(const RunFinished& outcome) {
    const ResultList list = result_list_of(shown_.inputs.mode);
    shown_.active = false;
    shown_.cancelled = outcome.cancelled;
    // A stopped list keeps its rows but is no list of these inputs: 开始起名 makes it afresh.
    if (outcome.cancelled) list_inputs_[slot(list)].reset();
    if (NameListModel* model = list_model(list); model && sorted_by_score(list)) {
        model->sort_by_score();
    }
    if (list == ResultList::kClassic) {
        controls_.classic.names->setPlainText(from_gbk(classic_text(
            shown_.inputs.surname, shown_.classic_names, shown_.inputs.given_length)));
    }
    close_waiting_window();
    show_run_state();
    show_run_status();
}

MessageAnswer GenerationController::show_run_message(const Message& message) {
    close_waiting_window();
    return show_message(message);
}

GenerationController& generation_controller(QWidget* window) {
    // By its type: the window made one.
    return *window->findChild<GenerationController*>(QString(), Qt::FindDirectChildrenOnly);
}

bool GenerationController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == controls_.classic.names->viewport()) {
            open_classic_name_at(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void GenerationController::open_classic_name_at(const QPoint& position) {
    QPlainTextEdit* box = controls_.classic.names;
    if (shown_.inputs.mode != GenerationMode::kClassic) return;
    // The box lays the names out between blanks: the name is the run of characters around
    // the point that was clicked.
    const QTextCursor cursor = box->cursorForPosition(position);
    const QString line = cursor.block().text();
    const qsizetype at = cursor.positionInBlock();
    const auto is_blank = [](QChar c) { return c.isSpace(); };
    qsizetype start = std::min(at, line.size());
    while (start > 0 && !is_blank(line[start - 1])) --start;
    qsizetype end = start;
    while (end < line.size() && !is_blank(line[end])) ++end;
    const std::string name = to_gbk(line.mid(start, end - start));
    const std::string& surname = shown_.inputs.surname;
    if (surname.empty() || name.size() <= surname.size() || name.rfind(surname, 0) != 0) return;
    const std::string given = name.substr(surname.size());
    for (const std::string& listed : shown_.classic_names) {
        if (listed == given) {
            emit classic_name_opened(surname, given);
            return;
        }
    }
}

}  // namespace langyue
