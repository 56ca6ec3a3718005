// The behaviour of the eight-character page (page 6 "生辰八字" of the main window): charting
// the child's birth as the naming form holds it, or a date of the page's own that the user
// tries there without changing anything elsewhere.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "calendar/birth_chart.h"
#include "calendar/ui/chart_page_layout.h"

namespace langyue {

class NamingForm;

class BirthChartPage : public QObject {
    Q_OBJECT

public:
    // The page's hour choices (时辰不详, 子时 convention) are the form's: they show it and write
    // into it, and every change of the form re-charts the child's birth. 按钮_八字查询 and a
    // change of the choices chart at once. The object becomes a child of the page.
    BirthChartPage(const ChartPage& page, NamingForm& form);

    // The chart state kept between queries.
    const BirthChart& chart() const { return chart_; }
    // The eight elements of the last chart, each followed by a comma, and the missing ones.
    const QString& five_elements() const { return five_elements_; }
    const QString& missing_elements() const { return missing_elements_; }

    // How the page is brought to the front (set by the window that holds it).
    void set_page_shower(std::function<void()> show) { show_page_ = std::move(show); }

public slots:
    // Charts the page's own date when 单选框_自定义日期 is selected, otherwise the form's
    // birth, under the form's hour choices, and replaces the chart text, the balance text and
    // the bars. A date that does not exist keeps the previous pillars.
    void show_birth_chart();

    // Before the page is shown: the child's birth into 透明标签_起名日期 and as the start of the
    // page's own date lists, and the page made current. The chart is not recomputed and the
    // radio buttons keep their state.
    void prepare_eight_character_page();

private:
    void show_form();

    ChartPage page_;
    NamingForm& form_;
    BirthChart chart_;
    QString five_elements_;
    QString missing_elements_;
    std::function<void()> show_page_;
};

}  // namespace langyue
