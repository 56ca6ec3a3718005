#include "calendar/ui/birth_chart_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

#include "calendar/ui/chart_balance_panel.h"
#include "calendar/ui/element_bar_chart.h"
#include "common/ui/control_names.h"
#include "common/ui/date_lists.h"
#include "common/ui/qt_text.h"

namespace langyue {
namespace {

const QString kObjectName = QStringLiteral("BirthChartPage");

QString combo_text(QWidget* holder, const QString& name) {
    auto* list = holder->findChild<QComboBox*>(name);
    return list ? list->currentText() : QString();
}

// The four date texts of a set of lists: year, month, day, hour.
struct DateTexts {
    QString year, month, day, hour;
};

DateTexts page_date(QWidget* page) {
    return {
        combo_text(page, controls::kChartYearCombo), combo_text(page, controls::kChartMonthCombo),
        combo_text(page, controls::kChartDayCombo), combo_text(page, controls::kChartHourCombo)};
}

DateTexts naming_date(QWidget* main_dates) {
    return {
        combo_text(main_dates, controls::kYearCombo), combo_text(main_dates, controls::kMonthCombo),
        combo_text(main_dates, controls::kDayCombo), combo_text(main_dates, controls::kHourCombo)};
}

// The chart's lines end in CR LF, as the program's texts do; the text widget wants LF.
void set_box_text(QWidget* page, const QString& name, QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QWidget* box = page->findChild<QWidget*>(name);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        plain->setPlainText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(box)) {
        rich->setPlainText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(text);
    }
}

void set_label_text(QWidget* page, const QString& name, const QString& text) {
    if (auto* label = page->findChild<QLabel*>(name)) label->setText(text);
}

void fill_numbers(QWidget* page, const QString& name, int first, int last, int selected) {
    auto* list = page->findChild<QComboBox*>(name);
    if (!list) return;
    list->clear();
    for (int n = first; n <= last; ++n) list->addItem(QString::number(n));
    list->setCurrentIndex(selected);
}

// The bar chart: the five elements' points, green for 喜用神, red for 忌神.
void show_bars(QWidget* page, const std::optional<ChartBalance>& balance) {
    auto* chart = page->findChild<ElementBarChart*>(controls::kElementBars);
    if (!chart) return;
    if (!balance) {
        chart->clear_bars();
        return;
    }
    std::array<ElementBarChart::Bar, 5> bars;
    for (size_t i = 0; i < kDisplayOrder.size(); ++i) {
        const ChartElement e = kDisplayOrder[i];
        const auto standing = balance->favourable.is_favourable(e)
                                  ? ElementBarChart::Standing::kFavourable
                              : balance->favourable.is_unfavourable(e)
                                  ? ElementBarChart::Standing::kUnfavourable
                                  : ElementBarChart::Standing::kNeutral;
        bars[i] = {QString::fromUtf8(element_name(e).data(),
                                     static_cast<qsizetype>(element_name(e).size())),
                   balance->strength.points[static_cast<size_t>(index_of(e))], standing};
    }
    chart->set_bars(bars);
}

}  // namespace

BirthChartPage::BirthChartPage(QWidget* page, QWidget* main_dates)
    : QObject(page), page_(page), main_dates_(main_dates) {
    setObjectName(kObjectName);
    if (auto* query = page->findChild<QPushButton*>(controls::kChartQueryButton)) {
        connect(query, &QPushButton::clicked, this, &BirthChartPage::show_birth_chart);
    }
    // A changed choice re-charts at once, so the section always says what it was read with.
    if (auto* unknown = page->findChild<QCheckBox*>(controls::kUnknownHourBox))
        connect(unknown, &QCheckBox::toggled, this, &BirthChartPage::show_birth_chart);
    if (auto* zi = page->findChild<QComboBox*>(controls::kZiConventionCombo))
        connect(zi, &QComboBox::currentIndexChanged, this, &BirthChartPage::show_birth_chart);
}

BirthChartPage* BirthChartPage::attach(QWidget* page, QWidget* main_dates) {
    if (auto* existing = page->findChild<BirthChartPage*>(kObjectName, Qt::FindDirectChildrenOnly))
        return existing;
    return new BirthChartPage(page, main_dates);
}

void BirthChartPage::show_birth_chart() {
    auto* own_date = page_->findChild<QRadioButton*>(controls::kCustomDateRadio);
    const DateTexts date =
        own_date && own_date->isChecked() ? page_date(page_) : naming_date(main_dates_);
    const ChartTexts texts =
        compute_birth_chart(chart_, to_gbk(date.year), to_gbk(date.month), to_gbk(date.day),
                            to_gbk(date.hour), chart_options_of(page_));
    set_label_text(page_, QStringLiteral("八字五行标签"), from_gbk(texts.five_elements));
    set_label_text(page_, QStringLiteral("缺五行标签"), from_gbk(texts.missing_elements));
    set_box_text(page_, controls::kChartText, from_gbk(texts.chart));
    // The section's opening blank line separates it from the chart text in the command-line
    // output; in its own box it is not wanted.
    QString balance = from_gbk(texts.balance_text);
    if (balance.startsWith(QStringLiteral("\r\n"))) balance.remove(0, 2);
    if (!balance.isEmpty())
        balance += QStringLiteral("\n") + QString::fromStdString(strength_method_text());
    set_box_text(page_, controls::kBalanceText, balance);
    show_bars(page_, texts.balance);
}

void BirthChartPage::prepare_eight_character_page() {
    const DateTexts date = naming_date(main_dates_);
    set_label_text(page_, controls::kNamingDateLabel,
                   date.year + QStringLiteral("年") + date.month + QStringLiteral("月") + date.day +
                       QStringLiteral("日") + date.hour + QStringLiteral("时"));
    fill_numbers(page_, controls::kChartYearCombo, 1970, 2030, 2013 - 1970);
    fill_numbers(page_, controls::kChartMonthCombo, 1, 12, 0);
    fill_numbers(page_, controls::kChartDayCombo, 1, 31, 0);
    fill_numbers(page_, controls::kChartHourCombo, 0, 23, 0);
    keep_days_in_month(page_->findChild<QComboBox*>(controls::kChartYearCombo),
                       page_->findChild<QComboBox*>(controls::kChartMonthCombo),
                       page_->findChild<QComboBox*>(controls::kChartDayCombo));
    if (auto* tabs = main_dates_->findChild<QTabWidget*>(controls::kMainPages)) {
        const int index = tabs->indexOf(page_);
        if (index >= 0) tabs->setCurrentIndex(index);
    }
}

}  // namespace langyue
