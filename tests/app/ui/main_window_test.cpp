// The main window: its pages and controls, the creation steps, the single-instance test, the
// command dispatch and the settings with the naming records.
#include "app/ui/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QTextBrowser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <atomic>
#include <future>
#include <memory>

#include "app/ui/single_instance.h"
#include "app/ui/user_manual.h"
#include "tests/analysis/ui/stand_in_main_window.h"
#include "common/program_paths.h"
#include "common/ui/control_names.h"
#include "common/ui/naming_form.h"
#include "common/ui/result_list_model.h"
#include "db/name_database.h"
#include "tests/test_support.h"
#include "tests/widget_lookup.h"

using langyue::MainWindow;
using langyue::ResultListModel;
namespace controls = langyue::controls;

namespace {

const QString kRecords = controls::kRecordsList;

// The text a control shows: a button's or label's text, a group box's title, an edit box's
// text, a list's current item.
QString caption_of(QObject* control) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(control)) return group->title();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
    if (auto* list = qobject_cast<QComboBox*>(control)) return list->currentText();
    return QStringLiteral("<%1>").arg(control->metaObject()->className());
}

QStringList items_of(QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items.append(list->itemText(i));
    return items;
}

QStringList numbers(int first, int last) {
    QStringList items;
    for (int i = first; i <= last; ++i) items.append(QString::number(i));
    return items;
}

// Catches the addresses the program hands to the system's "open".
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // A window with its settings file in the test's folder and a database load that does
    // nothing, created through main_window_created with its own instance lock.
    std::unique_ptr<MainWindow> created_window(const QString& settings_file = {}) {
        auto window = std::make_unique<MainWindow>();
        window->set_settings_file(settings_file.isEmpty() ? settings_path() : settings_file);
        window->set_database_loader([] {});
        instances_.push_back(
            std::make_unique<langyue::SingleInstance>(QStringLiteral("langyue-test-%1-%2")
                                                          .arg(QCoreApplication::applicationPid())
                                                          .arg(instances_.size())));
        window->main_window_created(*instances_.back());
        return window;
    }
    QString settings_path() const { return folder_.filePath(QStringLiteral("config.dat")); }
    QByteArray saved_bytes() const {
        QFile file(settings_path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray gbk_bytes(const char* utf8) {
        return QByteArray::fromStdString(langyue::utf8_to_gbk(utf8));
    }
    void write_settings_file(const QByteArray& bytes) const {
        QFile file(settings_path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ResultListModel* records(MainWindow& window) { return langyue::test::list_model(window, kRecords); }
    void add_three_records(MainWindow& window) {
        window.add_naming_record(QStringLiteral("李"), QStringLiteral("明轩"),
                                 {"22", "27", "木土土", "8,16,19,26,11", "金土水", "92"});
        window.add_naming_record(QStringLiteral("王"), QStringLiteral("子涵"),
                                 {"15", "21", "土水水", "5,7,18,21,16", "土金金", "88"});
        window.add_naming_record(QStringLiteral("欧阳"), QStringLiteral("雪"),
                                 {"21", "30", "土土水", "23,26,19,30,12", "火土水", ""});
    }

    QTemporaryDir folder_;
    std::vector<std::unique_ptr<langyue::SingleInstance>> instances_;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
        langyue::set_program_directory(folder_.path().toStdString());
    }
    void cleanup() {
        QFile::remove(settings_path());
        instances_.clear();
    }

    void window_has_title_size_and_eleven_pages() {
        MainWindow window;
        QCOMPARE(window.objectName(), QString(controls::kMainWindow));
        QCOMPARE(window.windowTitle(), QStringLiteral("朗月宝宝取名软件V1.1"));
        QCOMPARE(window.size(), QSize(729, 513));
        const QStringList titles = {"模式选择", "高分模式", "诗词起名", "组合起名",
                                    "起小名",   "起英文名", "生辰八字", "姓名评分",
                                    "起名记录", "超吉模式", "经典模式"};
        QTabWidget* pages = langyue::test::control<QTabWidget>(window, controls::kMainPages);
        QVERIFY(pages != nullptr);
        QCOMPARE(pages->count(), titles.size());
        for (int i = 0; i < titles.size(); ++i) QCOMPARE(pages->tabText(i), titles[i]);
        QVERIFY(langyue::test::control<QGroupBox>(window, controls::kGroup4) != nullptr);
        QVERIFY(langyue::test::control<QWidget>(window, controls::kStatusBar) != nullptr);
        auto* player = langyue::test::control<QToolButton>(window, controls::kMediaPlayer);
        QVERIFY(player != nullptr);
        QVERIFY(player->text().contains(QStringLiteral("再听一遍")));  // says what it does
        QVERIFY(!player->isEnabled());  // nothing heard yet, nothing to play again
    }

    void controls_have_their_captions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("checked");  // -1 not a check or radio box, 0 no, 1 yes
        auto row = [](const char* name, int page, const char* caption, int checked = -1) {
            QTest::newRow(name) << QString::fromUtf8(name) << page << QString::fromUtf8(caption)
                                << checked;
        };
        const char* list_caption = "姓名列表(双击姓名可查看详细解释)";
        row(controls::kGroup1, 0, "宝宝信息：");
        row(controls::kCaption1, 0, "姓氏:");
        row(controls::kSurnameEdit, 0, "");
        row(controls::kCaption2, 0, "性别:");
        row(controls::kSexCombo, 0, "男");
        row(controls::kCaption3, 0, "名字个数:");
        row(controls::kNameLengthCombo, 0, "一字");
        row(controls::kGenerationCharacterLabel, 0, "辈分");
        row(controls::kCaption4, 0, "出生日期(公历):");
        row(controls::kCaption5, 0, "年");
        row(controls::kCaption6, 0, "月");
        row(controls::kCaption7, 0, "日");
        row(controls::kCaption8, 0, "时");
        row(controls::kCaption9, 0, "分");
        row(controls::kCaption10, 0, "请选择起名模式:");
        row(controls::kClassicModeRadio, 0, "经典起名", 1);
        row(controls::kHighScoreModeRadio, 0, "高分起名", 0);
        row(controls::kSuperLuckyModeRadio, 0, "超吉起名", 0);
        row(controls::kPoetryModeRadio, 0, "诗词起名", 0);
        row(controls::kCombinationModeRadio, 0, "组合起名", 0);
        row(controls::kNicknameModeRadio, 0, "起小名", 0);
        row(controls::kEnglishModeRadio, 0, "起英文名", 0);
        row(controls::kStartButton, 0, "开始起名");
        row(controls::kGroup3, 1, list_caption);
        row(controls::kHighScorePauseButton, 1, "暂停");
        row(controls::kHighScoreRegenerateButton, 1, "不满意?再生成一次");
        row(controls::kHighScoreExportButton, 1, "导出列表");
        row(controls::kCaption15, 2, "① 选择诗人");
        row(controls::kCaption28, 2, "② 选择诗词");
        row(controls::kCaption30, 2, "③ 使用本诗词,点击按钮");
        row(controls::kUsePoemButton, 2, "使用此诗词");
        row(controls::kPoemTemplateBox, 2, "国", 0);
        row(controls::kSelectAllCharactersButton, 2, "全选");
        row(controls::kInvertCharactersButton, 2, "反选");
        row(controls::kClearAllCharactersButton, 2, "全清");
        row(controls::kPoetryGenerateButton, 2, "生成");
        row(controls::kGroup5, 2, list_caption);
        row(controls::kGroup6, 3, "请在此处输入要组合的字");
        row(controls::kCombinationEdit, 3, "圣诚杰泽鹤航轩辉皓君豪博楷国益佑天南泰宇");
        row(controls::kCombinationButton, 3, "生成");
        row(controls::kGroup2, 3, list_caption);
        row(controls::kCaption14, 4, "小名样式:");
        row(controls::kNicknameStyleAA, 4, "AA型", 1);
        row(controls::kNicknameStyleXiaoA, 4, "小A型", 0);
        row(controls::kNicknameStyleAEr, 4, "A儿型", 0);
        row(controls::kNicknameStyleAhA, 4, "阿A型", 0);
        row(controls::kNicknameGenerateButton, 4, "点击生成");
        row(controls::kGroup8, 4, list_caption);
        row(controls::kCaption18, 5, "姓氏:");
        row(controls::kCaption19, 5, "名字:");
        row(controls::kCaption17, 5, "性别设置:");
        row(controls::kMasculineRadio, 5, "男性化", 1);
        row(controls::kFeminineRadio, 5, "女性化", 0);
        row(controls::kNeutralRadio, 5, "中性化", 0);
        row(controls::kCaption16, 5, "名字长度:");
        row(controls::kEnglishShortestCombo, 5, "3");
        row(controls::kCaption20, 5, "-");
        row(controls::kEnglishGenerateButton, 5, "生成");
        row(controls::kGroup13, 5, "姓名列表(双击英文名字可以自动朗读)");
        row(controls::kUseNamingDateRadio, 6, "使用起名日期:", 1);
        row(controls::kCustomDateRadio, 6, "自定义日期:", 0);
        row(controls::kCaption34, 6, "出生日期:");
        row(controls::kChartQueryButton, 6, "查询");
        row(controls::kCaption29, 7, "姓氏:");
        row(controls::kScoringSurnameEdit, 7, "");
        row(controls::kCaption27, 7, "名字:");
        row(controls::kScoringGivenNameEdit, 7, "");
        row(controls::kCaption26, 7, "出生日期:");
        row(controls::kScoringButton, 7, "评分");
        row(controls::kGroup12, 7, list_caption);
        row(controls::kGroup10, 8,
            "姓名列表(双击姓名可查看详细解释,右键点击姓名可以删除不要的记录)");
        row(controls::kGroup16, 9, "请设置五行筛选条件");
        row(controls::kSecondPlaceElementBox, 9, "第二个字五行限定", 0);
        row(controls::kThirdPlaceElementBox, 9, "第三个字五行限定", 0);
        row(controls::kEveryCharacterHasElementBox, 9, "所有字必须带五行(含姓)", 1);
        row(controls::kNoCharacterHasElementBox, 9, "所有字不能带五行(含姓)", 0);
        row("选择框_土2", 9, "土", 1);
        row("选择框_金0", 9, "金", 0);
        row(controls::kGroup17, 9, list_caption);
        row(controls::kGroup18, 9, "超“吉”筛选原理");
        row(controls::kSuperLuckyGenerateButton, 9, "生成");
        row(controls::kSuperLuckyPauseButton, 9, "暂停");
        row(controls::kSuperLuckyExportButton, 9, "导出");
        row(controls::kClassicGenerateButton, 10, "不满意?再生成一次");
        row(controls::kClassicExportButton, 10, "导出");
    }
    void controls_have_their_captions() {
        QFETCH(QString, name);
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(int, checked);
        MainWindow window;
        QWidget* control = langyue::test::control<QWidget>(window, name);
        QVERIFY2(control != nullptr, qPrintable(name));
        QVERIFY(window.pages()->widget(page)->isAncestorOf(control));
        QCOMPARE(caption_of(control), caption);
        if (checked >= 0) {
            QCOMPARE(qobject_cast<QAbstractButton*>(control)->isChecked(), checked == 1);
        }
    }

    void element_boxes_are_disabled_at_design() {
        MainWindow window;
        for (const char* element : {"金", "木", "水", "火", "土"}) {
            for (int row = 0; row < 4; ++row) {
                const QString name =
                    QStringLiteral("选择框_%1%2").arg(QString::fromUtf8(element)).arg(row);
                QAbstractButton* box = langyue::test::control<QAbstractButton>(window, name);
                QVERIFY2(box != nullptr, qPrintable(name));
                QCOMPARE(box->text(), QString::fromUtf8(element));
                QVERIFY(!box->isEnabled());
            }
        }
        QVERIFY(langyue::test::control<QAbstractButton>(window, controls::kSecondPlaceElementBox)->isEnabled());
    }

    void fixed_lists_and_tabs_hold_their_items() {
        MainWindow window;
        const struct {
            const char* name;
            QStringList items;
        } lists[] = {{controls::kSexCombo, {"男", "女"}},
                     {controls::kNameLengthCombo, {"一字", "二字"}},
                     {controls::kEnglishShortestCombo, numbers(3, 6)},
                     {controls::kEnglishLongestCombo, numbers(3, 6)}};
        for (const auto& list : lists) {
            QComboBox* box = langyue::test::control<QComboBox>(window, QString::fromUtf8(list.name));
            QVERIFY2(box != nullptr, list.name);
            QCOMPARE(items_of(box), list.items);
        }
        QTabWidget* poetry = langyue::test::control<QTabWidget>(window, controls::kPoetryTabs);
        QVERIFY(poetry != nullptr);
        // The fourth tab lists the names from a poem's lines.
        const QStringList titles = {"选取诗词", "诗词取名", "生成名字", "诗句取名"};
        QCOMPARE(poetry->count(), titles.size());
        for (int tab = 0; tab < titles.size(); ++tab) QCOMPARE(poetry->tabText(tab), titles[tab]);
    }

    void mode_buttons_run_from_left_to_right() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int previous = -1;
        for (const char* name : {controls::kClassicModeRadio, controls::kHighScoreModeRadio,
                                 controls::kSuperLuckyModeRadio, controls::kPoetryModeRadio,
                                 controls::kCombinationModeRadio, controls::kNicknameModeRadio,
                                 controls::kEnglishModeRadio}) {
            QRadioButton* radio = langyue::test::control<QRadioButton>(window, QString::fromUtf8(name));
            const int x = radio->mapTo(&window, QPoint(0, 0)).x();
            QVERIFY2(x > previous, name);
            previous = x;
        }
    }

    void lists_have_their_columns() {
        MainWindow window;
        const QStringList headers = {"编号", "姓名", "简体笔划", "繁体笔划",
                                     "五行", "五格", "三才",     "评分"};
        const QList<int> widths = {60, 70, 80, 80, 70, 120, 50};  // the last one stretches
        for (const char* name :
             {controls::kHighScoreList, controls::kPoemNamesList, controls::kCombinationList,
              controls::kNicknameList, controls::kScoringList, controls::kRecordsList,
              controls::kSuperLuckyList}) {
            QTableView* view = langyue::test::list_view(window, QString::fromUtf8(name));
            QVERIFY2(view != nullptr, name);
            QCOMPARE(view->model()->columnCount(), 8);
            for (int column = 0; column < 8; ++column) {
                QCOMPARE(view->model()->headerData(column, Qt::Horizontal).toString(),
                         headers[column]);
            }
            // The number column is widened, where the font needs it, to hold six digits.
            QCOMPARE(view->columnWidth(0),
                     std::max(widths[0], ResultListModel::number_column_width(view->fontMetrics())));
            for (int column = 1; column < widths.size(); ++column) {
                QCOMPARE(view->columnWidth(column), widths[column]);
            }
        }
        QAbstractItemModel* english = langyue::test::list_view(window, controls::kEnglishList)->model();
        QCOMPARE(english->columnCount(), 4);
        QCOMPARE(english->headerData(3, Qt::Horizontal).toString(), QStringLiteral("相关含义"));
    }

    void creation_runs_the_steps_in_order() {
        // A saved surname must not reach last_generated_surname: that step comes before the
        // settings are restored.
        {
            QFile file(settings_path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(
                QByteArray::fromHex("5BC9E8D6C35D0D0AD0D5CACF3DC0EE0D0A"));  // [设置] 姓氏=李
        }
        auto window = created_window();
        QCOMPARE(window->startup_steps(),
                 QStringList({"single_instance", "start_skin", "show", "date_lists", "birth_chart",
                              "last_generated_surname", "status_hint", "restore_settings",
                              "generation_character", "database_load"}));
        QVERIFY(window->isVisible());
        QCOMPARE(window->last_generated_surname(), QString());
        QCOMPARE(langyue::test::control<QLineEdit>(*window, controls::kSurnameEdit)->text(), QStringLiteral("李"));
        QCOMPARE(window->status_image(), 0);
        QCOMPARE(window->status_text(),
                 QStringLiteral("高速生成,以好听为主,不考虑名字的五行数理等因素"));
    }

    // The main page starts at today's date and hour (it once started at 2017-1-1 0时), and its
    // day list offers the days of the chosen month only.
    void start_date_lists_hold_today() {
        const QDateTime now = QDateTime::currentDateTime();
        auto window = created_window();
        if (QDateTime::currentDateTime().time().hour() != now.time().hour()) return;  // hour turned
        struct Expected {
            const char* name;
            QStringList items;
            QString current;
        };
        const QDate today = now.date();
        const Expected lists[] = {
            {controls::kYearCombo, numbers(1900, 2100), QString::number(today.year())},
            {controls::kMonthCombo, numbers(1, 12), QString::number(today.month())},
            {controls::kDayCombo, numbers(1, today.daysInMonth()), QString::number(today.day())},
            {controls::kHourCombo, numbers(0, 23), QString::number(now.time().hour())},
            {controls::kMinuteCombo, numbers(0, 59), "0"}};
        for (const Expected& expected : lists) {
            QComboBox* list = langyue::test::control<QComboBox>(*window, QString::fromUtf8(expected.name));
            QCOMPARE(items_of(list), expected.items);
            QCOMPARE(list->currentText(), expected.current);
        }
    }

    // 2-30 cannot be picked on any page: each day list follows its year and month.
    void day_lists_offer_the_days_of_the_month() {
        auto window = created_window();
        window->toolbar_item(4)->trigger();  // prepares the scoring page's lists
        const char* const sets[][3] = {
            {controls::kYearCombo, controls::kMonthCombo, controls::kDayCombo},
            {controls::kScoringYearCombo, controls::kScoringMonthCombo, controls::kScoringDayCombo}};
        for (const auto& set : sets) {
            auto* year = langyue::test::control<QComboBox>(*window, QString::fromUtf8(set[0]));
            auto* month = langyue::test::control<QComboBox>(*window, QString::fromUtf8(set[1]));
            auto* day = langyue::test::control<QComboBox>(*window, QString::fromUtf8(set[2]));
            year->setCurrentText(QStringLiteral("2013"));
            month->setCurrentText(QStringLiteral("1"));
            day->setCurrentText(QStringLiteral("31"));
            QCOMPARE(day->count(), 31);
            month->setCurrentText(QStringLiteral("2"));
            QCOMPARE(items_of(day), numbers(1, 28));
            QCOMPARE(day->currentText(), QStringLiteral("28"));  // the month's last day
            year->setCurrentText(QStringLiteral("2012"));
            QCOMPARE(items_of(day), numbers(1, 29));
            QCOMPARE(day->currentText(), QStringLiteral("28"));
            month->setCurrentText(QStringLiteral("4"));
            QCOMPARE(items_of(day), numbers(1, 30));
        }
    }

    void database_load_is_not_waited_for() {
        auto window = std::make_unique<MainWindow>();
        window->set_settings_file(settings_path());
        auto release = std::make_shared<std::promise<void>>();
        auto finished = std::make_shared<std::atomic<bool>>(false);
        std::shared_future<void> go = release->get_future().share();
        window->set_database_loader([go, finished] {
            go.wait();
            *finished = true;
        });
        langyue::SingleInstance instance(
            QStringLiteral("langyue-test-load-%1").arg(QCoreApplication::applicationPid()));
        QVERIFY(window->main_window_created(instance));  // returns while the load still waits
        QVERIFY(!*finished);
        release->set_value();
        QTRY_VERIFY(*finished);
    }

    void second_instance_says_so_and_ends() {
        langyue::test::RecordedMessages messages;
        const QString name =
            QStringLiteral("langyue-test-single-%1").arg(QCoreApplication::applicationPid());
        langyue::SingleInstance first(name);
        QVERIFY(first.acquire());
        MainWindow window;
        window.set_settings_file(settings_path());
        window.set_database_loader([] { QFAIL("the second instance must not load"); });
        langyue::SingleInstance second(name);
        QVERIFY(!window.main_window_created(second));
        QVERIFY(!window.isVisible());
        QCOMPARE(window.startup_steps(), QStringList({"single_instance"}));
        QCOMPARE(messages.texts.size(), size_t(1));
        QVERIFY(messages.texts[0].find("已经在运行") != std::string::npos);
    }

    void first_run_gives_the_defaults() {
        auto window = created_window();
        QCOMPARE(langyue::test::control<QLineEdit>(*window, controls::kSurnameEdit)->text(), QString());
        QCOMPARE(langyue::test::control<QComboBox>(*window, controls::kSexCombo)->currentText(),
                 QStringLiteral("男"));
        QCOMPARE(langyue::test::control<QComboBox>(*window, controls::kNameLengthCombo)->currentText(),
                 QStringLiteral("一字"));
        QCOMPARE(langyue::test::control<QLineEdit>(*window, controls::kCombinationEdit)->text(), QString());
        QCOMPARE(langyue::test::control<QLineEdit>(*window, controls::kEnglishGivenNameEdit)->text(), QString());
        QCOMPARE(langyue::test::control<QLineEdit>(*window, controls::kScoringGivenNameEdit)->text(), QString());
        QCOMPARE(records(*window)->rowCount(), 0);
    }

    void settings_and_records_come_back() {
        {
            auto window = created_window();
            langyue::test::control<QLineEdit>(*window, controls::kSurnameEdit)->setText(QStringLiteral("欧阳"));
            langyue::test::control<QComboBox>(*window, controls::kSexCombo)->setCurrentIndex(1);
            langyue::test::control<QComboBox>(*window, controls::kNameLengthCombo)->setCurrentIndex(1);
            langyue::test::control<QLineEdit>(*window, controls::kCombinationEdit)->setText(QStringLiteral("圣诚"));
            langyue::test::control<QLineEdit>(*window, controls::kEnglishGivenNameEdit)
                ->setText(QStringLiteral("明"));
            langyue::test::control<QLineEdit>(*window, controls::kScoringGivenNameEdit)
                ->setText(QStringLiteral("子涵"));
            QVERIFY(langyue::test::control<QCheckBox>(*window, controls::kFilterNamesCheck)->isChecked());
            langyue::test::control<QCheckBox>(*window, controls::kFilterNamesCheck)->setChecked(false);
            add_three_records(*window);
            window->add_naming_record(QStringLiteral("司 马"), QStringLiteral("光"),
                                      {"1", "2", "3", "4", "5", "6"});
            QVERIFY(window->write_settings());
        }
        instances_.clear();
        auto window = created_window();
        QCOMPARE(langyue::test::control<QLineEdit>(*window, controls::kSurnameEdit)->text(),
                 QStringLiteral("欧阳"));
        QCOMPARE(langyue::test::control<QComboBox>(*window, controls::kSexCombo)->currentText(),
                 QStringLiteral("女"));
        QCOMPARE(langyue::test::control<QComboBox>(*window, controls::kNameLengthCombo)->currentText(),
                 QStringLiteral("二字"));
        QCOMPARE(langyue::test::control<QLineEdit>(*window, controls::kCombinationEdit)->text(),
                 QStringLiteral("圣诚"));
        QCOMPARE(langyue::test::control<QLineEdit>(*window, controls::kEnglishGivenNameEdit)->text(),
                 QStringLiteral("明"));
        QCOMPARE(langyue::test::control<QLineEdit>(*window, controls::kScoringGivenNameEdit)->text(),
                 QStringLiteral("子涵"));
        QVERIFY(!langyue::test::control<QCheckBox>(*window, controls::kFilterNamesCheck)->isChecked());
        ResultListModel* list = records(*window);
        QCOMPARE(list->rowCount(), 4);
        for (int row = 0; row < 4; ++row) QCOMPARE(list->text(row, 0), QString::number(row + 1));
        QCOMPARE(list->text(0, 1), QStringLiteral("李\r\n明轩"));
        QCOMPARE(list->text(1, 5), QStringLiteral("5,7,18,21,16"));
        QCOMPARE(list->text(2, 1), QStringLiteral("欧阳\r\n雪"));
        QCOMPARE(list->text(2, 7), QString());                         // the empty last column
        // A blank inside a part comes back as a blank: it no longer turns into a line break
        // that moved half the surname into the given name.
        QCOMPARE(list->text(3, 1), QStringLiteral("司 马\r\n光"));
    }

    void a_character_gbk_lacks_is_left_out_of_the_saved_text() {
        {
            auto window = created_window();
            // 😀 and 𠀀 have no GBK form; the rest of each text is kept.
            langyue::test::control<QLineEdit>(*window, controls::kCombinationEdit)
                ->setText(QStringLiteral("圣😀诚𠀀杰"));
            langyue::test::control<QLineEdit>(*window, controls::kScoringGivenNameEdit)
                ->setText(QStringLiteral("朗😀月"));
            langyue::test::control<QLineEdit>(*window, controls::kEnglishGivenNameEdit)
                ->setText(QStringLiteral("明"));
            QVERIFY(window->write_settings());
        }
        instances_.clear();
        auto window = created_window();
        QCOMPARE(langyue::test::control<QLineEdit>(*window, controls::kCombinationEdit)->text(),
                 QStringLiteral("圣诚杰"));
        QCOMPARE(langyue::test::control<QLineEdit>(*window, controls::kScoringGivenNameEdit)->text(),
                 QStringLiteral("朗月"));
        QCOMPARE(langyue::test::control<QLineEdit>(*window, controls::kEnglishGivenNameEdit)->text(),
                 QStringLiteral("明"));
    }

    void closing_saves_the_settings_data() {
        QTest::addColumn<bool>("through_menu");
        QTest::newRow("window closed") << false;
        QTest::newRow("退出程序") << true;
    }
    void closing_saves_the_settings() {
        QFETCH(bool, through_menu);
        langyue::test::open_empty_test_database();
        QVERIFY(langyue::name_database().is_open());
        auto window = created_window();
        langyue::test::control<QLineEdit>(*window, controls::kSurnameEdit)->setText(QStringLiteral("赵"));
        if (through_menu) {
            window->menu_item(QStringLiteral("退出程序"))->trigger();
        } else {
            window->close();
        }
        QVERIFY(!window->isVisible());
        QVERIFY(!langyue::name_database().is_open());  // save_settings closes the database
        QFile file(settings_path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(QByteArray::fromHex("D0D5CACF3DD5D4")));  // 姓氏=赵
    }

    // A change is saved about a second later, not only at close, so a crash loses at most
    // that second: typed text, a list's choice, records added and deleted.
    void changes_are_saved_soon_without_closing() {
        auto window = created_window();
        langyue::test::control<QLineEdit>(*window, controls::kSurnameEdit)->setText(QStringLiteral("赵"));
        langyue::test::control<QLineEdit>(*window, controls::kSurnameEdit)->setText(QStringLiteral("钱"));
        QVERIFY(!QFile::exists(settings_path()));  // a burst of changes waits for the timer
        QTRY_VERIFY(saved_bytes().contains(gbk_bytes("姓氏=钱")));
        langyue::test::control<QComboBox>(*window, controls::kSexCombo)->setCurrentIndex(1);
        QTRY_VERIFY(saved_bytes().contains(gbk_bytes("性别=1")));
        add_three_records(*window);
        QTRY_VERIFY(saved_bytes().contains(gbk_bytes("欧阳 雪;")));
        langyue::test::list_view(*window, kRecords)->selectRow(2);
        window->delete_naming_record();
        QTRY_VERIFY(!saved_bytes().contains(gbk_bytes("欧阳 雪;")));
        QVERIFY(saved_bytes().contains(gbk_bytes("王 子涵;")));
    }

    // Two instances (their runtime folders differ, so the lock does not keep one out) share
    // the settings file: each save writes only what its own window changed.
    void a_second_instance_does_not_undo_newer_settings() {
        auto first = created_window();
        auto second = created_window();
        langyue::test::control<QLineEdit>(*first, controls::kSurnameEdit)->setText(QStringLiteral("赵"));
        first->add_naming_record(QStringLiteral("李"), QStringLiteral("明轩"),
                                 {"22", "27", "木土土", "8,16,19,26,11", "金土水", "92"});
        QVERIFY(first->write_settings());
        langyue::test::control<QComboBox>(*second, controls::kSexCombo)->setCurrentIndex(1);
        QVERIFY(second->write_settings());
        second->close();
        const QByteArray saved = saved_bytes();
        QVERIFY(saved.contains(gbk_bytes("姓氏=赵")));
        QVERIFY(saved.contains(gbk_bytes("性别=1")));
        QVERIFY(saved.contains(gbk_bytes("李 明轩;")));
    }

    // Two windows each add a name and save in turn: both names stay, whichever saved last.
    void two_windows_keep_each_others_records() {
        auto window_a = created_window();
        auto window_b = created_window();
        window_b->add_naming_record(QStringLiteral("李"), QStringLiteral("承优"),
                                    {"1", "2", "3", "4", "5", "6"});
        QVERIFY(window_b->write_settings());
        window_a->add_naming_record(QStringLiteral("李"), QStringLiteral("彦志"),
                                    {"6", "5", "4", "3", "2", "1"});
        QVERIFY(window_a->write_settings());
        QVERIFY(saved_bytes().contains(gbk_bytes("李 承优;")));
        QVERIFY(saved_bytes().contains(gbk_bytes("李 彦志;")));
    }

    // Changes coming steadily, faster than the save delay, are still saved within two
    // seconds of the first one: later changes do not push the save back.
    void a_steady_stream_of_changes_is_saved_within_two_seconds() {
        auto window = created_window();
        QElapsedTimer since_first;
        since_first.start();
        QLineEdit* surname = langyue::test::control<QLineEdit>(*window, controls::kSurnameEdit);
        for (int i = 0; since_first.elapsed() < 3000; ++i) {
            surname->setText(i % 2 == 0 ? QStringLiteral("赵") : QStringLiteral("钱"));
            if (saved_bytes().contains(gbk_bytes("姓氏="))) break;
            QTest::qWait(200);
        }
        QVERIFY2(since_first.elapsed() <= 2300,
                 qPrintable(QStringLiteral("first save after %1 ms").arg(since_first.elapsed())));
        window->close();
    }

    // Bytes that are no GBK character cannot be shown; left alone they are saved back as
    // they were, and a record holding them can still be deleted.
    void an_undecodable_value_is_kept_and_its_record_deleted() {
        const QByteArray odd_surname = gbk_bytes("李") + "\xFF" + gbk_bytes("明");
        const QByteArray odd_record = gbk_bytes("名字记录=李") + "\xFF" + gbk_bytes(" 明;");
        write_settings_file(gbk_bytes("[设置]\r\n姓氏=") + odd_surname + "\r\n" + odd_record +
                            gbk_bytes("1;2;3;4;5;6|王 子涵;1;2;3;4;5;6|\r\n"));
        auto window = created_window();
        QCOMPARE(records(*window)->rowCount(), 2);
        langyue::test::control<QComboBox>(*window, controls::kSexCombo)->setCurrentIndex(1);
        QVERIFY(window->write_settings());
        QVERIFY(saved_bytes().contains(gbk_bytes("姓氏=") + odd_surname + "\r\n"));
        QVERIFY(saved_bytes().contains(odd_record));

        langyue::test::list_view(*window, kRecords)->selectRow(0);
        window->delete_naming_record();
        QVERIFY(window->write_settings());
        QVERIFY(saved_bytes().contains(gbk_bytes("名字记录=王 子涵;1;2;3;4;5;6|\r\n")));
        QVERIFY(saved_bytes().contains(gbk_bytes("姓氏=") + odd_surname + "\r\n"));
    }

    // A save that fails (here the settings folder's place is taken by a file, as a read-only
    // folder would refuse it) is said through the message seam, once, not at every change.
    void a_failed_save_is_said_once() {
        langyue::test::RecordedMessages messages;
        QFile blocker(folder_.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        auto window = created_window(folder_.filePath(QStringLiteral("blocker/config.dat")));
        langyue::test::control<QLineEdit>(*window, controls::kSurnameEdit)->setText(QStringLiteral("赵"));
        window->save_changed_settings();
        langyue::test::control<QLineEdit>(*window, controls::kSurnameEdit)->setText(QStringLiteral("钱"));
        window->save_changed_settings();
        QCOMPARE(messages.texts.size(), size_t(1));
        QVERIFY(messages.texts[0].find("设置无法保存") != std::string::npos);
        QVERIFY(messages.texts[0].find("blocker/config.dat") != std::string::npos);
        window->close();
        QCOMPARE(messages.texts.size(), size_t(1));
        QFile::remove(blocker.fileName());
    }

    void a_name_is_recorded_once() {
        auto window = created_window();
        const QStringList columns = {"22", "27", "木土土", "8,16,19,26,11", "金土水", "92"};
        window->add_naming_record(QStringLiteral("李"), QStringLiteral("明轩"), columns);
        window->add_naming_record(QStringLiteral("李"), QStringLiteral("明轩"), columns);
        QCOMPARE(records(*window)->rowCount(), 1);
        window->add_naming_record(QStringLiteral("王"), QStringLiteral("明轩"), columns);
        QCOMPARE(records(*window)->rowCount(), 2);
        QCOMPARE(records(*window)->text(1, 0), QStringLiteral("2"));
        QCOMPARE(records(*window)->text(1, 1), QStringLiteral("王\r\n明轩"));
        QCOMPARE(records(*window)->text(1, 7), QStringLiteral("92"));
    }

    void a_recorded_name_loses_the_blanks_around_its_parts() {
        auto window = created_window();
        const QStringList columns = {"22", "27", "木土土", "8,16,19,26,11", "金土水", "92"};
        window->add_naming_record(QStringLiteral("李 "), QStringLiteral(" 明轩　"), columns);
        QCOMPARE(records(*window)->text(0, 1), QStringLiteral("李\r\n明轩"));
        window->add_naming_record(QStringLiteral("李"), QStringLiteral("明轩"), columns);
        QCOMPARE(records(*window)->rowCount(), 1);
    }

    void deleting_renumbers_the_rest() {
        auto window = created_window();
        add_three_records(*window);
        QTableView* view = langyue::test::list_view(*window, kRecords);
        window->delete_naming_record();  // nothing selected: nothing happens
        QCOMPARE(records(*window)->rowCount(), 3);

        view->selectRow(1);
        window->records_menu()->actions().first()->trigger();
        QCOMPARE(records(*window)->rowCount(), 2);
        QCOMPARE(records(*window)->text(1, 0), QStringLiteral("2"));
        QCOMPARE(records(*window)->text(1, 1), QStringLiteral("欧阳\r\n雪"));
        QCOMPARE(window->records_menu()->objectName(), controls::kRecordsMenu);
        QCOMPARE(window->records_menu()->actions().first()->text(), QStringLiteral("删除记录"));
    }

    // Right-click on a row selects it and offers 删除记录; on the empty space below the rows
    // it clears the selection and offers nothing.
    void right_click_acts_on_the_row_under_the_pointer() {
        auto window = created_window();
        add_three_records(*window);
        QTableView* view = langyue::test::list_view(*window, kRecords);
        const auto right_click = [view](QPoint at) {
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(view->viewport(), &click);
        };
        const QPoint second_row = view->visualRect(records(*window)->index(1, 1)).center();
        right_click(second_row);
        QVERIFY(window->records_menu()->isVisible());
        QCOMPARE(view->selectionModel()->selectedRows().size(), qsizetype(1));
        QCOMPARE(view->selectionModel()->selectedRows().first().row(), 1);
        window->records_menu()->close();

        right_click(QPoint(20, view->viewport()->height() - 5));
        QVERIFY(!window->records_menu()->isVisible());
        QVERIFY(view->selectionModel()->selectedRows().isEmpty());
        QCOMPARE(records(*window)->rowCount(), 3);
    }

    // The scoring page offers the child's surname each time and shows the child's birth, the
    // naming form's, which its own lists change too.
    void scoring_page_is_prepared_each_time() {
        auto window = created_window();
        langyue::test::control<QLineEdit>(*window, controls::kSurnameEdit)->setText(QStringLiteral("李"));
        langyue::test::control<QLineEdit>(*window, controls::kScoringGivenNameEdit)->setText(QStringLiteral("明"));
        const struct {
            const char* name;
            const char* mode_page_list;
            QStringList items;
        } lists[] = {{controls::kScoringYearCombo, controls::kYearCombo, numbers(1900, 2100)},
                     {controls::kScoringMonthCombo, controls::kMonthCombo, numbers(1, 12)},
                     {controls::kScoringDayCombo, controls::kDayCombo, numbers(1, 30)},
                     {controls::kScoringHourCombo, controls::kHourCombo, numbers(0, 23)},
                     {controls::kScoringMinuteCombo, controls::kMinuteCombo, numbers(0, 59)}};
        // Twice through the toolbar, then through the menu item.
        QList<QAction*> commands = {window->toolbar_item(4), window->toolbar_item(4),
                                    window->menu_item(QStringLiteral("姓名评分"))};
        for (QAction* command : commands) {
            for (const auto& list : lists) {
                langyue::test::control<QComboBox>(*window, QString::fromUtf8(list.name))->setCurrentIndex(5);
            }
            langyue::test::control<QLineEdit>(*window, controls::kScoringSurnameEdit)
                ->setText(QStringLiteral("王"));
            window->pages()->setCurrentIndex(langyue::kModePage);
            command->trigger();
            QCOMPARE(window->pages()->currentIndex(), int(langyue::kScoringPage));
            QCOMPARE(langyue::test::control<QLineEdit>(*window, controls::kScoringSurnameEdit)->text(),
                     QStringLiteral("李"));
            QCOMPARE(langyue::test::control<QLineEdit>(*window, controls::kScoringGivenNameEdit)->text(),
                     QStringLiteral("明"));
            // 1905-6-6 5:05, on both pages and in the form.
            QCOMPARE(window->form().values().birth, (langyue::BirthTime{1905, 6, 6, 5, 5, false, false}));
            for (const auto& list : lists) {
                QComboBox* own = langyue::test::control<QComboBox>(*window, QString::fromUtf8(list.name));
                QCOMPARE(items_of(own), list.items);
                QCOMPARE(own->currentText(),
                         langyue::test::control<QComboBox>(*window, QString::fromUtf8(list.mode_page_list))
                             ->currentText());
            }
        }
    }

    void toolbar_and_menus_switch_pages() {
        auto window = created_window();
        QToolBar* toolbar = langyue::test::control<QToolBar>(*window, controls::kToolbar);
        QVERIFY(toolbar != nullptr);
        const QStringList captions = {"模式选择", "生辰八字", "姓名评分", "起名记录", "新华字典"};
        QCOMPARE(toolbar->actions().size(), 9);  // five buttons and four separators, nothing else
        for (int index = 0; index < 9; ++index) {
            QAction* item = window->toolbar_item(index);
            QVERIFY(item != nullptr);
            QCOMPARE(item->isSeparator(), index % 2 == 1);
            if (index % 2 == 0) {
                QCOMPARE(item->text(), captions[index / 2]);
                QVERIFY(!item->icon().isNull());
            }
        }
        struct Case {
            QAction* item;
            int page;
        };
        const Case cases[] = {{window->toolbar_item(6), langyue::kRecordsPage},
                              {window->toolbar_item(0), langyue::kModePage},
                              {window->toolbar_item(2), langyue::kChartPage},
                              {window->menu_item(QStringLiteral("起名记录")), langyue::kRecordsPage},
                              {window->menu_item(QStringLiteral("模式选择")), langyue::kModePage},
                              {window->menu_item(QStringLiteral("姓名评分")), langyue::kScoringPage}};
        for (const Case& c : cases) {
            QVERIFY(c.item != nullptr);
            c.item->trigger();
            QCOMPARE(window->pages()->currentIndex(), c.page);
        }
        QStringList menus;
        for (QAction* menu : window->menuBar()->actions()) menus.append(menu->text());
        QCOMPARE(menus, QStringList({"操作菜单[&C]", "育儿知识[&Y]", "算命风水[&S]", "帮助[&H]"}));
        for (const char* caption : {"退出程序", "更换皮肤", "使用帮助", "关于软件", "备孕百科",
                                    "护理保健", "幼儿园安全", "起名知识", "开运技巧"}) {
            QVERIFY2(window->menu_item(QString::fromUtf8(caption)) != nullptr, caption);
        }
    }

    void mode_buttons_change_the_status_hint() {
        auto window = created_window();
        langyue::test::control<QRadioButton>(*window, controls::kHighScoreModeRadio)->click();
        QCOMPARE(window->status_image(), 1);
        QCOMPARE(window->status_text(), QStringLiteral("1-20秒内生成10000个90分以上的高分姓名"));
        langyue::test::control<QRadioButton>(*window, controls::kEnglishModeRadio)->click();
        QCOMPARE(window->status_image(), 6);
        QCOMPARE(window->pages()->currentIndex(), int(langyue::kModePage));
    }

    // Leaving the mode page, each page shows its own hint, not the last mode's.
    void each_page_has_its_own_status_hint() {
        auto window = created_window();
        langyue::test::control<QRadioButton>(*window, controls::kEnglishModeRadio)->click();
        const struct {
            langyue::MainPage page;
            int image;
            const char* starts;
        } pages[] = {{langyue::kScoringPage, -1, "输入姓氏和名字"},
                     {langyue::kChartPage, -1, "选好公历日期"},
                     {langyue::kRecordsPage, -1, "双击一条记录"},
                     {langyue::kHighScorePage, 1, "1-20秒内"},
                     {langyue::kModePage, 6, "有了中文名之后"}};
        for (const auto& p : pages) {
            window->pages()->setCurrentIndex(p.page);
            QCOMPARE(window->status_image(), p.image);
            QVERIFY2(window->status_text().startsWith(QString::fromUtf8(p.starts)),
                     qPrintable(window->status_text()));
        }
    }

    void help_opens_the_manual_beside_the_program() {
        OpenedUrls opened;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
        auto window = created_window();
        window->menu_item(QStringLiteral("使用帮助"))->trigger();
        QVERIFY(opened.urls.isEmpty());  // no manual yet: nothing opens, nothing is said

        QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("Help")));
        const QString manual = folder_.filePath(QStringLiteral("Help/用户手册.html"));
        QFile file(manual);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        window->menu_item(QStringLiteral("使用帮助"))->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(opened.urls.size(), 1);
        QCOMPARE(opened.urls.first().toLocalFile(), manual);

    }

    void without_an_opener_the_manual_shows_in_the_program() {
        const QString manual = folder_.filePath(QStringLiteral("手册.html"));
        QFile file(manual);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><head><meta charset=\"utf-8\"></head><body>朗月手册</body></html>");
        file.close();
        QWidget* viewer = langyue::show_user_manual_in_program(manual);
        QCOMPARE(viewer->objectName(), QString::fromUtf8(controls::kUserManualWindow));
        QVERIFY(viewer->isVisible());
        auto* browser = qobject_cast<QTextBrowser*>(viewer);
        QVERIFY(browser != nullptr);
        QVERIFY(browser->toPlainText().contains(QStringLiteral("朗月手册")));
        delete viewer;
    }

    void about_window_opens_once() {
        auto window = created_window();
        window->menu_item(QStringLiteral("关于软件"))->trigger();
        window->menu_item(QStringLiteral("关于软件"))->trigger();
        const QList<QWidget*> abouts = window->findChildren<QWidget*>(controls::kAboutWindow);
        QCOMPARE(abouts.size(), 1);
        QWidget* about = abouts.first();
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        QCOMPARE(about->windowTitle(), QStringLiteral("关于软件"));
        QCOMPARE(about->size(), QSize(678, 338));
        QCOMPARE(about->findChild<QLabel*>(controls::kCaption1)->text(),
                 QStringLiteral("朗月宝宝取名软件 版本：V1.1"));
        QVERIFY(!about->findChild<QLabel*>(controls::kPictureBox)->pixmap().isNull());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
