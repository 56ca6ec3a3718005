#include "app/ui/skin_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace langyue {
namespace {

// A colour at half strength, for a control the user cannot use.
QColor faded(QColor colour) {
    colour.setAlphaF(0.5f);
    return colour;
}

// The 退出 image drawn anew at every paint, so an open window follows a change of skin.
class QuitIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->drawPixmap(rect, quit_image(current_look(), std::min(rect.width(), rect.height()),
                                             mode));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        return quit_image(current_look(), std::min(size.width(), size.height()), mode);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(20, 20), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }
    QIconEngine* clone() const override { return new QuitIconEngine; }
    QString key() const override { return QStringLiteral("langyue-quit"); }
};

// Readies the painter for an indicator's outline: saved, smooth, the edge as pen (the mark's
// colour under the mouse, half strength when disabled) and the skin's base as fill. Returns
// the colour of the mark; the caller restores the painter.
QColor begin_indicator(QPainter* painter, QStyle::State state) {
    const SkinLook& look = current_look();
    const bool enabled = state & QStyle::State_Enabled;
    const bool hovered = enabled && (state & QStyle::State_MouseOver);
    const QColor edge = !enabled ? faded(look.indicator_edge())
                        : hovered ? look.indicator_mark()
                                  : look.indicator_edge();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(edge, 1.2));
    painter->setBrush(look.base);
    return enabled ? look.indicator_mark() : faded(look.indicator_mark());
}

}  // namespace

SkinStyle::SkinStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    switch (element) {
        case PE_IndicatorCheckBox:
        case PE_IndicatorItemViewItemCheck: draw_check_box(option, painter); return;
        case PE_IndicatorRadioButton: draw_radio_button(option, painter); return;
        default: QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void SkinStyle::draw_check_box(const QStyleOption* option, QPainter* painter) const {
    // A square box centred in the room the widget gives it.
    const int side = std::min(option->rect.width(), option->rect.height()) - 1;
    const QRectF box(option->rect.x() + (option->rect.width() - side) / 2.0 + 0.5,
                     option->rect.y() + (option->rect.height() - side) / 2.0 + 0.5, side - 1,
                     side - 1);

    const QColor mark = begin_indicator(painter, option->state);
    painter->drawRoundedRect(box, 2, 2);
    const qreal w = box.width();
    const qreal h = box.height();
    QPen pen(mark, std::max<qreal>(1.6, w / 6.5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    if (option->state & State_On) {
        QPainterPath tick;
        tick.moveTo(box.x() + w * 0.22, box.y() + h * 0.52);
        tick.lineTo(box.x() + w * 0.42, box.y() + h * 0.72);
        tick.lineTo(box.x() + w * 0.78, box.y() + h * 0.28);
        painter->drawPath(tick);
    } else if (option->state & State_NoChange) {
        painter->drawLine(QPointF(box.x() + w * 0.25, box.center().y()),
                          QPointF(box.x() + w * 0.75, box.center().y()));
    }
    painter->restore();
}

void SkinStyle::draw_radio_button(const QStyleOption* option, QPainter* painter) const {
    const qreal side = std::min(option->rect.width(), option->rect.height()) - 2;
    const QPointF centre = QRectF(option->rect).center();
    const qreal radius = side / 2.0;

    const QColor mark = begin_indicator(painter, option->state);
    painter->drawEllipse(centre, radius, radius);
    if (option->state & State_On) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(mark);
        painter->drawEllipse(centre, radius * 0.5, radius * 0.5);
    }
    painter->restore();
}

QIcon SkinStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                              const QWidget* widget) const {
    if (icon == SP_DialogCloseButton) return QIcon(new QuitIconEngine);
    return QProxyStyle::standardIcon(icon, option, widget);
}

QPixmap quit_image(const SkinLook& look, int size, QIcon::Mode mode) {
    // Under the mouse a toolbar button takes the selected colours; disabled, half strength.
    const QColor colour = mode == QIcon::Active || mode == QIcon::Selected
                              ? look.bar_selected_text()
                          : mode == QIcon::Disabled ? faded(look.bar_text())
                                                    : look.bar_text();
    QPixmap pixmap(std::max(size, 1), std::max(size, 1));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, std::max(1.5, size / 8.0), Qt::SolidLine, Qt::RoundCap));
    const qreal near = size * 0.25;
    const qreal far = size * 0.75;
    painter.drawLine(QPointF(near, near), QPointF(far, far));
    painter.drawLine(QPointF(far, near), QPointF(near, far));
    return pixmap;
}

}  // namespace langyue
