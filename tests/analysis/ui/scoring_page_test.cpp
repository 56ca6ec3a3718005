// The scoring page: refusing empty input, one row per distinct name, the name judgement
// under the list, and the double-click that opens a scored name in the detail window.
// clang-format off
// The core record comes before any Qt header: its field `slots` is a word Qt defines away.
#include "analysis/name_analysis.h"
// clang-format on
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <memory>

#include "analysis/ui/name_detail_window.h"
#include "analysis/ui/open_name_detail.h"
#include "analysis/ui/score_typed_name.h"
#include "common/program_paths.h"
#include "common/ui/control_names.h"
#include "common/ui/html_view.h"
#include "common/ui/qt_text.h"
#include "tests/analysis/ui/stand_in_main_window.h"
#include "analysis/ui/scoring_page_layout.h"
#include "common/ui/control_factory.h"
#include "common/ui/naming_form.h"
#include "tests/test_support.h"

using namespace langyue;

namespace {

const QString kScoring = controls::kScoringList;

QStringList row_texts(const ResultListModel& rows, int row) {
    QStringList texts;
    for (int column = 0; column < rows.columnCount(); ++column) texts << rows.text(row, column);
    return texts;
}

}  // namespace

class ScoringPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::load_fixture_database();
        scratch_ = std::make_unique<test::ScratchProgramDir>(false);
        set_program_directory(scratch_->path());
    }

    void init() {
        form_ = std::make_unique<NamingForm>();
        page_ = build_scoring_page();
        main_.reset(page_.page);
        bind_scoring_page(page_, *form_);
        // The main window sends the scoring list's double-click to open_name_detail.
        QTableView* list = page_.list;
        NamingForm* form = form_.get();
        connect(list, &QTableView::doubleClicked, list,
                [list, form] { open_name_detail(list, form->values()); });
        std::filesystem::remove(data_file("temp.html"));
    }

    void cleanup() {
        main_.reset();
        form_.reset();
    }

    void bad_input_is_refused_data() {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("message");
        QTest::newRow("no surname") << ""
                                    << "朗月"
                                    << "请输入姓氏";
        QTest::newRow("surname of blanks") << "  "
                                           << "朗月"
                                           << "请输入姓氏";
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "请输入姓氏";
        QTest::newRow("no given name") << "李"
                                       << ""
                                       << "请输入名字";
        QTest::newRow("given name of blanks") << "李"
                                              << " "
                                              << "请输入名字";
        // What is typed but is no name: refused with the reason, nothing scored.
        QTest::newRow("Latin letters") << "李"
                                       << "abc"
                                       << "名字只能由汉字组成，请去掉其中的字母、数字或符号";
        QTest::newRow("five-character surname") << "欧阳司马李"
                                                << "明"
                                                << "姓氏只能是一个或两个汉字（输入了5个）";
        QTest::newRow("rare surname") << QString::fromUcs4(U"\U00020000") << "明"
                                      << "姓氏中有本软件无法处理的字符（U+20000），请改用常用汉字";
        QTest::newRow("emoji in the given name")
            << "李" << QString::fromUcs4(U"朗\U0001F600")
            << "名字中有本软件无法处理的字符（U+1F600），请改用常用汉字";
        QTest::newRow("300 characters") << "李" << QString(300, QChar(0x6717))
                                        << "名字只能是一个或两个汉字（输入了300个）";
    }
    void bad_input_is_refused() {
        QFETCH(QString, surname);
        QFETCH(QString, given);
        QFETCH(QString, message);
        test::RecordedMessages messages;
        page_.surname->setText(surname);
        page_.given_name->setText(given);
        QTest::mouseClick(page_.score, Qt::LeftButton);
        QCOMPARE(messages.texts, std::vector<std::string>{message.toStdString()});
        QCOMPARE(messages.titles, std::vector<std::string>{"提示"});
        QCOMPARE(list_model_of(page_.list)->rowCount(), 0);
        QVERIFY(!std::filesystem::exists(data_file("temp.html")));
    }

    void a_scored_name_adds_its_row() {
        test::RecordedMessages messages;
        page_.surname->setText(QStringLiteral("李"));
        page_.given_name->setText(QStringLiteral("朗月"));
        QTest::mouseClick(page_.score, Qt::LeftButton);
        QVERIFY(messages.texts.empty());
        const ResultListModel& rows = *list_model_of(page_.list);
        QCOMPARE(rows.rowCount(), 1);
        // 李 7, 朗 11 (10 simplified), 月 4 Kangxi strokes: heaven 8, person 18, earth 15,
        // total 22, outer 5.
        const QStringList expected = {QStringLiteral("1"),
                                      QStringLiteral("李\r\n朗月"),
                                      QStringLiteral("21"),
                                      QStringLiteral("22"),
                                      QStringLiteral("火火土"),
                                      QStringLiteral("8,18,15,22,5"),
                                      from_gbk(window_name_analysis().pattern),
                                      QString::number(window_name_analysis().shown_score())};
        QCOMPARE(row_texts(rows, 0), expected);
        QVERIFY(!window_name_analysis().pattern.empty());
        QVERIFY(std::filesystem::exists(data_file("temp.html")));
    }

    void each_distinct_name_gets_one_row() {
        const struct {
            const char16_t* surname;
            const char16_t* given;
        } typed[] = {{u"李", u"朗月"},
                     {u"李", u"朗月"},
                     {u"欧阳", u"明华"},
                     {u"李", u"朗月"},
                     {u"李", u"明"}};
        for (const auto& name : typed) {
            page_.surname->setText(QString::fromUtf16(name.surname));
            page_.given_name->setText(QString::fromUtf16(name.given));
            QTest::mouseClick(page_.score, Qt::LeftButton);
        }
        const ResultListModel& rows = *list_model_of(page_.list);
        QCOMPARE(rows.rowCount(), 3);
        const QStringList names = {QStringLiteral("李\r\n朗月"), QStringLiteral("欧阳\r\n明华"),
                                   QStringLiteral("李\r\n明")};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(rows.text(row, 0), QString::number(row + 1));
            QCOMPARE(rows.text(row, 1), names[row]);
        }
        // The last scoring rewrote the report even for a name already listed.
        page_.surname->setText(QStringLiteral("欧阳"));
        page_.given_name->setText(QStringLiteral("明华"));
        QTest::mouseClick(page_.score, Qt::LeftButton);
        QCOMPARE(rows.rowCount(), 3);
        QVERIFY(test::read_file(data_file("temp.html")).find(gbk("欧")) != std::string::npos);
    }

    // Under the list the user reads how good the name scored last is as a name: verdict,
    // quality and reasons, for a name already listed too.
    void the_scored_name_is_judged_under_the_list_data() {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("reason");
        QTest::newRow("homophone joke") << "杜" << "子腾" << "不宜" << "谐音“肚子疼”";
        QTest::newRow("name from the poems") << "李" << "明月" << "宜名" << "“明月”见于诗文";
    }
    void the_scored_name_is_judged_under_the_list() {
        QFETCH(QString, surname);
        QFETCH(QString, given);
        QFETCH(QString, verdict);
        QFETCH(QString, reason);
        form_->set_sex_index(1);  // the name is judged for the child's sex: a girl's here
        for (int time = 0; time < 2; ++time) {
            page_.judgement->clear();
            page_.surname->setText(surname);
            page_.given_name->setText(given);
            QTest::mouseClick(page_.score, Qt::LeftButton);
            const QString text = page_.judgement->text();
            QVERIFY2(window_name_analysis().judgement.has_value(), qPrintable(given));
            const QString quality =
                QStringLiteral("音义品质 %1 分").arg(window_name_analysis().judgement->quality);
            QVERIFY2(text.startsWith(QStringLiteral("名字品评：") + surname + given), qPrintable(text));
            for (const QString& part : {verdict, quality, reason}) {
                QVERIFY2(text.contains(part), qPrintable(text + " / " + part));
            }
        }
        QCOMPARE(list_model_of(page_.list)->rowCount(), 1);
    }

    void double_click_opens_the_scored_name() {
        main_->show();
        page_.surname->setText(QStringLiteral("李"));
        page_.given_name->setText(QStringLiteral("朗月"));
        QTest::mouseClick(page_.score, Qt::LeftButton);
        QTableView* list = page_.list;
        list->selectRow(0);
        emit list->doubleClicked(list->model()->index(0, 1));
        auto* window = main_->findChild<NameDetailWindow*>();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(window->view(0)->page_source().contains(QStringLiteral("名字评分")));
        const QString pages[] = {QStringLiteral("李子树"), QStringLiteral("明亮，开朗。"),
                                 QStringLiteral("月亮；月份。"), QString(), QStringLiteral("陇西")};
        for (int tab = 1; tab <= 5; ++tab) {
            QCOMPARE(window->tabs()->isTabVisible(tab), tab != 4);
            if (tab == 4) continue;
            window->tabs()->setCurrentIndex(tab);
            QVERIFY2(window->view(tab)->page_source().contains(pages[tab - 1]),
                     qPrintable(pages[tab - 1]));
        }
    }

private:
    std::unique_ptr<test::ScratchProgramDir> scratch_;
    std::unique_ptr<NamingForm> form_;
    ScoringPage page_;
    std::unique_ptr<QWidget> main_;
};

QTEST_MAIN(ScoringPageTest)
#include "scoring_page_test.moc"
