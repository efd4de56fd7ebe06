#pragma once
// An element cell: an invisible hot-spot over one element's box of the
// table art. It draws nothing, never takes the keyboard focus (a press
// leaves the focus where it was) and reports the pointer moving over it and
// the left button pressed on it, each with its element's atomic number.
#include <QWidget>

namespace orrimax::periodic {

class ElementCellWidget : public QWidget {
    Q_OBJECT
public:
    ElementCellWidget(int number, QWidget* parent = nullptr);
    int number() const { return number_; }

signals:
    void hovered(int number);
    void pressed(int number);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int number_;
};

}  // namespace orrimax::periodic
