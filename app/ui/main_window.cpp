#include "app/ui/main_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <thread>

#include "analysis/ui/open_name_detail.h"
#include "analysis/ui/score_typed_name.h"
#include "calendar/ui/birth_chart_page.h"
#include "common/ui/naming_form.h"
#include "app/ui/main_pages.h"
#include "app/ui/page_hints.h"
#include "app/ui/single_instance.h"
#include "common/messages.h"
#include "common/ui/control_factory.h"
#include "common/ui/control_names.h"
#include "common/ui/date_lists.h"
#include "common/ui/program_images.h"
#include "common/ui/qt_text.h"
#include "common/ui/result_list_model.h"
#include "db/load_name_database.h"
#include "generation/ui/character_mode_pages.h"
#include "generation/ui/english_page.h"
#include "generation/ui/english_pronunciation.h"
#include "generation/ui/generation_controller.h"
#include "generation/ui/mode_hints.h"
#include "generation/ui/poetry_page.h"
#include "text/gbk.h"

namespace langyue {
namespace {

// Enter (either key) on a list opens its selected row, as a double-click does.
void open_on_enter(QTableView* view, const std::function<void()>& open) {
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), view);
        shortcut->setContext(Qt::WidgetShortcut);
        QObject::connect(shortcut, &QShortcut::activated, view, open);
    }
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(controls::kMainWindow);
    setWindowTitle(QStringLiteral("朗月宝宝取名软件V1.1"));
    setWindowIcon(window_icon());
    resize(729, 513);
    settings_file_ = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                     QStringLiteral("/config.dat");
    database_loader_ = [] { load_name_database(); };
    form_ = new NamingForm(this);

    build_toolbar();
    build_menus();
    build_central_area();
    build_status_bar();
    connect_lists();
    watch_settings_changes();
    // A run's count and its end show in the status text.
    connect(&generation_controller(this), &GenerationController::run_status_changed,
            status_label_, &QLabel::setText);
}

MainWindow::~MainWindow() = default;

void MainWindow::build_central_area() {
    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(4, 0, 4, 2);
    column->setSpacing(4);

    // 分组框4: a thin rule between the toolbar and the pages.
    QGroupBox* rule = make_group(controls::kGroup4);
    rule->setFixedHeight(4);
    rule->setFlat(true);
    column->addWidget(rule);

    pages_ = new QTabWidget;
    pages_->setObjectName(controls::kMainPages);
    // Narrow tab padding (over the skin's own), so that the eleven titles fit the
    // window's width.
    pages_->setStyleSheet(
        QStringLiteral("QTabWidget#高级选择夹1 > QTabBar::tab { padding: 4px 6px; }"));
    mode_page_ = build_mode_page();
    bind_mode_page(mode_page_, *form_);
    pages_->addTab(mode_page_.page, QStringLiteral("模式选择"));
    high_score_page_ = build_high_score_page();
    pages_->addTab(high_score_page_.page, QStringLiteral("高分模式"));
    poetry_page_ = build_poetry_page();
    combination_page_ = build_combination_page();
    nickname_page_ = build_nickname_page();
    english_page_ = build_english_page();
    pages_->addTab(poetry_page_.page, QStringLiteral("诗词起名"));
    pages_->addTab(combination_page_.page, QStringLiteral("组合起名"));
    pages_->addTab(nickname_page_.page, QStringLiteral("起小名"));
    pages_->addTab(english_page_.page, QStringLiteral("起英文名"));
    const ChartPage chart = build_chart_page();
    chart_ = new BirthChartPage(chart, *form_);
    chart_->set_page_shower([this, page = chart.page] { pages_->setCurrentWidget(page); });
    pages_->addTab(chart.page, QStringLiteral("生辰八字"));
    scoring_page_ = build_scoring_page();
    bind_scoring_page(scoring_page_, *form_);
    pages_->addTab(scoring_page_.page, QStringLiteral("姓名评分"));
    records_page_ = build_records_page();
    pages_->addTab(records_page_.page, QStringLiteral("起名记录"));
    super_lucky_page_ = build_super_lucky_page();
    const ClassicPage classic = build_classic_page();
    pages_->addTab(super_lucky_page_.page, QStringLiteral("超吉模式"));
    pages_->addTab(classic.page, QStringLiteral("经典模式"));
    column->addWidget(pages_, 1);
    setCentralWidget(central);
    // The generation side runs on the form; the character-mode pages hand it their inputs.
    GenerationControls controls;
    controls.pages = pages_;
    controls.mode_toolbar_item = toolbar_item(0);
    controls.mode_menu_item = menu_item(QStringLiteral("模式选择"));
    controls.mode = mode_page_;
    controls.high_score = high_score_page_;
    controls.super_lucky = super_lucky_page_;
    controls.classic = classic;
    controls.poem_names = poetry_page_.names;
    controls.combination_list = combination_page_.list;
    controls.nickname_list = nickname_page_.list;
    controls.nickname_generate = nickname_page_.generate;
    controls.english_surname = english_page_.surname;
    controls.english_list = english_page_.list;
    new GenerationController(this, *form_, controls);
    bind_character_mode_pages(this, poetry_page_, combination_page_, nickname_page_, english_page_,
                              player_);
    // Each page brings its own hint to the status bar.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        const PageHint hint = page_hint(page, form_->values().mode);
        set_status_hint(hint.status_image, QString::fromUtf8(hint.text));
        highlight_toolbar_item(page);
        if (page == kPoetryPage) character_mode_pages(this).poetry().fill_poet_list_once();
    });
    highlight_toolbar_item(kModePage);
}

void MainWindow::build_status_bar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(controls::kStatusBar);
    bar->setSizeGripEnabled(true);
    status_picture_ = new QLabel;
    status_picture_->setObjectName(controls::kStatusBarImage);
    status_picture_->setFixedSize(18, 18);
    status_label_ = new QLabel;
    status_label_->setObjectName(controls::kStatusBarText);
    bar->addWidget(status_picture_);
    bar->addWidget(status_label_, 1);
}

void MainWindow::connect_lists() {
    // A double-click on a Chinese name opens its detail; on an English name, plays it.
    for (QTableView* view :
         {high_score_page_.list, super_lucky_page_.list,
          poetry_page_.names, combination_page_.list, nickname_page_.list, scoring_page_.list}) {
        connect(view, &QTableView::doubleClicked, this, [this, view] { open_name_detail(view); });
        open_on_enter(view, [this, view] { open_name_detail(view); });
    }
    QTableView* records = records_page_.list;
    connect(records, &QTableView::doubleClicked, this, &MainWindow::open_naming_record);
    open_on_enter(records, [this] { open_naming_record(); });
    connect(english_page_.list, &QTableView::doubleClicked, this, &MainWindow::play_english_name);
    // What the pronunciation could not do is said in the status bar.
    connect(&character_mode_pages(this).english().pronunciation(), &EnglishPronunciation::note,
            this, [this](const QString& text) { set_status_hint(-1, text); });

    records_menu_ = new QMenu(controls::kRecordsMenu, this);
    records_menu_->setObjectName(controls::kRecordsMenu);
    QAction* remove = records_menu_->addAction(QStringLiteral("删除记录"));
    remove->setObjectName(controls::kDeleteRecordMenuItem);
    connect(remove, &QAction::triggered, this, &MainWindow::delete_naming_record);
    connect(records, &QTableView::customContextMenuRequested, this, &MainWindow::show_records_menu);

    // A classic name opens with the child's details (the classic list rates nothing, so it
    // gives no record's numbers).
    connect(&generation_controller(this), &GenerationController::classic_name_opened, this,
            [this](const std::string& surname, const std::string& given) {
                show_name_detail(name_request(surname, given, form_->values()), this);
            });

    // The mode buttons change only the status-bar hint; the mode is read when naming starts.
    connect(mode_page_.modes, &QButtonGroup::idClicked, this, [this](int mode) {
        const ModeHint& hint = mode_hints()[static_cast<size_t>(mode)];
        set_status_hint(hint.status_image, QString::fromUtf8(hint.status_text));
    });
}

void MainWindow::show_records_menu(const QPoint& position) {
    // The menu acts on the row under the pointer, which it selects; below the rows there is
    // nothing to delete, so the selection goes and no menu opens.
    QTableView* records = records_page_.list;
    const QModelIndex row = records->indexAt(position);
    if (!row.isValid()) {
        records->clearSelection();
        return;
    }
    records->selectRow(row.row());
    records_menu_->popup(records->viewport()->mapToGlobal(position));
}


void MainWindow::set_status_hint(int image, const QString& text) {
    status_image_index_ = image;
    if (image < 0) {
        status_picture_->clear();
    } else {
        status_picture_->setPixmap(langyue::status_image(image));
    }
    status_label_->setText(text);
}

QString MainWindow::status_text() const { return status_label_->text(); }

bool MainWindow::main_window_created(SingleInstance& instance) {
    record_step("single_instance");
    if (!instance.acquire()) {
        // Said, not silent: a user who started the program again would otherwise see nothing.
        show_info(gbk("朗月宝宝取名软件已经在运行，请使用已打开的窗口。"));
        return false;
    }
    record_step("start_skin");
    apply_start_skin();
    record_step("show");
    show();
    record_step("date_lists");
    fill_start_date_lists();
    record_step("birth_chart");
    show_birth_chart();
    record_step("last_generated_surname");
    generation_controller(this).set_last_generated_surname(form_->values().surname);
    record_step("status_hint");
    show_start_status_hint();
    record_step("restore_settings");
    restore_settings();
    record_step("generation_character");
    clear_generation_character();
    record_step("database_load");
    start_database_load();
    return true;
}

void MainWindow::fill_start_date_lists() {
    // Today's date and hour, until the settings give the birth the parents entered: the child
    // being named is most often born about now.
    const QDateTime now = QDateTime::currentDateTime();
    BirthTime birth = form_->values().birth;
    birth.year = now.date().year();
    birth.month = now.date().month();
    birth.day = now.date().day();
    birth.hour = now.time().hour();
    birth.minute = 0;
    form_->set_birth(birth);
}

void MainWindow::show_start_status_hint() {
    const ModeHint& classic = mode_hints()[0];
    set_status_hint(classic.status_image, QString::fromUtf8(classic.status_text));
}

void MainWindow::start_database_load() {
    // Nobody waits for the load: the window is usable at once, and a query made before the
    // load has committed behaves as after a failed load.
    std::thread(database_loader_).detach();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    save_settings();
    event->accept();
}

}  // namespace langyue
