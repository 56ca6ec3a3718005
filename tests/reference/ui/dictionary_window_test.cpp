// The dictionary window: looking up a character opens one more detail window per press.
#include "reference/ui/dictionary_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "analysis/report_pages.h"
#include "analysis/ui/page_detail_window.h"
#include "common/program_paths.h"
#include "common/ui/control_names.h"
#include "common/ui/html_view.h"
#include "tests/analysis/ui/stand_in_main_window.h"
#include "tests/test_support.h"
#include "text/gbk.h"

namespace langyue {

class DictionaryWindowTest : public QObject {
    Q_OBJECT

private:
    test::ScratchProgramDir* scratch_ = nullptr;

    static PageDetailWindow* press(DictionaryWindow& dictionary, const QString& text) {
        const QList<PageDetailWindow*> before = dictionary.findChildren<PageDetailWindow*>();
        dictionary.character_box()->setText(text);
        QTest::mouseClick(dictionary.findChild<QPushButton*>(controls::kDictionaryQueryButton),
                          Qt::LeftButton);
        for (PageDetailWindow* window : dictionary.findChildren<PageDetailWindow*>()) {
            if (!before.contains(window)) return window;
        }
        return nullptr;
    }
    std::string temp_page() const { return test::read_file(scratch_->data_file("temp.html")); }

private slots:
    void initTestCase() {
        test::load_fixture_database();
        scratch_ = new test::ScratchProgramDir(false);
        set_program_directory(scratch_->path());
    }
    void cleanupTestCase() { delete scratch_; }

    void windowHasItsControls() {
        DictionaryWindow dictionary;
        QCOMPARE(dictionary.objectName(), QStringLiteral("LumettoWord"));
        QCOMPARE(dictionary.windowTitle(), QStringLiteral("汉字查询"));
        QCOMPARE(dictionary.size(), QSize(289, 109));
        QCOMPARE(dictionary.findChild<QLabel*>(controls::kCaption1)->text(),
                 QStringLiteral("请输入要查询的汉字:"));
        QCOMPARE(dictionary.findChild<QPushButton*>(controls::kDictionaryQueryButton)->text(),
                 QStringLiteral("查询"));
        QVERIFY(dictionary.findChild<QLineEdit*>(controls::kDictionaryCharacterEdit));
    }

    void lookingUpLiShowsItsEntry() {
        DictionaryWindow dictionary;
        PageDetailWindow* entry = press(dictionary, QStringLiteral("李"));
        QVERIFY(entry);
        QVERIFY(entry->isVisible());
        QCOMPARE(entry->objectName(), QStringLiteral("LumettoConten"));
        QCOMPARE(entry->windowTitle(), QStringLiteral(" 汉字[ 李 ]的详细解释"));
        QCOMPARE(temp_page(), fill_character_page(gbk("李")));
        const QString shown = entry->view()->toPlainText();
        QVERIFY(shown.contains(QStringLiteral("李子树；也是常见姓氏。")));
        QVERIFY(shown.contains(QStringLiteral("lǐ")));
        QCOMPARE(entry->view()->documentTitle(), QStringLiteral("李"));
    }

    // What the dictionary cannot show is said, and no blank entry opens.
    void refusedTextsSayWhyAndOpenNothing() {
        const struct {
            QString typed;
            const char* message;
        } cases[] = {
            {QString(), "请输入要查询的汉字"},
            {QStringLiteral("   "), "请输入要查询的汉字"},
            {QStringLiteral("龘"), "字典中没有收录“龘”"},
            {QStringLiteral("不在字典里"), "一次只能查询一个汉字，请只输入一个字"},
            {QString::fromUcs4(U"\U00020000"), "字典中没有收录这个字："},
            {QString::fromUcs4(U"\U0001F600"), "U+1F600"},
            // The character GBK lacks counts as typed: two characters, not 李 alone.
            {QStringLiteral("李") + QString::fromUcs4(U"\U0001F600"),
             "一次只能查询一个汉字，请只输入一个字"},
        };
        for (const auto& c : cases) {
            DictionaryWindow dictionary;
            test::RecordedMessages messages;
            QVERIFY(!press(dictionary, c.typed));
            QCOMPARE(messages.texts.size(), size_t(1));
            QVERIFY2(messages.texts[0].find(c.message) != std::string::npos,
                     messages.texts[0].c_str());
        }
    }

    void entryOpensBesideTheDialog() {
        DictionaryWindow dictionary;
        dictionary.show();
        PageDetailWindow* entry = press(dictionary, QStringLiteral(" 李 "));
        QVERIFY(entry);
        QCOMPARE(entry->windowTitle(), QStringLiteral(" 汉字[ 李 ]的详细解释"));
        QVERIFY(!entry->frameGeometry().intersects(dictionary.frameGeometry()));
    }

    void twoLookupsLeaveTwoWindows() {
        DictionaryWindow dictionary;
        PageDetailWindow* first = press(dictionary, QStringLiteral("李"));
        PageDetailWindow* second = press(dictionary, QStringLiteral("朗"));
        QVERIFY(first && second && first != second);
        QCOMPARE(dictionary.findChildren<PageDetailWindow*>().size(), qsizetype(2));
        QVERIFY(first->isVisible() && second->isVisible());
        QCOMPARE(second->windowTitle(), QStringLiteral(" 汉字[ 朗 ]的详细解释"));
        QCOMPARE(temp_page(), fill_character_page(gbk("朗")));
        QVERIFY(first->view()->toPlainText().contains(QStringLiteral("李子树")));
        QCOMPARE(dictionary.character_box()->text(), QStringLiteral("朗"));
    }
};

}  // namespace langyue

QTEST_MAIN(langyue::DictionaryWindowTest)
#include "dictionary_window_test.moc"
