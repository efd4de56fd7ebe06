#pragma once
// A filled shape drawn with colours set at run time: a plain or rounded
// rectangle, or an oval. A press on it is reported; what it means is the
// window's business.
#include <QColor>
#include <QWidget>

namespace orrimax {

class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rect, RoundRect, Oval };
    ShapeWidget(Kind kind, QWidget* parent = nullptr);

    void setFill(const QColor& fill);
    QColor fill() const { return fill_; }
    // An invalid colour draws no border.
    void setBorder(const QColor& border);
    void setCornerRadius(qreal radius) { radius_ = radius; }

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Kind kind_;
    QColor fill_;
    QColor border_;
    qreal radius_ = 8;
};

}  // namespace orrimax
