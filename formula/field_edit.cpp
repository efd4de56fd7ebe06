#include "formula/field_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/layout.h"

namespace orrimax::formula {

namespace {

constexpr int kSmallestPixels = 8;

bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R: return true;
    default: return false;
    }
}

}  // namespace

FieldEdit::FieldEdit(int row, QWidget* parent) : QLineEdit(parent), row_(row), fullFont_(font()) {
    connect(this, &QLineEdit::textChanged, this, &FieldEdit::fitText);
}

void FieldEdit::setFullFont(const QFont& font) {
    fullFont_ = font;
    fitText();
}

void FieldEdit::fitText() { layout::fitFieldText(this, fullFont_, kSmallestPixels); }

NavKey FieldEdit::navKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left: return NavKey::Left;
    case Qt::Key_Right: return NavKey::Right;
    case Qt::Key_Up: return NavKey::Up;
    case Qt::Key_Down: return NavKey::Down;
    case Qt::Key_Return: return NavKey::Return;
    case Qt::Key_Enter: return NavKey::Enter;
    default: return NavKey::Other;
    }
}

bool FieldEdit::event(QEvent* event) {
    // Every key is first offered to the field as a possible shortcut; when a
    // menu item takes it, its press never follows.
    if (event->type() == QEvent::ShortcutOverride) shortcutKey_ = static_cast<QKeyEvent*>(event)->key();
    else if (event->type() == QEvent::KeyPress) shortcutKey_ = 0;
    return QLineEdit::event(event);
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
    if (onKeyDown && onKeyDown(row_, navKey(event->key()))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FieldEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    const int key = event->key();
    if (key == shortcutKey_) {
        shortcutKey_ = 0;
        return;
    }
    if (event->isAutoRepeat() || isModifierKey(key)) return;
    if (onKeyUp) onKeyUp(row_);
}

void FieldEdit::mousePressEvent(QMouseEvent* event) {
    if (onPress) onPress(row_);
    QLineEdit::mousePressEvent(event);
}

void FieldEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Left for another control, a long text shows its start again; a field
    // whose window only went to the back keeps its caret and selection.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) fitText();
}

void FieldEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    fitText();
}

}  // namespace orrimax::formula
