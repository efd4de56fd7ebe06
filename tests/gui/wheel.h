#pragma once
// One notch of the pointer's wheel over a widget, delivered as the window
// system delivers it (spontaneous, so Qt's wheel-focus rule applies: a
// control that takes no focus by the wheel leaves the keyboard where it was).
#include <QApplication>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace orrimax::testing {

// `notches` > 0 turns away from the user (up), < 0 towards the user.
inline void turnWheel(QWidget* over, int notches) {
    const QPoint at = over->rect().center();
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(over, &wheel);
}

}  // namespace orrimax::testing
