#include "formula/field_edit.h"

#include <QKeyEvent>

namespace orrimax {

FieldEdit::FieldEdit(int row, QWidget* parent) : QLineEdit(parent), row_(row) {}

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

void FieldEdit::keyPressEvent(QKeyEvent* event) {
    if (onKeyDown && onKeyDown(row_, navKey(event->key()))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FieldEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    if (!event->isAutoRepeat() && onKeyUp) onKeyUp(row_);
}

void FieldEdit::mousePressEvent(QMouseEvent* event) {
    if (onPress) onPress(row_);
    QLineEdit::mousePressEvent(event);
}

}  // namespace orrimax
