#pragma once
// Rectangles, rounded rectangles and ovals whose fill, border and bevel
// colours are set at run time (header bars, panels, markers, wires, bands).
// A press on one is reported; what it means is the window's business.
#include <QColor>
#include <QWidget>

namespace orrimax {

class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rect, RoundRect, Oval };
    explicit ShapeWidget(Kind kind, QWidget* parent = nullptr);

    void setFill(const QColor& fill);
    QColor fill() const { return fill_; }
    // An invalid colour draws no border.
    void setBorder(const QColor& border, qreal width = 1.0);
    // A one-pixel bevel of a rectangle: top and left edges in one colour,
    // bottom and right in the other.
    void setBevel(const QColor& topLeft, const QColor& bottomRight);
    void setCornerRadius(qreal radius);

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Kind kind_;
    QColor fill_;
    QColor border_;
    QColor bevelTopLeft_, bevelBottomRight_;
    qreal borderWidth_ = 1.0;
    qreal radius_ = 0.0;
};

}  // namespace orrimax
