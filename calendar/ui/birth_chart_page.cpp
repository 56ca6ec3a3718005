#include "calendar/ui/birth_chart_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "calendar/ui/birth_date_balance.h"
#include "calendar/ui/chart_balance_panel.h"
#include "calendar/ui/element_bar_chart.h"
#include "common/ui/control_names.h"
#include "common/ui/date_lists.h"
#include "common/ui/naming_form.h"
#include "common/ui/qt_text.h"

namespace langyue {
namespace {

// The chart's lines end in CR LF, as the program's texts do; the text widget wants LF.
void set_box_text(QPlainTextEdit* box, QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setPlainText(text);
}

QString birth_text(const BirthTime& birth) {
    QString text = QStringLiteral("%1年%2月%3日").arg(birth.year).arg(birth.month).arg(birth.day);
    if (birth.hour_unknown) return text + QStringLiteral("（时辰不详）");
    return text + QStringLiteral("%1时%2分").arg(birth.hour).arg(birth.minute);
}

// The bar chart: the five elements' points, green for 喜用神, red for 忌神.
void show_bars(ElementBarChart* chart, const std::optional<ChartBalance>& balance) {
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

BirthChartPage::BirthChartPage(const ChartPage& page, NamingForm& form)
    : QObject(page.page), page_(page), form_(form) {
    connect(page.query, &QPushButton::clicked, this, &BirthChartPage::show_birth_chart);
    connect(page.hour_choices.unknown_hour, &QCheckBox::toggled, this, [this](bool unknown) {
        BirthTime birth = form_.values().birth;
        birth.hour_unknown = unknown;
        form_.set_birth(birth);
    });
    connect(page.hour_choices.zi, &QComboBox::currentIndexChanged, this, [this](int index) {
        BirthTime birth = form_.values().birth;
        birth.day_changes_at_midnight = index == 1;
        form_.set_birth(birth);
    });
    // A change of the child's birth re-charts it at once while the page shows it; a date the
    // user tries is charted when asked (查询).
    connect(&form, &NamingForm::changed, this, [this] {
        show_form();
        if (page_.use_naming_date->isChecked()) show_birth_chart();
    });
    keep_days_in_month(page.year, page.month, page.day);
    show_form();
}

void BirthChartPage::show_form() {
    const BirthTime& birth = form_.values().birth;
    page_.naming_date->setText(birth_text(birth));
    const QSignalBlocker unknown(page_.hour_choices.unknown_hour);
    page_.hour_choices.unknown_hour->setChecked(birth.hour_unknown);
    const QSignalBlocker zi(page_.hour_choices.zi);
    page_.hour_choices.zi->setCurrentIndex(birth.day_changes_at_midnight ? 1 : 0);
    page_.hour->setEnabled(!birth.hour_unknown);
}

void BirthChartPage::show_birth_chart() {
    const BirthTime& birth = form_.values().birth;
    const bool own_date = page_.custom_date->isChecked();
    const QString year = own_date ? page_.year->currentText() : QString::number(birth.year);
    const QString month = own_date ? page_.month->currentText() : QString::number(birth.month);
    const QString day = own_date ? page_.day->currentText() : QString::number(birth.day);
    const QString hour = own_date ? page_.hour->currentText() : QString::number(birth.hour);
    const ChartTexts texts = compute_birth_chart(chart_, to_gbk(year), to_gbk(month),
                                                 to_gbk(day), to_gbk(hour),
                                                 chart_options_of(birth));
    five_elements_ = from_gbk(texts.five_elements);
    missing_elements_ = from_gbk(texts.missing_elements);
    set_box_text(page_.chart_text, from_gbk(texts.chart));
    // The section's opening blank line separates it from the chart text in the command-line
    // output; in its own box it is not wanted.
    QString balance = from_gbk(texts.balance_text);
    if (balance.startsWith(QStringLiteral("\r\n"))) balance.remove(0, 2);
    if (!balance.isEmpty())
        balance += QStringLiteral("\n") + QString::fromStdString(strength_method_text());
    set_box_text(page_.balance.text, balance);
    show_bars(page_.balance.bars, texts.balance);
}

void BirthChartPage::prepare_eight_character_page() {
    show_form();
    // The page's own lists start from the child's birth, the nearest date one would try.
    const BirthTime& birth = form_.values().birth;
    const struct {
        QComboBox* list;
        int value;
    } lists[] = {{page_.year, birth.year}, {page_.month, birth.month},
                 {page_.day, birth.day}, {page_.hour, birth.hour}};
    for (const auto& l : lists) {
        const int index = l.list->findText(QString::number(l.value));
        if (index >= 0) l.list->setCurrentIndex(index);
    }
    if (show_page_) show_page_();
}

}  // namespace langyue
