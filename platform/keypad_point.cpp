#include "platform/keypad_point.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace orrimax {

namespace {

// The keypad's decimal key as a layout may report it: "," on a German keypad,
// with the key code of either the comma or the point. Shift aside, any other
// modifier makes it a different key.
bool keypadDecimalWritingOtherThanPoint(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers();
    return (mods & Qt::KeypadModifier) && !(mods & ~(Qt::KeypadModifier | Qt::ShiftModifier)) &&
           (key.key() == Qt::Key_Comma || key.key() == Qt::Key_Period) && key.text() == QStringLiteral(",");
}

class KeypadPointFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!keypadDecimalWritingOtherThanPoint(key) || !qobject_cast<QLineEdit*>(watched)) return false;
        // The same key, writing the point; it passes this filter unchanged.
        QKeyEvent point(key.type(), Qt::Key_Period, key.modifiers(), QStringLiteral("."), key.isAutoRepeat(),
                        static_cast<quint16>(key.count()));
        QCoreApplication::sendEvent(watched, &point);
        event->setAccepted(point.isAccepted());
        return true;
    }
};

QPointer<KeypadPointFilter> theFilter;

}  // namespace

void typeThePointFromTheKeypad(QCoreApplication* application) {
    if (theFilter) return;
    theFilter = new KeypadPointFilter(application);
    application->installEventFilter(theFilter);
}

}  // namespace orrimax
