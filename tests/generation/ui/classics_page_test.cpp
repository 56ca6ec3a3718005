// The poetry page on the fixture collections: the collection choice, fame order, the search
// box, and names from the lines of the used poem with their line in the list and the report.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include "common/messages.h"
#include "common/program_paths.h"
#include "common/ui/control_names.h"
#include "common/ui/html_view.h"
#include "common/ui/naming_form.h"
#include "common/ui/result_list_model.h"
#include "generation/ui/generation_pages.h"
#include "generation/ui/poetry_page.h"
#include "tests/test_support.h"
#include "text/gbk.h"

namespace langyue {

class ClassicsPageTest : public QObject {
    Q_OBJECT

private:
    test::ScratchProgramDir* scratch_ = nullptr;
    ClassicsLibrary library_;

    struct Page {
        explicit Page(const ClassicsLibrary& library) : page(layout, nullptr, &library) {
            form.set_surname(QStringLiteral("张"));
            page.set_form(&form);
            page.fill_poet_list();
        }
        PoetryPage layout = build_poetry_page();
        std::unique_ptr<QWidget> widget{layout.page};
        NamingForm form;
        PoetrySelectionPage page;

        template <typename T>
        T* find(const char* name) const {
            return widget->findChild<T*>(QString::fromUtf8(name));
        }
        QStringList column(const char* name, int column) const {
            QStringList texts;
            ResultListModel* m = page_list_model(find<QTableView>(name));
            for (int row = 0; row < m->rowCount(); ++row) texts << m->text(row, column);
            return texts;
        }
    };

    std::string temp_page() const {
        return gbk_to_utf8(test::read_file(scratch_->data_file("temp.html")));
    }

private slots:
    void initTestCase() {
        test::load_fixture_database();
        QVERIFY(library_.open(test::fixture_program_dir() + "/data/classics.db"));
        scratch_ = new test::ScratchProgramDir(false);
        set_program_directory(scratch_->path());
        set_message_handler([](const Message&) { return MessageAnswer::kOk; });
    }
    void cleanupTestCase() {
        set_message_handler({});
        delete scratch_;
    }

    void theTangPoemsComeFirstInFameOrder() {
        Page p(library_);
        auto* collections = p.find<QComboBox>(controls::kCollectionCombo);
        QCOMPARE(collections->count(), 7);
        QCOMPARE(collections->currentText(), QStringLiteral("唐诗"));
        QCOMPARE(p.column(controls::kPoetList, 1), QStringList({"李白", "白居易"}));
        QCOMPARE(p.column(controls::kPoemList, 1), QStringList({"静夜思", "秋浦歌十七首 十五"}));
        QVERIFY(temp_page().find("<b>李白:静夜思</b><br><br>床前明月光") != std::string::npos);

        collections->setCurrentText(QStringLiteral("诗经"));
        QCOMPARE(p.column(controls::kPoetList, 1), QStringList({"小雅·鹿鸣之什"}));
        QCOMPARE(p.column(controls::kPoemList, 1), QStringList({"采薇"}));
    }

    void theSearchBoxFindsByTitleAndByALineAndLeavesWhenEmptied() {
        Page p(library_);
        auto* search = p.find<QLineEdit>(controls::kPoemSearchEdit);
        QVERIFY(search->isEnabled());
        for (const char* query : {"静夜思", "床前明月光"}) {
            search->setText(QString::fromUtf8(query));
            QCOMPARE(p.column(controls::kPoemList, 1), QStringList({"静夜思（李白）"}));
        }
        search->setText(QStringLiteral("白居易"));
        QCOMPARE(p.column(controls::kPoemList, 1), QStringList({"问刘十九（白居易）"}));
        QVERIFY(temp_page().find("白居易:问刘十九") != std::string::npos);
        search->clear();
        QCOMPARE(p.column(controls::kPoemList, 1), QStringList({"静夜思", "秋浦歌十七首 十五"}));
    }

    // A search that finds nothing, or has no Chinese character to look for, says so in the
    // poem view instead of leaving an empty list or a stale poem without a word.
    void aFruitlessSearchSaysWhy() {
        Page p(library_);
        auto* search = p.find<QLineEdit>(controls::kPoemSearchEdit);
        auto* view = p.find<HtmlView>(controls::kPoemView);
        const struct {
            QString query;
            QStringList poems;
            const char* note;
        } cases[] = {
            {QStringLiteral("abc"), {"静夜思", "秋浦歌十七首 十五"}, "搜索只认汉字"},
            {QString::fromUcs4(U"\U0001F600"), {"静夜思", "秋浦歌十七首 十五"}, "搜索只认汉字"},
            {QStringLiteral("龘龘"), {}, "唐诗中没有诗题、作者或诗句含“龘龘”的诗词"},
        };
        for (const auto& c : cases) {
            search->clear();
            search->setText(c.query);
            QCOMPARE(p.column(controls::kPoemList, 1), c.poems);
            QVERIFY2(view->toPlainText().contains(QString::fromUtf8(c.note)),
                     qPrintable(view->toPlainText()));
        }
    }

    void namesFromLinesListTheirLineAndTheReportCitesIt() {
        Page p(library_);
        QTest::mouseClick(p.find<QPushButton>(controls::kUsePoemButton), Qt::LeftButton);  // use 静夜思
        QTest::mouseClick(p.find<QPushButton>(controls::kLineNamesButton), Qt::LeftButton);
        QCOMPARE(p.find<QTabWidget>(controls::kPoetryTabs)->currentIndex(), 3);
        const QStringList names = p.column(controls::kLineNamesList, 1);
        QVERIFY2(names.contains(QStringLiteral("张明月")), qPrintable(names.join(',')));
        QCOMPARE(names.size(), 4);  // 明月, 明明, 月明, 月月: the fixture knows no other
        const QStringList lines = p.column(controls::kLineNamesList, 3);
        QCOMPARE(lines.first(), QStringLiteral("床前明月光，疑是地上霜，举头望明月，低头思故乡。"));

        auto* list = p.find<QTableView>(controls::kLineNamesList);
        list->selectRow(0);
        p.page.open_line_name();
        const std::string report = temp_page();
        QVERIFY(report.find("出自李白《静夜思》：“床前明月光") != std::string::npos);
    }
};

}  // namespace langyue

QTEST_MAIN(langyue::ClassicsPageTest)
#include "classics_page_test.moc"
