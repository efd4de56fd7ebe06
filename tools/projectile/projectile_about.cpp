/*
 * Builds the about box and keeps track of the single one that showBox() opens. The constructor
 * lays out three centred labels and a plain widget for the icon, whose painting is taken over by
 * the box's event filter. The icon is chosen afresh at each paint from the current display ratio.
 */
#include "tools/projectile/projectile_about.h"

#include "platform/text.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include "core/app/app_info.h"
#include "platform/layout.h"
#include "platform/window_registry.h"
#include "platform/picture_cache.h"
#include "tools/projectile/projectile_window.h"

namespace orrimax::projectile {

namespace {

// Qt clears this pointer when the box is deleted on closing, so the next showBox() sees none and
// builds a new one.
QPointer<ProjectileAbout> openBox;

struct AboutLabel {
    const char* name;
    QRect geometry;
    double points;
};


}  // namespace

ProjectileAbout::ProjectileAbout(QWidget* parent) : ToolWindow(QStringLiteral("Window2"), parent) {
    setWindowTitle(QStringLiteral("About"));
    setContentSize(237, 236);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);
    setAttribute(Qt::WA_DeleteOnClose);
    menuHandlers().unbind(QStringLiteral("FileCloseWindow"));

    const AboutLabel labels[] = {
        {"Label1", {54, 154, 128, 19}, 16},
        {"Label3", {7, 197, 223, 19}, 10},
        {"Label2", {54, 177, 128, 19}, 11},
    };
    const QString texts[] = {QStringLiteral("Ballistrix"), qs(appinfo::kCopyright), QStringLiteral("Version 1.0")};
    canvas_ = nullptr;
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        layout::label(content(), QString::fromLatin1(labels[i].name), texts[i], labels[i].geometry, labels[i].points,
                      false, Qt::AlignHCenter | Qt::AlignVCenter);
        if (i == 1) {  // the canvas is made between the copyright and the version
            canvas_ = layout::make<QWidget>(content(), QStringLiteral("Canvas1"), QRect(54, 14, 128, 128));
            canvas_->setFocusPolicy(Qt::NoFocus);
            // The canvas is a plain QWidget, so its paint events are caught here instead of in a
            // subclass.
            canvas_->installEventFilter(this);
        }
    }
}

ProjectileAbout* ProjectileAbout::existing() { return openBox.data(); }

ProjectileAbout* ProjectileAbout::showBox() {
    if (!openBox) openBox = new ProjectileAbout();
    bringToFront(openBox.data());
    return openBox.data();
}

qreal ProjectileAbout::iconRatio() const {
    // With no simulator window the cast gives nullptr, and the box's own ratio is used.
    auto* sim = qobject_cast<ProjectileWindow*>(WindowRegistry::instance().existing(QStringLiteral("trajectory")));
    return sim ? sim->scalingFactor() : devicePixelRatioF();
}

bool ProjectileAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == canvas_ && event->type() == QEvent::Paint) {
        QPainter p(canvas_);
        drawPair(p, QRectF(canvas_->rect()), QStringLiteral("icon72"), QStringLiteral("icon144"), iconRatio());
        // Reports the paint as handled, so the widget's own paint handler does not run after the
        // icon is drawn.
        return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

}  // namespace orrimax::projectile
