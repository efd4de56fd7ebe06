#include "platform/field_entry.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QList>
#include <QTextEdit>

namespace orrimax {

namespace {

// The whole text selected from its end back to its start: the caret stands
// at the start, so a value wider than the field shows its sign and first
// digits.
void selectWhole(QLineEdit* field) {
    const auto length = static_cast<int>(field->text().size());
    field->setSelection(length, -length);
}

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

    // A window that a command showed and that has not yet given any of its
    // widgets the focus.
    void expectArrival(QWidget* window) {
        if (!arriving_.contains(window)) arriving_.append(window);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            auto* widget = qobject_cast<QWidget*>(watched);
            const bool arrival = widget && arrived(widget->window());
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (enteredByKeyboard(reason) || (arrival && reason == Qt::ActiveWindowFocusReason))
                if (auto* field = qobject_cast<QLineEdit*>(watched)) selectWhole(field);
        } else if (event->type() == QEvent::WindowDeactivate) {
            if (auto* widget = qobject_cast<QWidget*>(watched)) arrived(widget);
        }
        return false;
    }

private:
    // Whether `window` was expected; it is expected no longer.
    bool arrived(QWidget* window) {
        arriving_.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });  // closed before arriving
        return arriving_.removeIf([window](const QPointer<QWidget>& w) { return w == window; }) > 0;
    }

    QList<QPointer<QWidget>> arriving_;
};

QPointer<FieldEntryFilter> theFilter;

}  // namespace

void selectFieldsEnteredByKeyboard(QCoreApplication* application) {
    if (theFilter) return;
    theFilter = new FieldEntryFilter(application);
    application->installEventFilter(theFilter);
}

void enterField(QLineEdit* field) {
    field->setFocus(Qt::OtherFocusReason);
    selectWhole(field);
}

FieldRewrite::FieldRewrite(const QWidget* inWindow)
    : field_(qobject_cast<QLineEdit*>(inWindow->window()->focusWidget())), typed_(field_ ? field_->text() : QString()) {}

FieldRewrite::~FieldRewrite() {
    if (field_ && field_->text() != typed_ && field_->window()->focusWidget() == field_) enterField(field_);
}

void selectFieldOnArrival(QWidget* window) {
    // A window already in front gets no new focus: its field is selected now.
    if (auto* field = qobject_cast<QLineEdit*>(window->focusWidget())) selectWhole(field);
    if (theFilter && !window->isActiveWindow()) theFilter->expectArrival(window);
}

bool editsText(const QObject* o) {
    const auto* combo = qobject_cast<const QComboBox*>(o);
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QTextEdit*>(o) ||
           qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o) ||
           (combo && combo->isEditable());
}

}  // namespace orrimax
