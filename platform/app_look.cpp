#include "platform/app_look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "platform/app_style.h"

namespace orrimax {

void applyOwnLook(QApplication* application) {
    // A desktop's style may take its colours from the desktop rather than from
    // the palette, so the style is fixed as well.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) application->setStyle(new AppStyle(fusion));
    // Set explicitly, the palette stays when the desktop's theme changes.
    application->setPalette(application->style()->standardPalette());
    // The layouts are measured in DejaVu Sans, which also draws every special
    // character the windows use; a desktop's own font would be wider or
    // narrower. Controls set their sizes in pixels; this size is for menus.
    application->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

}  // namespace orrimax
