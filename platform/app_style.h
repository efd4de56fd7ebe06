#pragma once
// The application's style: Fusion, with four differences.
//
// The icons of the extension buttons of toolbars and menu bars are read when
// first drawn. A bar shows its extension button only when its entries
// overflow it, yet Qt asks for the icon while building every bar; reading the
// icon's files then probes them through every image-format plugin, which
// would load those plugins (and the libraries they need) before each main
// window's first paint.
//
// A push button the keyboard reached carries a ring (a default button looks
// the same focused or not in Fusion). So does a list or table whose look
// carries a focus ring (showKeyboardFocusRing), over its frame: Fusion shows
// its focus only as a faint frame round the current row, and nothing at all
// where there is no row. Reaching one changes nothing else: no row is chosen
// for the ring. Lists whose look has no ring keep Fusion's.
//
// Icon toolbars (IconToolbar) and their buttons are measured and drawn in the
// toolbar's own look (ToolbarLook). A style sheet would say the same, but it
// puts a style of its own between each button and this one, matching rules
// for every measure and every paint.
//
// The buttons of message boxes show their text alone, on every desktop. Fusion
// asks the desktop whether they carry icons: a desktop with a platform theme
// (GNOME's, through Qt's GTK 3 theme) says yes and puts its icon theme's
// pictures beside the text, which a plain desktop never shows.
#include <QProxyStyle>

class QAbstractItemView;

namespace orrimax {

// `view`'s look carries a keyboard-focus ring: while the keyboard has brought
// the focus to it, the application's style draws the ring over its frame.
void showKeyboardFocusRing(QAbstractItemView* view);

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
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Whether `which` is handed out unread, to be read when first drawn.
    static bool readWhenDrawn(StandardPixmap which);
};

}  // namespace orrimax
