/*
 * Gives marked widgets a button's accessible interface whose press action sends them a mouse
 * click. exposeAsButton installs the factory once and marks the widget with a property; when Qt
 * later asks for an interface, pressInterface reads that mark and builds a PressAccessible.
 * Widgets without the mark are left to Qt's usual handling.
 */
#include "platform/press_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/label_accessibility.h"

namespace orrimax {
namespace {

constexpr char kActsAsButton[] = "orrimaxActsAsButton";

class PressAccessible : public QAccessibleWidget {
public:
    explicit PressAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override { return withoutControlCharacters(QAccessibleWidget::text(t)); }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override {
        if (action != pressAction()) return QAccessibleWidget::doAction(action);
        QWidget* w = widget();
        // A hidden or disabled widget ignores the action, as it could not be clicked with the
        // pointer either.
        if (!w->isVisible() || !w->isEnabled()) return;
        // The click the pointer gives: the widget's own press handling decides what it means.
        const QPointF at = QRectF(w->rect()).center(), global = w->mapToGlobal(at);
        // The last button argument is the state after the event: left is held after the press,
        // none after the release.
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
};

QAccessibleInterface* pressInterface(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    // Null tells Qt that this factory has no interface for the object.
    return w && w->property(kActsAsButton).toBool() ? new PressAccessible(w) : nullptr;
}

}  // namespace

void exposeAsButton(QWidget* w) {
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(pressInterface);
    }
    // Must come before the query below: if no interface is kept yet, the query builds one through
    // pressInterface, which reads this mark.
    w->setProperty(kActsAsButton, true);
    // Setting a name already made Qt build and keep the plain widget's
    // interface; dropped, the next question builds the button's.
    if (QAccessibleInterface* kept = QAccessible::queryAccessibleInterface(w); kept && kept->role() != QAccessible::Button)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(kept));
}

}  // namespace orrimax
