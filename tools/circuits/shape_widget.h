#pragma once
// Rectangles, rounded rectangles and ovals whose fill and border colours are
// set at run time (wires, header bars, junction dots, resistor bands).
#include <QColor>
#include <QWidget>

namespace orrimax::circuits {

class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Rectangle, RoundRectangle, Oval };

    ShapeWidget(Shape shape, QWidget* parent = nullptr);

    void setFill(const QColor& fill);
    QColor fill() const { return fill_; }
    // An invalid colour draws no border.
    void setBorder(const QColor& border, qreal width = 1.0);
    // A two-colour bevel: top and left edges in one colour, bottom and right in the other.
    void setBevel(const QColor& topLeft, const QColor& bottomRight);
    void setCornerRadius(qreal radius) { radius_ = radius; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape_;
    QColor fill_;
    QColor border_;
    QColor bevelTopLeft_, bevelBottomRight_;
    qreal borderWidth_ = 1.0;
    qreal radius_ = 0.0;
};

}  // namespace orrimax::circuits
