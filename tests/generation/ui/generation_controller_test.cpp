// The generation side of the main window on the real database: the start button's cases, a
// high-score run filling its list, the same inputs keeping it and changed ones running again,
// pause, stop, the status text and export, the classic page and its export, the super-lucky
// master boxes, the generation-character window and the waiting window.
#include "generation/ui/generation_controller.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include "app/ui/main_window.h"
#include "common/messages.h"
#include "common/program_paths.h"
#include "common/ui/clickable_label.h"
#include "common/ui/control_names.h"
#include "common/ui/name_list_model.h"
#include "db/load_name_database.h"
#include "db/name_database.h"
#include "generation/result_list.h"
#include "generation/ui/generation_character_window.h"
#include "generation/ui/lumetto_waiting.h"
#include "tests/test_support.h"
#include "text/gbk.h"
#include "tests/widget_lookup.h"

namespace langyue {

class GenerationControllerTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir program_dir_;
    std::vector<Message> messages_;
    QStringList opened_;
    std::unique_ptr<MainWindow> window_;
    GenerationController* controller_ = nullptr;

    template <typename Widget>
    Widget* control(const char* name) {
        return test::control<Widget>(*window_, QString::fromUtf8(name));
    }
    NameListModel* model(const char* name) { return name_list_model_of(control<QTableView>(name)); }
    void set_inputs(const QString& surname, const char* sex, const char* length, const char* mode) {
        control<QLineEdit>(controls::kSurnameEdit)->setText(surname);
        control<QComboBox>(controls::kSexCombo)->setCurrentText(QString::fromUtf8(sex));
        control<QComboBox>(controls::kNameLengthCombo)->setCurrentText(QString::fromUtf8(length));
        control<QRadioButton>(mode)->setChecked(true);
        // These runs check the numerology lists themselves, so the name filter is off.
        control<QCheckBox>(controls::kFilterNamesCheck)->setChecked(false);
    }
    // Waits until the current run has ended and its changes have reached the window.
    void finish_run() {
        // A run may ask a question from its thread, which waits for this one: keep it turning.
        while (controller_->worker().running()) QCoreApplication::processEvents();
        controller_->worker().wait();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QString status_text() { return control<QLabel>(controls::kStatusBarText)->text(); }
    // Pauses the run of `list`'s page as soon as its first rows reach the window.
    void pause_at_first_rows(NameListModel* list, void (GenerationController::*pause)()) {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(list, &QAbstractItemModel::rowsInserted, this, [=, this] {
            disconnect(*connection);
            (controller_->*pause)();
        });
    }

private slots:
    void initTestCase() {
        QVERIFY(load_name_database(name_database(), test::real_program_dir()));
        QVERIFY(QDir().mkpath(program_dir_.path() + QStringLiteral("/data")));
        set_program_directory(program_dir_.path().toStdString());
        set_message_handler([this](const Message& message) {
            messages_.push_back(message);
            return MessageAnswer::kOk;
        });
    }
    void cleanupTestCase() { set_message_handler({}); }

    void init() {
        window_ = std::make_unique<MainWindow>();
        controller_ = &generation_controller(window_.get());
        QCOMPARE(&generation_controller(window_.get()), controller_);  // made once
        controller_->set_file_opener([this](const QString& path) {
            opened_.append(path);
            return true;
        });
        controller_->set_export_folder_chooser(
            [this] { return program_dir_.path() + QStringLiteral("/data"); });
        messages_.clear();
        opened_.clear();
    }
    void cleanup() {
        controller_->cancel_generation();
        window_.reset();
    }

    // The controller is handed typed controls; they keep the names tests and users know.
    void everyControlTheControllerDrivesKeepsItsName() {
        for (const char* name :
             {controls::kStartButton, controls::kHighScorePauseButton, controls::kHighScoreStopButton,
              controls::kHighScoreRegenerateButton, controls::kHighScoreExportButton,
              controls::kSuperLuckyGenerateButton, controls::kSuperLuckyPauseButton,
              controls::kSuperLuckyStopButton, controls::kSuperLuckyExportButton,
              controls::kClassicGenerateButton, controls::kClassicExportButton,
              controls::kFavourableElementsButton}) {
            QVERIFY2(test::control<QAbstractButton>(*window_, name) != nullptr, name);
        }
    }

    void emptySurnameIsRefusedWithAMessage() {
        set_inputs(QString(), "男", "二字", controls::kHighScoreModeRadio);
        control<QPushButton>(controls::kStartButton)->click();
        QCOMPARE(messages_.size(), size_t{1});
        QCOMPARE(QString::fromStdString(gbk_to_utf8(messages_[0].text)),
                 QStringLiteral("请输入姓氏"));
        QCOMPARE(messages_[0].icon, MessageIcon::kInformation);
        QVERIFY(controller_->worker().control() == nullptr);
    }

    void highScoreRunListsTenThousandBestFirstAndTheSameSurnameKeepsThem() {
        set_inputs(QStringLiteral("李"), "男", "二字", controls::kHighScoreModeRadio);
        control<QPushButton>(controls::kStartButton)->click();
        QCOMPARE(window_->pages()->currentIndex(), int(kHighScorePage));
        finish_run();

        NameListModel* list = model(controls::kHighScoreList);
        QCOMPARE(list->rowCount(), 10000);
        int previous = 100;
        for (int row = 0; row < list->rowCount(); ++row) {
            QCOMPARE(list->text(row, 0), QString::number(row + 1));
            QVERIFY(list->text(row, 1).startsWith(QStringLiteral("李")));
            const int score = list->text(row, 7).toInt();
            QVERIFY(score >= 90 && score <= previous);
            previous = score;
        }
        QVERIFY(controller_->waiting_window()->isHidden());
        QVERIFY(window_->toolbar_item(0)->isEnabled());
        QVERIFY(control<QPushButton>(controls::kHighScoreRegenerateButton)->isEnabled());
        QVERIFY(control<QPushButton>(controls::kHighScoreExportButton)->isEnabled());
        QCOMPARE(controller_->last_generated_surname(), QStringLiteral("李"));

        // The same inputs: only the page is shown, the list stays.
        const QString first = list->text(0, 1);
        const auto run = controller_->worker().control();
        window_->pages()->setCurrentIndex(kModePage);
        control<QPushButton>(controls::kStartButton)->click();
        QCOMPARE(window_->pages()->currentIndex(), int(kHighScorePage));
        QCOMPARE(controller_->worker().control(), run);
        QCOMPARE(list->text(0, 1), first);

        // The export holds the header and every row.
        control<QPushButton>(controls::kHighScoreExportButton)->click();
        QCOMPARE(opened_.size(), qsizetype(1));
        QVERIFY(opened_[0].endsWith(QStringLiteral("/data/NameList.txt")));
        const std::string text = test::read_file(opened_[0].toStdString());
        QCOMPARE(std::count(text.begin(), text.end(), '\n'), long(10001));
        QVERIFY(text.rfind(gbk("编号    姓名    简体笔划"), 0) == 0);
        QStringList first_row;
        for (int column = 0; column < 8; ++column) first_row.append(list->text(0, column));
        const size_t line = text.find("\r\n") + 2;
        QCOMPARE(
            QString::fromStdString(gbk_to_utf8(text.substr(line, text.find("\r\n", line) - line))),
            first_row.join(QStringLiteral("    ")));
    }

    void aChangedSurnameCancelsTheRunAndStartsAfresh() {
        set_inputs(QStringLiteral("李"), "男", "二字", controls::kHighScoreModeRadio);
        control<QPushButton>(controls::kStartButton)->click();
        const auto first = controller_->worker().control();
        control<QLineEdit>(controls::kSurnameEdit)->setText(QStringLiteral("王"));
        control<QPushButton>(controls::kStartButton)->click();
        QVERIFY(first->cancelled());
        finish_run();
        NameListModel* list = model(controls::kHighScoreList);
        QCOMPARE(list->rowCount(), 10000);
        for (int row = 0; row < list->rowCount(); ++row) {
            QVERIFY2(list->text(row, 1).startsWith(QStringLiteral("王")),
                     qPrintable(list->text(row, 1)));
        }
    }

    // The list of other inputs is never kept: a second 开始起名 after changing the length lists
    // one-character names.
    void aChangedLengthRunsAgain() {
        set_inputs(QStringLiteral("李"), "男", "二字", controls::kHighScoreModeRadio);
        control<QPushButton>(controls::kStartButton)->click();
        finish_run();
        NameListModel* list = model(controls::kHighScoreList);
        QCOMPARE(list->row(0).given.size(), size_t{4});
        const auto first = controller_->worker().control();
        window_->pages()->setCurrentIndex(kModePage);
        control<QComboBox>(controls::kNameLengthCombo)->setCurrentText(QStringLiteral("一字"));
        control<QPushButton>(controls::kStartButton)->click();
        QVERIFY(controller_->worker().control() != first);
        finish_run();
        QVERIFY(list->rowCount() > 0);
        for (int row = 0; row < list->rowCount(); ++row) {
            QCOMPARE(list->row(row).given.size(), size_t{2});  // one character (GBK)
        }
    }

    // 暂停 reads 暂停 only while a run goes on and 继续 only while it stands; with no run both
    // it and 停止 are disabled.
    void pauseTellsTheRunsStateAndExportWritesWhatIsListed() {
        auto* pause = control<QPushButton>(controls::kSuperLuckyPauseButton);
        auto* stop = control<QPushButton>(controls::kSuperLuckyStopButton);
        auto* export_button = control<QPushButton>(controls::kSuperLuckyExportButton);
        QVERIFY(!pause->isEnabled() && !stop->isEnabled());
        set_inputs(QStringLiteral("李"), "男", "二字", controls::kSuperLuckyModeRadio);
        control<QPushButton>(controls::kStartButton)->click();
        QCOMPARE(window_->pages()->currentIndex(), int(kSuperLuckyPage));
        NameListModel* list = model(controls::kSuperLuckyList);
        pause_at_first_rows(list, &GenerationController::toggle_super_lucky_pause);
        control<QPushButton>(controls::kSuperLuckyGenerateButton)->click();
        QVERIFY(pause->isEnabled() && stop->isEnabled());
        QCOMPARE(pause->text(), QStringLiteral("暂停"));
        QVERIFY(!export_button->isEnabled());
        const auto run = controller_->worker().control();
        QTRY_VERIFY(run->waiting());
        QCoreApplication::processEvents();
        QCOMPARE(pause->text(), QStringLiteral("继续"));
        QVERIFY(export_button->isEnabled());
        QVERIFY(window_->toolbar_item(0)->isEnabled());
        // The export holds every row listed before the pause.
        const int listed = list->rowCount();
        QVERIFY(listed > 0 && listed < 100000);
        export_button->click();
        QVERIFY(opened_.last().endsWith(QStringLiteral("/data/100NameList.txt")));
        const std::string text = test::read_file(opened_.last().toStdString());
        QCOMPARE(std::count(text.begin(), text.end(), '\n'), long(listed + 1));

        pause->click();
        QCOMPARE(pause->text(), QStringLiteral("暂停"));
        QVERIFY(!export_button->isEnabled());  // export waits for a run that goes on
        finish_run();
        QCOMPARE(list->rowCount(), 100000);
        QCOMPARE(list->text(99999, 0), QStringLiteral("100000"));
        QVERIFY(!pause->isEnabled() && !stop->isEnabled());
        QCOMPARE(pause->text(), QStringLiteral("暂停"));
        QVERIFY(export_button->isEnabled());
        QVERIFY(control<QPushButton>(controls::kSuperLuckyGenerateButton)->isEnabled());
        export_button->click();
        const std::string all = test::read_file(opened_.last().toStdString());
        QCOMPARE(std::count(all.begin(), all.end(), '\n'), long(100001));
    }

    // 停止 ends the run; the list keeps what was listed and the status text says it stopped.
    void stopEndsTheRunAndKeepsItsRows() {
        set_inputs(QStringLiteral("李"), "男", "二字", controls::kSuperLuckyModeRadio);
        control<QPushButton>(controls::kStartButton)->click();
        NameListModel* list = model(controls::kSuperLuckyList);
        pause_at_first_rows(list, &GenerationController::toggle_super_lucky_pause);
        control<QPushButton>(controls::kSuperLuckyGenerateButton)->click();
        const auto run = controller_->worker().control();
        QTRY_VERIFY(run->waiting());
        control<QPushButton>(controls::kSuperLuckyStopButton)->click();
        QVERIFY(run->cancelled());
        finish_run();
        const int listed = list->rowCount();
        QVERIFY(listed > 0 && listed < 100000);
        QCOMPARE(status_text(), QStringLiteral("已生成 %1 个，已停止")
                                    .arg(QLocale(QLocale::English).toString(listed)));
        QVERIFY(!controller_->run_active());
        QVERIFY(!control<QPushButton>(controls::kSuperLuckyStopButton)->isEnabled());
        QVERIFY(control<QPushButton>(controls::kSuperLuckyGenerateButton)->isEnabled());
        // Put best first, as a complete list is.
        for (int row = 1; row < listed; ++row) {
            QVERIFY(list->row(row - 1).score >= list->row(row).score);
        }
        // The stopped list is no list of these inputs: 开始起名 empties it for a new run.
        window_->pages()->setCurrentIndex(kModePage);
        control<QPushButton>(controls::kStartButton)->click();
        QCOMPARE(list->rowCount(), 0);
    }

    // The status text counts the names while a run goes on and says when it is complete.
    void statusTextCountsAndSaysTheEnd() {
        QStringList said;
        connect(controller_, &GenerationController::run_status_changed, this,
                [&said](const QString& text) { said.append(text); });
        set_inputs(QStringLiteral("李"), "男", "二字", controls::kHighScoreModeRadio);
        control<QPushButton>(controls::kStartButton)->click();
        finish_run();
        QCOMPARE(status_text(), QStringLiteral("已生成 10,000 个，完成"));
        QVERIFY(said.size() >= 3);
        QCOMPARE(said.first(), QStringLiteral("已生成 0 个"));
        const QRegularExpression counting(QStringLiteral("^已生成 ([0-9,]+) 个$"));
        int previous = 0;
        for (int i = 0; i + 1 < said.size(); ++i) {
            const QRegularExpressionMatch match = counting.match(said[i]);
            QVERIFY2(match.hasMatch(), qPrintable(said[i]));
            const int count = match.captured(1).remove(QLatin1Char(',')).toInt();
            QVERIFY(count >= previous);
            previous = count;
        }
        QVERIFY(previous > 0);  // counted on the way
    }

    // "开始起名" in super-lucky mode starts no run; the same inputs keep a paused run and its
    // list, changed ones cancel the run and empty the list, and the run changes nothing
    // afterwards.
    void superLuckyStartButtonStartsNoRunAndChangedInputsCancelAPausedOne() {
        set_inputs(QStringLiteral("李"), "男", "二字", controls::kSuperLuckyModeRadio);
        control<QPushButton>(controls::kStartButton)->click();
        QCOMPARE(window_->pages()->currentIndex(), int(kSuperLuckyPage));
        QVERIFY(controller_->worker().control() == nullptr);

        control<QPushButton>(controls::kSuperLuckyGenerateButton)->click();
        const auto run = controller_->worker().control();
        QVERIFY(run != nullptr);
        controller_->toggle_super_lucky_pause();  // before its first yield point: it stops there
        QTRY_VERIFY(run->waiting());
        QCoreApplication::processEvents();
        NameListModel* list = model(controls::kSuperLuckyList);
        const int rows = list->rowCount();

        window_->pages()->setCurrentIndex(kModePage);
        control<QPushButton>(controls::kStartButton)->click();
        QCOMPARE(window_->pages()->currentIndex(), int(kSuperLuckyPage));
        QVERIFY(!run->cancelled());
        QCOMPARE(list->rowCount(), rows);
        auto* pause = control<QPushButton>(controls::kSuperLuckyPauseButton);
        QCOMPARE(pause->text(), QStringLiteral("继续"));

        control<QComboBox>(controls::kSexCombo)->setCurrentText(QStringLiteral("女"));
        control<QPushButton>(controls::kStartButton)->click();
        QVERIFY(run->cancelled());
        QCOMPARE(controller_->worker().control(), run);  // no new run
        QCOMPARE(pause->text(), QStringLiteral("暂停"));
        QVERIFY(!pause->isEnabled());
        QVERIFY(control<QPushButton>(controls::kSuperLuckyGenerateButton)->isEnabled());
        QCoreApplication::processEvents();
        QCOMPARE(list->rowCount(), 0);
    }

    void classicRunFillsTheBoxAndTheExportEqualsIt() {
        set_inputs(QStringLiteral("李"), "男", "二字", controls::kClassicModeRadio);
        control<QPushButton>(controls::kStartButton)->click();
        finish_run();
        QCOMPARE(window_->pages()->currentIndex(), int(kClassicPage));
        const QString text = control<QPlainTextEdit>(controls::kClassicNamesEdit)->toPlainText();
        QCOMPARE(text.count(QStringLiteral("李")) >= 2910, true);
        QCOMPARE(text.split(QStringLiteral("\n\n")).size(), 208);
        control<QPushButton>(controls::kClassicExportButton)->click();
        QVERIFY(opened_.last().endsWith(QStringLiteral("/data/ClassNameList.txt")));
        QString expected = text;
        expected.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        QCOMPARE(test::read_file(opened_.last().toStdString()), to_gbk_for_test(expected));
        QVERIFY(controller_->waiting_window()->isHidden());
    }

    void anExportGoesToTheChosenFolderAndTheMessageNamesItsPath() {
        set_inputs(QStringLiteral("李"), "男", "二字", controls::kClassicModeRadio);
        control<QPushButton>(controls::kStartButton)->click();
        finish_run();
        const QString folder = program_dir_.path() + QStringLiteral("/导出");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/ClassNameList.txt");
        const struct {
            QString chosen;
            bool opener_works;
            bool written;
        } cases[] = {{QString(), true, false}, {folder, true, true}, {folder, false, true}};
        for (const auto& c : cases) {
            QFile::remove(path);
            messages_.clear();
            controller_->set_export_folder_chooser([&c] { return c.chosen; });
            controller_->set_file_opener([&c](const QString&) { return c.opener_works; });
            control<QPushButton>(controls::kClassicExportButton)->click();
            QCOMPARE(QFile::exists(path), c.written);
            QCOMPARE(messages_.size(), size_t{c.written ? 1u : 0u});
            if (!c.written) continue;
            const QString text = QString::fromStdString(gbk_to_utf8(messages_[0].text));
            QVERIFY2(text.contains(path), qPrintable(text));
            QCOMPARE(text.contains(QStringLiteral("没有能打开它的程序")), !c.opener_works);
        }
    }

    void masterBoxesExcludeTheOtherPair() {
        auto* second = control<QCheckBox>(controls::kSecondPlaceElementBox);
        auto* must = control<QCheckBox>(controls::kEveryCharacterHasElementBox);
        auto* forbidden = control<QCheckBox>(controls::kNoCharacterHasElementBox);
        QVERIFY(must->isChecked());
        must->click();  // unchecked: its boxes disabled
        second->click();
        QVERIFY(!must->isEnabled() && !must->isChecked() && !forbidden->isEnabled());
        QVERIFY(control<QCheckBox>("选择框_木0")->isEnabled());
        QVERIFY(!control<QCheckBox>("选择框_木2")->isEnabled());
        second->click();
        QVERIFY(must->isEnabled() && forbidden->isEnabled());
        QVERIFY(!control<QCheckBox>("选择框_木0")->isEnabled());
        // What a run would read.
        control<QCheckBox>(controls::kNoCharacterHasElementBox)->click();
        control<QCheckBox>("选择框_金3")->setChecked(true);
        const ElementBoxes boxes =
            controller_->read_inputs(GenerationMode::kSuperLucky).element_boxes;
        QVERIFY(boxes.master_checked[ElementBoxes::kForbidden]);
        QVERIFY(boxes.ticked[ElementBoxes::kForbidden][0]);
        QVERIFY(!boxes.master_checked[ElementBoxes::kSecondPlace]);
    }

    void generationCharacterWindowSetsTheCharacterAndTheLabelColour() {
        auto* label = control<ClickableLabel>(controls::kGenerationCharacterLabel);
        QCOMPARE(label->text_colour(), QColor(96, 96, 96));
        // Second place with an empty box: warned, the window stays; then "朗" is accepted.
        QTimer::singleShot(0, this, [this] {
            auto* window =
                qobject_cast<GenerationCharacterWindow*>(QApplication::activeModalWidget());
            QVERIFY(window);
            QCOMPARE(window->windowTitle(), QStringLiteral("设置辈分"));
            window->findChild<QRadioButton*>(controls::kGenerationCharacterSecond)
                ->setChecked(true);
            auto* box = window->findChild<QLineEdit*>(controls::kGenerationSecondEdit);
            QCOMPARE(box->text(), QStringLiteral("朗"));
            box->clear();
            window->findChild<QPushButton*>(controls::kGenerationOkButton)->click();
            QVERIFY(window->isVisible());
            QCOMPARE(gbk_to_utf8(messages_.back().text), std::string("请输入所设定的第二个字"));
            box->setText(QStringLiteral("朗"));
            window->findChild<QPushButton*>(controls::kGenerationOkButton)->click();
        });
        controller_->open_generation_character_window();
        QCOMPARE(label->text_colour(), QColor(255, 0, 0));
        QCOMPARE(controller_->generation_character().state,
                 GenerationCharacterSetting::State::kSecondFixed);
        QCOMPARE(gbk_to_utf8(controller_->generation_character().second_character),
                 std::string("朗"));

        QTimer::singleShot(0, this, [] {
            auto* window = QApplication::activeModalWidget();
            QVERIFY(window->findChild<QRadioButton*>(controls::kGenerationCharacterSecond)
                        ->isChecked());
            window->findChild<QPushButton*>(controls::kGenerationCancelButton)->click();
        });
        emit label->released();
        QCOMPARE(label->text_colour(), QColor(96, 96, 96));
        QVERIFY(!controller_->generation_character().is_set());
    }

    void waitingWindowShowsItsMessageAndEightFrames() {
        controller_->show_waiting_window();
        LumettoWaiting* waiting = controller_->waiting_window();
        QVERIFY(waiting->isVisible());
        QCOMPARE(waiting->windowTitle(), QStringLiteral("请稍等"));
        QCOMPARE(waiting->size(), QSize(380, 52));
        QCOMPARE(waiting->findChild<QLabel*>(controls::kCaption1)->text(),
                 QStringLiteral("正在生成,请稍等一下......"));
        QSet<qint64> frames;
        for (int i = 0; i < WaitingAnimation::kFrames; ++i) {
            const QImage frame = WaitingAnimation::frame_picture(i).toImage();
            QCOMPARE(frame.size(), QSize(145, 15));
            frames.insert(qHashBits(frame.constBits(), static_cast<size_t>(frame.sizeInBytes())));
        }
        QCOMPARE(frames.size(), 8);
        auto* animation = waiting->findChild<WaitingAnimation*>(controls::kPictureBox);
        const int before = animation->frame();
        QTRY_VERIFY(animation->frame() != before);
        controller_->close_waiting_window();
        QVERIFY(waiting->isHidden());
    }

    // Last: closing the window closes the database as well.
    void closingTheWindowStopsAPausedRun() {
        window_->set_settings_file(program_dir_.filePath(QStringLiteral("config.dat")));
        set_inputs(QStringLiteral("李"), "男", "二字", controls::kHighScoreModeRadio);
        control<QPushButton>(controls::kStartButton)->click();
        const auto run = controller_->worker().control();
        run->pause();
        window_->close();
        QVERIFY(run->cancelled());
    }

private:
    static std::string to_gbk_for_test(const QString& text) {
        return utf8_to_gbk(text.toStdString());
    }
};

}  // namespace langyue

QTEST_MAIN(langyue::GenerationControllerTest)
#include "generation_controller_test.moc"
