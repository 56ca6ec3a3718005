// What users really type, through every input of the window on the real database: emoji, a
// character without a GBK form (𠀀), Latin letters, 300 characters and impossible dates. Each
// either gives a result or says why in a message; none passes in silence and none crashes.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "app/ui/main_window.h"
#include "common/messages.h"
#include "common/program_paths.h"
#include "common/ui/control_names.h"
#include "common/ui/result_list_model.h"
#include "db/load_name_database.h"
#include "db/name_database.h"
#include "generation/ui/generation_controller.h"
#include "reference/ui/dictionary_window.h"
#include "analysis/ui/page_detail_window.h"
#include "tests/test_support.h"
#include "text/gbk.h"
#include "tests/widget_lookup.h"

namespace langyue {
namespace {

// The texts typed into every box.
QStringList awkward_texts() {
    return {QStringLiteral("😀"), QStringLiteral("𠀀"), QStringLiteral("abc"),
            QStringLiteral("李😀"), QString(300, QChar(0x660E))};  // 明 three hundred times
}

}  // namespace

class TypedInputPassTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir program_dir_;
    QStringList messages_;
    std::unique_ptr<MainWindow> window_;
    GenerationController* controller_ = nullptr;

    template <typename Widget>
    Widget* control(const char* name) {
        return test::control<Widget>(*window_, QString::fromUtf8(name));
    }
    // Every row a list holds is a listed name (no empty rows wait to be filled).
    int filled_rows(const char* list) { return control<QTableView>(list)->model()->rowCount(); }
    // What came of typing `typed` into a box: a result, or a message that says why. A message
    // asking for the text ("请输入…") is wrong once something was typed, and a message that
    // the rest of the text is used is wrong when nothing usable is left.
    // Notes that come with a run (characters left out, a one-character name's lower bar)
    // are no reason for an empty list.
    void expect_result_or_reason(const QString& typed, int rows) {
        const bool reason_given =
            std::any_of(messages_.begin(), messages_.end(), [](const QString& message) {
                return !message.contains(QStringLiteral("已略去")) &&
                       !message.contains(QStringLiteral("自动降低评分标准"));
            });
        QVERIFY2(rows > 0 || reason_given,
                 qPrintable(QStringLiteral("“%1” gave an empty list without a reason: %2")
                                .arg(typed.left(8), messages_.join(QLatin1Char('|')))));
        for (const QString& message : messages_) {
            QVERIFY2(!message.startsWith(QStringLiteral("请输入")), qPrintable(message));
        }
    }

    // Clicks `button`, lets a run end, and answers what came of it: the messages shown.
    void press(const char* button) {
        messages_.clear();
        control<QPushButton>(button)->click();
        // A run may show a message from its thread, which waits for this one: keep it turning.
        while (controller_->worker().running()) QCoreApplication::processEvents();
        controller_->worker().wait();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() {
        QVERIFY(load_name_database(name_database(), test::real_program_dir()));
        QVERIFY(QDir().mkpath(program_dir_.path() + QStringLiteral("/data")));
        set_program_directory(program_dir_.path().toStdString());
        set_message_handler([this](const Message& message) {
            messages_.append(QString::fromStdString(gbk_to_utf8(message.text)));
            return MessageAnswer::kOk;
        });
    }
    void cleanupTestCase() { set_message_handler({}); }

    void init() {
        window_ = std::make_unique<MainWindow>();
        controller_ = &generation_controller(window_.get());
        messages_.clear();
    }
    void cleanup() {
        controller_->cancel_generation();
        window_.reset();
    }

    void surname_box_in_every_mode_data() {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("list");
        const struct {
            const char* mode;
            const char* list;
        } modes[] = {{controls::kHighScoreModeRadio, controls::kHighScoreList},
                     {controls::kSuperLuckyModeRadio, controls::kSuperLuckyList},
                     {controls::kClassicModeRadio, ""},
                     {controls::kNicknameModeRadio, controls::kNicknameList},
                     {controls::kEnglishModeRadio, controls::kEnglishList}};
        for (const QString& text : awkward_texts()) {
            for (const auto& mode : modes) {
                QTest::addRow("%s %s", qPrintable(text.left(3)), mode.mode)
                    << text << QString::fromUtf8(mode.mode) << QString::fromUtf8(mode.list);
            }
        }
    }

    void surname_box_in_every_mode() {
        QFETCH(QString, surname);
        QFETCH(QString, mode);
        QFETCH(QString, list);
        control<QLineEdit>(controls::kSurnameEdit)->setText(surname);
        test::control<QRadioButton>(*window_, mode)->setChecked(true);
        press(controls::kStartButton);
        const int rows = list.isEmpty() ? 0 : filled_rows(list.toUtf8().constData());
        expect_result_or_reason(surname, rows);
        // None of these is a surname: each is refused, with the reason first.
        QCOMPARE(rows, 0);
        QVERIFY(messages_.first().startsWith(QStringLiteral("姓氏")));
    }

    void every_other_box_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("list");
        const struct {
            const char* box;
            const char* button;
            const char* list;
        } boxes[] = {
            {controls::kCombinationEdit, controls::kCombinationButton, controls::kCombinationList},
            {controls::kEnglishSurnameEdit, controls::kEnglishGenerateButton, controls::kEnglishList},
            {controls::kEnglishGivenNameEdit, controls::kEnglishGenerateButton, controls::kEnglishList},
            {controls::kScoringSurnameEdit, controls::kScoringButton, controls::kScoringList},
            {controls::kScoringGivenNameEdit, controls::kScoringButton, controls::kScoringList},
        };
        for (const QString& text : awkward_texts()) {
            for (const auto& box : boxes) {
                QTest::addRow("%s %s", qPrintable(text.left(3)), box.box)
                    << text << QString::fromUtf8(box.box) << QString::fromUtf8(box.button)
                    << QString::fromUtf8(box.list);
            }
        }
    }

    void every_other_box() {
        QFETCH(QString, text);
        QFETCH(QString, box);
        QFETCH(QString, button);
        QFETCH(QString, list);
        // The other boxes hold usable text, so that only `box` is at fault.
        control<QLineEdit>(controls::kSurnameEdit)->setText(QStringLiteral("李"));
        control<QLineEdit>(controls::kCombinationEdit)->setText(QStringLiteral("泽轩皓宇"));
        control<QLineEdit>(controls::kEnglishSurnameEdit)->setText(QStringLiteral("李"));
        control<QLineEdit>(controls::kEnglishGivenNameEdit)->setText(QStringLiteral("朗"));
        control<QLineEdit>(controls::kScoringSurnameEdit)->setText(QStringLiteral("李"));
        control<QLineEdit>(controls::kScoringGivenNameEdit)->setText(QStringLiteral("朗月"));
        messages_.clear();
        test::control<QLineEdit>(*window_, box)->setText(text);
        if (!button.isEmpty()) press(button.toUtf8().constData());
        QCoreApplication::processEvents();
        const int rows = filled_rows(list.toUtf8().constData());
        expect_result_or_reason(text, rows);
    }

    void dictionary_box_data() {
        QTest::addColumn<QString>("text");
        for (const QString& text : awkward_texts()) {
            QTest::addRow("%s", qPrintable(text.left(3))) << text;
        }
    }

    void dictionary_box() {
        QFETCH(QString, text);
        DictionaryWindow dictionary;
        dictionary.character_box()->setText(text);
        messages_.clear();
        QVERIFY(dictionary.look_up_character() == nullptr);
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(!messages_[0].contains(QStringLiteral("其余文字照常使用")), qPrintable(messages_[0]));
        expect_result_or_reason(text, 0);
    }

    // Dates cannot be typed (every date list is a fixed list) and each day list offers only
    // the days of its month, so 2013-2-30 cannot be asked for; the chart page charts the
    // month's last day instead.
    void impossible_dates_cannot_be_picked() {
        for (QComboBox* list : window_->findChildren<QComboBox*>()) {
            QVERIFY2(!list->isEditable(), qPrintable(list->objectName()));
        }
        window_->show_birth_chart();
        control<QRadioButton>(controls::kCustomDateRadio)->setChecked(true);
        control<QComboBox>(controls::kChartYearCombo)->setCurrentText(QStringLiteral("2013"));
        control<QComboBox>(controls::kChartMonthCombo)->setCurrentText(QStringLiteral("1"));
        control<QComboBox>(controls::kChartDayCombo)->setCurrentText(QStringLiteral("30"));
        control<QComboBox>(controls::kChartMonthCombo)->setCurrentText(QStringLiteral("2"));
        QCOMPARE(control<QComboBox>(controls::kChartDayCombo)->count(), 28);
        press(controls::kChartQueryButton);
        QVERIFY(control<QPlainTextEdit>(controls::kChartText)
                    ->toPlainText()
                    .startsWith(QStringLiteral("公历日期：2013年2月28日")));
        QVERIFY(messages_.isEmpty());
    }
};

}  // namespace langyue

QTEST_MAIN(langyue::TypedInputPassTest)
#include "typed_input_pass_test.moc"
