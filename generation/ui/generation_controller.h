// The generation side of the main window: the start button "开始起名" with its eight cases,
// the generate, pause and export buttons of the high-score, super-lucky and classic pages,
// the runs the poetry, combination, nickname and English pages ask for, the super-lucky
// master boxes, the generation-character window behind 标签_设置辈份, and the one generation
// worker. Controls are found by their control names under the window, so the controller works
// on the main window and on any widget holding controls of those names.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "generation/english_names.h"
#include "generation/generation_inputs.h"
#include "generation/generation_sink.h"
#include "generation/generation_worker.h"

class QWidget;
class QAbstractButton;

namespace langyue {

class LumettoWaiting;
class NamingForm;
class ResultListModel;

class GenerationController : public QObject {
    Q_OBJECT

public:
    // Runs take their inputs from `form` (owned by the window, outliving the controller).
    GenerationController(QWidget* window, NamingForm& form);
    ~GenerationController() override;

    // start_generation: a new run of `mode` with the window's inputs as they are now; an
    // active run is cancelled first (the pages' buttons never leave two runs side by side).
    void start_generation(GenerationMode mode);
    // cancel_generation: stops the worker wherever it stands; the run changes nothing more.
    void cancel_generation();
    // At start-up: the generation character is off and the label grey.
    void clear_generation_character();

    const GenerationCharacterSetting& generation_character() const;
    NamingForm& form() const { return form_; }
    GenerationWorker& worker() { return worker_; }
    // The surname of the last high-score or super-lucky start (not saved). The main window
    // sets it once at start-up to the surname box's text.
    const QString& last_generated_surname() const { return last_generated_surname_; }
    void set_last_generated_surname(const QString& surname) { last_generated_surname_ = surname; }
    // The control names this controller looked for at construction and did not find; empty
    // on the main window.
    const QStringList& missing_controls() const { return missing_controls_; }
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

    // The changes of a run, applied on the window's thread (WindowGenerationSink).
    void show_waiting_window();
    void close_waiting_window();
    void set_enabled(RunControlId control, bool enabled);
    void show_page(int page);
    void insert_rows(ResultList list, int count);
    void fill_row(ResultList list, int row, const QStringList& texts);
    void trim_rows(ResultList list, int remaining);
    void sort_rows(ResultList list);
    void renumber_rows(ResultList list);
    void set_classic_text(const QString& text);
    void show_poem_names_tab();
    void add_english_row(const EnglishNameRow& row);

    LumettoWaiting* waiting_window() const { return waiting_; }
    ResultListModel* list_model(ResultList list) const;

public slots:
    // A page's generate button asks for a run of `mode` (a GenerationMode).
    void run_requested(int mode) { start_generation(static_cast<GenerationMode>(mode)); }
    void press_start_button();
    void toggle_high_score_pause();
    void toggle_super_lucky_pause();
    void export_high_score_list();
    void export_super_lucky_list();
    void export_classic_text();
    void open_generation_character_window();
    // 按钮_按八字喜用神设置: the super-lucky boxes 所有字必带五行 and 所有字不能带五行 set to
    // the 喜用神 and 忌神 of the main window's birth date (boxes_for_favourable_elements).
    // False, with the boxes unchanged, when that date cannot be charted.
    bool set_boxes_from_birth_chart();

private:
    template <typename Widget>
    Widget* find(const char* name) const;
    template <typename Widget>
    Widget* bind(const char* name);
    void clear_list(const char* name);
    void set_caption(const char* button, const QString& caption);
    void toggle_pause(const char* pause_button, const char* export_button);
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
    QString last_generated_surname_;
    QStringList missing_controls_;
    LumettoWaiting* waiting_ = nullptr;
    std::function<bool(const QString&)> opener_;
    std::function<QString()> folder_chooser_;
    ModePageHooks hooks_;
    mutable std::array<QPointer<ResultListModel>, 5> models_;  // by ResultList
};

// The controller of `window`, made on the first call (with a form of its own, for a window
// that has none) and found afterwards.
GenerationController& generation_controller(QWidget* window);

}  // namespace langyue
