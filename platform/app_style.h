#pragma once
// The application's style: Fusion, with three differences.
//
// The icons of the extension buttons of toolbars and menu bars are read when
// first drawn. A bar shows its extension button only when its entries
// overflow it, yet Qt asks for the icon while building every bar; reading the
// icon's files then probes them through every image-format plugin, which
// would load those plugins (and the libraries they need) before each main
// window's first paint.
//
// A push button the keyboard reached carries a ring (a default button looks
// the same focused or not in Fusion).
//
// Icon toolbars (IconToolbar) and their buttons are measured and drawn in the
// toolbar's own look (ToolbarLook). A style sheet would say the same, but it
// puts a style of its own between each button and this one, matching rules
// for every measure and every paint.
#include <QProxyStyle>

namespace orrimax {

class AppStyle : public QProxyStyle {
public:
    // Takes ownership of `base`.
    explicit AppStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    // Whether `which` is handed out unread, to be read when first drawn.
    static bool readWhenDrawn(StandardPixmap which);
};

}  // namespace orrimax
