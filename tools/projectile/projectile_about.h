#pragma once
// The projectile simulator's own about box ("Window2"): the simulator's icon
// above "Ballistrix", "Version 1.0" and the copyright line. One box at a time;
// closing it discards it. It binds no menu command, so Close Window leaves it.
// The icon is icon144 stretched over the canvas on a display with more than
// one device pixel per point, else icon72 at its own size. The ratio is the
// open simulator window's when there is one, else the box's own: asking never
// builds or reopens a simulator.
#include "platform/tool_window.h"

namespace orrimax::projectile {

class ProjectileAbout : public ToolWindow {
    Q_OBJECT
public:
    explicit ProjectileAbout(QWidget* parent = nullptr);

    // The open box, or none.
    static ProjectileAbout* existing();
    // Builds the box when none is open, then shows it and brings it to the front.
    static ProjectileAbout* showBox();

    // The ratio the icon is chosen by.
    qreal iconRatio() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* canvas_;
};

}  // namespace orrimax::projectile
