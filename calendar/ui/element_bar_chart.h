// A small bar chart of the five elements' strength on the chart page (五行力量图): one bar
// an element in the order 金 木 水 火 土, coloured by whether the chart favours the element.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>

namespace langyue {

class ElementBarChart : public QWidget {
    Q_OBJECT

public:
    enum class Standing { kNeutral, kFavourable, kUnfavourable };
    struct Bar {
        QString name;  // "金"
        double value = 0;
        Standing standing = Standing::kNeutral;
    };

    explicit ElementBarChart(QWidget* parent = nullptr);

    void set_bars(const std::array<Bar, 5>& bars);
    void clear_bars();
    const std::array<Bar, 5>& bars() const { return bars_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<Bar, 5> bars_;
};

}  // namespace langyue
