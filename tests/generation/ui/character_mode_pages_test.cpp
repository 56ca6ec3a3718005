// The main window's hooks into the poetry, combination, nickname and English pages: the
// inputs a run reads, the generate buttons, and the English list's double-click.
#include "generation/ui/character_mode_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include "app/ui/main_window.h"
#include "common/messages.h"
#include "common/program_paths.h"
#include "common/ui/control_names.h"
#include "common/ui/name_list_model.h"
#include "common/ui/result_list_model.h"
#include "generation/ui/english_page.h"
#include "generation/ui/english_pronunciation.h"
#include "generation/ui/poetry_page.h"
#include "tests/test_support.h"
#include "text/gbk.h"
#include "tests/widget_lookup.h"

namespace langyue {

class CharacterModePagesTest : public QObject {
    Q_OBJECT

private:
    test::ScratchProgramDir* scratch_ = nullptr;

    // Presses "开始起名" in the mode of radio button `mode` with the surname 李.
    static void start(MainWindow& window, const char* mode) {
        test::control<QLineEdit>(window, controls::kSurnameEdit)->setText(QStringLiteral("李"));
        test::control<QRadioButton>(window, QString::fromUtf8(mode))->setChecked(true);
        QTest::mouseClick(test::control<QPushButton>(window, controls::kStartButton), Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        test::load_fixture_database();
        scratch_ = new test::ScratchProgramDir(false);
        set_program_directory(scratch_->path());
        set_message_handler([](const Message&) { return MessageAnswer::kOk; });
    }
    void cleanupTestCase() {
        set_message_handler({});
        delete scratch_;
    }

    // The whole poetry path in the window: 李白, 静夜思, 明 and 月 ticked, names listed.
    void aPoemsTickedCharactersBecomeNames() {
        MainWindow window;
        character_mode_pages(&window);
        test::control<QComboBox>(window, controls::kNameLengthCombo)->setCurrentIndex(1);
        // Every pair of the ticked characters is listed: the name filter is off.
        test::control<QCheckBox>(window, controls::kFilterNamesCheck)->setChecked(false);
        start(window, controls::kPoetryModeRadio);
        QCOMPARE(window.pages()->currentIndex(), static_cast<int>(kPoetryPage));
        QCOMPARE(test::list_model(window, controls::kPoetList)->text(0, 1), QStringLiteral("李白"));
        QCOMPARE(test::list_model(window, controls::kPoemList)->text(0, 1), QStringLiteral("静夜思"));
        QTest::mouseClick(test::control<QPushButton>(window, controls::kUsePoemButton), Qt::LeftButton);
        QTest::mouseClick(test::control<QPushButton>(window, controls::kClearAllCharactersButton),
                          Qt::LeftButton);
        for (QCheckBox* box : character_mode_pages(&window).poetry().grid()) {
            if (box->text() == QStringLiteral("明") || box->text() == QStringLiteral("月")) {
                box->setChecked(true);
            }
        }
        QTest::mouseClick(test::control<QPushButton>(window, controls::kPoetryGenerateButton),
                          Qt::LeftButton);
        // 明, 月 and 李 pair into nine names; the five holding 李 are skipped.
        NameListModel* names = name_list_model_of(test::list_view(window, controls::kPoemNamesList));
        QTRY_COMPARE_WITH_TIMEOUT(names->rowCount(), 4, 10000);
        QTRY_COMPARE(test::control<QTabWidget>(window, controls::kPoetryTabs)->currentIndex(), 2);
        QStringList listed;
        for (int row = 0; row < 4; ++row) listed << names->text(row, 1);
        listed.sort();
        QCOMPARE(listed, QStringList({"李明明", "李明月", "李月明", "李月月"}));
    }

    void englishNamesForLang() {
        MainWindow window;
        character_mode_pages(&window);
        start(window, controls::kEnglishModeRadio);
        QCOMPARE(window.pages()->currentIndex(), static_cast<int>(kEnglishPage));
        QCOMPARE(test::control<QLineEdit>(window, controls::kEnglishSurnameEdit)->text(),
                 QStringLiteral("李"));
        test::control<QLineEdit>(window, controls::kEnglishGivenNameEdit)->setText(QStringLiteral("朗"));
        QTest::mouseClick(test::control<QPushButton>(window, controls::kEnglishGenerateButton),
                          Qt::LeftButton);
        ResultListModel* names = test::list_model(window, controls::kEnglishList);
        QTRY_COMPARE_WITH_TIMEOUT(names->rowCount(), 1, 10000);
        QCOMPARE(names->text(0, 0), QStringLiteral("1"));
        QCOMPARE(names->text(0, 1), QStringLiteral("Leo"));
    }

    void theWindowsControlsGiveTheRunsInputs() {
        MainWindow window;
        CharacterModePages& pages = character_mode_pages(&window);
        QCOMPARE(&character_mode_pages(&window), &pages);  // made once

        test::control<QLineEdit>(window, controls::kCombinationEdit)->setText(QStringLiteral("泽轩"));
        test::control<QRadioButton>(window, controls::kNicknameStyleAhA)->setChecked(true);
        test::control<QLineEdit>(window, controls::kEnglishGivenNameEdit)->setText(QStringLiteral("朗"));
        test::control<QRadioButton>(window, controls::kFeminineRadio)->setChecked(true);
        GenerationInputs inputs;
        pages.read_inputs(inputs);
        QCOMPARE(gbk_to_utf8(inputs.combination_text), std::string("泽轩"));
        QVERIFY(inputs.nickname_style == NicknameStyle::kABefore);
        QCOMPARE(gbk_to_utf8(inputs.english.given_name), std::string("朗"));
        QCOMPARE(inputs.english.gender, 2);
        QCOMPARE(inputs.english.min_length, 3);
        QCOMPARE(inputs.english.max_length, 6);
        QVERIFY(inputs.poem_characters.empty());
    }

    void generateButtonsEmptyTheirListAndAskForARun() {
        MainWindow window;
        CharacterModePages& pages = character_mode_pages(&window);
        QSignalSpy requested(&pages, &CharacterModePages::run_requested);
        const struct {
            const char* button;
            const char* list;
            GenerationMode mode;
        } cases[] = {
            {controls::kCombinationButton, controls::kCombinationList,
             GenerationMode::kCombination},
            {controls::kNicknameGenerateButton, controls::kNicknameList, GenerationMode::kNickname},
            {controls::kPoetryGenerateButton, controls::kPoemNamesList, GenerationMode::kPoetry}};
        for (const auto& c : cases) {
            NameListModel* names = name_list_model_of(test::list_view(window, QString::fromUtf8(c.list)));
            NameRow listed;
            listed.surname = gbk("李");
            listed.given = gbk("泽");
            names->append({&listed, 1});
            QTest::mouseClick(test::control<QPushButton>(window, QString::fromUtf8(c.button)),
                              Qt::LeftButton);
            QCOMPARE(names->rowCount(), 0);
            QCOMPARE(requested.takeFirst().at(0).toInt(), static_cast<int>(c.mode));
        }
        test::control<QLineEdit>(window, controls::kEnglishSurnameEdit)->setText(QStringLiteral("李"));
        test::control<QLineEdit>(window, controls::kEnglishGivenNameEdit)->setText(QStringLiteral("朗"));
        QTest::mouseClick(test::control<QPushButton>(window, controls::kEnglishGenerateButton),
                          Qt::LeftButton);
        QCOMPARE(requested.takeFirst().at(0).toInt(), static_cast<int>(GenerationMode::kEnglish));
    }

    void aRunsTabAndEnglishRowsReachThePages() {
        MainWindow window;
        CharacterModePages& pages = character_mode_pages(&window);
        pages.show_poem_names_tab();
        QCOMPARE(test::control<QTabWidget>(window, controls::kPoetryTabs)->currentIndex(), 2);
        pages.add_english_row({1, "Leo", gbk("利奥"), gbk("狮子")});
        ResultListModel* list = test::list_model(window, controls::kEnglishList);
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->text(0, 2), QStringLiteral("利奥"));
    }

    void doubleClickingAnEnglishNameSaysItWhenTheDictionaryIsUnreachable() {
        MainWindow window;
        window.resize(729, 513);
        window.show();
        window.pages()->setCurrentIndex(kEnglishPage);
        EnglishNamesPage& english = character_mode_pages(&window).english();
        QStringList said;
        english.pronunciation().set_speaker([&said](const QString& name) { said << name; });
        english.pronunciation().set_dictionary_address(QStringLiteral("http://127.0.0.1:9/s?wd="));
        english.add_row({1, "Leo", gbk("利奥"), gbk("狮子")});
        QSignalSpy finished(&english.pronunciation(), &EnglishPronunciation::finished);

        QTableView* view = test::list_view(window, controls::kEnglishList);
        const QPoint row = view->visualRect(view->model()->index(0, 1)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, row);
        QVERIFY(finished.wait(5000));
        QCOMPARE(said, QStringList({"Leo"}));
    }
};

}  // namespace langyue

QTEST_MAIN(langyue::CharacterModePagesTest)
#include "character_mode_pages_test.moc"
