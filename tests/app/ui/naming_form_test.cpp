// One truth in the window: every page shows and edits the one naming form, and what a run, a
// report or a chart reads is the form, never another page's widgets.
// clang-format off
// The core record comes before any Qt header: its field `slots` is a word Qt defines away.
#include "analysis/name_analysis.h"
// clang-format on
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <memory>

#include "analysis/favourable_match.h"
#include "analysis/ui/name_detail_window.h"
#include "analysis/ui/open_name_detail.h"
#include "app/ui/main_window.h"
#include "app/ui/skins.h"
#include "calendar/ui/birth_date_balance.h"
#include "common/program_paths.h"
#include "common/ui/control_names.h"
#include "common/ui/html_view.h"
#include "common/ui/name_list_model.h"
#include "common/ui/naming_form.h"
#include "common/ui/result_list_model.h"
#include "generation/favourable_element_boxes.h"
#include "generation/ui/generation_controller.h"
#include "tests/test_support.h"
#include "text/gbk.h"
#include "tests/widget_lookup.h"

using namespace langyue;

namespace {

template <typename Widget>
Widget* control(MainWindow& window, const char* name) {
    return window.findChild<Widget*>(QString::fromUtf8(name));
}

void choose(MainWindow& window, const char* list, int value) {
    auto* box = control<QComboBox>(window, list);
    box->setCurrentIndex(box->findText(QString::number(value)));
}

// The report's sentence on the 喜用神 of `birth` for 王八, as the core writes it.
QString expected_chart_line(const BirthTime& birth) {
    const auto balance = birth_balance(birth);
    NameAnalysis analysis;
    analyse_name(gbk("王"), gbk("八"), analysis);
    return QString::fromStdString(
        favourable_match_text(analysis, outcome_name(balance->strength), balance->favourable));
}

}  // namespace

class NamingFormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        test::load_fixture_database();
        scratch_ = std::make_unique<test::ScratchProgramDir>(false);
        set_program_directory(scratch_->path());
    }

    void init() {
        window_ = std::make_unique<MainWindow>();
        window_->set_settings_file(QString::fromStdString(scratch_->path() + "/config.dat"));
        window_->show();
    }

    void cleanup() { window_.reset(); }

    // The scoring page's birth is the child's: the report measures the name against it.
    void the_scoring_pages_birth_is_the_reports_birth() {
        window_->form().set_birth(BirthTime{2020, 6, 15, 12, 0, false, false});
        choose(*window_, controls::kScoringYearCombo, 2013);
        choose(*window_, controls::kScoringMonthCombo, 1);
        choose(*window_, controls::kScoringDayCombo, 1);
        choose(*window_, controls::kScoringHourCombo, 0);
        const BirthTime birth{2013, 1, 1, 0, 0, false, false};
        QCOMPARE(window_->form().values().birth, birth);
        // The mode page shows the same birth.
        QCOMPARE(control<QComboBox>(*window_, controls::kYearCombo)->currentText(),
                 QStringLiteral("2013"));

        control<QLineEdit>(*window_, controls::kScoringSurnameEdit)->setText(QStringLiteral("王"));
        control<QLineEdit>(*window_, controls::kScoringGivenNameEdit)->setText(QStringLiteral("八"));
        QTest::mouseClick(control<QPushButton>(*window_, controls::kScoringButton), Qt::LeftButton);
        QTableView* list = test::list_view(*window_, controls::kScoringList);
        list->selectRow(0);
        emit list->doubleClicked(list->model()->index(0, 1));
        auto* detail = window_->findChild<NameDetailWindow*>();
        QVERIFY(detail);
        const QString report = detail->view(0)->page_source();
        QVERIFY2(report.contains(expected_chart_line(birth)), qPrintable(report));
        QVERIFY(!report.contains(expected_chart_line({2020, 6, 15, 12, 0, false, false})));
    }

    // A date tried on the chart page stays there: the 喜用神 button reads the child's birth.
    void a_chart_page_date_never_changes_the_super_lucky_boxes() {
        const BirthTime birth{2013, 1, 1, 0, 0, false, false};
        window_->form().set_birth(birth);
        window_->prepare_eight_character_page();
        control<QRadioButton>(*window_, controls::kCustomDateRadio)->setChecked(true);
        choose(*window_, controls::kChartYearCombo, 1990);
        choose(*window_, controls::kChartMonthCombo, 7);
        QTest::mouseClick(control<QPushButton>(*window_, controls::kChartQueryButton),
                          Qt::LeftButton);
        QCOMPARE(window_->form().values().birth, birth);

        QTest::mouseClick(control<QPushButton>(*window_, controls::kFavourableElementsButton),
                          Qt::LeftButton);
        const ElementBoxes expected =
            boxes_for_favourable_elements(ElementBoxes{}, birth_balance(birth)->favourable);
        QCOMPARE(window_->form().values().element_boxes.ticked, expected.ticked);
    }

    // The 喜用神 reads the birth to the minute: 16:20 on 2024-02-04 is before 立春 (16:27),
    // 16:40 after it, a different year and month.
    void the_birth_balance_reads_the_minute() {
        const auto before = birth_balance({2024, 2, 4, 16, 20, false, false});
        const auto after = birth_balance({2024, 2, 4, 16, 40, false, false});
        QVERIFY(before && after);
        QVERIFY(before->strength.points != after->strength.points);
        const auto same_hour = birth_balance({2024, 2, 4, 16, 0, false, false});
        QVERIFY(same_hour->strength.points == before->strength.points);
    }

    // Typed blanks never reach the judgement line.
    void a_typed_blank_never_reaches_the_judgement_line() {
        control<QLineEdit>(*window_, controls::kScoringSurnameEdit)->setText(QStringLiteral("王"));
        control<QLineEdit>(*window_, controls::kScoringGivenNameEdit)
            ->setText(QStringLiteral("明 月"));
        QTest::mouseClick(control<QPushButton>(*window_, controls::kScoringButton), Qt::LeftButton);
        const QString line = control<QLabel>(*window_, controls::kScoringJudgementLabel)->text();
        QVERIFY2(line.contains(QStringLiteral("王明月")), qPrintable(line));
        QVERIFY(!line.contains(QStringLiteral("明 月")));
    }

    // With the hour unknown there is no hour or minute to choose.
    void an_unknown_hour_disables_the_hour_lists() {
        control<QCheckBox>(*window_, controls::kBirthHourUnknownBox)->setChecked(true);
        QVERIFY(window_->form().values().birth.hour_unknown);
        for (const char* name : {controls::kHourCombo, controls::kMinuteCombo,
                                 controls::kScoringHourCombo, controls::kChartHourCombo}) {
            QVERIFY2(!control<QComboBox>(*window_, name)->isEnabled(), name);
        }
        // The chart page's box is the same choice.
        QVERIFY(control<QCheckBox>(*window_, controls::kUnknownHourBox)->isChecked());
        control<QCheckBox>(*window_, controls::kUnknownHourBox)->setChecked(false);
        QVERIFY(control<QComboBox>(*window_, controls::kHourCombo)->isEnabled());
    }

    // The birth, the mode and the skin are kept across restarts.
    void the_birth_mode_and_skin_survive_a_restart() {
        const BirthTime birth{2024, 2, 4, 16, 40, false, true};
        window_->form().set_birth(birth);
        window_->form().set_mode(2);
        apply_skin(33);
        QVERIFY(window_->write_settings());

        auto again = std::make_unique<MainWindow>();
        again->set_settings_file(window_->settings_file());
        apply_skin(15);
        again->restore_settings();
        QCOMPARE(again->form().values().birth, birth);
        QCOMPARE(again->form().values().mode, 2);
        QCOMPARE(current_skin(), 33);
        QCOMPARE(control<QComboBox>(*again, controls::kMinuteCombo)->currentText(),
                 QStringLiteral("40"));
    }

    // The poetry page lists its poets however it is opened.
    void the_poetry_tab_clicked_directly_lists_its_poets() {
        window_->pages()->setCurrentIndex(kPoetryPage);
        QVERIFY(test::list_view(*window_, controls::kPoetList)->model()->rowCount() > 0);
    }

    // A listed name opens as the run listed it, whatever the surname box says now.
    void a_listed_name_opens_with_its_own_surname() {
        NameRow row;
        row.surname = gbk("李");
        row.given = gbk("朗月");
        row.score = 92;
        QTableView* list = test::list_view(*window_, controls::kHighScoreList);
        name_list_model_of(list)->append(std::span<const NameRow>(&row, 1));
        window_->form().set_surname(QStringLiteral("欧阳"));
        list->selectRow(0);
        emit list->doubleClicked(list->model()->index(0, 1));
        auto* detail = window_->findChild<NameDetailWindow*>();
        QVERIFY(detail);
        QCOMPARE(detail->windowTitle(), QStringLiteral("李朗月姓名详细解释"));
    }

    // The classic list is read-only, and a double-click on a name opens it.
    void a_classic_name_opens_on_a_double_click() {
        window_->form().set_surname(QStringLiteral("李"));
        window_->form().set_given_length(2);
        GenerationController& controller = generation_controller(window_.get());
        controller.start_generation(GenerationMode::kClassic);
        controller.worker().wait();
        QTRY_VERIFY(!controller.run_active());
        auto* box = control<QPlainTextEdit>(*window_, controls::kClassicNamesEdit);
        QVERIFY(box->isReadOnly());
        QTRY_VERIFY(!box->toPlainText().isEmpty());
        window_->pages()->setCurrentIndex(kClassicPage);
        const QString first = box->toPlainText().section(QLatin1Char(' '), 0, 0).trimmed();
        QTextCursor cursor(box->document());
        cursor.setPosition(1);
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, box->cursorRect(cursor).center());
        auto* detail = window_->findChild<NameDetailWindow*>();
        QVERIFY(detail);
        QCOMPARE(detail->windowTitle(), first + QStringLiteral("姓名详细解释"));
    }

    // The keys a user expects: Enter in the surname box starts, Esc closes a detail window.
    void enter_starts_and_escape_closes() {
        window_->form().set_mode(0);  // classic
        window_->form().set_given_length(2);
        auto* surname = control<QLineEdit>(*window_, controls::kSurnameEdit);
        surname->setText(QStringLiteral("李"));
        QTest::keyClick(surname, Qt::Key_Return);
        GenerationController& controller = generation_controller(window_.get());
        controller.worker().wait();
        auto* names = control<QPlainTextEdit>(*window_, controls::kClassicNamesEdit);
        QTRY_VERIFY(!names->toPlainText().isEmpty());

        const QPointer<NameDetailWindow> detail =
            show_name_detail(name_request(gbk("李"), gbk("朗月"), window_->form().values()),
                             window_.get());
        QVERIFY(detail);
        QVERIFY(QTest::qWaitForWindowExposed(detail.data()));
        QTest::keyClick(detail.data(), Qt::Key_Escape);
        QTRY_VERIFY(detail.isNull() || !detail->isVisible());
    }

    // The toolbar item of the page shown stands pressed.
    void the_toolbar_follows_the_page() {
        window_->pages()->setCurrentIndex(kScoringPage);
        QVERIFY(window_->toolbar_item(4)->isChecked());
        QVERIFY(!window_->toolbar_item(0)->isChecked());
        window_->pages()->setCurrentIndex(kHighScorePage);
        QVERIFY(window_->toolbar_item(0)->isChecked());
    }

private:
    std::unique_ptr<test::ScratchProgramDir> scratch_;
    std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(NamingFormTest)
#include "naming_form_test.moc"
