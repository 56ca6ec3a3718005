// The generation side of the main window: the start button "开始起名" with its eight cases,
// the generate, pause, stop and export buttons of the high-score, super-lucky and classic pages,
// the runs the poetry, combination, nickname and English pages ask for, the super-lucky
// master boxes, the generation-character window behind 标签_设置辈份, and the one generation
// worker. The window hands it the typed controls it drives (GenerationControls) and the
// naming form its runs read.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "generation/english_names.h"
#include "generation/generation_inputs.h"
#include "generation/generation_sink.h"
#include "generation/generation_worker.h"
#include "generation/ui/generation_pages.h"

class QTableView;
class QWidget;
class QAbstractButton;

namespace langyue {

class LumettoWaiting;
class NameListModel;
class NamingForm;

class GenerationController : public QObject {
    Q_OBJECT

public:
    // Runs take their inputs from `form` (owned by the window, outliving the controller).
    GenerationController(QWidget* window, NamingForm& form, const GenerationControls& controls);
    ~GenerationController() override;

    // start_generation: a new run of `mode` with the window's inputs as they are now, into an
    // emptied list; an active run is cancelled first (the pages' buttons never leave two runs
    // side by side).
    void start_generation(GenerationMode mode);
    // cancel_generation: stops the worker wherever it stands; the run changes nothing more
    // (its list is left as it stands, and 开始起名 runs it afresh).
    void cancel_generation();
    // At start-up: the generation character is off and the label grey.
    void clear_generation_character();

    const GenerationCharacterSetting& generation_character() const;
    NamingForm& form() const { return form_; }
    GenerationWorker& worker() { return worker_; }
    // Whether a run is under way (started and not finished; a paused run is under way).
    bool run_active() const { return shown_.active; }
    // The surname of the last high-score or super-lucky start (not saved). The main window
    // sets it once at start-up to the surname box's text.
    const QString& last_generated_surname() const { return last_generated_surname_; }
    void set_last_generated_surname(const QString& surname) { last_generated_surname_ = surname; }
    // How an export file is opened (the system's viewer unless replaced, e.g. in tests);
    // returns whether something opened it.
    void set_file_opener(std::function<bool(const QString&)> opener) {
        opener_ = std::move(opener);
    }
    // Which folder an export goes to (a folder dialog unless replaced, e.g. in tests); an
    // empty answer cancels the export.
    void set_export_folder_chooser(std::function<QString()> chooser) {
        folder_chooser_ = std::move(chooser);
    }
    // The inputs a run started now would take.
    GenerationInputs read_inputs(GenerationMode mode) const;

    // What the poetry, combination, nickname and English pages add: their inputs, the poet
    // list the start button fills in poetry mode, and the two changes their runs make besides
    // the result lists. Set by whoever binds those pages; unset parts do nothing.
    struct ModePageHooks {
        std::function<void(GenerationInputs&)> read_inputs;
        std::function<void()> fill_poet_list;
        std::function<void()> show_poem_names_tab;
        std::function<void(const EnglishNameRow&)> add_english_row;
    };
    void set_mode_page_hooks(ModePageHooks hooks) { hooks_ = std::move(hooks); }

    // The events of a run, applied on the window's thread (WindowGenerationSink) while the run
    // is the one the window shows: the latest started, until another starts or the run is
    // cancelled by anything but 停止.
    bool shows(const RunControl* run) const { return run != nullptr && run == shown_.control.get(); }
    void run_started(const RunStarted& run);
    void rows_listed(ResultList list, const std::vector<NameRow>& names,
                     const std::vector<EnglishNameRow>& english);
    void run_progress(const RunProgress& counts);
    void run_finished(const RunFinished& outcome);
    // Closes the waiting window first: the question is what the user waits for now.
    MessageAnswer show_run_message(const Message& message);

    void show_waiting_window();
    void close_waiting_window();
    void show_page(int page);

    LumettoWaiting* waiting_window() const { return waiting_; }
    // The model of a list of rated names; nullptr for the classic and English lists.
    NameListModel* list_model(ResultList list) const;
    // The classic name under `position` of the classic box, opened when it is one.
    void open_classic_name_at(const QPoint& position);

signals:
    // What the status bar says of a run: "已生成 1,234 个" while it runs, then that it is
    // complete or stopped. The main window shows it in its status text.
    void run_status_changed(const QString& text);
    // A name of the classic list was double-clicked: surname and given name (GBK), as the
    // run listed them.
    void classic_name_opened(const std::string& surname, const std::string& given);

protected:
    // The classic list's double-click.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // A page's generate button asks for a run of `mode` (a GenerationMode).
    void run_requested(int mode) { start_generation(static_cast<GenerationMode>(mode)); }
    void press_start_button();
    // 暂停 / 继续 of the run filling the page's list; nothing without one.
    void toggle_high_score_pause() { toggle_pause(ResultList::kHighScore); }
    void toggle_super_lucky_pause() { toggle_pause(ResultList::kSuperLucky); }
    // 停止: the run filling the page's list ends; its list keeps what was listed.
    void stop_high_score_run() { stop_run(ResultList::kHighScore); }
    void stop_super_lucky_run() { stop_run(ResultList::kSuperLucky); }
    void export_high_score_list();
    void export_super_lucky_list();
    void export_classic_text();
    void open_generation_character_window();
    // 按钮_按八字喜用神设置: the super-lucky boxes 所有字必带五行 and 所有字不能带五行 set to
    // the 喜用神 and 忌神 of the main window's birth date (boxes_for_favourable_elements).
    // False, with the boxes unchanged, when that date cannot be charted.
    bool set_boxes_from_birth_chart();

private:
    void clear_list(ResultList list);
    // The view of a list of rated names; nullptr for the classic and English lists.
    QTableView* list_view(ResultList list) const;
    void toggle_pause(ResultList list);
    void stop_run(ResultList list);
    // The pause, stop, generate and export buttons and the mode item as the run state says.
    void show_run_state();
    void show_run_status();
    void export_list(ResultList list, const char* file_name);
    // The path the user chose for `file_name`; empty when cancelled.
    std::string export_path(const char* file_name);
    void open_export(const std::string& path);
    // The super-lucky boxes: read from the check boxes, and written back to them and to the
    // form, whose copy a run reads.
    ElementBoxes read_element_boxes() const;
    void write_element_boxes(const ElementBoxes& boxes);
    void click_master(int master);

    QWidget* window_;
    GenerationWorker worker_;
    NamingForm& form_;
    GenerationControls controls_;
    QString last_generated_surname_;
    LumettoWaiting* waiting_ = nullptr;
    std::function<bool(const QString&)> opener_;
    std::function<QString()> folder_chooser_;
    ModePageHooks hooks_;
    mutable std::array<QPointer<NameListModel>, kResultListCount> models_;  // by ResultList

    // The run the window shows: the latest started, until it finishes or is cancelled.
    struct ShownRun {
        std::shared_ptr<RunControl> control;
        GenerationInputs inputs;
        bool active = false;
        int listed = 0;
        bool cancelled = false;
        std::vector<std::string> classic_names;  // the classic run's given names so far
    };
    ShownRun shown_;
    // The inputs each list was made from; empty while no complete or running list is shown.
    std::array<std::optional<GenerationInputs>, kResultListCount> list_inputs_;
};

// The controller the window made for itself.
GenerationController& generation_controller(QWidget* window);

}  // namespace langyue
