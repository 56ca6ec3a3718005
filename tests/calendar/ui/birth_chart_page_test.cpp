// The eight-character page: which date is charted (the child's birth from the naming form, or
// a date of the page's own), the chart text and its elements, a date that does not exist, and
// what opening the page does. The page is built alone, so the test does not need the window.
#include "calendar/ui/birth_chart_page.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <cstdlib>

#include "common/ui/control_names.h"
#include "common/ui/naming_form.h"

namespace langyue {
namespace {

// The chart page alone with the naming form it shows, in a tab control whose page 6 it is.
struct StandIn {
    QTabWidget tabs;
    NamingForm form;
    ChartPage chart_page = build_chart_page();

    StandIn() {
        for (int i = 0; i < 6; ++i) tabs.addTab(new QWidget, QString::number(i));
        tabs.addTab(chart_page.page, QStringLiteral("生辰八字"));
        form.set_birth(BirthTime{2017, 1, 1, 0, 0, false, false});
    }

    template <typename Widget>
    Widget* find(const char* name) {
        return tabs.findChild<Widget*>(QString::fromUtf8(name));
    }
    // The child's birth (the form's) or the page's own lists.
    void set_date(const char* year, const char* month, const char* day, const char* hour,
                  bool own_lists) {
        if (!own_lists) {
            BirthTime birth = form.values().birth;
            birth.year = std::atoi(year);
            birth.month = std::atoi(month);
            birth.day = std::atoi(day);
            birth.hour = std::atoi(hour);
            form.set_birth(birth);
            return;
        }
        QComboBox* lists[] = {chart_page.year, chart_page.month, chart_page.day, chart_page.hour};
        const char* texts[] = {year, month, day, hour};
        for (int i = 0; i < 4; ++i) lists[i]->setCurrentText(QString::fromUtf8(texts[i]));
    }
    QString chart_text() { return chart_page.chart_text->toPlainText(); }
    QString line(int index) { return chart_text().split('\n').value(index); }
};

const QString kExampleChart = QStringLiteral(
    "公历日期：2013年2月10日12时\n\n"
    "农历日期：癸巳年    正月  初一日  丙午时\n\n"
    "八字四柱：癸巳年  甲寅月  丁未日  丙午时\n\n"
    "八字五行：水,火,木,木,火,土,火,火, ( 五行缺：金 ) \n\n"
    "五行纳音：长流水  大溪水  天河水  天河水\n\n"
    "生肖属相：蛇。\n\n蛇年出生的人取名偏旁部首：\n\n"
    "宜：艹、虫、豆、鱼、酉、木、田、山、金、玉、月、土、钅等部首为吉。\n\n"
    "忌：小、石、刀、血、弓、火、人、犭、父、纟等部首。 ");

}  // namespace

class BirthChartPageTest : public QObject {
    Q_OBJECT

private slots:
    void chartsTheNamingDateWhenItsButtonIsSelected() {
        StandIn s;
        BirthChartPage page(s.chart_page, s.form);
        s.set_date("2020", "5", "5", "5", true);  // ignored while 单选框1 is selected
        s.set_date("2013", "2", "10", "12", false);  // the child's birth charts at once
        QCOMPARE(s.chart_text(), kExampleChart);
        QCOMPARE(page.five_elements(), QStringLiteral("水,火,木,木,火,土,火,火,"));
        QCOMPARE(page.missing_elements(), QStringLiteral("金"));
    }

    void chartsThePagesOwnDateWhenCustomIsSelected() {
        StandIn s;
        BirthChartPage page(s.chart_page, s.form);
        s.set_date("2020", "5", "5", "5", false);  // ignored now
        s.set_date("2013", "2", "10", "12", true);
        s.find<QRadioButton>(controls::kCustomDateRadio)->setChecked(true);
        QVERIFY(!s.find<QRadioButton>(controls::kUseNamingDateRadio)->isChecked());
        // 查询 answers.
        QTest::mouseClick(s.find<QPushButton>(controls::kChartQueryButton), Qt::LeftButton);
        QCOMPARE(s.chart_text(), kExampleChart);
    }

    void hourTwentyThreeBelongsToTheNextDay() {
        StandIn s;
        BirthChartPage page(s.chart_page, s.form);
        s.set_date("2013", "1", "1", "23", false);
        page.show_birth_chart();
        QCOMPARE(s.line(4), QStringLiteral("八字四柱：壬辰年  壬子月  戊辰日  壬子时"));
        s.set_date("2013", "1", "1", "0", false);
        page.show_birth_chart();
        QCOMPARE(s.line(4), QStringLiteral("八字四柱：壬辰年  壬子月  丁卯日  庚子时"));
        // Before 立春 the year of 龙 still holds.
        QCOMPARE(s.line(10), QStringLiteral("生肖属相：龙。"));
    }

    // A date that does not exist is said; the last real chart is not shown under it.
    void dateThatDoesNotExistIsSaid() {
        StandIn s;
        BirthChartPage page(s.chart_page, s.form);
        s.set_date("2013", "2", "10", "12", false);
        page.show_birth_chart();
        s.set_date("2013", "2", "30", "5", false);
        page.show_birth_chart();
        QCOMPARE(s.line(0), QStringLiteral("公历日期：2013年2月30日5时"));
        QVERIFY(s.line(2).startsWith(QStringLiteral("没有这一天")));
        QVERIFY(!s.chart_text().contains(QStringLiteral("八字四柱")));
        QCOMPARE(page.missing_elements(), QString());
        QCOMPARE(page.chart().pillars[1], std::string("\xbc\xd7\xd2\xfa"));  // 甲寅 in GBK
    }

    // The page's own day list offers only the days of its month.
    void ownDayListFollowsTheMonth() {
        StandIn s;
        BirthChartPage page(s.chart_page, s.form);
        page.prepare_eight_character_page();
        auto* day = s.find<QComboBox>(controls::kChartDayCombo);
        s.set_date("2013", "1", "31", "0", true);
        s.find<QComboBox>(controls::kChartMonthCombo)->setCurrentText(QStringLiteral("2"));
        QCOMPARE(day->count(), 28);
        QCOMPARE(day->currentText(), QStringLiteral("28"));
    }

    void openingThePageResetsItsDateButNotTheChart() {
        StandIn s;
        BirthChartPage page(s.chart_page, s.form);
        s.set_date("2013", "2", "10", "12", false);
        page.show_birth_chart();
        s.find<QRadioButton>(controls::kCustomDateRadio)->setChecked(true);
        s.set_date("2020", "5", "6", "7", true);
        s.set_date("2018", "3", "4", "22", false);

        page.set_page_shower([&s] { s.tabs.setCurrentIndex(6); });
        page.prepare_eight_character_page();
        QCOMPARE(s.find<QLabel>(controls::kNamingDateLabel)->text(),
                 QStringLiteral("2018年3月4日22时0分"));
        // The page's own lists start from the child's birth.
        const struct {
            const char* name;
            int count;
            const char* current;
        } lists[] = {{controls::kChartYearCombo, 201, "2018"},
                     {controls::kChartMonthCombo, 12, "3"},
                     {controls::kChartDayCombo, 31, "4"},
                     {controls::kChartHourCombo, 24, "22"}};
        for (const auto& list : lists) {
            auto* combo = s.find<QComboBox>(list.name);
            QCOMPARE(combo->count(), list.count);
            QCOMPARE(combo->currentText(), QString::fromUtf8(list.current));
        }
        QCOMPARE(s.find<QComboBox>(controls::kChartYearCombo)->itemText(0), QStringLiteral("1900"));
        QCOMPARE(s.find<QComboBox>(controls::kChartHourCombo)->itemText(23), QStringLiteral("23"));
        QCOMPARE(s.tabs.currentIndex(), 6);
        // The chart stays that of the last query, and the radio buttons keep their state.
        QCOMPARE(s.chart_text(), kExampleChart);
        QVERIFY(s.find<QRadioButton>(controls::kCustomDateRadio)->isChecked());
    }
};

}  // namespace langyue

QTEST_MAIN(langyue::BirthChartPageTest)
#include "birth_chart_page_test.moc"
