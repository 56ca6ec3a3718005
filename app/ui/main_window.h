// The main window LumettoMain: toolbar, menus, status bar and the eleven working pages.
//
// The class is spread over a few files, one concept each:
//   main_window.cpp          construction and the creation handler main_window_created
//   command_dispatch.cpp     toolbar, menus, the scoring page's preparation, help and about
//   main_window_settings.cpp restore_settings, the saves (soon after a change and at close)
//                            and the naming records
//   main_window_hooks.cpp    the entry points other parts of the program fill in
// The pages themselves are built in their own files (main_pages.h).
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <functional>

#include "analysis/ui/scoring_page_layout.h"
#include "app/settings.h"
#include "app/ui/main_pages.h"
#include "common/main_page.h"
#include "generation/ui/generation_pages.h"

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QTimer;
class QTableView;
class QToolBar;

namespace langyue {

class BirthChartPage;
class MediaPlayerControl;
class NamingForm;
class ResultListModel;
class SingleInstance;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The creation handler, its ten steps in order: single-instance test, start skin, show,
    // date lists, chart, last generated surname, status hint, settings, generation character,
    // and the database load on a thread nobody waits for. False when another instance runs;
    // the caller then ends silently.
    bool main_window_created(SingleInstance& instance);

    // The names of the creation steps that have run, in order.
    const QStringList& startup_steps() const { return startup_steps_; }

    // Where the settings file is; by default config.dat in the user's configuration folder.
    void set_settings_file(const QString& path) { settings_file_ = path; }
    const QString& settings_file() const { return settings_file_; }

    // What the database-load step runs on its worker thread (the database load unless replaced, for
    // tests).
    void set_database_loader(std::function<void()> loader) { database_loader_ = std::move(loader); }

    QTabWidget* pages() const { return pages_; }
    // What the user says about the child and the run: every page shows and edits it.
    NamingForm& form() const { return *form_; }
    BirthChartPage& chart_page() const { return *chart_; }

    // The toolbar's items by index (0 to 8; odd indexes are separators) and the menu items
    // by caption (every item but the article lists').
    QAction* toolbar_item(int index) const;
    QAction* menu_item(const QString& caption) const;
    QMenu* records_menu() const { return records_menu_; }

    // Status bar part 0: an image of the status image list (none for -1) and a text.
    void set_status_hint(int image, const QString& text);
    QString status_text() const;
    int status_image() const { return status_image_index_; }

    // The surname of the last high-score or super-lucky start (not saved; kept by the
    // generation controller).
    QString last_generated_surname() const;

public slots:
    // Command dispatch.
    void dispatch_toolbar_command(int index);
    void prepare_scoring_page();
    void open_user_manual();
    void open_about_window();

    // Settings and naming records. After restore_settings every change of a saved input or
    // of the records starts the save timer unless it runs already; save_changed_settings runs
    // when it fires, save_settings at close.
    void restore_settings();
    void save_settings();
    FileWriteOutcome write_settings();
    void save_changed_settings();
    void add_naming_record(const QString& surname, const QString& given_name,
                           const QStringList& columns);
    void open_naming_record();
    void delete_naming_record();

    // Entry points other parts fill in (main_window_hooks.cpp).
    void apply_start_skin();
    void next_skin();
    void show_birth_chart();
    void prepare_eight_character_page();
    void clear_generation_character();
    void cancel_generation();
    void open_dictionary_window();
    void open_article_list(const QString& table, const QString& category);
    void open_name_detail(QTableView* source);
    void play_english_name();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build_toolbar();
    void build_menus();
    void build_central_area();
    void build_status_bar();
    void connect_lists();
    void show_records_menu(const QPoint& position);
    // Presses the toolbar item of the page shown.
    void highlight_toolbar_item(int page);

    // The creation steps that are the window's own.
    void fill_start_date_lists();
    void show_start_status_hint();
    void start_database_load();
    void record_step(const char* name) { startup_steps_.append(QString::fromUtf8(name)); }
    // Restarts the save timer on every change of a saved input or of the records list.
    void watch_settings_changes();
    void settings_changed();
    // The inputs and records as the window holds them, GBK.
    SavedSettings window_settings() const;

    NamingForm* form_ = nullptr;
    ModePage mode_page_;
    HighScorePage high_score_page_;
    SuperLuckyPage super_lucky_page_;
    PoetryPage poetry_page_;
    CombinationPage combination_page_;
    NicknamePage nickname_page_;
    EnglishPage english_page_;
    ScoringPage scoring_page_;
    RecordsPage records_page_;
    BirthChartPage* chart_ = nullptr;
    MediaPlayerControl* player_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QLabel* status_picture_ = nullptr;
    QLabel* status_label_ = nullptr;
    QMenu* records_menu_ = nullptr;
    QHash<QString, QAction*> menu_items_;
    int status_image_index_ = -1;
    bool settings_saved_ = false;
    QString settings_file_;
    // The form's values as the settings file keeps them.
    void show_saved_in_form(const SavedSettings& saved);
    // The values as read, so one the window cannot show (bytes that are no GBK) is written
    // back as it was, not as the empty text the box shows.
    SavedSettings restored_;
    // What the window held at its last good save (at start, what was read): a save writes
    // only what differs from it, so another instance's newer values are not undone.
    SavedSettings last_saved_;
    // Set once restore_settings has filled the controls; changes before it are no user's.
    bool settings_restored_ = false;
    // A failed save is said once, not once a second, until a save succeeds again.
    bool save_failure_told_ = false;
    QTimer* save_timer_ = nullptr;
    QStringList startup_steps_;
    std::function<void()> database_loader_;
};

}  // namespace langyue
