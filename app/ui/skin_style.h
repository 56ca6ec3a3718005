// The style every skin is drawn on: Fusion, with the few things Fusion draws from fixed shades
// of the window colour drawn in the skin's own colours instead, so that they stand out on dark
// looks as on light ones: the boxes of check boxes and the rings of radio buttons, and the
// 退出 image of the toolbars (a plain cross in the toolbar's text colour).
#pragma once

#include <QProxyStyle>

#include "app/ui/skins.h"

namespace langyue {

class SkinStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Fusion underneath; the colours are those of the look applied last (current_look).
    SkinStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    void draw_check_box(const QStyleOption* option, QPainter* painter) const;
    void draw_radio_button(const QStyleOption* option, QPainter* painter) const;
};

// The 退出 image as the skin draws it, for a toolbar of the given look, in the mode the
// toolbar asks (normal, under the mouse, disabled).
QPixmap quit_image(const SkinLook& look, int size, QIcon::Mode mode);

}  // namespace langyue
