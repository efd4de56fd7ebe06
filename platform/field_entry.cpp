#include "platform/field_entry.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace orrimax {

namespace {

// Windows move the focus with setFocus(), which Qt reports as an "other"
// reason; Qt itself selects the text only for Tab, Backtab and shortcuts.
bool enteredByKeyboard(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason: return true;
    default: return false;  // mouse, window activation, pop-up, menu bar
    }
}

class FieldEntryFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && enteredByKeyboard(static_cast<QFocusEvent*>(event)->reason()))
            if (auto* field = qobject_cast<QLineEdit*>(watched)) field->selectAll();
        return false;
    }
};

}  // namespace

void selectFieldsEnteredByKeyboard(QCoreApplication* application) {
    static QPointer<FieldEntryFilter> filter;
    if (filter) return;
    filter = new FieldEntryFilter(application);
    application->installEventFilter(filter);
}

void enterField(QLineEdit* field) {
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

}  // namespace orrimax
