// The balance panel of the chart page inside the real main window: the section and the bars
// after a query, the 时辰不详 and 子时 choices re-charting at once, and the super-lucky button
// 按八字喜用神设置 setting the element boxes from the mode page's birth date.
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "app/ui/main_window.h"
#include "calendar/ui/element_bar_chart.h"
#include "common/ui/naming_form.h"
#include "generation/ui/generation_controller.h"
#include "tests/calendar/ui/naming_date.h"
#include "tests/widget_lookup.h"

namespace langyue {

class ChartBalancePageTest : public QObject {
    Q_OBJECT

    static QString text_of(MainWindow& window, const char* name) {
        return test::control<QPlainTextEdit>(window, QString::fromUtf8(name))->toPlainText();
    }

private slots:
    void queryFillsTheSectionAndTheBars() {
        MainWindow window;
        test::set_naming_date(window, {"2013", "2", "10", "12"});
        window.show_birth_chart();
        const QString section = text_of(window, "编辑框_喜用神");
        QVERIFY(section.startsWith(QStringLiteral("【日主旺衰与喜用神】\n子时换日：23时")));
        QVERIFY(section.contains(QStringLiteral("所据四柱：癸巳年  甲寅月  丁未日  丙午时")));
        QVERIFY(section.contains(QStringLiteral("结论：身强。")));
        QVERIFY(section.contains(QStringLiteral("喜用神：水、土、金\n")));
        QVERIFY(section.contains(QStringLiteral("算法：天干每字计1分")));  // the method
        // The chart text above is unchanged: it holds nothing of the section.
        QVERIFY(!text_of(window, "编辑框_八字信息").contains(QStringLiteral("喜用神")));

        auto* bars = test::control<ElementBarChart>(window, QStringLiteral("五行力量图"));
        QVERIFY(bars != nullptr);
        const QString names[] = {"金", "木", "水", "火", "土"};
        const ElementBarChart::Standing standing[] = {
            ElementBarChart::Standing::kFavourable, ElementBarChart::Standing::kUnfavourable,
            ElementBarChart::Standing::kFavourable, ElementBarChart::Standing::kUnfavourable,
            ElementBarChart::Standing::kFavourable};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(bars->bars()[size_t(i)].name, names[i]);
            QVERIFY(bars->bars()[size_t(i)].standing == standing[i]);
        }
        // 火 outweighs 木 in this chart (5.0 against 3.5, as the section lists them).
        QCOMPARE(QString::number(bars->bars()[3].value, 'f', 1), QStringLiteral("5.0"));
        QCOMPARE(QString::number(bars->bars()[1].value, 'f', 1), QStringLiteral("3.5"));
    }

    void hourChoicesRechartAtOnce() {
        MainWindow window;
        test::set_naming_date(window, {"2013", "1", "1", "23"});
        window.show_birth_chart();
        auto line = [&](int i) { return text_of(window, "编辑框_八字信息").split('\n').value(i); };
        QCOMPARE(line(4), QStringLiteral("八字四柱：壬辰年  壬子月  戊辰日  壬子时"));

        auto* zi = test::control<QComboBox>(window, QStringLiteral("组合框_子时换日"));
        QCOMPARE(zi->currentIndex(), 0);  // the day changes at 23:00, as before
        zi->setCurrentIndex(1);
        QCOMPARE(line(4), QStringLiteral("八字四柱：壬辰年  壬子月  丁卯日  壬子时"));
        QVERIFY(text_of(window, "编辑框_喜用神").contains(QStringLiteral("子时换日：0时")));

        test::control<QCheckBox>(window, QStringLiteral("复选框_时辰不详"))->setChecked(true);
        QCOMPARE(line(0), QStringLiteral("公历日期：2013年1月1日（时辰不详）"));
        QCOMPARE(line(4), QStringLiteral("八字四柱：壬辰年  壬子月  丁卯日  时辰不详"));
        QVERIFY(text_of(window, "编辑框_喜用神").contains(QStringLiteral("时辰不详（只用三柱）")));
    }

    void superLuckyButtonSetsTheElementBoxesFromTheBirthDate() {
        MainWindow window;
        GenerationController& controller = generation_controller(&window);
        test::set_naming_date(window, {"2013", "2", "10", "12"});
        auto box = [&](const char* name) {
            return test::control<QCheckBox>(window, QString::fromUtf8(name));
        };
        box("选择框_第二个字五行限定")->click();  // the other pair, to see it undone
        QVERIFY(!box("选择框_所有字必带五行")->isChecked());

        QTest::mouseClick(test::control<QPushButton>(window, QStringLiteral("按钮_按八字喜用神设置")),
                          Qt::LeftButton);
        QVERIFY(box("选择框_所有字必带五行")->isChecked());
        QVERIFY(box("选择框_所有字不能带五行")->isChecked());
        QVERIFY(!box("选择框_第二个字五行限定")->isChecked());
        QVERIFY(!box("选择框_第二个字五行限定")->isEnabled());
        // 2013-2-10 12时 is strong: 水 土 金 favourable, 火 木 not.
        const char* must[] = {"选择框_金2", "选择框_水2", "选择框_土2"};
        const char* forbidden[] = {"选择框_木3", "选择框_火3"};
        for (const char* name : must) QVERIFY2(box(name)->isChecked() && box(name)->isEnabled(), name);
        for (const char* name : forbidden) QVERIFY2(box(name)->isChecked(), name);
        QVERIFY(!box("选择框_木2")->isChecked());
        QVERIFY(!box("选择框_金3")->isChecked());

        // A date the calendar cannot chart leaves the boxes as they are.
        window.form().set_birth(BirthTime{2013, 2, 30, 12, 0, false, false});
        QVERIFY(!controller.set_boxes_from_birth_chart());
        QVERIFY(box("选择框_金2")->isChecked());
    }
};

}  // namespace langyue

QTEST_MAIN(langyue::ChartBalancePageTest)
#include "chart_balance_page_test.moc"
