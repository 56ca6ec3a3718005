#include "calendar/ui/element_bar_chart.h"

#include <QPainter>
#include <algorithm>

#include "common/ui/control_names.h"

namespace langyue {
namespace {

QColor colour_of(ElementBarChart::Standing standing) {
    switch (standing) {
        case ElementBarChart::Standing::kFavourable: return QColor(0x4C, 0x9A, 0x4C);
        case ElementBarChart::Standing::kUnfavourable: return QColor(0xC0, 0x50, 0x40);
        case ElementBarChart::Standing::kNeutral: break;
    }
    return QColor(0xA8, 0x9F, 0x8A);
}

}  // namespace

ElementBarChart::ElementBarChart(QWidget* parent) : QWidget(parent) {
    setObjectName(controls::kElementBars);
    clear_bars();
}

void ElementBarChart::set_bars(const std::array<Bar, 5>& bars) {
    bars_ = bars;
    update();
}

void ElementBarChart::clear_bars() {
    const char* names[] = {"金", "木", "水", "火", "土"};
    for (int i = 0; i < 5; ++i) bars_[static_cast<size_t>(i)] = {QString::fromUtf8(names[i]), 0, Standing::kNeutral};
    update();
}

QSize ElementBarChart::sizeHint() const { return {240, 150}; }
QSize ElementBarChart::minimumSizeHint() const { return {180, 110}; }

void ElementBarChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = painter.fontMetrics();
    const int name_width = metrics.horizontalAdvance(QStringLiteral("金 ")) + 4;
    const int value_width = metrics.horizontalAdvance(QStringLiteral("00.0")) + 6;
    const int row_height = height() / 5;
    const int bar_height = std::max(6, row_height * 3 / 5);
    const double largest =
        std::max_element(bars_.begin(), bars_.end(),
                         [](const Bar& a, const Bar& b) { return a.value < b.value; })->value;
    const int room = std::max(10, width() - name_width - value_width - 4);
    for (int i = 0; i < 5; ++i) {
        const Bar& bar = bars_[static_cast<size_t>(i)];
        const int top = i * row_height;
        const int middle = top + row_height / 2;
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(0, top, name_width, row_height), Qt::AlignVCenter | Qt::AlignLeft,
                         bar.name);
        const int length = largest > 0 ? static_cast<int>(room * bar.value / largest) : 0;
        painter.fillRect(QRect(name_width, middle - bar_height / 2, std::max(length, 1), bar_height),
                         colour_of(bar.standing));
        painter.drawText(QRect(name_width + length + 4, top, value_width, row_height),
                         Qt::AlignVCenter | Qt::AlignLeft, QString::number(bar.value, 'f', 1));
    }
}

}  // namespace langyue
