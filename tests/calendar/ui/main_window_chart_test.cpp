// The chart page inside the real main window: the chart step of start-up charts the mode page's
// date, 查询 answers, the toolbar's 生辰八字 prepares and shows the page, and the page's texts
// have room at the window's first size.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "app/ui/main_window.h"
#include "app/ui/skins.h"
#include "calendar/ui/birth_chart_page.h"
#include "calendar/ui/element_bar_chart.h"
#include "common/ui/control_names.h"
#include "tests/calendar/ui/naming_date.h"
#include "tests/widget_lookup.h"

namespace langyue {

class MainWindowChartTest : public QObject {
    Q_OBJECT

    // The mode page's date lists are filled by the date-list step of start-up; the test fills them
    // itself.

    static QStringList chart_lines(MainWindow& window) {
        return test::control<QPlainTextEdit>(window, controls::kChartText)->toPlainText().split('\n');
    }

private slots:
    void stepFiveChartsTheStartDateAndQueryAnswers() {
        MainWindow window;
        test::set_naming_date(window, {"2017", "1", "1", "0"});
        window.show_birth_chart();
        QStringList lines = chart_lines(window);
        QCOMPARE(lines.value(0), QStringLiteral("公历日期：2017年1月1日0时"));
        QCOMPARE(lines.value(2), QStringLiteral("农历日期：丙申年    腊月  初四日  壬子时"));
        QCOMPARE(lines.value(4), QStringLiteral("八字四柱：丙申年  庚子月  戊子日  壬子时"));

        test::set_naming_date(window, {"2013", "2", "10", "12"});
        QTest::mouseClick(test::control<QPushButton>(window, controls::kChartQueryButton), Qt::LeftButton);
        lines = chart_lines(window);
        QCOMPARE(lines.value(4), QStringLiteral("八字四柱：癸巳年  甲寅月  丁未日  丙午时"));
        QCOMPARE(lines.value(6),
                 QStringLiteral("八字五行：水,火,木,木,火,土,火,火, ( 五行缺：金 ) "));
        QCOMPARE(window.chart_page().missing_elements(), QStringLiteral("金"));
    }

    // At the window's first size, in the start skin, the chart text shows at least ten lines
    // (it has eighteen), and the balance panel keeps its bars whole and a few lines of text.
    void textsHaveRoomAtTheFirstSize() {
        apply_start_skin();
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(729, 513));
        window.dispatch_toolbar_command(2);
        QCoreApplication::processEvents();
        const struct {
            const char* name;
            int lines;
        } texts[] = {{controls::kChartText, 10}, {controls::kBalanceText, 4}};
        for (const auto& text : texts) {
            auto* box = test::control<QPlainTextEdit>(window, QString::fromUtf8(text.name));
            QVERIFY(box != nullptr && box->isVisible());
            const int shown = box->viewport()->height() / box->fontMetrics().lineSpacing();
            QVERIFY2(shown >= text.lines,
                     qPrintable(QStringLiteral("%1 shows %2 lines").arg(text.name).arg(shown)));
        }
        auto* bars = window.findChild<ElementBarChart*>();
        QVERIFY(bars != nullptr);
        QVERIFY(bars->height() >= bars->minimumSizeHint().height());
    }

    void toolbarPreparesThePage() {
        MainWindow window;
        test::set_naming_date(window, {"2018", "3", "4", "22"});
        test::control<QComboBox>(window, controls::kChartYearCombo)->setCurrentText("2020");
        window.dispatch_toolbar_command(2);
        QCOMPARE(window.pages()->currentIndex(), int(kChartPage));
        QCOMPARE(test::control<QLabel>(window, controls::kNamingDateLabel)->text(),
                 QStringLiteral("2018年3月4日22时0分"));
        // The page's own lists start again from the child's birth.
        QCOMPARE(test::control<QComboBox>(window, controls::kChartYearCombo)->currentText(),
                 QStringLiteral("2018"));
    }
};

}  // namespace langyue

QTEST_MAIN(langyue::MainWindowChartTest)
#include "main_window_chart_test.moc"
