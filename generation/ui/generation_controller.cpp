#include "generation/ui/generation_controller.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>

#include "analysis/ui/checked_name_box.h"
#include "calendar/ui/birth_date_balance.h"
#include "common/messages.h"
#include "common/ui/clickable_label.h"
#include "common/ui/control_names.h"
#include "common/ui/export_folder.h"
#include "common/ui/naming_form.h"
#include "common/ui/qt_text.h"
#include "common/ui/result_list_model.h"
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

const char* list_name(ResultList list) {
    switch (list) {
        case ResultList::kHighScore:
            return controls::kHighScoreList;
        case ResultList::kSuperLucky:
            return controls::kSuperLuckyList;
        case ResultList::kPoetry:
            return controls::kPoemNamesList;
        case ResultList::kCombination:
            return controls::kCombinationList;
        case ResultList::kNickname:
            return controls::kNicknameList;
    }
    return "";
}

const char* control_name(RunControlId control) {
    switch (control) {
        case RunControlId::kModeToolButton:
            return controls::kModeToolbarItem;
        case RunControlId::kModeMenuItem:
            return controls::kModeMenuItem;
        case RunControlId::kHighPause:
            return controls::kHighScorePauseButton;
        case RunControlId::kHighRegenerate:
            return controls::kHighScoreRegenerateButton;
        case RunControlId::kHighExport:
            return controls::kHighScoreExportButton;
        case RunControlId::kSuperGenerate:
            return controls::kSuperLuckyGenerateButton;
        case RunControlId::kSuperPause:
            return controls::kSuperLuckyPauseButton;
        case RunControlId::kSuperExport:
            return controls::kSuperLuckyExportButton;
        case RunControlId::kNicknameGenerate:
            return controls::kNicknameGenerateButton;
    }
    return "";
}

// The super-lucky boxes: masters, then the element boxes 选择框_金k … 选择框_土k.
const char* const kMasterNames[4] = {
    controls::kSecondPlaceElementBox, controls::kThirdPlaceElementBox,
    controls::kEveryCharacterHasElementBox, controls::kNoCharacterHasElementBox};
const char* const kElementNames[5] = {"金", "木", "水", "火", "土"};

// A file-system path (native bytes) as text.
QString local_path(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString element_box_name(int master, int element) {
    return controls::kElementBoxPrefix + QString::fromUtf8(kElementNames[element]) +
           QString::number(master);
}

}  // namespace

GenerationController::GenerationController(QWidget* window, NamingForm& form)
    : QObject(window), window_(window), form_(form) {
    setObjectName(QString::fromLatin1(kObjectName));
    opener_ = [](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    folder_chooser_ = [window] { return choose_export_folder(window); };

    const struct {
        const char* name;
        void (GenerationController::*slot)();
    } buttons[] = {
        {controls::kStartButton, &GenerationController::press_start_button},
        {controls::kHighScorePauseButton, &GenerationController::toggle_high_score_pause},
        {controls::kSuperLuckyPauseButton, &GenerationController::toggle_super_lucky_pause},
        {controls::kHighScoreExportButton, &GenerationController::export_high_score_list},
        {controls::kSuperLuckyExportButton, &GenerationController::export_super_lucky_list},
        {controls::kClassicExportButton, &GenerationController::export_classic_text}};
    for (const auto& b : buttons) {
        if (auto* button = bind<QAbstractButton>(b.name)) {
            connect(button, &QAbstractButton::clicked, this, b.slot);
        }
    }
    if (auto* button = bind<QAbstractButton>(controls::kClassicGenerateButton)) {
        connect(button, &QAbstractButton::clicked, this,
                [this] { start_generation(GenerationMode::kClassic); });
    }
    if (auto* button = bind<QAbstractButton>(controls::kHighScoreRegenerateButton)) {
        connect(button, &QAbstractButton::clicked, this, [this] {
            clear_list(list_name(ResultList::kHighScore));
            start_generation(GenerationMode::kHighScore);
        });
    }
    if (auto* button = bind<QAbstractButton>(controls::kSuperLuckyGenerateButton)) {
        connect(button, &QAbstractButton::clicked, this, [this] {
            clear_list(list_name(ResultList::kSuperLucky));
            start_generation(GenerationMode::kSuperLucky);
        });
    }
    for (int master = 0; master < 4; ++master) {
        if (auto* box = bind<QCheckBox>(kMasterNames[master])) {
            connect(box, &QCheckBox::clicked, this, [this, master] { click_master(master); });
        }
        for (int element = 0; element < 5; ++element) {
            if (auto* box = window_->findChild<QCheckBox*>(element_box_name(master, element))) {
                connect(box, &QCheckBox::toggled, this,
                        [this] { form_.set_element_boxes(read_element_boxes()); });
            }
        }
    }
    if (auto* button = bind<QAbstractButton>(controls::kFavourableElementsButton)) {
        connect(button, &QAbstractButton::clicked, this, [this] { set_boxes_from_birth_chart(); });
    }
    if (auto* label = bind<ClickableLabel>(controls::kGenerationCharacterLabel)) {
        connect(label, &ClickableLabel::released, this,
                &GenerationController::open_generation_character_window);
    }
}

GenerationController::~GenerationController() { worker_.cancel(); }

template <typename Widget>
Widget* GenerationController::find(const char* name) const {
    return window_->findChild<Widget*>(QString::fromUtf8(name));
}

template <typename Widget>
Widget* GenerationController::bind(const char* name) {
    Widget* widget = find<Widget>(name);
    if (!widget) {
        // A control the window lacks leaves its button dead: say so instead of skipping it.
        missing_controls_.append(QString::fromUtf8(name));
        qWarning("GenerationController: the window has no control %s", name);
    }
    return widget;
}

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
    worker_.start(control, [inputs, sink](RunControl& run_control) {
        generation_run(inputs, *sink, run_control);
        sink->flush();
    });
}

void GenerationController::cancel_generation() { worker_.cancel(); }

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
        checked_box_text(find<QLineEdit>(controls::kSurnameEdit), NamePart::kSurname);
    if (!checked) return;
    const QString surname = from_gbk(*checked);  // as checked: spaces taken out
    GenerationMode mode = GenerationMode::kClassic;
    if (auto* group = window_->findChild<QButtonGroup*>(controls::kModeGroup)) {
        if (group->checkedId() >= 0) mode = static_cast<GenerationMode>(group->checkedId());
    }
    switch (mode) {
        case GenerationMode::kClassic:
            start_generation(mode);
            break;
        case GenerationMode::kPoetry:
            if (hooks_.fill_poet_list) hooks_.fill_poet_list();
            show_page(kPoetryPage);
            break;
        case GenerationMode::kHighScore:
            if (surname != last_generated_surname()) {
                clear_list(list_name(ResultList::kHighScore));
                set_caption(controls::kHighScorePauseButton, QStringLiteral("暂停"));
                set_enabled(RunControlId::kHighRegenerate, true);
                set_last_generated_surname(surname);
                cancel_generation();
                show_page(kHighScorePage);
                start_generation(mode);
            } else {
                show_page(kHighScorePage);
            }
            break;
        case GenerationMode::kCombination:
            clear_list(list_name(ResultList::kCombination));
            show_page(kCombinationPage);
            break;
        case GenerationMode::kNickname:
            clear_list(list_name(ResultList::kNickname));
            show_page(kNicknamePage);
            break;
        case GenerationMode::kEnglish:
            if (auto* english = find<QLineEdit>(controls::kEnglishSurnameEdit))
                english->setText(surname);
            clear_list(controls::kEnglishList);
            show_page(kEnglishPage);
            break;
        case GenerationMode::kSuperLucky:
            if (surname != last_generated_surname()) {
                clear_list(list_name(ResultList::kSuperLucky));
                set_caption(controls::kSuperLuckyPauseButton, QStringLiteral("暂停"));
                set_enabled(RunControlId::kSuperGenerate, true);
                set_last_generated_surname(surname);
                show_page(kSuperLuckyPage);
                cancel_generation();
            } else {
                show_page(kSuperLuckyPage);
            }
            click_master(ElementBoxes::kMust);
            break;
    }
}

// --- pause and continue ---

void GenerationController::toggle_pause(const char* pause_button, const char* export_button) {
    auto* button = find<QAbstractButton>(pause_button);
    if (button == nullptr) return;
    QAbstractButton* export_box = find<QAbstractButton>(export_button);
    if (button->text() == QStringLiteral("暂停")) {
        worker_.pause();
        set_enabled(RunControlId::kModeToolButton, true);
        if (export_box) export_box->setEnabled(true);
        button->setText(QStringLiteral("继续"));
    } else {
        worker_.resume();
        button->setText(QStringLiteral("暂停"));
        // Export waits for a run still going; after a finished run the list is complete and
        // stays exportable (runs end in well under a second, so this is the usual case).
        if (export_box && worker_.running()) export_box->setEnabled(false);
    }
}

void GenerationController::toggle_high_score_pause() {
    toggle_pause(controls::kHighScorePauseButton, controls::kHighScoreExportButton);
}

void GenerationController::toggle_super_lucky_pause() {
    toggle_pause(controls::kSuperLuckyPauseButton, controls::kSuperLuckyExportButton);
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
    // The filled rows from the top, converted to GBK in one piece (cells joined by tabs, rows
    // by line feeds, neither of which a cell holds) and cut up again.
    QString joined;
    if (ResultListModel* model = list_model(list)) {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->text(row, 0).isEmpty()) break;
            for (int column = 0; column < 8; ++column) {
                joined += model->text(row, column);
                joined += column == 7 ? QLatin1Char('\n') : QLatin1Char('\t');
            }
        }
    }
    const std::string bytes = to_gbk(joined);
    std::vector<ResultRow> rows;
    ResultRow row;
    size_t column = 0;
    size_t start = 0;
    for (size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] != '\t' && bytes[at] != '\n') continue;
        row.cells[column++] = bytes.substr(start, at - start);
        start = at + 1;
        if (bytes[at] == '\n') {
            rows.push_back(std::move(row));
            row = ResultRow{};
            column = 0;
        }
    }
    const std::string path = export_path(file_name);
    if (path.empty()) return;
    if (!export_result_list(rows, path)) {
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
    QString text;
    if (auto* box = find<QPlainTextEdit>(controls::kClassicNamesEdit)) text = box->toPlainText();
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
        if (auto* box = find<QCheckBox>(kMasterNames[master])) {
            boxes.master_checked[m] = box->isChecked();
            boxes.master_enabled[m] = box->isEnabled();
        }
        for (int element = 0; element < 5; ++element) {
            if (auto* box = window_->findChild<QCheckBox*>(element_box_name(master, element))) {
                boxes.ticked[m][static_cast<size_t>(element)] = box->isChecked();
                if (element == 0) boxes.ticks_enabled[m] = box->isEnabled();
            }
        }
    }
    return boxes;
}

void GenerationController::write_element_boxes(const ElementBoxes& boxes) {
    for (int master = 0; master < 4; ++master) {
        const auto m = static_cast<size_t>(master);
        if (auto* box = find<QCheckBox>(kMasterNames[master])) {
            box->setChecked(boxes.master_checked[m]);
            box->setEnabled(boxes.master_enabled[m]);
        }
        for (int element = 0; element < 5; ++element) {
            if (auto* box = window_->findChild<QCheckBox*>(element_box_name(master, element))) {
                box->setChecked(boxes.ticked[m][static_cast<size_t>(element)]);
                box->setEnabled(boxes.ticks_enabled[m]);
            }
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

void GenerationController::set_enabled(RunControlId control, bool enabled) {
    const QString name = QString::fromUtf8(control_name(control));
    if (auto* action = window_->findChild<QAction*>(name)) {
        action->setEnabled(enabled);
    } else if (auto* widget = window_->findChild<QWidget*>(name)) {
        widget->setEnabled(enabled);
    }
}

void GenerationController::show_page(int page) {
    if (auto* pages = find<QTabWidget>(controls::kMainPages)) pages->setCurrentIndex(page);
}

ResultListModel* GenerationController::list_model(ResultList list) const {
    // Found once: a run fills up to 100,000 rows, and a search of the window's controls per
    // row would cost more than the rows themselves.
    QPointer<ResultListModel>& model = models_[static_cast<size_t>(list)];
    if (model.isNull()) {
        auto* view = find<QTableView>(list_name(list));
        model = view ? qobject_cast<ResultListModel*>(view->model()) : nullptr;
    }
    return model.data();
}

void GenerationController::clear_list(const char* name) {
    auto* view = find<QTableView>(name);
    if (auto* model = view ? qobject_cast<ResultListModel*>(view->model()) : nullptr)
        model->clear();
}

void GenerationController::set_caption(const char* button, const QString& caption) {
    if (auto* b = find<QAbstractButton>(button)) b->setText(caption);
}

void GenerationController::insert_rows(ResultList list, int count) {
    if (ResultListModel* model = list_model(list)) model->insert_empty_rows(count);
}

void GenerationController::fill_row(ResultList list, int row, const QStringList& texts) {
    if (ResultListModel* model = list_model(list)) model->set_row(row, texts);
}

void GenerationController::trim_rows(ResultList list, int remaining) {
    if (ResultListModel* model = list_model(list)) model->trim_to(remaining);
}

void GenerationController::sort_rows(ResultList list) {
    if (ResultListModel* model = list_model(list)) model->sort_by_score();
}

void GenerationController::renumber_rows(ResultList list) {
    if (ResultListModel* model = list_model(list)) model->renumber();
}

void GenerationController::set_classic_text(const QString& text) {
    if (auto* box = find<QPlainTextEdit>(controls::kClassicNamesEdit)) box->setPlainText(text);
}

void GenerationController::show_poem_names_tab() {
    if (hooks_.show_poem_names_tab) hooks_.show_poem_names_tab();
}

void GenerationController::add_english_row(const EnglishNameRow& row) {
    if (hooks_.add_english_row) hooks_.add_english_row(row);
}

GenerationController& generation_controller(QWidget* window) {
    if (auto* found = window->findChild<GenerationController*>(QString::fromLatin1(kObjectName),
                                                               Qt::FindDirectChildrenOnly)) {
        return *found;
    }
    return *new GenerationController(window, *new NamingForm(window));
}

}  // namespace langyue
