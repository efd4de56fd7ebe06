/*
 * Turns mouse events into signals that carry the cell's number; moves also go on to the base
 * handler, while presses end here.
 */
#include "tools/periodic/element_cell_widget.h"

#include <QMouseEvent>

namespace orrimax::periodic {

ElementCellWidget::ElementCellWidget(int number, QWidget* parent) : QWidget(parent), number_(number) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);  // moves without a button pressed reach the cell too
    setCursor(Qt::PointingHandCursor);
}

void ElementCellWidget::mouseMoveEvent(QMouseEvent* event) {
    emit hovered(number_);
    QWidget::mouseMoveEvent(event);
}

void ElementCellWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed(number_);
    // Accepted for every button, so no press passes on to the parent widget.
    event->accept();
}

}  // namespace orrimax::periodic
