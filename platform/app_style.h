#pragma once
// The application's style: Fusion, except that the icons of the extension
// buttons of toolbars and menu bars are read when first drawn. A bar shows
// its extension button only when its entries overflow it, yet Qt asks for the
// icon while building every bar; reading the icon's files then probes them
// through every image-format plugin, which would load those plugins (and the
// libraries they need) before each main window's first paint.
#include <QProxyStyle>

namespace orrimax {

class AppStyle : public QProxyStyle {
public:
    // Takes ownership of `base`.
    explicit AppStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // Whether `which` is handed out unread, to be read when first drawn.
    static bool readWhenDrawn(StandardPixmap which);
};

}  // namespace orrimax
